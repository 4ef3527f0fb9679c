#pragma once

// One junction analysis of a group of changed walls: a record per wall involved, the relation a
// pair solver finds between each changed wall and each wall it touches, the nodes those
// relations give (false two-wall nodes across a thin wall dropped, nodes that share a wall end
// merged), each node ordered by direction and solved by the rule chain, which writes the trimmed
// ends to the drawing. Every record, relation and node is freed before DoAnalyse returns.

#include <map>
#include <utility>
#include <vector>

#include "analysis/CGeWall.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CMapWall.h"
#include "analysis/IdTable.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "mfc/CArray.h"

class CInsectImpGroup;

class CWallAnalyse {
public:
    CWallAnalyse() = default;
    CWallAnalyse(const CWallAnalyse&) = delete;
    CWallAnalyse& operator=(const CWallAnalyse&) = delete;
    virtual ~CWallAnalyse();

    // ids and ids2 are not read; touch holds, per changed wall, the walls it touches (its lists
    // are changed in place).
    void DoAnalyse(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& ids2, CWallTouchMap& touch);
    // The same analysis, the records of the walls in current (walls the drawing still holds as
    // the map read them) copied from the map's records with their elevations read, instead of
    // reading their outlines again; other walls are read from the drawing.
    void DoAnalyse(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& ids2, CWallTouchMap& touch,
                   const CMapWall& map, const AcDbObjectIdArray& current);

private:
    // The pair (index in pairs) of each wall a key was paired with, in pairing order; each wall
    // once.
    using Relation = std::vector<std::pair<AcDbObjectId, int>>;

    void AddChangedWall(const AcDbObjectId& id);
    void AddNearWalls(const AcDbObjectIdArray& ids);
    void BuildInsects(const AcDbObjectId& key, const AcDbObjectIdArray& others);
    // earlier: the key's relation from an earlier entry of the touch lists, if any.
    void BuildInsect(CGeWall& keyWall, const AcDbObjectId& other, const Relation* earlier, CInsectImpComplex& solver,
                     Relation& relation);
    void BuildGroups();
    void DropOppositeNodes();
    void DoRules();
    void FreeAll();

    CGeWall* GetWall(const AcDbObjectId& id) const;
    // A record kept in made, or null when the record would be null.
    CGeWall* MakeWall(const AcDbObjectId& id);
    // The pair the relation holds with the other wall, -1 when none.
    static int PairOf(const Relation& relation, const AcDbObjectId& other);
    static void SetInsect(Relation& relation, const AcDbObjectId& other, int pair);

    CGeWallMap walls;
    // The records, in blocks of a fixed room so that a record never moves and most records
    // cost no allocation of their own.
    std::vector<std::vector<CGeWall>> made;
    std::vector<CInsectImpComplex::PairRelation> pairs;
    CArray<CInsectImpGroup*> nodes;
    IdTable<Relation> relations;
    // While an analysis runs with a map: the map and the walls whose records it may give.
    const CMapWall* source = nullptr;
    IdSet sourced;
};
