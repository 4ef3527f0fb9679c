// The merge hub: new components are fitted into the drawing, concrete walls cutting masonry
// walls first when the caller asks for it.

#include <algorithm>

#include <boost/shared_ptr.hpp>

#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "host/CommandLine.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"
#include "records/MapA2BArray.h"
#include "records/WallComnCreate.h"
#include "records/WallComnKind.h"
#include "records/WallComnLine.h"

namespace {

// What the region index must add to the reaches of the searches: the cut tolerance of the
// breaking (1.0), doubled for rounding.
constexpr double kCutReach = 2.0;

using TouchMap = CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcDbObjectIdArray>>;

bool HoldsAny(const AcDbObjectIdArray& list, const AcDbObjectIdArray& of) {
    for (const AcDbObjectId& id : list)
        if (of.contains(id)) return true;
    return false;
}

// Whether some masonry wall touches some concrete wall at all.
bool AnyCrossing(const AcDbObjectIdArray& concrete, const AcDbObjectIdArray& masonry) {
    AcDbObjectIdArray all = concrete;
    all.append(masonry);
    TouchMap touch;
    NQPubFun::GetObjIn(all, touch, 0.0);
    for (int i = 0; i < touch.GetCount(); ++i) {
        const AcDbObjectId key = touch.GetKeyAt(i);
        const auto list = touch.GetValueAt(i);
        if (!list) continue;
        if (masonry.contains(key) && HoldsAny(*list, concrete)) return true;
        if (concrete.contains(key) && HoldsAny(*list, masonry)) return true;
    }
    return false;
}

void Prune(AcDbObjectIdArray& ids) {
    AcDbObjectIdArray valid;
    QdFun::ent::GetObjectValid(ids, valid);
    ids = valid;
}

// After a failed break the drawing goes back to what it was: the walls cut stand again and
// every piece made goes, also one whose maker failed after appending it.
void UndoBreak(AcDbDatabase* db, const AcDbObjectIdArray& before, const AcDbObjectIdArray& broken) {
    QdFun::ent::Erase(broken, false);
    AcDbObjectIdArray now;
    NQPubFun::GetObjsOfKey(db, CQdAcWall::desc(), now);
    QdFun::ent::RemoveObjIdArray(now, before);
    QdFun::ent::Erase(now);
}

}  // namespace

void CWallLogic::BreakMasonryByConcrete(const AcDbObjectIdArray& concrete, const AcDbObjectIdArray& masonry,
                                        AcDbObjectIdArray& broken, AcDbObjectIdArray& pieces) {
    broken.removeAll();
    pieces.removeAll();
    if (!AnyCrossing(concrete, masonry)) return;
    AcDbObjectIdArray cut;
    CArray<CGeBorder> lines;
    CGeLineOpr::Instance()->Break(masonry, concrete, cut, lines);
    AcDbObjectIdArray made;
    try {
        // A wall is replaced only when every one of its pieces was made; otherwise it stays
        // whole and the pieces made for it go again.
        for (const AcDbObjectId& parent : cut) {
            if (!masonry.contains(parent)) continue;
            AcDbObjectIdArray mine;
            bool complete = true;
            for (int i = 0; i < lines.GetSize() && complete; ++i) {
                if (lines[i].GetAttachObj() != parent) continue;
                AcDbObjectId id;
                if (WallComn::CopyEntByLCent(parent, lines[i], id) == 0) {
                    complete = false;
                } else {
                    mine.append(id);
                    made.append(id);
                }
            }
            if (!complete) {
                QdFun::ent::Erase(mine);
                continue;
            }
            broken.append(parent);
            pieces.append(mine);
        }
    } catch (...) {
        QdFun::ent::Erase(made);
        broken.removeAll();
        pieces.removeAll();
        throw;
    }
}

int CWallLogic::Lgc_MergeNewWall(AcDbObjectIdArray& newIds, int breakFlag, double tolerance) {
    if (newIds.isEmpty()) return 0;
    AcDbDatabase* db = QdFun::ent::GetDbFromId(newIds.first());
    if (db == nullptr) return 0;  // an id of no drawing: nothing to merge into
    const bool walls = QdFun::ent::IsKindOf(newIds.first(), CQdAcWall::desc());
    AcRxClass* kind = walls ? CQdAcWall::desc() : CQdAcTiaoJi::desc();
    AcDbObjectIdArray old;
    NQPubFun::GetObjsOfKey(db, kind, old);
    const AcDbObjectIdArray before = old;
    const AcDbObjectIdArray given = newIds;
    AcDbObjectIdArray broken1, pieces1, broken2, pieces2;
    try {
        if (walls && breakFlag != 0) {
            AcDbObjectIdArray newMasonry, newConcrete, nearMasonry, nearConcrete;
            WallComn::GetMasonryWalls(newIds, newMasonry);
            WallComn::GetConcreteWalls(newIds, newConcrete);
            // Only walls near a new one can cut it or be cut by it; both neighbourhoods are
            // taken before any piece is made.
            NQPubFun::GetObjsNear(db, kind, newMasonry, kCutReach, nearMasonry);
            NQPubFun::GetObjsNear(db, kind, newConcrete, kCutReach, nearConcrete);
            AcDbObjectIdArray concrete, oldMasonry;
            WallComn::GetConcreteWalls(nearMasonry, concrete);
            WallComn::GetMasonryWalls(nearConcrete, oldMasonry);
            BreakMasonryByConcrete(concrete, newMasonry, broken1, pieces1);
            QdFun::ent::RemoveObjIdArray(oldMasonry, newMasonry);
            BreakMasonryByConcrete(newConcrete, oldMasonry, broken2, pieces2);
            WallComn::RemoveShortWalls(pieces1, 1);
            WallComn::RemoveShortWalls(pieces2, 1);
            QdFun::ent::RemoveObjIdArray(newIds, broken1);
            newIds.append(pieces1);
            newIds.append(pieces2);
            QdFun::ent::RemoveObjIdArray(old, broken1);
            old.append(pieces1);
            QdFun::ent::RemoveObjIdArray(old, broken2);
            old.append(pieces2);
            QdFun::ent::Erase(broken1);
            QdFun::ent::Erase(broken2);
        }
    } catch (...) {
        acutPrintf(L"\n重复处理失败!");
        AcDbObjectIdArray broken = broken1;
        broken.append(broken2);
        UndoBreak(db, before, broken);
        newIds = given;
        Prune(newIds);
        return 0;
    }
    // The map holds the new walls and the old ones within its reach of them, in the order of
    // the old list: its touches are those of a map of the whole floor.
    AcDbObjectIdArray around;
    NQPubFun::GetObjsNear(db, kind, newIds, 2.0 * std::max(tolerance, 0.0) + kCutReach, around);
    AcDbObjectIdArray near;
    QdFun::ent::GetObjIdSame(old, around, near);
    CMapWall map;
    map.AddWalls(newIds, near);
    map.BuildMap(tolerance);
    return RemoveOverlapAmong(db, map, old, near, newIds, tolerance);
}
