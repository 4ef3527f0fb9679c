#include "host/AcDbCircle.h"

#include "CurveMath.h"

using namespace cvhost::detail;

ACRX_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, L"CIRCLE");

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    if (!(radius > 0.0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

double AcDbCircle::circumference() const { return kTwoPi * radius(); }

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const {
    param = kTwoPi;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!paramInRange(param)) return Acad::eInvalidInput;
    point = onCircle(center(), m_radius, param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
    if (!paramInRange(param)) return Acad::eInvalidInput;
    dist = radius() * param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
    if (radius() <= 0.0 || dist < 0.0 || dist > circumference() * (1 + 1e-12)) return Acad::eInvalidInput;
    param = dist / m_radius;
    return Acad::eOk;
}

double AcDbCircle::closestParam(const AcGePoint3d& given) const { return angleOf(center(), given); }

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
    closest = onCircle(center(), m_radius, closestParam(given));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_center.transformBy(xform);
    m_radius *= std::abs(xform.scale());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
    const AcGeVector3d r(radius(), m_radius, 0.0);
    extents = AcDbExtents(m_center - r, m_center + r);
    return Acad::eOk;
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) const {
    mode->geometry().circle(m_center, m_radius, m_normal);
    return true;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbCircle");
    filer->writePoint3d(10, m_center);
    filer->writeDouble(40, m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return readSection(filer, L"AcDbCircle", [this](const AcDbTypedValue& item) {
        if (item.code() == 10) m_center = item.asPoint3d();
        else if (item.code() == 40) m_radius = item.asDouble();
    });
}
