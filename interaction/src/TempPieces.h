#pragma once

// Temporary line and arc entities for the generating steps.

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"

namespace cvinter {

// A line or an arc along the border on the temporary layer: 1 with its id appended to ids.
int AppendTempPiece(const CGeBorder& border, AcDbObjectIdArray& ids);
// Breaks a picked line, arc, polyline, circle (two halves) or ellipse (ten arcs) into
// temporary pieces, the picked curve left in place: nonzero when it was one of those kinds.
int BreakCurveToPieces(const AcDbObjectId& curve, AcDbObjectIdArray& pieces);

}  // namespace cvinter
