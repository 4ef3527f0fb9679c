#pragma once

// Elevation frames: a type's defaults are kept relative to the floor's base.

#include "ProjectQuery.h"

namespace cvproj {

inline double FloorBase(int floorId) {
    const Floor* f = FindFloor(floorId);
    return f ? f->base : 0.0;
}

// The floor's base when the type's elevations are relative on it, else 0.
inline double FrameBase(const TypeParams& type, int floorId) {
    return type.floorMode == 1 ? FloorBase(floorId) : 0.0;
}

// A default kept relative to the floor, in the frame the project answers it in.
inline double DefaultInAnswerFrame(const TypeParams& type, int floorId, double relative) {
    const double absolute = relative + FloorBase(floorId);
    return IsFoundation(type.type) ? absolute : absolute - FrameBase(type, floorId);
}

}  // namespace cvproj
