// Junctions of two straight walls on drawings: L corners by the priority verdict, T butts, and
// the pairs left alone (stopping short, parallel, crossing, on other storeys). Each scenario is
// solved the way the rule chain solves a pair: records of both walls, initialisation, solve.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WallTestUtil.h"
#include "analysis/CInsectImpLine2.h"
#include "dbaccess/QdFun.h"

namespace {

using cvt::WallExpect;
using cvt::WallRow;

// A straight wall as the table built it.
WallExpect Plain(const WallRow& r) {
    const AcGeVector3d v = (r.end - r.begin).normal();
    const AcGeVector3d n(-v.y, v.x, 0.0);
    const AcGeVector3d left = n * r.leftWidth, right = n * (r.leftWidth - r.width);
    return {{r.begin + left, r.end + left}, {r.begin + right, r.end + right}, r.begin, r.end, 1, 1};
}

const cvt::OwnElevations kGround{0, 0, 3000, 3000};
const cvt::OwnElevations kUpper{3000, 3000, 6000, 6000};

struct Junction {
    std::string name;
    WallRow a, b;
    int codeA, codeB;
    int result;
    std::optional<WallExpect> expectA{}, expectB{};  // none: untouched
    int flags = 15;
};

class Line2Test : public cvt::ScenarioTest {
protected:
    // Solves the pair as changed walls (or as neighbours) and checks both walls afterwards.
    void Check(const Junction& j, int changedA = 1, int changedB = 1) {
        SCOPED_TRACE(j.name);
        const auto ids = Build({j.a, j.b});
        ASSERT_EQ(ids.length(), 2);
        std::unique_ptr<CGeWall> a(CGeWall::Create(ids[0])), b(CGeWall::Create(ids[1]));
        ASSERT_TRUE(a && b);
        a->changed = changedA;
        b->changed = changedB;
        CInsectImpLine2 solver;
        solver.priority.flags = j.flags;
        solver.Init(a.get(), j.codeA, b.get(), j.codeB);
        EXPECT_EQ(solver.DoInsect(a.get(), j.codeA, b.get(), j.codeB), j.result);
        EXPECT_TRUE(cvt::WallIs(ids[0], j.expectA.value_or(Plain(j.a))));
        EXPECT_TRUE(cvt::WallIs(ids[1], j.expectB.value_or(Plain(j.b))));
        Save("line2-" + j.name);
        QdFun::ent::Erase(ids);  // the next scenario starts on a clear drawing
    }
};

const WallRow kA{302, 200, 100, {0, 0, 0}, {1000, 0, 0}};  // along x, ends at (1000, 0)
const WallRow kB{302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}};  // along y, begins there
const WallRow kHost{302, 200, 100, {0, 0, 0}, {2000, 0, 0}};

WallRow Typed(WallRow r, int type) {
    r.type = type;
    return r;
}

TEST_F(Line2Test, LCornersByVerdict) {
    const Junction cases[] = {
        {"mitre",
         kA, kB, 1, 3, 1,
         WallExpect{{{0, 100, 0}, {900, 100, 0}}, {{0, -100, 0}, {1100, -100, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 0},
         WallExpect{{{900, 100, 0}, {900, 1000, 0}}, {{1100, -100, 0}, {1100, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
        {"mitre-unequal",
         {302, 300, 150, {0, 0, 0}, {1000, 0, 0}}, kB, 1, 3, 1,
         WallExpect{{{0, 150, 0}, {900, 150, 0}}, {{0, -150, 0}, {1100, -150, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 0},
         WallExpect{{{900, 150, 0}, {900, 1000, 0}}, {{1100, -150, 0}, {1100, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
        {"first-wins",
         kA, Typed(kB, 304), 1, 3, 1,
         WallExpect{{{0, 100, 0}, {1100, 100, 0}}, {{0, -100, 0}, {1100, -100, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 1},
         WallExpect{{{900, 100, 0}, {900, 1000, 0}}, {{1100, 100, 0}, {1100, 1000, 0}}, {1000, 100, 0}, {1000, 1000, 0}, 0, 1}},
        {"second-wins",
         Typed(kA, 304), kB, 1, 3, 1,
         WallExpect{{{0, 100, 0}, {900, 100, 0}}, {{0, -100, 0}, {900, -100, 0}}, {0, 0, 0}, {900, 0, 0}, 1, 0},
         WallExpect{{{900, -100, 0}, {900, 1000, 0}}, {{1100, -100, 0}, {1100, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 1, 1}},
        // Both walls keep their whole width left of the centre line.
        {"eccentric-mitre",
         {302, 200, 0, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 0, {1000, 0, 0}, {1000, 1000, 0}}, 1, 3, 1,
         WallExpect{{{0, 0, 0}, {1000, 0, 0}}, {{0, -200, 0}, {1200, -200, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 0},
         WallExpect{{{1000, 0, 0}, {1000, 1000, 0}}, {{1200, -200, 0}, {1200, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
        {"eccentric-first-wins",
         {302, 200, 0, {0, 0, 0}, {1000, 0, 0}}, {304, 200, 0, {1000, 0, 0}, {1000, 1000, 0}}, 1, 3, 1,
         WallExpect{{{0, 0, 0}, {1200, 0, 0}}, {{0, -200, 0}, {1200, -200, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 1},
         WallExpect{{{1000, 0, 0}, {1000, 1000, 0}}, {{1200, 0, 0}, {1200, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
        // The second wall's square already covers the first's end: one outer corner shared.
        {"overlapping-squares",
         kA, {302, 200, 100, {900, -100, 0}, {900, 1000, 0}}, 1, 3, 1,
         WallExpect{{{0, 100, 0}, {800, 100, 0}}, {{0, -100, 0}, {1000, -100, 0}}, {0, 0, 0}, {900, 0, 0}, 1, 0},
         WallExpect{{{800, 100, 0}, {800, 1000, 0}}, {{1000, -100, 0}, {1000, 1000, 0}}, {900, 0, 0}, {900, 1000, 0}, 0, 1}},
    };
    for (const Junction& j : cases) Check(j);
}

TEST_F(Line2Test, TButtsStopAtTheFacingSide) {
    const Junction cases[] = {
        {"t-second-butts",
         kHost, {302, 200, 100, {1000, 1000, 0}, {1000, 0, 0}}, 0, 1, 1, std::nullopt,
         WallExpect{{{1100, 1000, 0}, {1100, 100, 0}}, {{900, 1000, 0}, {900, 100, 0}}, {1000, 1000, 0}, {1000, 100, 0}, 1, 0}},
        // A thin stem first, against a thick host lying mostly left of its centre line; the
        // stem loses nothing by its type.
        {"t-first-butts-eccentric-host",
         {304, 120, 60, {1000, 1000, 0}, {1000, 0, 0}}, {302, 300, 200, {0, 0, 0}, {2000, 0, 0}}, 1, 0, 1,
         WallExpect{{{1060, 1000, 0}, {1060, 200, 0}}, {{940, 1000, 0}, {940, 200, 0}}, {1000, 1000, 0}, {1000, 200, 0}, 1, 0},
         std::nullopt},
        // The stem's begin at the host's far side: its end is within the host's band.
        {"t-from-below",
         kHost, {302, 200, 100, {1000, -1000, 0}, {1000, 50, 0}}, 2, 1, 1, std::nullopt,
         WallExpect{{{900, -1000, 0}, {900, -100, 0}}, {{1100, -1000, 0}, {1100, -100, 0}}, {1000, -1000, 0}, {1000, -100, 0}, 1, 0}},
    };
    for (const Junction& j : cases) Check(j);
}

TEST_F(Line2Test, PairsWithoutAJunctionAreLeftAlone) {
    WallRow groundA = kA, upperB = kB;
    groundA.own = kGround;
    upperB.own = kUpper;
    const Junction cases[] = {
        {"stops-short-l", kA, {302, 200, 100, {1000, 150, 0}, {1000, 1000, 0}}, 1, 3, 1},
        {"stops-short-t", kHost, {302, 200, 100, {1000, 1000, 0}, {1000, 150, 0}}, 0, 1, 1},
        {"collinear", kA, {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}, 1, 3, 1},
        {"parallel-overlapping", kA, {302, 200, 100, {0, 150, 0}, {1000, 150, 0}}, 0, 2, 1},
        {"cross", kHost, {302, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}}, 0, 0, 1},
        // A slanted wall crossing the first's left side and passing beyond its end: its ends
        // lie on opposite sides, so it is no butt, and no other pattern fits.
        {"passes-beyond-the-end", kA, {302, 100, 50, {20, 1000, 0}, {2020, -1000, 0}}, 1, 0, 0},
        {"two-storeys", groundA, upperB, 1, 3, 1},
        // Under the outer-wall rule two outer walls get no verdict: that refuses walls whose
        // edges meet, parallel or not, while walls apart still have nothing to do.
        {"no-verdict", kA, kB, 1, 3, 0, std::nullopt, std::nullopt, 4},
        {"no-verdict-collinear", kA, {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}, 1, 3, 0, std::nullopt, std::nullopt, 4},
        {"no-verdict-parallel-apart", kA, {302, 200, 100, {0, 1000, 0}, {1000, 1000, 0}}, 1, 3, 1, std::nullopt,
         std::nullopt, 4},
    };
    for (const Junction& j : cases) Check(j);
}

TEST_F(Line2Test, NeighboursOnlyKeepTheirPresentEnds) {
    Check({"neighbours", kA, kB, 1, 3, 1}, 0, 0);
}

TEST_F(Line2Test, InitRefusesMissingWallsAndStoreysApart) {
    WallRow ground = kA, upper = kB, host = kHost;
    ground.own = host.own = kGround;
    upper.own = kUpper;
    const auto ids = Build({ground, upper, host});
    std::unique_ptr<CGeWall> a(CGeWall::Create(ids[0])), b(CGeWall::Create(ids[1])), c(CGeWall::Create(ids[2]));
    CInsectImpLine2 solver;
    EXPECT_EQ(solver.Init(a.get(), 1, nullptr, 3), 0);
    EXPECT_EQ(solver.DoInsect(a.get(), 1, nullptr, 3), 0);
    EXPECT_EQ(solver.Init(a.get(), 1, b.get(), 3), 0);
    EXPECT_EQ(solver.GetAllPtNum(), 0);
    EXPECT_EQ(solver.Init(a.get(), 1, c.get(), 0), 1);  // same storey, overlapping
    EXPECT_GT(solver.GetAllPtNum(), 0);
}

TEST(Line2ShapeTest, ButtShapes) {
    const struct {
        int begin, end, shape;
    } cases[] = {{0, 1, 0}, {1, 0, 0}, {2, 2, 0}, {0, 2, 1}, {2, 1, 1}, {0, 0, 1}, {1, 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(CInsectImpLine2::IsButtShape(c.begin, c.end), c.shape) << c.begin << c.end;
}

}  // namespace
