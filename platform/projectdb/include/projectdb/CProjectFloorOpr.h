#pragma once

#include "corvane_export.h"

class CV_EXPORT CProjectFloorOpr {
public:
    // The floor's base elevation: 1, or 0 with base untouched for an unknown floor.
    static int GetFloorLDMBG(int floorId, double& base);
};
