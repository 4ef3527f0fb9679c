#pragma once

// Alignment of new components to the axis grid. This build records what it is asked to align
// and moves nothing.

#include <vector>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class AcDbDatabase;

class CV_EXPORT CCorrectByAxis {
public:
    struct Request {
        AcDbDatabase* db = nullptr;
        AcDbObjectIdArray ids;
    };

    // Records the request; 1.
    static int AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
    // The requests in the order they came.
    static const std::vector<Request>& GetRequests();
    static void ClearRequests();
};
