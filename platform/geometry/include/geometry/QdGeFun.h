#pragma once

// Helpers on point lists.

#include "corvane_export.h"
#include "host/AcArray.h"

namespace QdGeFun {

// Ascending by projection on the direction; equal ones keep their order.
CV_EXPORT void SortPoints(AcGePoint3dArray& pts, const AcGeVector3d& direction);
// Ascending by distance from ref; equal ones keep their order.
CV_EXPORT void SortByDist(AcGePoint3dArray& pts, const AcGePoint3d& ref);
// Drops every point within tol of an earlier one; answers the number dropped.
CV_EXPORT int MoveSamePoints(AcGePoint3dArray& pts, double tol = 1e-6);
// Index of the point nearest p (the first of equals), -1 for an empty list.
CV_EXPORT int GetClosestPoint(const AcGePoint3dArray& pts, const AcGePoint3d& p);

}  // namespace QdGeFun
