// Contact search and centre-line breaking over a grid plan of walls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "host/AcDbDatabase.h"
#include "host/AcDbPolyline.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"

namespace {

bool smoke() { return std::getenv("CORVANE_BENCH_SMOKE") != nullptr; }

constexpr double kBay = 3000.0, kThick = 200.0;

// n walls on a square grid of bays: each bay edge is one wall, so every wall meets its
// neighbours at the grid nodes and crosses nothing else.
std::vector<CGeBorder> GridLines(int n) {
    const int k = std::max(1, static_cast<int>(std::sqrt(n / 2.0)));
    std::vector<CGeBorder> lines;
    for (int i = 0; i <= k && static_cast<int>(lines.size()) < n; ++i)
        for (int j = 0; j < k && static_cast<int>(lines.size()) < n; ++j) {
            lines.emplace_back(AcGePoint3d(j * kBay, i * kBay, 0), AcGePoint3d((j + 1) * kBay, i * kBay, 0));
            if (static_cast<int>(lines.size()) < n)
                lines.emplace_back(AcGePoint3d(i * kBay, j * kBay, 0), AcGePoint3d(i * kBay, (j + 1) * kBay, 0));
        }
    return lines;
}

// The same grid as wall outlines (bands of the wall thickness) in a drawing.
struct GridDrawing {
    AcDbDatabase db;
    AcDbObjectIdArray ids;
    explicit GridDrawing(int n) {
        for (const CGeBorder& line : GridLines(n)) {
            const AcGeVector3d along = line.GetDirectVct(), side(-along.y, along.x, 0);
            const AcGePoint3d b = line.GetPointBegin() - along * (kThick / 2), e = line.GetPointEnd() + along * (kThick / 2);
            auto* pl = new AcDbPolyline();
            const AcGePoint3d corners[] = {b + side * (kThick / 2), e + side * (kThick / 2), e - side * (kThick / 2),
                                           b - side * (kThick / 2)};
            for (unsigned i = 0; i < 4; ++i) pl->addVertexAt(i, corners[i].convert2d());
            pl->setClosed(true);
            AcDbObjectId id;
            db.appendToModelSpace(pl, id);
            pl->close();
            ids.append(id);
        }
    }
};

template <typename V>
struct PairList {
    std::vector<std::pair<AcDbObjectId, V>> items;
    void Add(const AcDbObjectId& key, const V& value) { items.emplace_back(key, value); }
};

void BM_GetObjIn(benchmark::State& state) {
    const GridDrawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PairList<boost::shared_ptr<AcDbObjectIdArray>> map;
        NQPubFun::GetObjIn(drawing.ids, map, 5.0);
        benchmark::DoNotOptimize(map.items.data());
    }
    state.SetComplexityN(state.range(0));
}

// Every other wall is cut by the walls running across it (a concrete set against a masonry
// set).
void BM_Break(benchmark::State& state) {
    const std::vector<CGeBorder> all = GridLines(static_cast<int>(state.range(0)));
    CArray<CGeBorder> lines, cutters;
    for (size_t i = 0; i < all.size(); ++i) (i % 2 ? cutters : lines).Add(all[i]);
    for (auto _ : state) {
        CArray<CGeBorder> pieces;
        AcArray<int> cut;
        CGeLineOpr::Instance()->Break(lines, cutters, 1, 1.0, pieces, cut);
        benchmark::DoNotOptimize(pieces.GetData());
    }
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
    if (smoke()) {
        b->Arg(100);
        return;
    }
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

}  // namespace

BENCHMARK(BM_GetObjIn)->Apply(Sizes);
BENCHMARK(BM_Break)->Apply(Sizes);

BENCHMARK_MAIN();
