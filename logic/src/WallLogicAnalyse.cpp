// Re-analysis of junctions after edits: the changed components are reset to their untrimmed
// state and trimmed again against their neighbours, one type group at a time.

#include <algorithm>

#include "analysis/CMapWall.h"
#include "analysis/CWallAnalyse.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"
#include "records/WallComnLine.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kChangedIds = 1;
constexpr int kChangedTouching = 2;
constexpr double kNearSlack = 2.0;  // rounding of the region boxes

// Every list of the touch map, in order.
void AppendLists(const CWallTouchMap& touch, AcDbObjectIdArray& out) {
    for (int i = 0; i < touch.GetCount(); ++i)
        if (const auto list = touch.GetValueAt(i)) out.append(*list);
}

// Resets every changed component; false (with the line on the command line) at the first that
// cannot be reset. Walls without thickness leave the changed set.
bool ResetChanged(AcDbObjectIdArray& changed) {
    AcDbObjectIdArray kept;
    for (const AcDbObjectId& id : changed) {
        if (WallComn::ResetEnds(id) == 0) {
            acutPrintf(L"\n墙异常Id:%ld", static_cast<long>(id.handle().value()));
            return false;
        }
        if (WallComn::IsQHZero(id) == 0) kept.append(id);
    }
    changed = kept;
    return true;
}

// A re-analysis reaches what touches the ids and what touches those: of old, only the
// components within two map reaches of the ids take part, in the order of old, so the map's
// touches are those of a map of all of old.
void KeepNear(AcDbDatabase* db, const AcDbObjectIdArray& ids, AcDbObjectIdArray& old, double tolerance) {
    const double reach = 2.0 * std::max(tolerance, 0.0) + kNearSlack;
    AcDbObjectIdArray first, ring, second, kept;
    NQPubFun::GetObjsNear(db, AcDbEntity::desc(), ids, reach, first);
    QdFun::ent::GetObjIdSame(old, first, ring);
    ring.append(ids);
    NQPubFun::GetObjsNear(db, AcDbEntity::desc(), ring, reach, second);
    QdFun::ent::GetObjIdSame(old, second, kept);
    old = kept;
}

}  // namespace

void CWallLogic::Lgc_AnalyseWall(AcDbDatabase* db, int kind, AcDbObjectIdArray ids, double tolerance) {
    AcDbObjectIdArray old;
    NQPubFun::GetObjsOfKey(db, kind, old);
    AnalyseWithMap(db, ids, old, kChangedIds | kChangedTouching, tolerance);
}

void CWallLogic::Lgc_AnalyseNearWall(AcDbDatabase* db, AcDbObjectIdArray ids, double tolerance) {
    if (ids.isEmpty()) return;
    const int kind = QdFun::ent::IsKindOf(ids.first(), CQdAcWall::desc()) ? 0 : 3;
    AcDbObjectIdArray old;
    NQPubFun::GetObjsOfKey(db, kind, old);
    QdFun::ent::RemoveObjIdArray(old, ids);
    AnalyseWithMap(db, ids, old, kChangedTouching, tolerance);
}

void CWallLogic::Lgc_AnalyseNearWallIn(AcDbDatabase* db, AcDbObjectIdArray ids, AcDbObjectIdArray candidates,
                                       double tolerance) {
    if (ids.isEmpty()) return;
    QdFun::ent::RemoveObjIdArray(candidates, ids);
    AnalyseWithMap(db, ids, candidates, kChangedTouching, tolerance);
}

void CWallLogic::AnalyseWithMap(AcDbDatabase* db, AcDbObjectIdArray ids, AcDbObjectIdArray old, int flags,
                                double tolerance) {
    if (db != nullptr) KeepNear(db, ids, old, tolerance);
    CMapWall map;
    map.AddWalls(ids, old);
    map.BuildMap(tolerance);
    AnalyseByMap(ids, old, map, flags, true);
}

void CWallLogic::Lgc_AnalyseByMap(AcDbDatabase*, AcDbObjectIdArray ids, AcDbObjectIdArray old, CMapWall& map,
                                  int flags) {
    AnalyseByMap(ids, old, map, flags, false);
}

void CWallLogic::AnalyseByMap(AcDbObjectIdArray ids, AcDbObjectIdArray old, CMapWall& map, int flags,
                              bool mapIsCurrent) {
    if (flags == 0) return;
    AcDbObjectIdArray changed;
    if ((flags & kChangedTouching) != 0) {
        CWallTouchMap touch;
        map.GetTouchWalls(ids, old, touch);
        AppendLists(touch, changed);
    }
    QdFun::ent::RemoveSameObjs(changed);
    if ((flags & kChangedIds) != 0)
        changed.append(ids);
    else
        QdFun::ent::RemoveObjIdArray(changed, ids);
    QdFun::ent::RemoveSameObjs(changed);

    if (!ResetChanged(changed) || changed.isEmpty()) return;

    AcDbObjectIdArray all;
    {
        CWallTouchMap touch;
        map.GetTouchWalls(changed, old, touch);
        AppendLists(touch, all);
    }
    all.append(changed);
    QdFun::ent::RemoveSameObjs(all);

    CIdGroups groups;
    GroupByType(all, groups);
    for (int g = 0; g < groups.GetSize(); ++g) {
        const AcDbObjectIdArray& group = groups[g];
        AcDbObjectIdArray valid;
        if (QdFun::ent::GetObjectValid(group, valid) < group.length()) {
            UIFunction::QDMessageBox(L"invalid object 333", L"", 0);
            continue;
        }
        AcDbObjectIdArray unchanged = group;
        QdFun::ent::RemoveObjIdArray(unchanged, changed);
        AcDbObjectIdArray mine = group;
        QdFun::ent::RemoveObjIdArray(mine, unchanged);
        CWallTouchMap touch;
        map.GetTouchWalls(mine, unchanged, touch);
        // Groups share no wall, so the walls of this one are as the map read them, but for the
        // reset ones, and no later group asks the map for them: the analysis may take their
        // records.
        CWallAnalyse analyse;
        if (mapIsCurrent)
            analyse.DoAnalyse(mine, unchanged, touch, map, unchanged, CWallAnalyse::kTakeRecords);
        else
            analyse.DoAnalyse(mine, unchanged, touch);
    }
}
