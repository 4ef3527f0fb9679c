// Merging new walls into floors, whole and its fixed part (collecting the floor's walls, finding
// the old walls near the new ones and building their neighbourhood map), beside a bulk-loaded
// R-tree search of every wall's neighbours. Each merge runs in an undo mark that is taken back
// afterwards, so every iteration starts from the same floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "floorplan/BenchReport.h"
#include "floorplan/FloorPlan.h"
#include "floorplan/References.h"
#include "host/AcDbDatabase.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"

namespace {

constexpr double kTolerance = 5.0;
constexpr double kMapReach = 2.0 * kTolerance + 2.0;  // as the merge asks the region index

int Walls(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
int NewWalls(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

void ReportNewWalls(benchmark::State& state) {
    state.counters["per_new_wall"] = benchmark::Counter(
        NewWalls(state), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// New masonry walls, each splitting a room, merged with breaking by concrete walls on.
void BM_Merge(benchmark::State& state) {
    cvb::Floor& floor = cvb::SharedFloor(Walls(state), false);
    const std::vector<cvb::WallLine> lines = cvb::SplitWalls(floor.rooms(), NewWalls(state));
    AcDbDatabase* db = floor.db();
    const std::vector<std::uint8_t> before = db->dump();
    int failed = 0;
    cvb::ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        db->beginCommandMark();
        AcDbObjectIdArray added = floor.Add(lines);
        state.ResumeTiming();
        if (CWallLogic::Instance()->Lgc_MergeNewWall(added, 1, kTolerance) != 1) ++failed;
        state.PauseTiming();
        db->endCommandMark();
        db->undoLastMark();
        state.ResumeTiming();
    }
    cvb::ReportWalls(state, floor.ids().length());
    ReportNewWalls(state);
    if (failed != 0) state.SkipWithError("a merge answered 0");
    if (db->dump() != before) state.SkipWithError("taking the merge back did not restore the floor");
}

// What every merge does before it looks at the new walls: all walls of the drawing, the old
// walls near the new ones (by the drawing's region index) and the map of new and near walls.
void BM_MergeFixed(benchmark::State& state) {
    cvb::Floor& floor = cvb::SharedFloor(Walls(state), false);
    AcDbObjectIdArray added = floor.Add(cvb::SplitWalls(floor.rooms(), NewWalls(state)));
    cvb::ResetPeakMemory();
    for (auto _ : state) {
        AcDbObjectIdArray old, around, near;
        NQPubFun::GetObjsOfKey(floor.db(), CQdAcWall::desc(), old);
        NQPubFun::GetObjsNear(floor.db(), CQdAcWall::desc(), added, kMapReach, around);
        QdFun::ent::GetObjIdSame(old, around, near);
        CMapWall map;
        map.AddWalls(added, near);
        map.BuildMap(kTolerance);
        benchmark::DoNotOptimize(map.GetRecord(added.first()));
    }
    cvb::ReportWalls(state, floor.ids().length());
    ReportNewWalls(state);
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

BENCHMARK(BM_Merge)->Apply(Floors);
BENCHMARK(BM_MergeFixed)->Apply(Floors);
BENCHMARK(BM_RtreeNeighbours)->Apply(Plain);

int main(int argc, char** argv) {
    return cvb::RunWithRatios(argc, argv, {{"BM_Merge", "BM_RtreeNeighbours"}, {"BM_MergeFixed", "BM_RtreeNeighbours"}, {"BM_Merge", "BM_MergeFixed"}});
}
