// Junction analysis of whole floors beside the union of the same walls' rectangles.
#include <benchmark/benchmark.h>

#include "analysis/CMapWall.h"
#include "floorplan/BenchReport.h"
#include "floorplan/FloorPlan.h"
#include "floorplan/References.h"

namespace {

constexpr double kReach = 5.0;

int Walls(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
bool Curved(const benchmark::State& state) { return state.range(1) != 0; }

// The number of touches in all lists (each pair counted from both sides).
size_t TouchCount(const CWallTouchMap& touch) {
    size_t count = 0;
    for (int i = 0; i < touch.GetCount(); ++i)
        if (const auto list = touch.GetValueAt(i)) count += list->length();
    return count;
}

// The neighbourhood map of the whole floor and the touch lists of every wall.
void BM_FloorMap(benchmark::State& state) {
    const cvb::Floor& floor = cvb::SharedFloor(Walls(state), Curved(state));
    cvb::ResetPeakMemory();
    CWallTouchMap touch;
    for (auto _ : state) {
        CMapWall map;
        map.AddWalls(floor.ids(), AcDbObjectIdArray());
        map.BuildMap(kReach);
        touch = CWallTouchMap();
        map.GetTouchWalls(floor.ids(), AcDbObjectIdArray(), touch);
        benchmark::DoNotOptimize(touch.GetCount());
    }
    cvb::ReportWalls(state, floor.ids().length());
    state.counters["touches"] = static_cast<double>(TouchCount(touch)) / floor.ids().length();
}

void BM_ClipperUnion(benchmark::State& state) {
    const std::vector<cvb::WallLine> lines = cvb::GridWalls(cvb::RoomsFor(Walls(state)), Curved(state));
    cvb::ResetPeakMemory();
    for (auto _ : state) benchmark::DoNotOptimize(cvb::UnionOfRectangles(lines));
    cvb::ReportWalls(state, static_cast<double>(lines.size()));
}

void Floors(benchmark::internal::Benchmark* b) {
    b->ArgNames({"walls", "curved"})->Unit(benchmark::kMillisecond);
    for (int curved : {0, 1})
        for (int walls : cvb::FloorSizes()) b->Args({walls, curved});
}

}  // namespace

BENCHMARK(BM_FloorMap)->Apply(Floors);
BENCHMARK(BM_ClipperUnion)->Apply(Floors);

int main(int argc, char** argv) {
    return cvb::RunWithRatios(argc, argv, {{"BM_FloorMap", "BM_ClipperUnion"}});
}
