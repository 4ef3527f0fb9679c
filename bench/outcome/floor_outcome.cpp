// floor_outcome WALLS CURVED: the digest of the drawing after the whole floor is analysed, and
// after 100 new walls are merged into the untrimmed straight floor of that size. Two builds
// that print the same digests left every wall, record and undo step the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/CMapWall.h"
#include "analysis/CWallAnalyse.h"
#include "floorplan/FloorPlan.h"
#include "host/AcDbDatabase.h"
#include "logic/CWallLogic.h"

namespace {

std::uint64_t Digest(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ULL;
    return hash;
}

void Analyse(const cvb::Floor& floor) {
    CMapWall map;
    map.AddWalls(floor.ids(), AcDbObjectIdArray());
    map.BuildMap(5.0);
    CWallTouchMap touch;
    map.GetTouchWalls(floor.ids(), floor.ids(), touch);
    CWallAnalyse().DoAnalyse(floor.ids(), AcDbObjectIdArray(), touch, map, floor.ids(), CWallAnalyse::kTakeRecords);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: floor_outcome WALLS CURVED(0|1)\n");
        return 2;
    }
    const int walls = std::atoi(argv[1]);
    const bool curved = std::atoi(argv[2]) != 0;
    {
        cvb::Floor& floor = cvb::SharedFloor(walls, curved);
        Analyse(floor);
        std::printf("analysis %016llx\n", static_cast<unsigned long long>(Digest(floor.db()->dump())));
        cvb::DropSharedFloor();
    }
    cvb::Floor& floor = cvb::SharedFloor(walls, false);
    AcDbObjectIdArray added = floor.Add(cvb::SplitWalls(floor.rooms(), 100));
    const int merged = CWallLogic::Instance()->Lgc_MergeNewWall(added, 1, 5.0);
    std::printf("merge %d %016llx\n", merged, static_cast<unsigned long long>(Digest(floor.db()->dump())));
    cvb::DropSharedFloor();
    return 0;
}
