#include "dbaccess/QdFunSel.h"

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "host/aced.h"

namespace {

bool OnLayerThatIsOff(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return false;
    AcDbLayerInfo layer;
    const bool off = id.database() && id.database()->getLayer(ent->layer(), layer) && layer.isOff;
    ent->close();
    return off;
}

}  // namespace

namespace QdFun::cad {

int OneSel(AcDbObjectIdArray& ids, const CString& prompt) {
    for (;;) {
        acutPrintf(L"%s", prompt.GetString());
        ads_name set;
        const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, set);
        if (status != RTNORM) return status;
        std::int32_t length = 0;
        acedSSLength(set, &length);
        int taken = 0;
        for (std::int32_t i = 0; i < length; ++i) {
            ads_name name;
            AcDbObjectId id;
            if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != AcDb::eOk) continue;
            if (OnLayerThatIsOff(id)) continue;
            ids.append(id);
            ++taken;
        }
        acedSSFree(set);
        if (taken > 0) return RTNORM;
    }
}

}  // namespace QdFun::cad
