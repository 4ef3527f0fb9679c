#pragma once

// How the selection sees the entities of the working database.

#include <vector>

#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "host/resbuf.h"

namespace cvhost {

// Entities of model space, not erased, in drawing order.
std::vector<AcDbObjectId> SelectableEntities();
// The entity nearest the point in plan within the aperture (the later drawn on a tie); null
// when none lies that near. Curves count by their distance to the point, other entities by
// their extents.
AcDbObjectId PickNearest(const AcGePoint3d& point, double aperture, const std::vector<AcDbObjectId>& candidates);
// Whole entity inside the window (crossing false), or inside or crossing its edge (crossing true).
std::vector<AcDbObjectId> SelectByWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2, bool crossing,
                                         const std::vector<AcDbObjectId>& candidates);

// Whether a filter list is one this host can apply (group codes 0 and 8).
bool FilterSupported(const resbuf* filter);
bool PassesFilter(const AcDbObjectId& id, const resbuf* filter);

}  // namespace cvhost
