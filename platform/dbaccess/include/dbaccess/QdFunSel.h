#pragma once

// Plain object selection on the command line.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

namespace QdFun::cad {

// Prints the prompt and lets the user select objects of model space (points, windows, "ALL",
// Enter ends). Objects on layers that are off take no part; a selection of nothing but such
// objects asks again. RTNORM with the ids appended in selection order, RTNONE for Enter or an
// empty selection, RTCAN when cancelled.
CV_EXPORT int OneSel(AcDbObjectIdArray& ids, const CString& prompt);

}  // namespace QdFun::cad
