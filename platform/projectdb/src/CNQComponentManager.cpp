#include "projectdb/CNQComponentManager.h"

#include "ProjectQuery.h"

using namespace cvproj;

CNQComponentManager* CNQComponentManager::Instance() {
    static CNQComponentManager instance;
    return &instance;
}

int CNQComponentManager::GetCurComID() const {
    const ProjectModel* model = Model();
    return model ? model->currentComponent : -1;
}

int CNQComponentManager::SetCurComID(int comId) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetCurrentComponent(comId) ? 1 : 0;
}

int CNQComponentManager::GetCurFloorID() const {
    const ProjectModel* model = Model();
    return model ? model->currentFloor : -1;
}

int CNQComponentManager::SetCurFloorID(int floorId) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetCurrentFloor(floorId) ? 1 : 0;
}

int CNQComponentManager::IsComponent(int comId) const { return FindComponent(comId) ? 1 : 0; }

int CNQComponentManager::GetComType(int comId) const {
    const Component* c = FindComponent(comId);
    return c ? c->type : -1;
}

int CNQComponentManager::GetComName(int comId, CString& name) const {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    name = c->name;
    return 1;
}

int CNQComponentManager::GetFloorId(int comId, int& floorId) const {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    floorId = c->floor;
    return 1;
}

int CNQComponentManager::GetVectorParmValue(int comId, const CString& name, CString& text) const {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    for (const auto& [n, v] : c->vectorParms)
        if (n == name.str()) {
            text = v;
            return 1;
        }
    return 0;
}

int CNQComponentManager::SetVectorParm(int comId, const CString& name, const CString& value) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetVectorParm(comId, name.str(), value.str()) ? 1 : 0;
}
