/*
 * Times GetInBound over an index of scattered rectangles, and the intersection of pairs of
 * borders. Both build their input before the timed loop from fixed seeds, so runs of one build
 * measure the same data.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "base/CBoundIntersect.h"
#include "geometry/CGeBorder.h"

namespace {

bool smoke() { return std::getenv("CORVANE_BENCH_SMOKE") != nullptr; }

// Wall-like rectangles: short and thin, scattered over a plan that grows with their number so
// that each has a handful of neighbours.
void BM_BoundIntersect(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(1);
    // The plan's area is 90000 n, which keeps the density constant: 100 rectangles get a side of
    // 3000, 10000 get 30000.
    const double extent = 300.0 * std::sqrt(static_cast<double>(n));
    std::uniform_real_distribution<double> pos(0, extent), len(100, 600);
    CBoundIntersect index;
    for (int i = 0; i < n; ++i) {
        const double x = pos(rng), y = pos(rng);
        if (i % 2) index.AddRegion(i, x, y, x + len(rng), y + 250);
        else index.AddRegion(i, x, y, x + 250, y + len(rng));
    }
    for (auto _ : state) benchmark::DoNotOptimize(index.GetInBound());
    state.SetComplexityN(n);
}

std::vector<CGeBorder> randomBorders(double bulgeShare) {
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> c(-1000, 1000), share(0, 1), bulge(-2, 2);
    std::vector<CGeBorder> borders;
    // The share drawn stays below 1, so bulgeShare 0 gives lines only and 1 draws a bulge for
    // every border.
    for (int i = 0; i < 256; ++i)
        borders.emplace_back(AcGePoint3d(c(rng), c(rng), 0), AcGePoint3d(c(rng), c(rng), 0),
                             share(rng) < bulgeShare ? bulge(rng) : 0.0);
    return borders;
}

// The kernels: line/line, mixed and arc/arc pairs, as the borders or as full tracks.
void BM_IntersectWith(benchmark::State& state) {
    const std::vector<CGeBorder> borders = randomBorders(static_cast<double>(state.range(0)) / 100.0);
    const int ext = static_cast<int>(state.range(1));
    AcGePoint3dArray pts;
    size_t i = 0;
    for (auto _ : state) {
        const CGeBorder& a = borders[i % borders.size()];
        // Pairs run (0, 3), (1, 10) and so on; the indices differ by 6i + 3, which is odd, so
        // among 256 borders none meets itself.
        const CGeBorder& b = borders[(i * 7 + 3) % borders.size()];
        benchmark::DoNotOptimize(a.IntersectWith(b, pts, ext, ext, 1.0));
        ++i;
    }
}

}  // namespace

BENCHMARK(BM_BoundIntersect)->Apply([](benchmark::internal::Benchmark* b) {
    // Read during registration, before main, so the variable must be set before the program
    // starts.
    if (smoke()) b->Arg(100);
    else b->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oNLogN);
});
BENCHMARK(BM_IntersectWith)->Apply([](benchmark::internal::Benchmark* b) {
    for (int arcs : {0, 50, 100})
        for (int ext : {0, 3}) b->Args({arcs, ext});
});

BENCHMARK_MAIN();
