#pragma once

#include "GeKernel.h"
#include "geometry/AcGeCurve2d.h"

namespace gek {
// The kernel's view of a host curve; a degenerate curve gives a track with b == e.
Track trackOf(const AcGeCurve2d& curve);
Track trackOf(const AcGeCircArc2d& arc);
// trackOf(AcGeCircArc2d(centre, radius)), the full circle, without making the curve.
Track circleTrack(const AcGePoint2d& centre, double radius);
// Finite, with a positive radius or two distinct points. Inline, as every extension meeting asks
// it of both its tracks. Finite points are apart exactly when their distance is positive: it is
// never below the larger difference of their coordinates.
inline bool usable(const Track& t) {
    if (!isFinite(t.b) || !isFinite(t.e)) return false;
    return t.isArc ? t.r > 0.0 && std::isfinite(t.r) : t.b.x != t.e.x || t.b.y != t.e.y;
}
}  // namespace gek
