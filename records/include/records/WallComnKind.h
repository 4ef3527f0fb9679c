#pragma once

// Component kind tests of entities and the helpers the wall family's operation objects use
// when walls are erased or refreshed: objects attached to a wall, finishes hosted by a wall,
// objects inside a wall's bound rectangle, openings still on a wall, contact maps and walls
// meeting columns.

#include <boost/shared_ptr.hpp>

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "records/MapA2BArray.h"

namespace WallComn {

using ContactMap = CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcArray<AcDbObjectId>>>;

// 1 when the entity carries a component; comId is written only then.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// 1 when the entity carries a component; the type is written only then.
int GetComTypeFromObjId(const AcDbObjectId& id, int& type);
int IsWall(const AcDbObjectId& id);
int IsTJ(const AcDbObjectId& id);
// The outer flag of a strip footing; 0 for anything else.
int IsOutterTJ(const AcDbObjectId& id);
// Concrete walls are of types 302, 303 and 308; masonry walls of 304 and 305.
int IsConcreteWall(const AcDbObjectId& id);
int IsMasonryWall(const AcDbObjectId& id);
// Empty out, then the ids that pass, in input order.
void GetConcreteWalls(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);
void GetMasonryWalls(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);

// A wall or strip footing takes name and sizes from its component again; 0 for other classes,
// entities without component and entities that cannot be opened for write.
int UpdateEntFromDb(const AcDbObjectId& id);
// Appends the candidates touching the host whose operation object names the host among the
// objects they are attached to; always 1.
int GetObjsAttachedTo(const AcDbObjectId& host, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out);
// Appends the finishes and wall decorations whose host wall is the wall (a decoration on a
// finish counts by the finish's host); always 1.
int GetBwcAndDeOfWall(const AcDbObjectId& wall, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out);
// Appends the candidates touching the entity whose centre line lies inside its bound
// rectangle; 0 when the entity has no bound rectangle.
int GetObjsInBoundRect(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out);
// Keeps on the wall only the openings that still touch it.
void UpdateDwhOn(const AcDbObjectId& wall);
// For each id the objects among both arrays (ids first, repeats dropped) that touch it.
void GetObjInMap(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, ContactMap& map);
// Empty out, then the walls that meet a column of the working drawing: with check 0 every
// wall the contact search finds at a column, otherwise only walls whose centre line crosses
// a column's outline or lies inside it.
void GetWallsMeetPole(const AcDbObjectIdArray& walls, AcDbObjectIdArray& out, int check);

}  // namespace WallComn
