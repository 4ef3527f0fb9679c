#pragma once

#include "ProjectModel.h"

namespace cvproj {

// The project the host creates when it is given none: three floors (the current one with base
// 3000), every component type the wall module draws or meets, with their attributes and
// default elevations.
ProjectModel SampleProject();

}  // namespace cvproj
