#pragma once

// Curve conversions and tidying.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"

namespace CQDGeoOpr {

// Breaks the ellipse with the centre, major axis (its length is the major radius), ratio of
// minor to major radius (in (0, 1]) and parameters from startParam to endParam
// (counterclockwise; equal ones mean the whole ellipse) into n arcs, each through the
// ellipse points at both ends and at the middle parameter (a straight piece where those
// three lie in line). Answers the number of pieces, 0 on unusable input or n < 1.
CV_EXPORT int ExplodeEllipse(const AcGePoint3d& centre, const AcGeVector3d& majorAxis, double ratio,
                             double startParam, double endParam, int n, CArray<CGeBorder>& pieces);

// Removes the vertices of the polyline in the drawing that add nothing to its shape (a vertex
// on the previous one, one in line between straight neighbours), comparing to the given number
// of decimals. Answers how many went; 0 for an id that is not a polyline open for write.
CV_EXPORT int RemoveVertexNotNeed(const AcDbObjectId& id, int decimals);

}  // namespace CQDGeoOpr
