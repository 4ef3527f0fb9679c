#pragma once

// What the axis grids of the working drawing offer the commands: temporary straight line
// entities along their axes, on the temporary layer, which the caller erases. Each call answers
// a host status; the ids of the lines it made are appended to ids, also when it is cancelled
// after making some.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

class CV_EXPORT CAxisExport {
public:
    // Asks for a point and answers the four axis pieces around the grid cell that holds it (the
    // smallest such cell when grids overlap), bottom, right, top, left. A point outside every
    // grid is reported and asked again. RTNORM, RTNONE for Enter, RTCAN.
    static int GetLine_Around(AcDbObjectIdArray& ids, const CString& prompt);
    // Lets the user select axis grids (points, windows, "ALL"; Enter ends) and answers every
    // axis of each selected grid. RTNORM, RTNONE when no grid was selected, RTCAN.
    static int GetLine_Axis(AcDbObjectIdArray& ids, const CString& prompt, int reserved);
    // Lets the user pick single axes, one point each (the axis nearest the point within the
    // pick aperture; a point near none is reported), until Enter; an axis picked twice counts
    // once. RTNORM with the picked axes, RTNONE when Enter came before any, RTCAN.
    static int GetLine_Select(AcDbObjectIdArray& ids, const CString& prompt, int reserved);
};
