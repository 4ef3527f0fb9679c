#pragma once

// Entities that belong to walls without being walls: outer-wall and full-cover outlines, one
// entity per outline segment on the layer of their component type, and the wall-wall haunch
// between two wall sides meeting at a corner.

#include "geometry/CGeBorder.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

class AcDbPolyline;
class CQdAcJiaYe_QQ;

namespace WallComn {

// One outline entity per non-null segment, in vertex order, ids appended; always 1. The layer
// (layer "0" when the type names none) is made first when the drawing lacks it.
int CreateWQWBXByPl(const AcDbPolyline& outline, AcDbObjectIdArray& ids);
int CreateManPuByPl(const AcDbPolyline& outline, AcDbObjectIdArray& ids);
// A haunch in no database, owned by the caller: its section runs from the corner (both sides'
// begin) along the first side, across to the second side's end and back along it. Null when
// the component is refused.
CQdAcJiaYe_QQ* NewJiaYeQQ(int comId, const CGeBorder& first, const CGeBorder& second);

}  // namespace WallComn
