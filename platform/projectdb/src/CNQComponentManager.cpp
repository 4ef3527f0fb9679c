/*
 * Gives access to the current component and floor and to single facts about a component. Lookups
 * read the in-memory model, and setters pass through ProjectStore, which saves the change first.
 * The type lookup also keeps its last answer, tied to the project revision.
 */
#include "projectdb/CNQComponentManager.h"

#include <cstdint>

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

// The store also takes -1, which clears the current component.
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

namespace {

// The last type asked for, and the project revision and id it was found for.
struct KeptType {
    // Tells an empty record from a kept answer, since revision 0 and id 0 are also values a real
    // request can have.
    bool held = false;
    std::uint64_t revision = 0;
    int comId = 0;
    int type = -1;
};
KeptType g_keptType;

}  // namespace

// Every wall record asks for its component's type, and the walls of one component mostly come
// together: the last answer serves again while the project stays the same.
int CNQComponentManager::GetComType(int comId) const {
    // Opening, closing and every write move the revision on, so an answer from another project or
    // from before a change is not reused.
    const std::uint64_t revision = ProjectStore::Revision();
    KeptType& kept = g_keptType;
    if (!kept.held || kept.revision != revision || kept.comId != comId) {
        const Component* c = FindComponent(comId);
        // An unknown id is kept as -1 too. Adding a component moves the revision on, so the -1
        // does not outlive the id becoming known.
        kept = {true, revision, comId, c ? c->type : -1};
    }
    return kept.type;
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

// Names are compared exactly, case included. A parameter present with an empty value still returns
// 1, which sets it apart from a missing one.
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
