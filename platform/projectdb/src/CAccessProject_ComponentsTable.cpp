/*
 * Serves the component table of the open project: it lists, reads, annotates and adds components.
 * Reads go to the in-memory model, while changes go through the current ProjectStore, which writes
 * the file before the model. With no project open, these calls answer 0 or -1.
 */
#include "projectdb/CAccessProject_ComponentsTable.h"

#include "ProjectQuery.h"
#include "projectdb/CNQComponentManager.h"

using namespace cvproj;

int CAccessProject_ComponentsTable::GetVectorParmValue(int comId, const CString& name, CString& text) const {
    return CNQComponentManager::Instance()->GetVectorParmValue(comId, name, text);
}

// Appends to ids and names without clearing them, so the return value counts the matches added
// here, not the array sizes. Both arrays grow together, and the map hands the components over in
// ascending id order.
int CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, CArray<int>& ids,
                                                    CStringArray& names) const {
    const ProjectModel* model = Model();
    if (!model) return 0;
    int count = 0;
    for (const auto& [id, c] : model->components) {
        if (c.floor != floorId || c.type != comType) continue;
        ids.Add(id);
        names.Add(CString(c.name));
        ++count;
    }
    return count;
}

int CAccessProject_ComponentsTable::SetComponentBz(int comId, const CString& remark) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetRemark(comId, remark.str()) ? 1 : 0;
}

int CAccessProject_ComponentsTable::GetComponentBz(int comId, CString& remark) const {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    remark = c->remark;
    return 1;
}

// Returns the new component's id, or -1 when the store refuses it, for example for an unknown
// floor.
int CAccessProject_ComponentsTable::InsertComponent(int comType, int floorId, const CString& name) {
    ProjectStore* store = ProjectStore::Current();
    return store ? store->AddComponent(comType, floorId, name.str()) : -1;
}
