#pragma once

// Project lookups of the database-access functions.

#include "corvane_export.h"

namespace QdFun {

// The component's default elevations: 1 when the project gives any, kind bit 1 = bottom given,
// bit 2 = top given, bottom and top in the frame the component's entities keep (relative to the
// floor's base when the type's floor mode is 1, else absolute); otherwise 0 with the outputs
// untouched.
CV_EXPORT int GetBGDefault(int comId, int& kind, double& bottom, double& top);

}  // namespace QdFun
