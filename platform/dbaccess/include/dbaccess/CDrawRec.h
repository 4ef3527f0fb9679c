#pragma once

// Drawing a rectangle: two corner points on the command line make a closed polyline of four
// vertices on the temporary layer. Corners on one horizontal or vertical line are refused and
// the other corner is asked again.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class CV_EXPORT CDrawRec {
public:
    // 1 when the rectangle was drawn, 0 when the input was cancelled or empty.
    int DoDrawRec();
    // 1 with the rectangle's id, 0 when none was drawn.
    int GetId(AcDbObjectId& id) const;

private:
    AcDbObjectId m_id;
};
