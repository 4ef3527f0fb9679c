#include "host/AcDbArc.h"

#include <algorithm>

#include "CurveMath.h"

using namespace cvhost::detail;

// The DXF arc is a circle section followed by an arc section.
ACRX_DEFINE_MEMBERS(AcDbArc, AcDbCurve, L"ARC");

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : m_center(center), m_radius(radius), m_startAngle(normalizeAngle(startAngle)), m_endAngle(normalizeAngle(endAngle)) {}

AcDb::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::setRadius(double radius) {
    if (!(radius > 0.0)) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::setStartAngle(double angle) {
    assertWriteEnabled();
    m_startAngle = normalizeAngle(angle);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::setEndAngle(double angle) {
    assertWriteEnabled();
    m_endAngle = normalizeAngle(angle);
    return AcDb::eOk;
}

double AcDbArc::sweep() const { return ccwSweep(startAngle(), m_endAngle); }

AcDb::ErrorStatus AcDbArc::getStartParam(double& param) const {
    param = startAngle();
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::getEndParam(double& param) const {
    param = startAngle() + sweep();
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    point = onCircle(center(), m_radius, param);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    dist = radius() * (param - m_startAngle);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
    if (radius() <= 0.0 || dist < 0.0 || dist > m_radius * sweep() * (1 + 1e-12)) return AcDb::eInvalidInput;
    param = m_startAngle + dist / m_radius;
    return AcDb::eOk;
}

double AcDbArc::closestParam(const AcGePoint3d& given) const {
    return clampAngleToArc(angleOf(center(), given), m_startAngle, m_startAngle + sweep());
}

AcDb::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend) const {
    const double a = extend ? angleOf(center(), given) : closestParam(given);
    closest = onCircle(m_center, m_radius, a);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    AcGePoint3d s = onCircle(m_center, m_radius, m_startAngle);
    AcGePoint3d e = onCircle(m_center, m_radius, m_endAngle);
    m_center.transformBy(xform);
    s.transformBy(xform);
    e.transformBy(xform);
    m_radius *= std::abs(xform.scale());
    // A mirror turns the arc's sense: the old end becomes the new start.
    if (xform.scale() < 0) std::swap(s, e);
    m_startAngle = angleOf(m_center, s);
    m_endAngle = angleOf(m_center, e);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const double lo = startAngle(), hi = lo + sweep();
    extents.addPoint(onCircle(m_center, m_radius, lo));
    extents.addPoint(onCircle(m_center, m_radius, hi));
    for (int k = 0; k < 8; ++k) {
        const double quadrant = k * std::numbers::pi / 2;
        if (quadrant > lo && quadrant < hi) extents.addPoint(onCircle(m_center, m_radius, quadrant));
    }
    return AcDb::eOk;
}

bool AcDbArc::subWorldDraw(AcGiWorldDraw* mode) const {
    const AcGeVector3d startVector(std::cos(m_startAngle), std::sin(m_startAngle), 0.0);
    mode->geometry().circularArc(m_center, m_radius, normal(), startVector, sweep());
    return true;
}

AcDb::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeDouble(m_radius);
    filer->writeDouble(m_startAngle);
    filer->writeDouble(m_endAngle);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readDouble(&m_radius);
    filer->readDouble(&m_startAngle);
    filer->readDouble(&m_endAngle);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbCircle");
    filer->writePoint3d(10, m_center);
    filer->writeDouble(40, m_radius);
    filer->writeSubclassMarker(L"AcDbArc");
    filer->writeDouble(50, m_startAngle * 180.0 / std::numbers::pi);
    filer->writeDouble(51, m_endAngle * 180.0 / std::numbers::pi);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
    AcDb::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    es = readSection(filer, L"AcDbCircle", [this](const AcDbTypedValue& item) {
        if (item.code() == 10) m_center = item.asPoint3d();
        else if (item.code() == 40) m_radius = item.asDouble();
    });
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"AcDbArc", [this](const AcDbTypedValue& item) {
        if (item.code() == 50) m_startAngle = normalizeAngle(item.asDouble() * std::numbers::pi / 180.0);
        else if (item.code() == 51) m_endAngle = normalizeAngle(item.asDouble() * std::numbers::pi / 180.0);
    });
}
