#pragma once

#include "GeKernel.h"
#include "geometry/AcGeCurve2d.h"

namespace gek {
// The kernel's view of a host curve; a degenerate curve gives a track with b == e.
Track trackOf(const AcGeCurve2d& curve);
Track trackOf(const AcGeCircArc2d& arc);
// trackOf(AcGeCircArc2d(centre, radius)), the full circle, without making the curve.
Track circleTrack(const AcGePoint2d& centre, double radius);
bool usable(const Track& t);  // finite, with a positive radius or two distinct points
}  // namespace gek
