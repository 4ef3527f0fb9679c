// Merging new walls into floors: the fixed part (collecting the floor's walls and building their
// neighbourhood map) beside a bulk-loaded R-tree search of every wall's neighbours.
#include <benchmark/benchmark.h>

#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "floorplan/BenchReport.h"
#include "floorplan/FloorPlan.h"
#include "floorplan/References.h"
#include "kernel/NQPubFun.h"

namespace {

constexpr double kTolerance = 5.0;

int Walls(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
int NewWalls(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

// What every merge does before it looks at the new walls: all walls of the drawing, and the
// map of new and old walls.
void BM_MergeFixed(benchmark::State& state) {
    cvb::Floor& floor = cvb::SharedFloor(Walls(state), false);
    AcDbObjectIdArray added = floor.Add(cvb::SplitWalls(floor.rooms(), NewWalls(state)));
    cvb::ResetPeakMemory();
    for (auto _ : state) {
        AcDbObjectIdArray old;
        NQPubFun::GetObjsOfKey(floor.db(), CQdAcWall::desc(), old);
        CMapWall map;
        map.AddWalls(added, old);
        map.BuildMap(kTolerance);
        benchmark::DoNotOptimize(map.GetRecord(added.first()));
    }
    cvb::ReportWalls(state, floor.ids().length());
    QdFun::ent::Erase(added);
}

void BM_RtreeNeighbours(benchmark::State& state) {
    const std::vector<cvb::WallLine> lines = cvb::GridWalls(cvb::RoomsFor(Walls(state)), false);
    cvb::ResetPeakMemory();
    for (auto _ : state) benchmark::DoNotOptimize(cvb::NeighboursInRtree(lines, kTolerance));
    cvb::ReportWalls(state, static_cast<double>(lines.size()));
}

void Floors(benchmark::internal::Benchmark* b) {
    b->ArgNames({"walls", "new"})->Unit(benchmark::kMillisecond);
    for (int walls : cvb::FloorSizes())
        for (int added : {1, 100, 1000})
            if (added <= walls) b->Args({walls, added});
}

void Plain(benchmark::internal::Benchmark* b) {
    b->ArgNames({"walls"})->Unit(benchmark::kMillisecond);
    for (int walls : cvb::FloorSizes()) b->Args({walls});
}

}  // namespace

BENCHMARK(BM_MergeFixed)->Apply(Floors);
BENCHMARK(BM_RtreeNeighbours)->Apply(Plain);

int main(int argc, char** argv) {
    return cvb::RunWithRatios(argc, argv, {{"BM_MergeFixed", "BM_RtreeNeighbours"}});
}
