#pragma once

// Sections of components for building entities.

#include "corvane_export.h"
#include "host/AcDbPolyline.h"

namespace CreateEntityPubFun {
// The component's section as a closed polyline: the centre line at x = 0, x growing to the
// right of the running direction, y up. 1, or 0 with pl untouched when it has no section.
CV_EXPORT int GetSectionPolyLine(int comId, AcDbPolyline& pl);
}  // namespace CreateEntityPubFun
