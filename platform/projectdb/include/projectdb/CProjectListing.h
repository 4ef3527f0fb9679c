#pragma once

// The floors and components of the open project in id order, for lists shown to the user.
// Both are empty while no project is open.

#include <vector>

#include "corvane_export.h"
#include "mfc/CString.h"

struct ProjectFloorEntry {
    int id = 0;
    CString name;
    double base = 0;
    double height = 0;
};

struct ProjectComponentEntry {
    int id = 0;
    int type = 0;
    int floor = 0;
    CString name;
};

class CV_EXPORT CProjectListing {
public:
    static std::vector<ProjectFloorEntry> Floors();
    static std::vector<ProjectComponentEntry> Components();
};
