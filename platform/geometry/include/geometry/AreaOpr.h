#pragma once

// Operations on loops and chains of borders.

#include "corvane_export.h"
#include "geometry/CGeArea.h"
#include "geometry/CGeBorder.h"
#include "geometry/CGePolyline.h"

namespace AreaOpr {

// The polyline's segments in vertex order (the closing one when closed), replacing the
// contents of borders; null segments are dropped. Answers the number of borders.
CV_EXPORT int GetBorderFrom(const CGePolyline& poly, CArray<CGeBorder>& borders);

// Moves one end of `moved` along its own line or circle until it meets `fixed`; side 2 keeps
// the end and moves the begin, side 1 keeps the begin and moves the end.
// - Tracks collinear within tol (arcs: the same circle): the moving end goes to the end of
//   `fixed` at which the two touch end to end without overlapping (the whole of `fixed` then
//   lies ahead of that end, seen from the staying end).
// - Tracks not parallel: the moving end goes to their crossing nearest it (of two equally
//   near, the one nearer the staying end along the track).
// - Parallel and farther apart than tol, or a new point at or beyond the staying end: 0.
// Answers 1 when it moved `moved`, otherwise 0 with `moved` unchanged. Tags and the attached
// id are kept.
CV_EXPORT int FlexToUnIntersect(const CGeBorder& fixed, CGeBorder& moved, int side, double tol);

// Drops null borders and merges neighbours that continue each other on one line or circle
// (within tol); answers the number of borders removed.
CV_EXPORT int RemoveVertexNotNeed(CGeArea& area, double tol);

}  // namespace AreaOpr
