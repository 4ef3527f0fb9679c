#pragma once

#include "GeKernel.h"
#include "geometry/AcGeCurve2d.h"

namespace gek {
// The kernel's view of a host curve; a degenerate curve gives a track with b == e.
Track trackOf(const AcGeCurve2d& curve);
}  // namespace gek
