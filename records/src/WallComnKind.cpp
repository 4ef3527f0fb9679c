/*
 * Sorts drawing objects by what they are and by what they touch or belong to. The type tests go
 * from object id to component id to component type, while the other class tests ask the entity
 * itself. The relation queries first narrow the candidates, mostly with NQPubFun::GetObjIn, and
 * then apply a stricter test such as an attachment list, a host wall or a centre line inside an
 * area. Most queries only append to the caller's array; the concrete, masonry and column
 * selections empty it first.
 */
#include "records/WallComnKind.h"

#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "geometry/CGeArea.h"
#include "geometry/QdPolyDb.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/CGjOp.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CNQComponentManager.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnLine.h"
#include "records/WallReDe.h"

namespace WallComn {

namespace {

bool HasType(const AcDbObjectId& id, std::initializer_list<int> types) {
    // Stays -1 when the lookup fails, which matches none of the listed types, so an object without
    // a component counts as neither concrete nor masonry.
    int type = -1;
    GetComTypeFromObjId(id, type);
    for (int t : types)
        if (t == type) return true;
    return false;
}

bool IsConcreteType(const AcDbObjectId& id) { return HasType(id, {302, 303, 308}); }
bool IsMasonryType(const AcDbObjectId& id) { return HasType(id, {304, 305}); }

template <typename Test>
void Select(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out, Test test) {
    // The result is emptied before ids is read, so ids and out must be two different arrays.
    out.setLogicalLength(0);
    for (const AcDbObjectId& id : ids)
        if (test(id)) out.append(id);
}

bool AreaOf(const AcDbPolyline& outline, CGeArea& area) {
    return area.ResignFrom(QdPoly::FromDbPolyline(outline)) > 0;
}

// The wall a finish or decoration belongs to; null for other objects.
AcDbObjectId HostWallOf(const AcDbObjectId& id) {
    AcDbObjectId host;
    if (QdFun::ent::IsKindOf(id, CQdAcWallDerocate::desc())) {
        CWallReDe::GetZxIdFromWallDe(id, host);
        // The host may itself be a CQdAcBwc rather than a wall. Then a second step is needed from
        // that object to its wall, or the comparison in GetBwcAndDeOfWall would not match.
        if (QdFun::ent::IsKindOf(host, CQdAcBwc::desc())) {
            AcDbObjectId wall;
            CWallReDe::GetZxIdFromBwc(host, wall);
            return wall;
        }
        return host;
    }
    if (QdFun::ent::IsKindOf(id, CQdAcBwc::desc())) CWallReDe::GetZxIdFromBwc(id, host);
    return host;
}

// The centre line crosses the column's outline or lies inside it.
bool CentreMeetsColumn(const CGeBorder& centre, const AcDbObjectId& column) {
    AcDbPolyline outline;
    CGeArea area;
    // A column without a usable outline counts as not met.
    if (!NQPubFun::GetBound(column, outline) || !AreaOf(outline, area)) return false;
    int count = 0;
    AcGePoint3dArray points;
    area.IntersectWith(centre, count, points, 1.0);
    // A centre line wholly inside the outline produces no crossing points, hence the second test.
    return count > 0 || area.IsBorderIn(centre, 1.0);
}

}  // namespace

int GetComIdFromObjId(const AcDbObjectId& id, int& comId) { return NQPubFun::GetComIdFromObjId(id, comId); }

int GetComTypeFromObjId(const AcDbObjectId& id, int& type) {
    int comId = -1;
    const int result = GetComIdFromObjId(id, comId);
    // The type is written only on success, so the caller's preset value survives a failed lookup.
    // HasType relies on this.
    if (result == 1) type = CNQComponentManager::Instance()->GetComType(comId);
    return result;
}

int IsWall(const AcDbObjectId& id) { return QdFun::ent::IsKindOf(id, CQdAcWall::desc()) ? 1 : 0; }
int IsTJ(const AcDbObjectId& id) { return QdFun::ent::IsKindOf(id, CQdAcTiaoJi::desc()) ? 1 : 0; }

int IsOutterTJ(const AcDbObjectId& id) {
    CQdAcTiaoJi* footing = nullptr;
    if (acdbOpenAcDbObject(footing, id, AcDb::kForRead) != AcDb::eOk) return 0;
    // Read into a local because the entity is closed before the return.
    const int outer = footing->IsOutter();
    footing->close();
    return outer;
}

int IsConcreteWall(const AcDbObjectId& id) { return IsConcreteType(id) ? 1 : 0; }
int IsMasonryWall(const AcDbObjectId& id) { return IsMasonryType(id) ? 1 : 0; }

void GetConcreteWalls(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) { Select(ids, out, IsConcreteType); }
void GetMasonryWalls(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) { Select(ids, out, IsMasonryType); }

int UpdateEntFromDb(const AcDbObjectId& id) {
    int comId = -1;
    if (!GetComIdFromObjId(id, comId)) return 0;
    // Other trimable entities are turned away here even though the open below would accept their
    // class.
    if (!IsWall(id) && !IsTJ(id)) return 0;
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    ent->UpdateFromDb(1);
    return 1;
}

int GetObjsAttachedTo(const AcDbObjectId& host, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out) {
    AcDbObjectIdArray touching;
    // Contact is only the first filter. A touching object is kept if its own attachment list names
    // the host, so a mere neighbour drops out.
    NQPubFun::GetObjIn(host, candidates, touching);
    for (const AcDbObjectId& id : touching) {
        CGjOp* op = NQPubFun::GetGJOpSuitable(id);
        if (op == nullptr) continue;
        AcDbObjectIdArray attached;
        op->GetAttachObjs(id, attached);
        if (attached.contains(host)) out.append(id);
    }
    return 1;
}

int GetBwcAndDeOfWall(const AcDbObjectId& wall, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out) {
    for (const AcDbObjectId& id : candidates) {
        const AcDbObjectId host = HostWallOf(id);
        // Without the null check, a null wall id would match each candidate that has no host.
        if (!host.isNull() && host == wall) out.append(id);
    }
    return 1;
}

int GetObjsInBoundRect(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out) {
    AcDbPolyline rect;
    if (!GetBoundRect(id, rect)) return 0;
    CGeArea area;
    AreaOf(rect, area);
    AcDbObjectIdArray touching;
    NQPubFun::GetObjIn(id, candidates, touching);
    for (const AcDbObjectId& candidate : touching) {
        // Touching the object is not enough: the candidate's whole centre line must lie in the
        // bounding rectangle, and a candidate without a centre line is skipped.
        const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(candidate);
        if (!centre.IsNull() && area.IsBorderIn(centre, 1e-6)) out.append(candidate);
    }
    return 1;
}

void UpdateDwhOn(const AcDbObjectId& wallId) {
    AcDbObjectIdArray openings;
    {
        CQdAcWall* wall = nullptr;
        if (acdbOpenAcDbObject(wall, wallId, AcDb::kForRead) != AcDb::eOk) return;
        wall->GetDWHs(openings);
        // The wall is closed before the contact search and opened again for write afterwards, so
        // it is not held open while GetObjIn runs on it.
        wall->close();
    }
    AcDbObjectIdArray touching;
    NQPubFun::GetObjIn(wallId, openings, touching);
    CQdAcWall* wall = nullptr;
    if (acdbOpenAcDbObject(wall, wallId, AcDb::kForWrite) != AcDb::eOk) return;
    // Openings that no longer touch the wall are switched off. Those that do touch keep their
    // present state; nothing is switched on here.
    for (const AcDbObjectId& opening : openings)
        if (!touching.contains(opening)) wall->SetDwhOn(opening, 0);
    wall->close();
}

void GetObjInMap(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, ContactMap& map) {
    // A copy, so the caller's array is not changed. The walls themselves are candidates too, and
    // an id present in both arrays is searched once.
    AcDbObjectIdArray candidates = ids;
    for (const AcDbObjectId& id : others) candidates.append(id);
    QdFun::ent::RemoveSameObjs(candidates);
    NQPubFun::GetObjIn(ids, candidates, map, 0.0);
}

void GetWallsMeetPole(const AcDbObjectIdArray& walls, AcDbObjectIdArray& out, int check) {
    out.setLogicalLength(0);
    AcDbObjectIdArray columns;
    // The columns come from the whole working database, not from the caller's selection.
    NQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQdAcPole::desc(), columns);
    ContactMap map;
    NQPubFun::GetObjIn(walls, columns, map, -5.0);
    for (int i = 0; i < map.GetCount(); ++i) {
        const AcDbObjectId wall = map.GetKeyAt(i);
        const boost::shared_ptr<AcDbObjectIdArray> touching = map.GetValueAt(i);
        if (!touching || touching->isEmpty()) continue;
        // With check 0, contact alone is enough. Otherwise the centre line must also cross a
        // touching column or lie inside it, so a wall that only brushes a column with its face is
        // left out.
        if (check == 0) {
            out.append(wall);
            continue;
        }
        CGeBorder centre;
        if (!GetLCent(wall, centre) || centre.IsNull()) continue;  // no centre line meets nothing
        for (const AcDbObjectId& column : *touching)
            if (CentreMeetsColumn(centre, column)) {
                out.append(wall);
                // One column is enough; going on could append the same wall again.
                break;
            }
    }
}

}  // namespace WallComn
