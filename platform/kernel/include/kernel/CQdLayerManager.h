#pragma once

// A scope over the layers of a drawing: layers hidden through it (turned off) are turned on
// again, each as it was, when the scope ends.

#include <vector>

#include "corvane_export.h"
#include "host/AcDbDatabase.h"
#include "mfc/CString.h"

class CV_EXPORT CQdLayerManager {
public:
    // The working database when db is null.
    explicit CQdLayerManager(AcDbDatabase* db = nullptr);
    ~CQdLayerManager();
    CQdLayerManager(const CQdLayerManager&) = delete;
    CQdLayerManager& operator=(const CQdLayerManager&) = delete;

    // Turns that one layer off, leaving the others as they are: 1, or 0 when the drawing has
    // no such layer.
    int HideLayerOnly(const CString& name);
    // Puts back every layer this scope changed (also done at the scope's end).
    void Restore();

private:
    AcDbDatabase* m_db;
    std::vector<AcDbLayerInfo> m_before;
};
