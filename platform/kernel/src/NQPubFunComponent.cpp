// Components of entities, their elevation frames, and appending new entities.
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "entities/CQdAcEntity.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CComsService.h"
#include "projectdb/CNQComponentManager.h"

#include <algorithm>

namespace NQPubFun {

// An id of -1 means the entity belongs to no component; the caller's comId is then left alone.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const int found = ent->GetComId();
    ent->close();
    if (found == -1) return 0;
    comId = found;
    return 1;
}

int GetComTypeFromObjId(const AcDbObjectId& id, int& comType) {
    int comId = -1;
    if (!GetComIdFromObjId(id, comId)) return 0;
    comType = CNQComponentManager::Instance()->GetComType(comId);
    return 1;
}

// Appends to found without clearing it, and returns only the number added by this call. If found
// held 3 ids and 2 match, it ends with 5 and the result is 2.
int GetObjsOfComtype(const AcDbObjectIdArray& ids, const std::vector<int>& types, AcDbObjectIdArray& found) {
    int appended = 0;
    for (const AcDbObjectId& id : ids) {
        int type = -1;
        if (id.isErased() || !GetComTypeFromObjId(id, type)) continue;
        if (std::find(types.begin(), types.end(), type) == types.end()) continue;
        found.append(id);
        ++appended;
    }
    return appended;
}

int GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcDbObjectIdArray& found) {
    if (!db) return 0;
    AcDbObjectIdArray all;
    // Copied into an array so that the overload above can do the filtering; erased ids are dropped
    // there.
    for (const AcDbObjectId& id : db->modelSpace()) all.append(id);
    return GetObjsOfComtype(all, types, found);
}

AcDbObjectIdArray GetCurDWGEntsBy(const CString& dxfName) {
    AcDbObjectIdArray ids;
    if (AcRxClass* cls = acrxClassDictionary()->atDxfName(dxfName.GetString()))
        GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), cls, ids);
    return ids;
}

// In mode 0 the base is reported as 0.0 whatever floor base was read; in other modes it is that
// floor base. Both outputs are untouched on failure.
int GetBGMode(int comType, int floorId, int& mode, double& base) {
    int floorBase = 0, floorMode = 0;
    if (!CComsService::Instance()->GetFloorBGInfo_ComType(comType, floorId, floorBase, floorMode)) return 0;
    mode = floorMode;
    base = floorMode == 0 ? 0.0 : floorBase;
    return 1;
}

// Both the type and the floor come from the component, so an unknown component or one without a
// floor gives 0.
int GetBGModeFromComId(int comId, int& mode, double& base) {
    CNQComponentManager* manager = CNQComponentManager::Instance();
    int floorId = 0;
    if (!manager->IsComponent(comId) || !manager->GetFloorId(comId, floorId)) return 0;
    return GetBGMode(manager->GetComType(comId), floorId, mode, base);
}

// Returns 1 only when the entity has elevation data to reset to the project's mode.
int SetBGToDefault(const AcDbObjectId& id) {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    OdBGData* bg = ent->GetBGData();
    if (bg) bg->SetBGMode(ent->GetBGModeProject());
    ent->close();
    return bg ? 1 : 0;
}

int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db) { return AppendToDb(ent, CString(), id, db); }

// Takes over a new entity: on success the drawing holds it and it is closed, so the caller goes on
// with id, not the pointer. Failures after the two checks below also dispose of it, so the pointer
// must not be used or deleted then. The id is written only on success.
int AppendToDb(AcDbEntity* ent, const CString& layer, AcDbObjectId& id, AcDbDatabase* db) {
    if (!ent) return 0;
    // An entity some drawing already holds belongs to that drawing, not to this call.
    if (ent->isDatabaseResident()) return 0;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!layer.IsEmpty() && !db->hasLayer(layer.GetString())) {
        AcDbLayerInfo info;
        info.name = layer.GetString();
        if (db->addLayer(info) != AcDb::eOk) {
            delete ent;
            return 0;
        }
    }
    AcDbObjectId added;
    // Not yet held by a drawing at this point, so a failed append has to delete the object
    // directly.
    if (db->appendToModelSpace(ent, added) != AcDb::eOk) {
        delete ent;
        return 0;
    }
    if (!layer.IsEmpty() && ent->setLayer(layer.GetString(), true, true) != AcDb::eOk) {
        // By now the drawing holds the entity, so it is erased and closed; deleting it would leave
        // the drawing with a dangling pointer.
        ent->erase();
        ent->close();
        return 0;
    }
    ent->close();
    id = added;
    return 1;
}

int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline) { return GetBound(id, outline); }

}  // namespace NQPubFun
