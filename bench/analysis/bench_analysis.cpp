// Junction analysis of whole floors beside the union of the same walls' rectangles. Each
// analysis runs in an undo mark that is taken back afterwards, so every iteration starts from the
// same untrimmed floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "analysis/CMapWall.h"
#include "analysis/CWallAnalyse.h"
#include "floorplan/BenchReport.h"
#include "floorplan/FloorPlan.h"
#include "floorplan/References.h"
#include "host/AcDbDatabase.h"

namespace {

constexpr double kReach = 5.0;
// The allocator raises its thresholds for giving memory back on the first large frees, so its
// heap settles only after two runs.
constexpr int kUntimedRuns = 2;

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

// Every wall of the floor analysed as one group of changed walls: the map, the touch lists and
// the junction analysis.
void AnalyseWholeFloor(const cvb::Floor& floor) {
    CMapWall map;
    map.AddWalls(floor.ids(), AcDbObjectIdArray());
    map.BuildMap(kReach);
    CWallTouchMap touch;
    map.GetTouchWalls(floor.ids(), floor.ids(), touch);
    CWallAnalyse().DoAnalyse(floor.ids(), AcDbObjectIdArray(), touch, map, floor.ids(), CWallAnalyse::kTakeRecords);
}

// The whole-floor analysis, each run in an undo mark taken back afterwards.
void BM_Analysis(benchmark::State& state) {
    const cvb::Floor& floor = cvb::SharedFloor(Walls(state), Curved(state));
    AcDbDatabase* db = floor.db();
    const std::vector<std::uint8_t> before = db->dump();
    double faults = 0.0;  // in the timed part
    cvb::ResetPeakMemory();
    // Untimed runs first, so the timed runs start from a heap that has settled, as in a working
    // session, and not from the trimmed one ResetPeakMemory leaves.
    bool trimmed = true;
    for (int run = 0; run < kUntimedRuns; ++run) {
        db->beginCommandMark();
        AnalyseWholeFloor(floor);
        db->endCommandMark();
        trimmed = trimmed && db->dump() != before;
        db->undoLastMark();
    }
    for (auto _ : state) {
        state.PauseTiming();
        db->beginCommandMark();
        state.ResumeTiming();
        const double faultsBefore = cvb::MinorFaults();
        AnalyseWholeFloor(floor);
        faults += cvb::MinorFaults() - faultsBefore;
        state.PauseTiming();
        db->endCommandMark();
        trimmed = trimmed && db->dump() != before;
        db->undoLastMark();
        state.ResumeTiming();
    }
    cvb::ReportWalls(state, floor.ids().length());
    state.counters["faults"] = faults / static_cast<double>(state.iterations());
    if (!trimmed) state.SkipWithError("the analysis left the floor as it was");
    if (db->dump() != before) state.SkipWithError("taking the analysis back did not restore the floor");
}

void BM_ClipperUnion(benchmark::State& state) {
    const std::vector<cvb::WallLine> lines = cvb::GridWalls(cvb::RoomsFor(Walls(state)), Curved(state));
    cvb::ResetPeakMemory();
    for (int run = 0; run < kUntimedRuns; ++run) benchmark::DoNotOptimize(cvb::UnionOfRectangles(lines));
    const double faultsBefore = cvb::MinorFaults();
    for (auto _ : state) benchmark::DoNotOptimize(cvb::UnionOfRectangles(lines));
    state.counters["faults"] = (cvb::MinorFaults() - faultsBefore) / static_cast<double>(state.iterations());
    cvb::ReportWalls(state, static_cast<double>(lines.size()));
}

void Floors(benchmark::internal::Benchmark* b) {
    b->ArgNames({"walls", "curved"})->Unit(benchmark::kMillisecond);
    for (int curved : {0, 1})
        for (int walls : cvb::FloorSizes()) b->Args({walls, curved});
}

}  // namespace

BENCHMARK(BM_Analysis)->Apply(Floors);
BENCHMARK(BM_FloorMap)->Apply(Floors);
BENCHMARK(BM_ClipperUnion)->Apply(Floors);

int main(int argc, char** argv) {
    return cvb::RunWithRatios(argc, argv, {{"BM_Analysis", "BM_ClipperUnion"}, {"BM_FloorMap", "BM_ClipperUnion"}, {"BM_Analysis", "BM_FloorMap"}});
}
