/*
 * Implements a straight segment held as two points and measured by length: its parameter is the
 * distance from the start point, so parameter and distance convert by plain copying. Evaluation
 * and the closest-point search work on this scale and divide by the length to get a fraction of
 * the line. Moving either end therefore changes the end parameter as well.
 */
#include "host/AcDbLine.h"

#include <algorithm>

ACRX_DEFINE_MEMBERS(AcDbLine, AcDbCurve, L"LINE");

AcDb::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_start = point;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_end = point;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getStartParam(double& param) const {
    param = 0.0;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getEndParam(double& param) const {
    param = length();
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    const double len = length();
    // A line of no length gives its start point, which avoids a division by zero. From (0,0,0) to
    // (10,0,0), parameter 4 gives the start plus 0.4 of the difference, (4,0,0).
    point = len <= 0.0 ? m_start : m_start + (m_end - m_start) * (param / len);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    dist = param;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
    if (!paramInRange(dist)) return AcDb::eInvalidInput;
    param = dist;
    return AcDb::eOk;
}

double AcDbLine::closestParam(const AcGePoint3d& given) const {
    const AcGeVector3d d = endPoint() - m_start;
    const double len = d.length();
    if (len <= 0.0) return 0.0;
    // The dot product over the length is where the perpendicular from the given point meets the
    // line, as a distance from the start. On a line of length 10, a foot at 13 becomes 10 and one
    // at -2 becomes 0.
    return std::clamp((given - m_start).dotProduct(d) / len, 0.0, len);
}

AcDb::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend) const {
    const AcGeVector3d d = endPoint() - m_start;
    const double len = d.length();
    if (len <= 0.0) {
        closest = m_start;
        return AcDb::eOk;
    }
    // With extend the foot may lie before the start or past the end.
    const double t = extend ? (given - m_start).dotProduct(d) / len : closestParam(given);
    closest = m_start + d * (t / len);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    extents.addPoint(startPoint());
    extents.addPoint(m_end);
    return AcDb::eOk;
}

bool AcDbLine::subWorldDraw(AcGiWorldDraw* mode) const {
    const AcGePoint3d pts[2] = {m_start, m_end};
    mode->geometry().polyline(2, pts);
    return true;
}

AcDb::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_start);
    filer->readPoint3d(&m_end);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbLine");
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"AcDbLine", [this](const AcDbTypedValue& item) {
        // A point that the section lacks keeps its present value.
        if (item.code() == 10) m_start = item.asPoint3d();
        else if (item.code() == 11) m_end = item.asPoint3d();
    });
}
