#pragma once

// Accessors of line entities (walls, strip footings, infill walls, haunches): each opens the
// entity, checks its class, reads or writes one group of fields and closes it again. They
// answer 1 when done and 0 when the entity cannot be opened as needed, is of another class or
// the input is unusable; out-parameters are written only on 1.

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbPolyline.h"
#include "host/AcGe.h"

namespace WallComn {

// Centre line of a trimmable entity, or the middle border of a wall-wall haunch.
int GetLCentPoly(const AcDbObjectId& id, AcDbPolyline& poly);
int GetLCent(const AcDbObjectId& id, CGeBorder& border);
// A null border gives 0 without opening anything.
int SetLCent(const AcDbObjectId& id, CGeBorder border, int updateEdges);
// whichEnd 1 moves the start, 2 the end, other values neither; the bulge is always taken.
int SetLCentEnd(const AcDbObjectId& id, CGeBorder border, int whichEnd, int updateEdges);
int SetStartPoint(const AcDbObjectId& id, const AcGePoint3d& pt);
int SetEndPoint(const AcDbObjectId& id, const AcGePoint3d& pt);
int GetSideBorders(const AcDbObjectId& id, CGeBorder& left, CGeBorder& right);
// Width of a trimmable entity or an infill wall; untouched on 0, so callers preset a default.
int GetWidth(const AcDbObjectId& id, double& width);
int GetTJLeftWidth(const AcDbObjectId& id, double& width);
int GetTJRightWidth(const AcDbObjectId& id, double& width);
// Runs the centre line the other way and swaps the corners; the sides are not rebuilt.
int ReverseLCent(const AcDbObjectId& id);
// Closes both ends, clears a wall's lean angles, rebuilds the sides and puts the corners on
// the centre line's ends.
int ResetEnds(const AcDbObjectId& id);
// 1 for a wall whose thickness is 0.
int IsQHZero(const AcDbObjectId& id);
int SetCorner(const AcDbObjectId& id, const AcGePoint3d& pt, int atBegin);
// What the entity's bound rectangle answers; 0 when not opened.
int GetBoundRect(const AcDbObjectId& id, AcDbPolyline& poly);
// Leans the wall by angle (radians), else by the plan offset of its top, to the left of the
// centre line (arrowDir 1) or to the right. A wall of no height, or an angle of pi/2 or more,
// stays upright.
int SetXQiang(const AcDbObjectId& id, double angle, double offset, double topThickness, int arrowDir);
// 1 for an inclined wall with its lean angle in [0, pi/2], plan offset, top thickness and side.
int GetXQiang(const AcDbObjectId& id, double& angle, double& offset, double& topThickness, int& arrowDir);
void SetLeanAng(const AcDbObjectId& id, int atBegin, double angle);
void SetBordersForLean(const AcDbObjectId& id, const CGeBorder& first, const CGeBorder& second);
// Removes (and with erase, erases) every id that is not a wall at least as long as it is thick.
void RemoveShortWalls(AcDbObjectIdArray& ids, int erase);
// The walls of a wall-wall haunch; 1 only when both resolve (wall1 may be written on 0).
int GetJiaYeQQWalls(const AcDbObjectId& id, AcDbObjectId& wall1, AcDbObjectId& wall2);
int GetJiaYeQBBan(const AcDbObjectId& id, AcDbObjectId& slab);

}  // namespace WallComn
