#include "StandInOps.h"

#include "KernelErase.h"
#include "dbaccess/CDataOP.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CNQComponentManager.h"

namespace kernel {

int StandInOp::GetComId(const AcDbObjectId& id, int& comId) { return NQPubFun::GetComIdFromObjId(id, comId); }

int StandInOp::SetComId(const AcDbObjectId& id, int comId) {
    CQdAcEntity* ent = nullptr;
    if (!IsMyEntity(id) || acdbOpenObject(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const int done = ent->SetComId(comId);
    ent->close();
    return done;
}

int StandInOp::IsMyEntity(const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const bool mine = m_exact ? obj->isA() == m_cls : obj->isKindOf(m_cls);
    obj->close();
    return mine ? 1 : 0;
}

int StandInOp::GetFilter(resbuf*& filter) {
    filter = QdBuildClassFilter(m_cls);
    return 1;
}

int StandInOp::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    AcDbPolyline outline;
    if (!IsMyEntity(id) || !NQPubFun::GetBound(id, outline) || outline.numVerts() < 2) return 0;
    points.removeAll();
    bulges.removeAll();
    return QdPoly::GetPlPtAndBugle(&outline, points, bulges);
}

int AreaOp::GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) {
    AcDbDatabase* db = id.database();
    if (!db || !IsMyEntity(id)) return 0;
    const AcDbHandle own = id.handle();
    for (const AcDbObjectId& candidate : db->modelSpace()) {
        CQdAcJiaYe_QB* haunch = nullptr;
        if (candidate.isErased() || acdbOpenObject(haunch, candidate, AcDb::kForRead) != AcDb::eOk) continue;
        if (haunch->GetBanHandle() == own) attached.append(candidate);
        haunch->close();
    }
    return 1;
}

int AreaOp::EraseImp(const AcDbObjectIdArray& ids) {
    AcDbObjectIdArray all;
    for (const AcDbObjectId& id : ids) GetAttachObjsImp(id, all);
    ErasePlain(all);
    return ErasePlain(ids);
}

int OpeningOp::GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) {
    CQdAcDwhEnt* opening = nullptr;
    if (acdbOpenObject(opening, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const AcDbObjectId wall = opening->GetWallId();
    opening->close();
    if (!wall.isNull()) attached.append(wall);
    return 1;
}

int OpeningOp::EraseImp(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectIdArray walls;
        GetAttachObjsImp(id, walls);
        for (const AcDbObjectId& wallId : walls) {
            CQdAcWall* wall = nullptr;
            if (acdbOpenObject(wall, wallId, AcDb::kForWrite) != AcDb::eOk) continue;
            wall->SetDwhOn(id, 0);
            wall->close();
        }
    }
    return ErasePlain(ids);
}

namespace {

// The component type of an old curve's record; false when the object is no such curve.
bool OldCurveType(const AcDbObjectId& id, int& type) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return false;
    const bool curve = AcDbLine::cast(ent) || AcDbArc::cast(ent);
    ent->close();
    if (!curve) return false;
    QDData_Im::CDataOP record(L"ZxOfWallOfGjModel", id.database());
    if (!record.GetDataFromObj(id)) return false;
    int comId = -1;
    record.GetInt(-1, comId);
    type = CNQComponentManager::Instance()->GetComType(comId);
    return true;
}

bool IsFootingType(int type) { return type / 100 == 5; }

}  // namespace

int OldCurveOp::IsMyEntity(const AcDbObjectId& id) {
    int type = -1;
    return OldCurveType(id, type) && IsFootingType(type) == m_footings ? 1 : 0;
}

int OldCurveOp::IsMyComType(int comType) { return IsFootingType(comType) == m_footings ? 1 : 0; }

int OldCurveOp::GetFilter(resbuf*&) { return 0; }

}  // namespace kernel
