/*
 * Approximates an elliptical arc in plan by n borders, one for each equal step of the ellipse
 * parameter, each bowed through the ellipse's point at the middle of its step.
 */
#include "geometry/CQDGeoOpr.h"

#include <cmath>

#include "GeKernel.h"

namespace CQDGeoOpr {

namespace {
// Bulge of the arc from a to c through b; 0 when the three lie in line.
double bulgeThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
    const AcGeVector2d ab = b - a, bc = c - b;
    const double turn = ab.crossProduct(bc);
    if (std::abs(turn) <= 1e-12 * ab.length() * bc.length()) return 0.0;
    const double atB = (a - b).angleTo(c - b);  // inscribed angle over the chord
    // The sweep is 2 (pi - atB) and the bulge the tangent of a quarter of it: 135 degrees at b
    // gives a 90 degree arc, bulge 0.414.
    const double bulge = std::tan((gek::kPi - atB) / 2.0);
    return turn > 0.0 ? bulge : -bulge;
}
}  // namespace

int ExplodeEllipse(const AcGePoint3d& centre, const AcGeVector3d& majorAxis, double ratio, double startParam,
                   double endParam, int n, CArray<CGeBorder>& pieces) {
    pieces.RemoveAll();
    const AcGeVector2d major = majorAxis.convert2d();
    const AcGePoint2d c = centre.convert2d();
    if (n < 1 || n > 100000 || !gek::isFinite(c) || !(major.length() > gek::kNullLength) ||
        !std::isfinite(major.length()) || !(ratio > 0.0 && ratio <= 1.0) || !std::isfinite(startParam) ||
        !std::isfinite(endParam))
        return 0;
    const AcGeVector2d minor = major.perpVector() * ratio;
    // Wrapped into [0, 2pi), so the parameter always increases: 3pi/2 to pi/2 spans pi.
    double span = gek::normAngle(endParam - startParam);
    // Ends that are equal or whole turns apart give the full ellipse.
    if (span <= 1e-12) span = gek::kTwoPi;
    const auto at = [&](double t) { return c + major * std::cos(t) + minor * std::sin(t); };
    const double step = span / n;
    for (int i = 0; i < n; ++i) {
        const double t0 = startParam + step * i, t1 = t0 + step;
        const AcGePoint2d a = at(t0), e = at(t1);
        CGeBorder piece(a, e, bulgeThrough(a, at(t0 + step / 2.0), e));
        if (!piece.IsNull()) pieces.Add(piece);
    }
    return pieces.GetSize();
}

}  // namespace CQDGeoOpr
