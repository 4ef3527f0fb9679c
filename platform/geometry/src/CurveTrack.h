#pragma once

#include "GeKernel.h"
#include "geometry/AcGeCurve2d.h"

namespace gek {
// The kernel's view of a host curve; a degenerate curve gives a track with b == e.
Track trackOf(const AcGeCurve2d& curve);
Track trackOf(const AcGeCircArc2d& arc);
bool usable(const Track& t);  // finite, with a positive radius or two distinct points
}  // namespace gek
