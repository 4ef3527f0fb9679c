#pragma once

// Picked curves broken into single straight and arc segments for wall generation: each piece
// is a new line or arc entity on the layer "tempLayerName" (colour 7, "CONTINUOUS"), which is
// current during the call; the layer current before comes back at its end. The ids of the
// pieces are appended to pieces; with erasePicked the picked curve is erased once converted.

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

namespace WallComn {

// Polylines, lines, arcs, circles and ellipses, tried in that order: the first step that
// converts the curve gives the result; 0 for anything else.
int BreakCurveToLineArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
// One piece per segment; 1 for a polyline.
int BreakPlToLineArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
// A copy of the line (the arc); 1 for a line (an arc).
int CopyLine(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
int CopyArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
// The halves from angle 0 to pi and from pi to 2 pi; 1 for a circle.
int BreakCircleToArcs(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
// The configured number of pieces (10 when the setting is missing or not positive); the
// number of pieces made, 0 for anything but an ellipse.
int BreakEllipse(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked);
// The setting of how many pieces an ellipse is broken into.
int EllipsePieceCount();

}  // namespace WallComn
