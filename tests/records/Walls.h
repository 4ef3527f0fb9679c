#pragma once

// Walls and strip footings appended to a drawing from short tables, for tests.

#include <initializer_list>

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"

namespace cvt {

// Components of the sample project.
constexpr int kWall200 = 1;     // concrete wall 200, type 302
constexpr int kBrick240 = 5;    // brick wall 240, type 304
constexpr int kFooting501 = 12; // strip footing keeping its bottom, height 600
constexpr int kFooting502 = 13; // strip footing keeping its top, height 500

struct LineSpec {
    int comId;
    AcGePoint3d begin, end;
    double bulge = 0.0;
};

// A wall of the component (its width and thickness from the component), appended and closed.
AcDbObjectId AppendWall(AcDbDatabase* db, const LineSpec& spec);
AcDbObjectId AppendFooting(AcDbDatabase* db, const LineSpec& spec);
AcDbObjectIdArray AppendWalls(AcDbDatabase* db, std::initializer_list<LineSpec> specs);
// Appends any new entity and closes it; the null id (and a test failure) when refused.
AcDbObjectId AppendEntity(AcDbDatabase* db, AcDbEntity* ent);

}  // namespace cvt
