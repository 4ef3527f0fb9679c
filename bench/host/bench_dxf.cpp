// Saving and opening drawings as DXF text, for drawings of 10k and 100k entities; both should
// grow linearly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/DxfFile.h"

namespace {

// Any value switches this on, even an empty one or 0, since only the presence of the variable is
// tested.
bool smoke() { return std::getenv("CORVANE_BENCH_SMOKE") != nullptr; }

// Entities cycle through line, arc, circle and three-vertex polyline, laid 100 to a row at a pitch
// of 1000. Entity 250 is a circle (250 % 4 = 2) at x = 50000, y = 2000; the row comes from the
// integer division 250 / 100, done before the scaling.
std::unique_ptr<AcDbDatabase> drawing(int entities) {
    auto db = std::make_unique<AcDbDatabase>();
    for (const wchar_t* name : {L"墙体", L"轴线", L"柱"}) db->addLayer({name, AcCmColor::fromIndex(2)});
    for (int i = 0; i < entities; ++i) {
        const double x = i % 100 * 1000.0, y = i / 100 * 1000.0;
        AcDbEntity* ent = nullptr;
        switch (i % 4) {
        case 0: ent = new AcDbLine({x, y, 0}, {x + 800, y, 0}); break;
        case 1: ent = new AcDbArc({x, y, 0}, 400, 0.1, 2.0); break;
        case 2: ent = new AcDbCircle({x, y, 0}, {0, 0, 1}, 250); break;
        default: {
            auto* pl = new AcDbPolyline();
            pl->addVertexAt(0, {x, y});
            pl->addVertexAt(1, {x + 500, y}, 0.3);
            pl->addVertexAt(2, {x + 500, y + 500});
            ent = pl;
        }
        }
        AcDbObjectId id;
        db->appendToModelSpace(ent, id);
        // The entity is still open after the append, so its layer and extended data are set before
        // close(). Only two of the three layers get entities; the third is saved and opened empty.
        ent->setLayer(i % 3 == 0 ? L"墙体" : L"轴线");
        if (i % 10 == 0) ent->setXData({{1001, L"QDAPP"}, {1070, i}});
        ent->close();
    }
    return db;
}

void sizes(benchmark::internal::Benchmark* b) {
    if (smoke()) b->Arg(100);
    else b->Arg(10000)->Arg(100000);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_SaveDxf(benchmark::State& state) {
    const auto db = drawing(static_cast<int>(state.range(0)));
    std::string text;
    std::wstring error;
    for (auto _ : state) {
        if (!cvhost::WriteDxfText(*db, text, error)) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveDxf)->Apply(sizes);

void BM_OpenDxf(benchmark::State& state) {
    std::string text;
    std::wstring error;
    // The text is made once, ahead of the timed loop, so only reading is measured.
    cvhost::WriteDxfText(*drawing(static_cast<int>(state.range(0))), text, error);
    for (auto _ : state) {
        // A fresh database for each pass keeps the drawings from piling up; building and
        // destroying it is part of the measured time.
        AcDbDatabase db;
        if (!cvhost::ReadDxfText(text, db, error)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(db.numObjects());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDxf)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
