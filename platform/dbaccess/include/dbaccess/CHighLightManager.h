#pragma once

// Highlighting of entities while a step runs: what a manager highlighted is highlighted until
// it removes it or ends. Highlights of several managers add up; an entity stays highlighted
// while any manager holds it.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class CV_EXPORT CHighLightManager {
public:
    CHighLightManager() = default;
    ~CHighLightManager() { RemoveAll(); }
    CHighLightManager(const CHighLightManager&) = delete;
    CHighLightManager& operator=(const CHighLightManager&) = delete;

    // Null ids and ids this manager already holds are passed over.
    void Append(const AcDbObjectId& id);
    void Append(const AcDbObjectIdArray& ids);
    void RemoveAll();
    const AcDbObjectIdArray& GetIds() const { return m_ids; }

    // Whether any manager highlights the entity now.
    static bool IsHighLighted(const AcDbObjectId& id);

private:
    AcDbObjectIdArray m_ids;
};
