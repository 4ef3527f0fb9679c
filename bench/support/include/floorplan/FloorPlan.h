#pragma once

// Floor plans for the benchmarks: an n by n grid of rooms 4000 wide and 3000 deep, one wall per
// room side, so every junction is an L, a T or a cross. Outer lines and every third line are
// 200 concrete walls, the others 120 masonry walls. The curved variant bows some sides into
// arcs and sets some walls off their centre line.

#include <filesystem>
#include <memory>
#include <vector>

#include "geometry/CGeBorder.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

class AcDbDatabase;

namespace cvb {

constexpr double kRoomWidth = 4000.0, kRoomDepth = 3000.0;
constexpr int kConcreteType = 302, kMasonryType = 304;

// One wall of a plan.
struct WallLine {
    CGeBorder centre;
    int type;
    double width;
    double leftWidth;
};

// True under CORVANE_BENCH_SMOKE=1: only a tiny floor is measured.
bool Smoke();
// The floor sizes to measure, in walls: about 1k, 10k and 100k, or a tiny one when smoking.
std::vector<int> FloorSizes();
// The room count n whose grid holds about that many walls (2 n (n + 1)).
int RoomsFor(int walls);

std::vector<WallLine> GridWalls(int rooms, bool curved);
// count new 120 masonry walls, each splitting a room from its bottom to its top wall, spread
// over the floor (several in a room once every room has one).
std::vector<WallLine> SplitWalls(int rooms, int count);

// A working drawing with the sample project open in a temporary folder and the wall operations
// registered, holding the walls of a grid. Only one may live at a time.
class Floor {
public:
    Floor(int rooms, bool curved);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    AcDbDatabase* db() const { return m_db.get(); }
    const AcDbObjectIdArray& ids() const { return m_ids; }
    const std::vector<WallLine>& lines() const { return m_lines; }
    int rooms() const { return m_rooms; }

    // Appends the walls to the drawing; their ids in order.
    AcDbObjectIdArray Add(const std::vector<WallLine>& lines);

private:
    int m_rooms;
    std::filesystem::path m_dir;
    std::unique_ptr<AcDbDatabase> m_db;
    std::vector<WallLine> m_lines;
    AcDbObjectIdArray m_ids;
};

// The floor of about that many walls, kept between benchmarks until another one is asked for.
Floor& SharedFloor(int walls, bool curved);
// Drops the kept floor, so the next SharedFloor builds the drawing afresh.
void DropSharedFloor();

}  // namespace cvb
