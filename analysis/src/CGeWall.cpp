#include "analysis/CGeWall.h"

#include "base/qdcommon.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcTrimableEnt.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbPolyline.h"
#include "projectdb/CNQComponentManager.h"
#include "records/GjData.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnBG.h"

namespace {

// The elevations of a wall open for read, as WallComn::GetBG reads them from its id: written only
// when read.
void TakeElevations(const CQdAcWall& wall, CGeWall& record) {
    double bottomBegin = 0.0, bottomEnd = 0.0, topBegin = 0.0, topEnd = 0.0;
    if (!CWallGJData::ReadElevationsOf(wall, bottomBegin, bottomEnd, topBegin, topEnd)) return;
    record.bottomBegin = bottomBegin;
    record.bottomEnd = bottomEnd;
    record.topBegin = topBegin;
    record.topEnd = topEnd;
}

}  // namespace

CGeWall::CGeWall(const AcDbObjectId& wallId, Elevations elevations) : id(wallId) {
    bool elevationsRead = elevations == Elevations::kKeepWalls;
    {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, wallId, AcDb::kForRead) != AcDb::eOk) return;
        if (Read(*ent, CQdAcWall::cast(ent), elevations)) elevationsRead = true;
    }
    if (!elevationsRead) ReadElevations();
}

// The open of the id would refuse an erased object and any but a trimmable entity.
CGeWall::CGeWall(const AcDbObject& open) : id(open.objectId()) {
    const CQdAcTrimableEnt* ent = open.isErased() ? nullptr : CQdAcTrimableEnt::cast(&open);
    if (ent != nullptr) Read(*ent, CQdAcWall::cast(ent), Elevations::kKeepWalls);
}

CGeWall::CGeWall(const CQdAcWall& wall) : id(wall.objectId()) { Read(wall, &wall, Elevations::kKeepWalls); }

// The entity's own type, or the one its component gives where that is not above 0, is the
// component's type in every case.
bool CGeWall::Read(const CQdAcTrimableEnt& ent, const CQdAcWall* wall, Elevations elevations) {
    comId = ent.GetComId();
    comType = CNQComponentManager::Instance()->GetComType(comId);
    lCent = ent.GetLCent();
    beginClose = ent.IsBeginClose();
    endClose = ent.IsEndClose();
    cornerBegin = ent.GetCornerBegin();
    cornerEnd = ent.GetCornerEnd();
    width = ent.GetWidth();
    leftWidth = ent.GetLeftWidth();
    ReadOutline(ent);
    // A map's record, which serves while its entity is unchanged, notes the lean and keeps a
    // wall's elevations for its copies. A wall's elevations are read in this open; other
    // entities read theirs by id, but for a map's record.
    const bool keep = elevations == Elevations::kKeepWalls;
    if (keep) knownUpright = wall == nullptr || wall->IsXQiang() == 0;
    if (wall == nullptr) return false;
    TakeElevations(*wall, *this);
    elevationsKept = keep;
    return true;
}

// The outline as the entity's bound rectangle gives it taken as a plan polyline (left begin, left
// end, right end, right begin), without building the polyline: the left side, the end cap, the
// right side reversed and the begin cap, null ones dropped; none for a null centre line. The area
// is made as that loop in its own room and the edges are taken from it, but edges of all four
// sides run in edge-code order, the right side and the begin cap taken reversed at once (as
// CGeBorder::Reverse would: the right side as the entity has it, the begin cap with the bulge -0).
// Four straight sides give the pair shape from their corners at once.
void CGeWall::ReadOutline(const CQdAcTrimableEnt& ent) {
    if (lCent.IsNull()) return;
    const CGeBorder& l = ent.LeftBorder();
    const CGeBorder& r = ent.RightBorder();
    const AcGePoint2d lb = l.GetPointBegin().convert2d(), le = l.GetPointEnd().convert2d();
    const AcGePoint2d re = r.GetPointEnd().convert2d(), rb = r.GetPointBegin().convert2d();
    area.SetMade(4, [&](int i) {
        if (i == 0) return CGeBorder(lb, le, l.GetBulge());
        if (i == 1) return CGeBorder(le, re);
        if (i == 2) return CGeBorder(re, rb, -r.GetBulge());
        return CGeBorder(rb, lb);
    });
    const CGeBorder* loop = area.Borders().GetData();
    if (loop[0].IsNull() || loop[1].IsNull() || loop[2].IsNull() || loop[3].IsNull()) {
        CGeBorder kept[4];
        int count = 0;
        for (int i = 0; i < 4; ++i)
            if (!loop[i].IsNull()) kept[count++] = loop[i];
        edges.SetFrom(kept, kept + count);
        area.Set(kept, kept + count);
        return;
    }
    // All four, as most walls have them, are made in the edges' own room in edge-code order.
    edges.SetMade(4, [&](int i) {
        if (i == 2) return CGeBorder(rb, re, r.GetBulge());
        if (i == 3) return CGeBorder(lb, rb, -0.0);
        return loop[i];
    });
    if (l.GetBulge() == 0.0 && r.GetBulge() == 0.0) FillRectPairShape(lb, le, re, rb);
}

// The polyline's arc segments: the left side and the right side reversed.
void CGeWall::AddArcExtremes(AcDbExtents& box) const {
    const CGeBorder& l = edges[0];
    const CGeBorder& r = edges[2];
    AcDbPolyline::addSegmentExtents(l.GetPointBegin().convert2d(), l.GetPointEnd().convert2d(), l.GetBulge(), 0.0, box);
    AcDbPolyline::addSegmentExtents(r.GetPointEnd().convert2d(), r.GetPointBegin().convert2d(), -r.GetBulge(), 0.0, box);
}

CGeWall* CGeWall::Create(const AcDbObjectId& wallId) {
    auto* wall = new CGeWall(wallId);
    if (wall->IsNull()) {
        delete wall;
        return nullptr;
    }
    return wall;
}

void CGeWall::ReadElevations() { WallComn::GetBG(id, bottomBegin, bottomEnd, topBegin, topEnd); }

// One open tells what IsObjectValid tells (live and not erased) and reads a wall's elevations.
// For a wall unchanged since, kept elevations are what that open would read, and it would fail
// only for an object IsObjectValid refuses, as none is open for write (that would be a change).
// Kept elevations that may be stale go, as those of a record that has none.
int CGeWall::ReadElevationsIfValid(bool unchanged) {
    if (elevationsKept) {
        if (unchanged) return QdFun::ent::IsObjectValid(id) ? 1 : 0;
        elevationsKept = false;
        topBegin = topEnd = bottomBegin = bottomEnd = 0.0;
    }
    {
        CQdAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        // An object that does not open (one open for write among them) is told by its id, and
        // ReadElevations would read nothing from it.
        if (action.OpenObject(obj, id, AcDb::kForRead, true) != AcDb::eOk) return QdFun::ent::IsObjectValid(id) ? 1 : 0;
        if (obj->isErased()) return 0;
        if (const CQdAcWall* wall = CQdAcWall::cast(obj)) {
            TakeElevations(*wall, *this);
            return 1;
        }
    }
    ReadElevations();
    return 1;
}

void CGeWall::Reset() {
    changed = 0;
    sideFlag0 = sideFlag2 = 0;
    comId = comType = -1;
    width = leftWidth = 0.0;
    topBegin = topEnd = bottomBegin = bottomEnd = 0.0;
    beginClose = endClose = 1;
    knownUpright = elevationsKept = false;
}

int CGeWall::IsNull() const { return (QdFun::ent::IsObjectValid(id) && edges.GetSize() == 4) ? 0 : 1; }

int CGeWall::EdgeToEnd(int edgeCode, int& endNumber) {
    if (edgeCode == 3) {
        endNumber = 1;
        return 1;
    }
    if (edgeCode == 1) {
        endNumber = 2;
        return 1;
    }
    return 0;
}

int CGeWall::OtherSide(int side) {
    if (side == 0) return 1;
    if (side == 1) return 0;
    return 2;
}

int CGeWall::SideToEdge(int side, int& edgeCode) {
    if (side != 0 && side != 1) return 0;
    edgeCode = side == 0 ? 0 : 2;
    return 1;
}

int CGeWall::CapOfEnd(int endNumber) { return endNumber == 1 ? 3 : 1; }

void CGeWall::SetCorners(int endFlags, const AcGePoint3d& pt) {
    if (endFlags & 1) cornerBegin = pt;
    if (endFlags & 2) cornerEnd = pt;
}

void CGeWall::SetCornerByLCent(int endIndex) {
    SetCorner(endIndex, endIndex == 0 ? lCent.GetPointBegin() : lCent.GetPointEnd());
}

void CGeWall::SetCornersByLCent(int endFlags) {
    if (endFlags & 1) cornerBegin = lCent.GetPointBegin();
    if (endFlags & 2) cornerEnd = lCent.GetPointEnd();
}

void CGeWall::GetSideFlag(int side, int& mask) const {
    if (side == 0) mask = sideFlag0;
    if (side == 2) mask = sideFlag2;
}
