#pragma once

// Helpers on plan polylines.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "geometry/CGePolyline.h"
#include "host/AcArray.h"

namespace QdPoly {

// The polyline's points (z = 0) and bulges, one of each per vertex; answers the count.
CV_EXPORT int GetPlPtAndBugle(const CGePolyline& poly, AcGePoint3dArray& pts, AcGeDoubleArray& bulges);
// One border per non-null segment, in vertex order; answers the count.
CV_EXPORT int BreakPlToLineAndArc(const CGePolyline& poly, CArray<CGeBorder>& pieces);
// The point of the polyline (arcs included) farthest in the direction; 0 when the polyline
// has no vertex or the direction is zero.
CV_EXPORT int GetFarPoint(const CGePolyline& poly, const AcGeVector3d& direction, AcGePoint3d& far);
// Drops needless vertices: a vertex within 10^-decimals of the next one, and a vertex between
// two straight segments that continue each other within that distance. Answers the number
// of vertices removed.
CV_EXPORT int RemoveVertexNotNeed(CGePolyline& poly, int decimals);
// Inside a closed polyline, or on it within tol.
CV_EXPORT bool IsPtIn(const CGePolyline& poly, const AcGePoint3d& p, double tol = 1e-6);

}  // namespace QdPoly
