#pragma once

#include "GeKernel.h"
#include "geometry/CGeBorder.h"

namespace gek {
inline AcGePoint3d to3d(const AcGePoint2d& p) { return {p.x, p.y, 0.0}; }
inline AcGeVector3d to3d(const AcGeVector2d& v) { return {v.x, v.y, 0.0}; }
// The border's track; callers check IsNull first.
inline Track trackOf(const CGeBorder& b, int ext = 0) {
    return makeTrack(b.GetPointBegin().convert2d(), b.GetPointEnd().convert2d(), b.GetBulge(), ext);
}
}  // namespace gek
