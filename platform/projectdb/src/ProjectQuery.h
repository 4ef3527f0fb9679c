#pragma once

// Read helpers over the open project shared by the component services.

#include "ProjectStore.h"

namespace cvproj {

inline const ProjectModel* Model() {
    const ProjectStore* store = ProjectStore::Current();
    return store ? &store->Model() : nullptr;
}

inline const Component* FindComponent(int comId) {
    const ProjectModel* model = Model();
    if (!model) return nullptr;
    const auto c = model->components.find(comId);
    return c == model->components.end() ? nullptr : &c->second;
}

inline const Floor* FindFloor(int floorId) {
    const ProjectModel* model = Model();
    if (!model) return nullptr;
    const auto f = model->floors.find(floorId);
    return f == model->floors.end() ? nullptr : &f->second;
}

// The parameters of a type; a type the project does not list is relative and has no defaults.
inline TypeParams TypeOf(int type) {
    const ProjectModel* model = Model();
    if (model) {
        const auto t = model->types.find(type);
        if (t != model->types.end()) return t->second;
    }
    TypeParams params;
    params.type = type;
    return params;
}

// Foundations keep absolute elevations whatever their type's floor mode.
inline bool IsFoundation(int type) { return type / 100 == 5; }

}  // namespace cvproj
