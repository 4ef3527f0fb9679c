/*
 * Copies the floors and components of the open project into plain lists. The entries are
 * independent of the model, so they outlast a project change, and the model's maps supply the id
 * order.
 */
#include "projectdb/CProjectListing.h"

#include "ProjectQuery.h"

std::vector<ProjectFloorEntry> CProjectListing::Floors() {
    std::vector<ProjectFloorEntry> floors;
    if (const cvproj::ProjectModel* model = cvproj::Model())
        for (const auto& [id, f] : model->floors) floors.push_back({id, CString(f.name), f.base, f.height});
    return floors;
}

std::vector<ProjectComponentEntry> CProjectListing::Components() {
    std::vector<ProjectComponentEntry> components;
    if (const cvproj::ProjectModel* model = cvproj::Model())
        for (const auto& [id, c] : model->components) components.push_back({id, c.type, c.floor, CString(c.name)});
    return components;
}
