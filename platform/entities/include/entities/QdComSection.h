#pragma once

// A component's section: the closed outline kept in its vector parameter "JM" as "x,y" pairs
// joined by ";", the centre line at x = 0 and x growing to the right of the running direction.

#include <vector>

#include "corvane_export.h"
#include "host/AcGe.h"

namespace QdComSection {
// 1 with the outline's points (at least three), else 0 with pts untouched: no section, or a
// text that is not a list of number pairs.
CV_EXPORT int Read(int comId, std::vector<AcGePoint2d>& pts);
// The section's extent left of the centre line (-min x): 1, or 0 without a section.
CV_EXPORT int LeftWidth(int comId, double& leftWidth);
}  // namespace QdComSection
