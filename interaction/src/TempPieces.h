#pragma once

// Temporary line and arc entities along the axis pieces of the generating steps.

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"

namespace cvinter {

// A line or an arc along the border on the temporary layer: 1 with its id appended to ids.
int AppendTempPiece(const CGeBorder& border, AcDbObjectIdArray& ids);

}  // namespace cvinter
