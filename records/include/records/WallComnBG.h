#pragma once

// Elevations of the wall-family line components, whatever their class: walls and strip
// footings through their elevation record and snapshots, infill walls through the line
// entity's own fields, door-frame walls through their single elevation value. Values are
// millimetres in the frame the entity keeps; "Ding" is the top and "Di" the bottom.

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"

namespace WallComn {

// Bottom and top at the start and the end of a wall, strip footing or infill wall; 0 for
// other classes and when the elevations cannot be read.
int GetBG(const AcDbObjectId& id, double& bottomStart, double& bottomEnd, double& topStart, double& topEnd);
// The same rounded to the nearest integers.
int GetBGNear(const AcDbObjectId& id, int& bottomStart, int& bottomEnd, int& topStart, int& topEnd);
// Rounded start bottom and start top and whether the ends differ (an infill wall compares its
// tops only); the outputs are written only on 1.
int GetBGInfo(const AcDbObjectId& id, int& bottom, int& top, int& differs);
// toDefault: both faces follow the project; otherwise both become the component's own.
int SetBG(const AcDbObjectId& id, int toDefault, double bottomStart, double bottomEnd, double topStart,
          double topEnd);
int SetBGLevel(const AcDbObjectId& id, int toDefault, double bottom, double top);
// Make the bottom (the top) the component's own, keeping the other face's flag.
int SetDiBG(const AcDbObjectId& id, double start, double end);
int SetDingBG(const AcDbObjectId& id, double start, double end);
// Both faces follow the project again: the result of the write or of the entity's reset; 0 for
// other classes.
int SetBGToDefault(const AcDbObjectId& id);
int ReadWallData(const AcDbObjectId& id);

// The object's top at the border's ends in the object's own frame (0 where the object gives
// none; tops between -1 and 0 count as 0): p1 and p2 are the ends with z that top. 0 when the
// object keeps no elevations.
int GetDingBGAtBorderEnds(const AcDbObjectId& id, CGeBorder border, AcGePoint3d& p1, AcGePoint3d& p2);
// Makes the wall's top follow the object attached to the border (one piece of the wall): its
// own top from the object's top at the border's ends, or, when both equal the component's
// default top, the default again with the wall's centre line set to the border and its own
// bottom kept. 1 also when nothing is attached; 0 for a null border or when the object or the
// wall keeps no elevations.
int SetSbtgBG(int comId, const AcDbObjectId& wallId, CGeBorder border);

}  // namespace WallComn
