#pragma once

// The only makers of new walls and strip footings: from a component and a centre line, from a
// picked curve, by converting a line or arc of an old drawing under its own id, and by cloning
// an existing wall or trimmable line entity onto a new centre line. Each reads the component's
// width ("Width"), name and layer; new entities get their text position and are appended to
// the working drawing. Results are 1 when an entity was made, 0 when nothing was made.

#include "geometry/CGeBorder.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

class CQdAcTiaoJi;
class CQdAcWall;

namespace WallComn {

// A wall for a 3xx component, a strip footing for a 5xx one, on the layer for "QD_墙".
int CreateWallOrTJ(int comId, CGeBorder border, AcDbObjectId& id);
// A wall on the "QD_墙" layer of the component, its name text placed by its top.
int CreateWall(int comId, CGeBorder border, AcDbObjectId& id);
// A strip footing on the "QD_条基" layer; its left width from the component's section.
int CreateTJ(int comId, CGeBorder border, AcDbObjectId& id);
// One entity per segment of the curve, ids appended; 1 when ids holds any id afterwards.
int CreateWallByEnt(int comId, const AcDbObjectId& curveId, AcDbObjectIdArray& ids);
int CreateTJByEnt(int comId, const AcDbObjectId& curveId, AcDbObjectIdArray& ids);
// An entity in no database, owned by the caller; null for a null border or a refused
// component.
CQdAcWall* NewWall(int comId, CGeBorder border);
CQdAcTiaoJi* NewTJ(int comId, CGeBorder border);
// Replaces a line or arc by a wall (a strip footing) that takes over its id, handle, common
// properties and named records; the curve is unchanged on 0.
int ChangeCurveToWall(int comId, const AcDbObjectId& curveId, AcDbObjectId& id);
int ChangeCurveToTJ(int comId, const AcDbObjectId& curveId, AcDbObjectId& id);
// A copy of the wall on the border; with resetElevations both faces follow the project again.
int CloneWallByBorder(CGeBorder border, const AcDbObjectId& sourceId, AcDbObjectId& id, int resetElevations);
// A copy of a trimmable line entity on the border, sides rebuilt.
int CopyEntByLCent(const AcDbObjectId& sourceId, CGeBorder border, AcDbObjectId& id);

}  // namespace WallComn
