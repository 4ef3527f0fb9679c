#pragma once

// The construction logic of walls and strip footings: fitting new components into the drawing
// (concrete walls cut masonry walls, overlaps are cut by type priority, junctions re-trimmed),
// re-trimming after edits, and making components from curves. It holds nothing between calls:
// every entity is opened, changed and closed within the call.

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "mfc/CArray.h"

class AcDbDatabase;
class CMapWall;

using CIdGroups = CArray<AcDbObjectIdArray>;

class CWallLogic {
public:
    static CWallLogic* Instance();
    static void Release();

    // ---- overlap removal
    // Cuts overlaps of the new ids with the components they touch by type priority, erases
    // emptied ones, rewrites cut ones and re-trims them; prunes newIds of erased ids. 1 done;
    // 0 for an empty old set or when an exception ended the run.
    int Lgc_RemoveOverlap(AcDbDatabase* db, CMapWall& map, const AcDbObjectIdArray& old, AcDbObjectIdArray& newIds,
                          double tolerance);
    // Groups by rounded start bottom and top (in order of first appearance); sloped ones apart.
    void GroupByBG(AcDbObjectIdArray ids, CIdGroups& groups, AcDbObjectIdArray& sloped);
    void GroupByComId(AcDbObjectIdArray ids, CIdGroups& groups);
    // Stable sort by type priority, weakest or strongest first; a component without priority
    // keeps its place and nothing moves past it.
    void SortByPriority(AcDbObjectIdArray& ids, int weakestFirst);
    // 1 when a's type is stronger, -1 when b's is, 0 when equal or either has no priority.
    int TypePriority(const AcDbObjectId& a, const AcDbObjectId& b);

    // ---- merge hub
    // 0 for an empty list, else the overlap removal's result; newIds ends holding the new
    // components that still exist, pieces of broken walls included.
    int Lgc_MergeNewWall(AcDbObjectIdArray& newIds, int breakFlag, double tolerance);
    // Masonry walls cut at the concrete walls crossing them: broken lists the walls that were
    // replaced in full by pieces, pieces the new entities.
    void BreakMasonryByConcrete(const AcDbObjectIdArray& concrete, const AcDbObjectIdArray& masonry,
                                AcDbObjectIdArray& broken, AcDbObjectIdArray& pieces);

    // ---- re-analysis of junctions
    // kind 0 walls, 3 strip footings: the ids and every component touching them.
    void Lgc_AnalyseWall(AcDbDatabase* db, int kind, AcDbObjectIdArray ids, double tolerance);
    // Only the components touching the ids, which are left out.
    void Lgc_AnalyseNearWall(AcDbDatabase* db, AcDbObjectIdArray ids, double tolerance);
    void Lgc_AnalyseNearWallIn(AcDbDatabase* db, AcDbObjectIdArray ids, AcDbObjectIdArray candidates,
                               double tolerance);
    void AnalyseWithMap(AcDbDatabase* db, AcDbObjectIdArray ids, AcDbObjectIdArray old, int flags, double tolerance);
    // flags bit 1: the ids are changed; bit 2: what touches them is changed.
    void Lgc_AnalyseByMap(AcDbDatabase* db, AcDbObjectIdArray ids, AcDbObjectIdArray old, CMapWall& map, int flags);
    // {302, 303, 304, 305, 308, 501}, {502}, {307}, {309}; other types dropped.
    void GroupByType(AcDbObjectIdArray ids, CIdGroups& groups);

    // ---- creation from curves (the new ids are appended to ids)
    int Lgc_CreateWallByMouth(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByRect(const AcDbObjectId& curve, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByCircle(const AcDbObjectId& curve, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByAxis(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByAxisSeg(const AcDbObjectIdArray& segments, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByAxisLine(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids);
    int Lgc_CreateWallByLine(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids);
    int Lgc_CreateTJByWall(const AcDbObjectIdArray& walls, AcDbObjectIdArray& ids);
    int Lgc_CreateTJByAxis(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids);
    int Lgc_CreateTJByAxisLine(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids);
    int Lgc_CreateTJByLine(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids);
    // Gives the infill wall the jig made the current component; 1 done, 0 not (a null centre
    // line erases it).
    int Lgc_CreateTcq(const AcDbObjectId& id);

private:
    CWallLogic() = default;
    // Lgc_AnalyseByMap; with mapIsCurrent (a map built from the drawing just before) the records
    // of walls the analysis does not reset are taken from the map instead of read again.
    void AnalyseByMap(AcDbObjectIdArray ids, AcDbObjectIdArray old, CMapWall& map, int flags, bool mapIsCurrent);
    // Lgc_RemoveOverlap on a map holding, of the old components, only those near the new ones
    // (near, in the order of old); old is every old component of the drawing.
    int RemoveOverlapAmong(AcDbDatabase* db, CMapWall& map, const AcDbObjectIdArray& old, const AcDbObjectIdArray& near,
                           AcDbObjectIdArray& newIds, double tolerance);
};
