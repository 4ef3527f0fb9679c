#pragma once

// The size and tip texts of walls and strip footings, and where a wall's name text stands.
// Numbers are written as qdcommon::SimpleStr(x, 3); a start and end pair is one number when
// the two are equal, else "start~end".

#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

namespace WallComn {

// "width;bottom;top" of a wall, the elevations in absolute terms; 0 with text untouched when
// the entity has no component, no width or no snapshot.
int GetWallSizeInfo(const AcDbObjectId& id, CString& text);
// The component's display parameters with the entity's own top and bottom put in; 1 when the
// text is not empty.
int GetWallTipInfo(const AcDbObjectId& id, CString& text);
// d * min(max(a, b), 400), d = (top - 3000) / 3000 folded by whole steps into [-1.1, 1.1].
double GetTextOffset(double a, double b, double topElevation);
// Places the wall's name text along it by its top elevation, so stacked walls' names part.
int InitWallTextPos(const AcDbObjectId& id);

}  // namespace WallComn
