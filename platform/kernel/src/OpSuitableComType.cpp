// The component type of an entity, for choosing its operation object.
#include "OpSuitable.h"

#include "entities/CQdAcEntity.h"
#include "projectdb/CNQComponentManager.h"

namespace kernel {

bool ComTypeOf(const AcDbObjectId& id, int& comType) {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) return false;
    const int comId = ent->GetComId();
    ent->close();
    if (comId < 0) return false;
    comType = CNQComponentManager::Instance()->GetComType(comId);
    return true;
}

}  // namespace kernel
