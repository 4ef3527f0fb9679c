#pragma once

// Small plane-geometry helpers of the curve classes.

#include <cmath>
#include <numbers>

#include "host/AcGe.h"

namespace cvhost::detail {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The angle brought into [0, 2 pi).
inline double normalizeAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

// The sweep from a to b counterclockwise, in (0, 2 pi]: equal angles give a full turn.
inline double ccwSweep(double a, double b) {
    const double s = normalizeAngle(b - a);
    return s <= 1e-12 ? kTwoPi : s;
}

// The angle at which the point of the circle around c nearest p lies.
inline double angleOf(const AcGePoint3d& c, const AcGePoint3d& p) {
    return normalizeAngle(std::atan2(p.y - c.y, p.x - c.x));
}

inline AcGePoint3d onCircle(const AcGePoint3d& c, double r, double angle) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle), c.z};
}

// The parameter in [lo, hi] of the arc from lo counterclockwise nearest to the angle a: a itself
// (taken above lo) when it lies on the arc, otherwise the nearer end by angle.
inline double clampAngleToArc(double a, double lo, double hi) {
    double t = lo + normalizeAngle(a - lo);
    if (t <= hi) return t;
    const double pastEnd = t - hi;
    const double beforeStart = lo + kTwoPi - t;
    return pastEnd <= beforeStart ? hi : lo;
}

}  // namespace cvhost::detail
