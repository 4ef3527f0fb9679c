// Erasing walls and strip footings through the kernel's dispatch.

#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "framework/CObjTrimableOp.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"
#include "records/WallComnKind.h"

namespace {

constexpr double kReach = 5.0;

AcDbObjectIdArray AllOf(AcDbDatabase* db, AcRxClass* cls) {
    AcDbObjectIdArray ids;
    NQPubFun::GetObjsOfKey(db, cls, ids);
    return ids;
}

// What goes with a wall: its openings, finishes and decorations and the infill walls inside it.
struct Dependents {
    explicit Dependents(AcDbDatabase* db)
        : openings(AllOf(db, CQdAcDwhEnt::desc())), infill(AllOf(db, CQdAcTcq::desc())) {
        finishes = AllOf(db, CQdAcBwc::desc());
        finishes.append(AllOf(db, CQdAcWallDerocate::desc()));
    }
    AcDbObjectIdArray Of(const AcDbObjectId& wall) const {
        AcDbObjectIdArray out;
        WallComn::GetObjsAttachedTo(wall, openings, out);
        WallComn::GetBwcAndDeOfWall(wall, finishes, out);
        WallComn::GetObjsInBoundRect(wall, infill, out);
        QdFun::ent::RemoveSameObjs(out);
        return out;
    }
    AcDbObjectIdArray openings, infill, finishes;
};

}  // namespace

int CObjTrimableOp::EraseImp(const AcDbObjectIdArray& ids) {
    if (ids.isEmpty()) return 0;
    AcDbDatabase* db = QdFun::ent::GetDbFromId(ids.first());
    CWallLogic::Instance()->Lgc_AnalyseNearWall(db, ids, kReach);
    const Dependents dependents(db);
    int erased = 0;
    for (const AcDbObjectId& id : ids) {
        const bool wall = QdFun::ent::IsKindOf(id, CQdAcWall::desc());
        // Found while the wall still stands: the searches measure against its outline.
        const AcDbObjectIdArray along = wall ? dependents.Of(id) : AcDbObjectIdArray();
        if (QdFun::ent::Erase(id) == 0) continue;
        ++erased;
        QdFun::ent::Erase(along);
    }
    return erased == ids.length() ? 1 : 0;
}
