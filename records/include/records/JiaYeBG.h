#pragma once

// Elevations of haunches, kept in the entity's elevation data. A wall-wall haunch has one
// bottom and one top and by default fills the height its two walls share at its insertion
// point; a wall-slab haunch has one top per vertex and by default follows its slab or raft by
// the section shape of its component (31901 under a slab, 31902 over a slab, 31903 on a raft).
// Numeric "dbg" (top) and "dibg" (bottom) attributes of the component override the defaults.

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"

namespace WallData {

// Make the face the haunch's own with the value; the other face's flag stays. 0 when the
// entity cannot be opened for write or has no elevation data.
int SetJiaYeQQDiBG(const AcDbObjectId& id, double value);
int SetJiaYeQQDingBG(const AcDbObjectId& id, double value);
// The stored value (0 first); 0 when not opened or without elevation data.
int GetJiaYeQQDiBG(const AcDbObjectId& id, double& value);
int GetJiaYeQQDingBG(const AcDbObjectId& id, double& value);
// 1 when the haunch follows the defaults, also when it cannot be read.
int IsJiaYeQQDefaultBG(const AcDbObjectId& id);
// The effective bottom and top; 0 when the defaults leave no height (both still delivered).
int GetJiaYeQQBG(const AcDbObjectId& id, double& bottom, double& top);

int IsJiaYeQBDefaultBG(const AcDbObjectId& id);
// One own top per vertex; 0 (nothing stored) for an empty array or one of another length.
int SetJiaYeQBDingBG(const AcDbObjectId& id, int unused, const AcGeDoubleArray& tops);
// The top of every vertex, own or default; mode stays 0.
int GetJiaYeQBDingBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& tops);

}  // namespace WallData
