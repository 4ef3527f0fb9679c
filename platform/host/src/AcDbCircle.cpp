#include "host/AcDbCircle.h"

#include "CurveMath.h"

using namespace cvhost::detail;

ACRX_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, L"CIRCLE");

AcDb::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::setRadius(double radius) {
    if (!(radius > 0.0)) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return AcDb::eOk;
}

double AcDbCircle::circumference() const { return kTwoPi * radius(); }

AcDb::ErrorStatus AcDbCircle::getStartParam(double& param) const {
    param = 0.0;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::getEndParam(double& param) const {
    param = kTwoPi;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    point = onCircle(center(), m_radius, param);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    dist = radius() * param;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
    if (radius() <= 0.0 || dist < 0.0 || dist > circumference() * (1 + 1e-12)) return AcDb::eInvalidInput;
    param = dist / m_radius;
    return AcDb::eOk;
}

double AcDbCircle::closestParam(const AcGePoint3d& given) const { return angleOf(center(), given); }

AcDb::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
    closest = onCircle(center(), m_radius, closestParam(given));
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_center.transformBy(xform);
    m_radius *= std::abs(xform.scale());
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
    const AcGeVector3d r(radius(), m_radius, 0.0);
    extents = AcDbExtents(m_center - r, m_center + r);
    return AcDb::eOk;
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) const {
    mode->geometry().circle(m_center, m_radius, m_normal);
    return true;
}

AcDb::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_radius);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_radius);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbCircle");
    filer->writePoint3d(10, m_center);
    filer->writeDouble(40, m_radius);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"AcDbCircle", [this](const AcDbTypedValue& item) {
        if (item.code() == 10) m_center = item.asPoint3d();
        else if (item.code() == 40) m_radius = item.asDouble();
    });
}
