#pragma once

// One junction analysis of a group of changed walls: a record per wall involved, the relation a
// pair solver finds between each changed wall and each wall it touches, the nodes those
// relations give (false two-wall nodes across a thin wall dropped, nodes that share a wall end
// merged), each node ordered by direction and solved by the rule chain, which writes the trimmed
// ends to the drawing. Every record it made, relation and node is freed before DoAnalyse
// returns; records it took from a map stay the map's to free.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/CGeWall.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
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
    // Says that the caller no longer needs the map's records of the walls in current.
    struct TakeRecords {};
    static constexpr TakeRecords kTakeRecords{};
    // The same analysis, the records of the walls in current (walls the drawing still holds as
    // the map read them) taken from the map with their elevations read, instead of reading their
    // outlines again; other walls are read from the drawing. Each record taken is worked on in
    // place, and the map answers its wall as having no record afterwards (see
    // CMapWall::TakeRecord).
    void DoAnalyse(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& ids2, CWallTouchMap& touch, CMapWall& map,
                   const AcDbObjectIdArray& current, TakeRecords);

private:
    // The key's record, made when it is still missing and marked changed; again tells whether it
    // was a key's already.
    CGeWall* AddChangedWall(const AcDbObjectId& id, bool& again);
    // The same for a key with a whole map's place of its record.
    CGeWall* AddChangedWall(const AcDbObjectId& id, std::uint32_t place, bool& again);
    // Drops the keys handled before from ids (unrecorded: those without a record), making the
    // records of the walls left that are still missing, and pairs the key's record with each of
    // theirs but those of earlier, the list of the key's last entry before, if any. places: a
    // whole map's places of the records of the walls ids held as the map gave them; handledBelow:
    // a place of that map below which every record's wall is a key handled before, else 0.
    void PairNearWalls(CGeWall* keyWall, AcDbObjectIdArray& ids, std::span<const std::uint32_t> places,
                       std::uint32_t handledBelow, const IdSet& unrecorded, const AcDbObjectIdArray* earlier,
                       CInsectImpComplex& solver);
    // For a wall of a key's list found by its id: false when it drops out; else true with its
    // record in walls (null when it has none), made when it is still missing.
    bool FindNearWall(const AcDbObjectId& id, const IdSet& unrecorded, CGeWall*& wall);
    // The lowest bottom and highest top of a wall: a pair's ranges must overlap by more than 1.0.
    struct Heights {
        double low, high;
    };
    static Heights HeightsOf(const CGeWall& wall);
    // The node items of the key's pair with the other wall, unless earlier holds it.
    void BuildInsect(CGeWall& keyWall, const Heights& keyHeights, const AcDbObjectId& other, CGeWall* otherWall,
                     const AcDbObjectIdArray* earlier, CInsectImpComplex& solver);
    void BuildGroups();
    void DoRules();
    void FreeNodes();
    void FreeAll();

    CGeWall* GetWall(const AcDbObjectId& id) const;
    // Whether the rules of a node holding the record's wall have run (set in DoRules).
    static bool IsRuled(const CGeWall& wall);
    static void MarkRuled(CGeWall& wall);
    // A record taken from the map or kept in made, or null when the record would be null.
    CGeWall* MakeWall(const AcDbObjectId& id);
    // The same with the map's record it is taken from, null when it is read from the drawing.
    CGeWall* MakeWall(const AcDbObjectId& id, const CGeWallExtend* source);
    // The map's record a wall's record is taken from, null when it is read from the drawing.
    const CGeWallExtend* SourceOf(const AcDbObjectId& id) const;
    void PrefetchSource(const AcDbObjectId& id) const;

    CGeWallMap walls;
    // The records, in blocks of a fixed room so that a record never moves and most records
    // cost no allocation of their own.
    std::vector<std::vector<CGeWall>> made;
    // The items of the pairs' nodes, pair by pair in pairing order.
    std::vector<CInsectItemPair> items;
    CArray<CInsectImpGroup*> nodes;
    // While an analysis runs with a map: the map when the records of all its walls are taken,
    // else the map's records of the walls whose records it gives.
    const CMapWall* wholeMap = nullptr;
    IdTable<const CGeWallExtend*> sourced;
    // The map that hands those records over, while an analysis with a map runs.
    CMapWall* taker = nullptr;
    // Whether that map was unchanged and its records still valid as the analysis began: every
    // record is taken before the analysis writes anything, so neither changes while they are.
    bool takerUnchanged = false, takerValid = false;
};
