/*
 * Reads and writes elevations for several wall-like entities through one set of functions. Each
 * call first finds the entity's class, then passes the work on: walls and strip footings go
 * through a record that is loaded, changed and written back, infill walls go to TcqOp, and
 * door-frame walls to WallData. Readers and setters classify separately, and the readers do not
 * know door-frame walls.
 */
#include "records/WallComnBG.h"

#include "base/qdcommon.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "kernel/NQPubFun.h"
#include "records/GjData.h"
#include "records/TcqOp.h"
#include "records/WallComnLine.h"
#include "records/WallData.h"

namespace WallComn {

namespace {

enum class Kind { kWall, kFooting, kInfill, kDoorFrame, kOther };

bool IsA(const AcDbObjectId& id, AcRxClass* cls) { return QdFun::ent::IsKindOf(id, cls); }

// The class as the setters test it: strip footing, wall, infill wall, door-frame wall.
Kind SetterKind(const AcDbObjectId& id) {
    // The first match decides, so the order of these tests matters for any class that satisfies
    // more than one.
    if (IsA(id, CQdAcTiaoJi::desc())) return Kind::kFooting;
    if (IsA(id, CQdAcWall::desc())) return Kind::kWall;
    if (IsA(id, CQdAcTcq::desc())) return Kind::kInfill;
    if (IsA(id, CQdAcMKQ::desc())) return Kind::kDoorFrame;
    return Kind::kOther;
}

struct Elevations {
    double bottomStart = 0, bottomEnd = 0, topStart = 0, topEnd = 0;
};

// The effective elevations of a wall or strip footing from its snapshot.
template <typename Snapshot>
int TakeElevations(Snapshot& snapshot, Elevations& e) {
    snapshot.GetDiBG(e.bottomStart, e.bottomEnd);
    snapshot.GetDingBG(e.topStart, e.topEnd);
    return 1;
}

int ReadFooting(const AcDbObjectId& id, Elevations& e) {
    CTJGJData snapshot;
    return snapshot.ReadFromEnt(id) ? TakeElevations(snapshot, e) : 0;
}

// The default flag is dropped on purpose of the result: elevations taken from the component count
// as much as the entity's own. The top is not tried when the bottom fails.
int ReadInfill(const AcDbObjectId& id, Elevations& e) {
    int isDefault = 0;
    if (!TcqOp::GetDibg(id, e.bottomStart, e.bottomEnd, isDefault)) return 0;
    return TcqOp::GetDingbg(id, e.topStart, e.topEnd, isDefault);
}

// The class as the readers test it (wall, strip footing, infill wall; an object that does not
// open for read, erased ones included, is none) and its elevations. A wall is read in the open
// that tells its class; an erased one has none.
int ReadElevations(const AcDbObjectId& id, Kind& kind, Elevations& e) {
    kind = Kind::kOther;
    {
        CQdAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        if (action.OpenObject(obj, id, AcDb::kForRead, true) != AcDb::eOk) return 0;
        if (obj->isKindOf(CQdAcWall::desc())) {
            // Kind is set before the erased check, so a caller can see kWall together with a
            // result of 0. Only the result tells whether the elevations are filled.
            kind = Kind::kWall;
            return !obj->isErased() && CWallGJData::ReadElevationsOf(*static_cast<const CQdAcWall*>(obj), e.bottomStart,
                                                                     e.bottomEnd, e.topStart, e.topEnd);
        }
        if (obj->isKindOf(CQdAcTiaoJi::desc()))
            kind = Kind::kFooting;
        else if (obj->isKindOf(CQdAcTcq::desc()))
            kind = Kind::kInfill;
    }
    // Footings and infill walls are opened again by their own readers, so this runs after the
    // block above has ended the first open. Walls have already returned.
    switch (kind) {
        case Kind::kFooting: return ReadFooting(id, e);
        case Kind::kInfill: return ReadInfill(id, e);
        default: return 0;
    }
}

// The cast cuts towards zero, so the rounding has to come before it.
int Near(double v) { return static_cast<int>(qdcommon::GetNear(v)); }

// Reads the elevation record of a wall or strip footing, lets change alter it and writes it
// back; an entity that cannot be opened is neither read nor written.
template <typename Change>
int ChangeRecord(const AcDbObjectId& id, Change change) {
    CWallData data;
    if (!data.ReadBGFromEnt(id)) return 0;
    data.ReadFromData(id);
    // Change works on the loaded record, so whatever it does not set is written back as it was
    // read. This is how setting the bottom leaves the top values alone.
    change(data);
    return data.WriteToEnt(id);
}

void ClearRecord(CWallData& data) {
    // The own flags go together with the numbers; if they stayed, the zeros would count as the
    // wall's own elevations.
    data.SetBGMode(0);
    data.SetStartDibg(0);
    data.SetEndDibg(0);
    data.SetStartDingbg(0);
    data.SetEndDingbg(0);
}

}  // namespace

int GetBG(const AcDbObjectId& id, double& bottomStart, double& bottomEnd, double& topStart, double& topEnd) {
    Kind kind;
    Elevations e;
    // The caller's variables are written only after a complete read, so on 0 they keep their
    // earlier values.
    if (!ReadElevations(id, kind, e)) return 0;
    bottomStart = e.bottomStart;
    bottomEnd = e.bottomEnd;
    topStart = e.topStart;
    topEnd = e.topEnd;
    return 1;
}

int GetBGNear(const AcDbObjectId& id, int& bottomStart, int& bottomEnd, int& topStart, int& topEnd) {
    Elevations e;
    if (!GetBG(id, e.bottomStart, e.bottomEnd, e.topStart, e.topEnd)) return 0;
    bottomStart = Near(e.bottomStart);
    bottomEnd = Near(e.bottomEnd);
    topStart = Near(e.topStart);
    topEnd = Near(e.topEnd);
    return 1;
}

// Gives the rounded elevations at the start only; differs tells that the far end has another
// level. Tops of 3000 and 3300 over a level bottom report the top from 3000 and set differs to 1.
int GetBGInfo(const AcDbObjectId& id, int& bottom, int& top, int& differs) {
    Kind kind;
    Elevations e;
    if (!ReadElevations(id, kind, e)) return 0;
    // The comparison uses the values before rounding, so ends that round to the same number can
    // still count as different.
    const bool topsDiffer = qdcommon::CompareDbl(e.topStart, e.topEnd) != 0;
    // A sloping bottom is not counted for an infill wall, whose bottom the setters here write
    // level.
    const bool bottomsDiffer = kind != Kind::kInfill && qdcommon::CompareDbl(e.bottomStart, e.bottomEnd) != 0;
    bottom = Near(e.bottomStart);
    top = Near(e.topStart);
    differs = topsDiffer || bottomsDiffer ? 1 : 0;
    return 1;
}

int SetBG(const AcDbObjectId& id, int toDefault, double bottomStart, double bottomEnd, double topStart,
          double topEnd) {
    switch (SetterKind(id)) {
        case Kind::kWall:
        case Kind::kFooting:
            ChangeRecord(id, [&](CWallData& data) {
                // Going to default wins over the four numbers, which are then not looked at.
                if (toDefault) {
                    ClearRecord(data);
                    return;
                }
                // The mode is replaced, not added to, because both faces receive values here.
                // SetDiBG and SetDingBG add their one flag instead.
                data.SetBGMode(CWallData::kOwnTop | CWallData::kOwnBottom);
                data.SetStartDibg(bottomStart);
                data.SetEndDibg(bottomEnd);
                data.SetStartDingbg(topStart);
                data.SetEndDingbg(topEnd);
            });
            break;
        case Kind::kInfill:
            // Only the start value of the bottom is used: 0 and 200 are stored as 0 at both ends.
            // The top keeps its two values.
            TcqOp::SetDibgLevel(id, bottomStart);
            TcqOp::SetDingbg(id, topStart, topEnd);
            break;
        // A door-frame wall takes just a bottom here; the other three numbers are ignored.
        case Kind::kDoorFrame: WallData::SetEntDiBG(id, bottomStart); break;
        case Kind::kOther: break;
    }
    return 1;
}

int SetBGLevel(const AcDbObjectId& id, int toDefault, double bottom, double top) {
    return SetBG(id, toDefault, bottom, bottom, top, top);
}

int SetDiBG(const AcDbObjectId& id, double start, double end) {
    switch (SetterKind(id)) {
        case Kind::kWall:
        case Kind::kFooting:
            ChangeRecord(id, [&](CWallData& data) {
                // Adding the flag keeps the other face's state: a record with only its own top
                // ends up with both flags and an unchanged top.
                data.SetBGMode(data.GetBGMode() | CWallData::kOwnBottom);
                data.SetStartDibg(start);
                data.SetEndDibg(end);
            });
            break;
        case Kind::kInfill: TcqOp::SetDibgLevel(id, start); break;
        case Kind::kDoorFrame: WallData::SetEntDiBG(id, start); break;
        case Kind::kOther: break;
    }
    // The result is 1 whatever the kind and whatever came of the write, so it does not confirm a
    // change.
    return 1;
}

int SetDingBG(const AcDbObjectId& id, double start, double end) {
    switch (SetterKind(id)) {
        case Kind::kWall:
        case Kind::kFooting:
            ChangeRecord(id, [&](CWallData& data) {
                data.SetBGMode(data.GetBGMode() | CWallData::kOwnTop);
                data.SetStartDingbg(start);
                data.SetEndDingbg(end);
            });
            return 1;
        case Kind::kInfill: TcqOp::SetDingbg(id, start, end); return 1;
        // The top of a door-frame wall cannot be set through this function, and this is the one
        // kind for which it returns 0.
        case Kind::kDoorFrame: return 0;
        case Kind::kOther: return 1;
    }
    return 1;
}

int SetBGToDefault(const AcDbObjectId& id) {
    switch (SetterKind(id)) {
        case Kind::kWall:
        // Unlike the setters above, this hands back the outcome of the write, so 0 means that the
        // record was not reset.
        case Kind::kFooting: return ChangeRecord(id, ClearRecord);
        case Kind::kInfill: return NQPubFun::SetBGToDefault(id);
        case Kind::kDoorFrame: return WallData::SetEntBGToDefault(id);
        case Kind::kOther: return 0;
    }
    return 0;
}

int ReadWallData(const AcDbObjectId& id) {
    CWallData data;
    data.ReadFromEnt(id);
    return 1;
}

}  // namespace WallComn
