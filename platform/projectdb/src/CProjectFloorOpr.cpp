/*
 * Looks up a floor's base elevation in the open project's in-memory model.
 */
#include "projectdb/CProjectFloorOpr.h"

#include "ProjectQuery.h"

int CProjectFloorOpr::GetFloorLDMBG(int floorId, double& base) {
    const cvproj::Floor* f = cvproj::FindFloor(floorId);
    if (!f) return 0;
    base = f->base;
    return 1;
}
