/*
 * Opens an entity by id under a scoped guard and hands it to the caller's function. Change opens
 * for write and reports a test failure when it cannot, while Read opens for read and falls back to
 * a default value; the border helpers are built on Read.
 */
#pragma once

// Small helpers of the analysis tests: changing an entity in place and reading it back.

#include "entities/CQdAcWall.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "support/Scenario.h"

namespace anatest {

template <typename T = CQdAcTrimableEnt, typename Edit>
void Change(const AcDbObjectId& id, Edit edit) {
    TQdAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    // ASSERT_EQ leaves Change alone, so the calling test runs on after a failed open.
    ASSERT_EQ(guard.Open(ent, id, AcDb::kForWrite), AcDb::eOk);
    edit(*ent);
}

template <typename R, typename T = CQdAcTrimableEnt, typename Reader>
R Read(const AcDbObjectId& id, Reader read) {
    TQdAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return R();
    return read(*ent);
}

inline CGeBorder LeftOf(const AcDbObjectId& id) {
    return Read<CGeBorder>(id, [](const CQdAcTrimableEnt& e) { return e.GetLeftBorder(); });
}
inline CGeBorder RightOf(const AcDbObjectId& id) {
    return Read<CGeBorder>(id, [](const CQdAcTrimableEnt& e) { return e.GetRightBorder(); });
}
inline CGeBorder CentreOf(const AcDbObjectId& id) {
    return Read<CGeBorder>(id, [](const CQdAcTrimableEnt& e) { return e.GetLCent(); });
}

}  // namespace anatest
