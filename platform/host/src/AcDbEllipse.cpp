/*
 * Models an ellipse or elliptical arc lying parallel to the XY plane, given by a centre, a major
 * axis vector, an axis ratio and a start and end parameter. The stored end parameter may be
 * numerically below the start, so measuring, drawing and searching work on the range from
 * m_startParam to endParamAbove(). Arc length comes from numerical integration, and its inverse
 * and the closest point come from iterative searches on top. Filing keeps a full turn distinct
 * from an arc of no length.
 */
#include "host/AcDbEllipse.h"

#include <algorithm>

#include "CurveMath.h"

using namespace cvhost::detail;

ACRX_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, L"ELLIPSE");

namespace {
constexpr int kSteps = 512;  // Simpson steps over a full turn for arc lengths
}

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam) {
    if (set(center, unitNormal, majorAxis, radiusRatio, startParam, endParam) != AcDb::eOk) {
        m_center = center;  // keeps a usable unit circle at the centre
    }
}

AcDb::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d&, const AcGeVector3d& majorAxis,
                                   double radiusRatio, double startParam, double endParam) {
    // Both checks run before anything is written, so a refused call leaves the ellipse as it was.
    // The negated form also turns away a NaN ratio. The normal is not used, since minorAxis()
    // works in the XY plane.
    if (majorAxis.isZeroLength() || !(radiusRatio > 0.0 && radiusRatio <= 1.0)) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_center = center;
    m_major = majorAxis;
    m_ratio = radiusRatio;
    m_startParam = normalizeAngle(startParam);
    // A span of exactly one turn is kept as start plus 2π, so 0 to 2π is stored as 0 and 2π and
    // not as two equal angles.
    m_endParam = std::abs(endParam - startParam - kTwoPi) < 1e-12 ? m_startParam + kTwoPi : normalizeAngle(endParam);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::setStartParam(double param) {
    assertWriteEnabled();
    m_startParam = normalizeAngle(param);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::setEndParam(double param) {
    assertWriteEnabled();
    m_endParam = normalizeAngle(param);
    return AcDb::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const {
    assertReadEnabled();
    // The major axis turned 90 degrees counter-clockwise in XY and scaled by the ratio: (4, 0, 0)
    // with ratio 0.5 gives (0, 2, 0).
    return AcGeVector3d(-m_major.y, m_major.x, 0.0) * m_ratio;
}

// Lifts the end so that it is not below the start. An arc from 3π/2 to π/2 sweeps π, so its end
// becomes 5π/2. Use this and not m_endParam wherever the range is walked.
double AcDbEllipse::endParamAbove() const {
    if (m_endParam - m_startParam >= kTwoPi - 1e-12) return m_startParam + kTwoPi;
    return m_startParam + ccwSweep(m_startParam, m_endParam);
}

bool AcDbEllipse::isClosed() const {
    assertReadEnabled();
    return endParamAbove() - m_startParam >= kTwoPi - 1e-9;
}

AcDb::ErrorStatus AcDbEllipse::getStartParam(double& param) const {
    param = m_startParam;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::getEndParam(double& param) const {
    // Can exceed 2π, which lets callers step upward from the start parameter to this one.
    param = endParamAbove();
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    // The parameter is not the polar angle seen from the centre: with major axis (4, 0, 0) and
    // ratio 0.5, π/4 gives the offset (2.83, 1.41), which lies at about 27 degrees.
    point = center() + m_major * std::cos(param) + minorAxis() * std::sin(param);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
    if (!paramInRange(param)) return AcDb::eInvalidInput;
    const double a = majorAxis().length(), b = a * m_ratio;
    // Length of the curve's derivative at t, with a and b as the semi-axis lengths; integrating it
    // over the parameter gives arc length.
    auto speed = [a, b](double t) { return std::hypot(a * std::sin(t), b * std::cos(t)); };
    const double span = param - m_startParam;
    // Simpson's rule needs an even number of intervals, hence the doubling after rounding up, with
    // 2 as the floor. A quarter turn gives 128 * 2 = 256 intervals.
    const int n = std::max(2, static_cast<int>(std::ceil(kSteps * std::abs(span) / kTwoPi)) * 2);
    const double h = span / n;
    double sum = speed(m_startParam) + speed(param);
    // Inner samples get the Simpson weights 4 for odd and 2 for even indices; the two ends, added
    // above, count once.
    for (int i = 1; i < n; ++i) sum += speed(m_startParam + i * h) * (i % 2 ? 4.0 : 2.0);
    dist = sum * h / 3.0;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::getParamAtDist(double dist, double& param) const {
    double total = 0.0;
    getDistAtParam(endParamAbove(), total);
    // The small relative margin accepts a full length that has picked up rounding error on its way
    // through the caller.
    if (dist < 0.0 || dist > total * (1 + 1e-9)) return AcDb::eInvalidInput;
    double lo = m_startParam, hi = endParamAbove();
    // Bisection works because distance grows steadily with the parameter. Sixty halvings shrink
    // even a full turn below double precision, but each one repeats the whole Simpson sum, so the
    // call is costly.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        double d = 0.0;
        getDistAtParam(mid, d);
        (d < dist ? lo : hi) = mid;
    }
    param = (lo + hi) / 2;
    return AcDb::eOk;
}

double AcDbEllipse::closestParam(const AcGePoint3d& given) const {
    const double lo = m_startParam, hi = endParamAbove();
    // Distance is measured in XY, so the height of the given point has no influence.
    auto dist = [&](double t) {
        AcGePoint3d p = center() + m_major * std::cos(t) + minorAxis() * std::sin(t);
        return p.convert2d().distanceTo(given.convert2d());
    };
    // The distance can have more than one local minimum, and golden-section search would settle in
    // whichever it started near. Coarse sampling picks the right valley first.
    constexpr int kSamples = 720;
    double best = lo;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = lo + (hi - lo) * i / kSamples;
        if (dist(t) < dist(best)) best = t;
    }
    // The bracket reaches one sample to each side and is clamped to the arc, so the result never
    // leaves the arc's range.
    double a = std::max(lo, best - (hi - lo) / kSamples), b = std::min(hi, best + (hi - lo) / kSamples);
    for (int i = 0; i < 80; ++i) {  // golden-section refinement around the best sample
        const double m1 = a + (b - a) * 0.381966, m2 = a + (b - a) * 0.618034;
        (dist(m1) < dist(m2) ? b : a) = dist(m1) < dist(m2) ? m2 : m1;
    }
    return (a + b) / 2;
}

AcDb::ErrorStatus AcDbEllipse::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
    // The unnamed flag is ignored: the answer lies on the arc itself, not on an extension of it.
    return getPointAtParam(closestParam(given), closest);
}

AcDb::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_center.transformBy(xform);
    m_major.transformBy(xform);
    // The minor axis is derived counter-clockwise from the major one and cannot be flipped, so the
    // point at t moves to -t and the ends trade places. An arc from 0 to π/2 becomes 3π/2 to 0,
    // which endParamAbove() reads as 3π/2 to 2π.
    if (xform.scale() < 0) {
        // A mirror reverses the sense of the parameter.
        const double start = m_startParam, end = endParamAbove();
        const bool closed = end - start >= kTwoPi - 1e-12;
        m_startParam = normalizeAngle(-end);
        m_endParam = closed ? m_startParam + kTwoPi : normalizeAngle(-start);
    }
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEllipse::getGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const double lo = m_startParam, hi = endParamAbove();
    // The box is built from 721 samples, half a degree apart on a full ellipse, so it approximates
    // the true extremes closely but not exactly.
    for (int i = 0; i <= 720; ++i) {
        AcGePoint3d p;
        getPointAtParam(lo + (hi - lo) * i / 720, p);
        extents.addPoint(p);
    }
    return AcDb::eOk;
}

bool AcDbEllipse::subWorldDraw(AcGiWorldDraw* mode) const {
    // Pieces need one more point than their number. On a full ellipse the chords span 5 degrees
    // and the last point falls on the first.
    constexpr int kPieces = 72;
    std::vector<AcGePoint3d> pts;
    const double lo = m_startParam, hi = endParamAbove();
    for (int i = 0; i <= kPieces; ++i) {
        AcGePoint3d p;
        getPointAtParam(lo + (hi - lo) * i / kPieces, p);
        pts.push_back(p);
    }
    mode->geometry().polyline(static_cast<int>(pts.size()), pts.data());
    return true;
}

AcDb::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeVector3d(m_major);
    filer->writeDouble(m_ratio);
    filer->writeDouble(m_startParam);
    filer->writeDouble(m_endParam);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readVector3d(&m_major);
    filer->readDouble(&m_ratio);
    filer->readDouble(&m_startParam);
    filer->readDouble(&m_endParam);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbEllipse");
    filer->writePoint3d(10, m_center);
    filer->writeVector3d(11, m_major);
    filer->writeDouble(40, m_ratio);
    filer->writeDouble(41, m_startParam);
    // A full turn is written as start plus 2π so that the reader can recognise it; an arc's end is
    // written as stored and may be below its start.
    filer->writeDouble(42, endParamAbove() - m_startParam >= kTwoPi - 1e-12 ? m_startParam + kTwoPi : m_endParam);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // Start and end are held back in locals because the full-turn test below needs both raw
    // values, whatever order the items come in. If neither is present, the result is a full
    // ellipse.
    double start = 0.0, end = kTwoPi;
    const AcDb::ErrorStatus read = readSection(filer, L"AcDbEllipse", [&](const AcDbTypedValue& item) {
        switch (item.code()) {
        case 10: m_center = item.asPoint3d(); break;
        case 11: m_major = item.asPoint3d().asVector(); break;
        case 40: m_ratio = item.asDouble(1.0); break;
        case 41: start = item.asDouble(); break;
        case 42: end = item.asDouble(kTwoPi); break;
        default: break;
        }
    });
    m_startParam = normalizeAngle(start);
    m_endParam = end - start >= kTwoPi - 1e-12 ? m_startParam + kTwoPi : normalizeAngle(end);
    return read;
}
