/*
 * Reads the run mode from the in-memory project and changes it through ProjectStore, which saves
 * it to the file before the model shows it.
 */
#include "projectdb/CProjectVar.h"

#include "ProjectQuery.h"

CProjectVar* CProjectVar::Instance() {
    static CProjectVar instance;
    return &instance;
}

int CProjectVar::GetRunMode() const {
    const cvproj::ProjectModel* model = cvproj::Model();
    return model ? model->runMode : 0;
}

int CProjectVar::SetRunMode(int mode) {
    cvproj::ProjectStore* store = cvproj::ProjectStore::Current();
    return store && store->SetRunMode(mode) ? 1 : 0;
}
