// Component reads and writes of line components through their entity.
#include "entities/CQdAcEntity.h"
#include "kernel/CGjOp.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CNQComponentManager.h"

IMPLEMENT_DYNAMIC(CCusLinetypeOpBase, CLineTypeOpBase)

int CCusLinetypeOpBase::GetComId(const AcDbObjectId& id, int& comId) { return NQPubFun::GetComIdFromObjId(id, comId); }

int CCusLinetypeOpBase::SetComId(const AcDbObjectId& id, int comId) {
    CQdAcEntity* ent = nullptr;
    // The concrete kind's IsMyEntity is asked first, so an entity of another kind is never opened
    // for write.
    if (!IsMyEntity(id) || acdbOpenObject(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    // The result is kept until after close, so the entity is closed even when it refuses the id.
    const int done = ent->SetComId(comId);
    ent->close();
    return done;
}

int CCusLinetypeOpBase::UpDateFromDbImp(const AcDbObjectId& id, int flags) {
    CQdAcEntity* ent = nullptr;
    if (!IsMyEntity(id) || acdbOpenObject(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const int done = ent->UpdateFromDb(flags);
    ent->close();
    return done;
}

int CCusLinetypeOpBase::GetGjNameByComId(int comId, CString& name) {
    // Needs no entity: the name comes straight from the project's component manager.
    return CNQComponentManager::Instance()->GetComName(comId, name);
}
