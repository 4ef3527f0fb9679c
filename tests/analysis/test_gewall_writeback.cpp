// Writing a wall record back to its entity: centre-line ends with their bulge, sides within
// the write-back limits, corners and closed flags, and which ends a neighbour writes.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "WallTestUtil.h"
#include "analysis/CGeWall.h"

namespace {

using anatest::LeftOf;
using anatest::Read;
using anatest::RightOf;
using cvt::SideIs;

class WriteBackTest : public cvt::ScenarioTest {
protected:
    AcDbObjectId Wall(double length, double bulge = 0.0) {
        return Build({{302, 200, 100, {0, 0, 0}, {length, 0, 0}, bulge}})[0];
    }
    static int Closed(const AcDbObjectId& id, bool atBegin) {
        return Read<int>(id, [atBegin](const CQdAcTrimableEnt& e) { return atBegin ? e.IsBeginClose() : e.IsEndClose(); });
    }
};

TEST_F(WriteBackTest, SideIsWrittenOnlyWithinTheLimits) {
    // The left side's begin moves to x = newBegin; the side is written only when the centre
    // line is longer than 1.0 and the new side shorter than 10 times the centre line.
    const struct {
        double length, newBegin;
        bool written;
    } cases[] = {{1000, 300, true}, {100, -900, false}, {100, -899, true}, {1.0, -0.5, false}, {1.5, -0.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", new begin " << c.newBegin);
        const AcDbObjectId id = Wall(c.length);
        CGeWall wall(id);
        wall.edges[0].Extend(1, AcGePoint3d(c.newBegin, 100, 0));
        EXPECT_EQ(wall.UpdateSideToEnt(0, 1), 1);
        const double begin = c.written ? c.newBegin : 0.0;
        EXPECT_TRUE(SideIs(LeftOf(id), {{begin, 100, 0}, {c.length, 100, 0}}));
        EXPECT_TRUE(SideIs(RightOf(id), {{0, -100, 0}, {c.length, -100, 0}}));
        EXPECT_EQ(Closed(id, true), 0);
        EXPECT_EQ(Closed(id, false), 1);
    }
}

// Arc sides against the limit of 10 times the centre line (1000 here): half circles just under
// and over it, a slanted chord whose legs are longer than the arc, and arcs beyond a half circle.
TEST_F(WriteBackTest, ArcSideIsWrittenOnlyWhenShorterThanTheLimit) {
    const struct {
        AcGePoint3d begin;
        double bulge;
        bool written;  // length
    } cases[] = {{{-520, 100, 0}, 1.0, true},    // 973.9
                 {{-540, 100, 0}, 1.0, false},   // 1005.3
                 {{-350, -350, 0}, 1.0, true},   // 999.6, legs 900
                 {{-200, 100, 0}, 2.0, true},    // 830.4
                 {{-300, 100, 0}, 2.0, false}};  // 1107.2
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "begin " << c.begin.x << ", " << c.begin.y << ", bulge " << c.bulge);
        const AcDbObjectId id = Wall(100);
        CGeWall wall(id);
        wall.edges[0] = CGeBorder(c.begin, AcGePoint3d(100, 100, 0), c.bulge);
        EXPECT_EQ(wall.UpdateSideToEnt(0, 1), 1);
        const CGeBorder left = LeftOf(id);
        if (c.written)
            EXPECT_TRUE(SideIs(left, {c.begin, {100, 100, 0}, c.bulge}));
        else
            EXPECT_TRUE(SideIs(left, {{0, 100, 0}, {100, 100, 0}}));
        EXPECT_EQ(Closed(id, true), 0);
    }
}

// The limits take an arc centre line's length along the arc, which is longer than its chord: a
// half circle on a chord of 0.8 is 1.26 long and one on 0.6 only 0.94; one on a chord of 100 is
// 157.1 long, so a straight side may be up to 1571 long, not only 1000.
TEST_F(WriteBackTest, LimitsTakeAnArcCentreLineAlongItsArc) {
    const struct {
        double chord, sideLength;
        bool written;
    } cases[] = {{0.8, 5, true}, {0.6, 5, false}, {100, 900, true}, {100, 1200, true}, {100, 1600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chord " << c.chord << ", side " << c.sideLength);
        const AcDbObjectId id = Build({{302, 0.2, 0.1, {0, 0, 0}, {c.chord, 0, 0}, 1.0}})[0];
        const CGeBorder before = LeftOf(id);
        const AcGePoint3d end = before.GetPointEnd();
        CGeWall wall(id);
        wall.edges[0] = CGeBorder(AcGePoint3d(end.x - c.sideLength, end.y, 0), end);
        EXPECT_EQ(wall.UpdateSideToEnt(0, 1), 1);
        if (c.written)
            EXPECT_TRUE(SideIs(LeftOf(id), {{end.x - c.sideLength, end.y, 0}, end}));
        else
            EXPECT_TRUE(SideIs(LeftOf(id), {before.GetPointBegin(), end, before.GetBulge()}));
    }
}

TEST_F(WriteBackTest, WritingOneEndKeepsTheOther) {
    const AcDbObjectId id = Wall(1000);
    CGeWall wall(id);
    // Both ends of the record's right side moved; only the end is written.
    wall.edges[2] = CGeBorder(AcGePoint3d(-300, -100, 0), AcGePoint3d(1200, -100, 0));
    EXPECT_EQ(wall.UpdateSideToEnt(2, 2), 1);
    EXPECT_TRUE(SideIs(RightOf(id), {{0, -100, 0}, {1200, -100, 0}}));
    EXPECT_EQ(Closed(id, true), 1);
    EXPECT_EQ(Closed(id, false), 0);
    for (int side : {1, 3, -1}) EXPECT_EQ(wall.UpdateSideToEnt(side, 3), 0) << side;
    CGeWall missing;
    missing.edges = wall.edges;
    missing.lCent = wall.lCent;
    EXPECT_EQ(missing.UpdateSideToEnt(0, 1), 0);
}

// A side's kept end written where the entity's side ends already is put where Extend puts it,
// in every bit: where b + (e - b) rounds back to the end or past it, where a kept begin has a
// zero whose sign Extend's sum makes plain, with a negative zero bulge, and on an arc.
TEST_F(WriteBackTest, KeptEndAtTheEntitysIsWrittenAsExtendLeavesIt) {
    const auto bits = [](const CGeBorder& b) {
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        return std::array<std::uint64_t, 5>{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y),
                                            std::bit_cast<std::uint64_t>(q.x), std::bit_cast<std::uint64_t>(q.y),
                                            std::bit_cast<std::uint64_t>(b.GetBulge())};
    };
    const struct {
        AcGePoint3d begin, end;
        double bulge;
        int endFlags;  // 1: the begin is written, the end kept; 2: the other way round
    } cases[] = {{{-300, 100, 0}, {1000, 100, 0}, 0.0, 1},   {{-0.7, 100, 0}, {0.3, 100, 0}, 0.0, 1},
                 {{-300, 100, 0}, {1000, 100, 0}, -0.0, 1},  {{-300, 100, 0}, {1000, 120, 0}, 0.2, 1},
                 {{5, 100, 0}, {1200, 100, 0}, 0.0, 2},      {{-0.0, 100, 0}, {1200, 100, 0}, 0.0, 2},
                 {{300, -0.0, 0}, {1200, -0.0, 0}, 0.0, 2}, {{-300, 100, 0}, {1000, 100, 0}, -0.0, 2},
                 {{-300, 100, 0}, {1000, 120, 0}, -0.2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin.x << ", " << c.begin.y << " to " << c.end.x << ", " << c.end.y
                                        << ", bulge " << c.bulge << ", flags " << c.endFlags);
        const AcDbObjectId id = Wall(1000);
        const CGeBorder side(c.begin, c.end, c.bulge);
        anatest::Change(id, [&side](CQdAcTrimableEnt& e) { e.SetLeftBorder(side); });
        CGeWall wall(id);
        wall.edges[0] = side;
        CGeBorder expected = side;
        ASSERT_EQ(c.endFlags == 1 ? expected.Extend(0, c.end) : expected.Extend(1, c.begin), 1);
        EXPECT_EQ(wall.UpdateSideToEnt(0, c.endFlags), 1);
        EXPECT_EQ(bits(LeftOf(id)), bits(expected));
    }
}

// A null side of the record, which no end's point can move, writes nothing, not even the
// closed flag of its end, and still answers 1; the other side is written as usual.
TEST_F(WriteBackTest, NullSideWritesNothing) {
    for (const int endIndex : {0, 1}) {
        SCOPED_TRACE(endIndex);
        const AcDbObjectId id = Wall(1000);
        CGeWall wall(id);
        wall.changed = 1;
        wall.edges[0] = CGeBorder(AcGePoint3d(500, 100, 0), AcGePoint3d(500, 100, 0));
        wall.edges[2] = CGeBorder(AcGePoint3d(-50, -100, 0), AcGePoint3d(1050, -100, 0));
        EXPECT_EQ(wall.UpdateSideToEnt(0, endIndex == 0 ? 1 : 2), 1);
        EXPECT_TRUE(SideIs(LeftOf(id), {{0, 100, 0}, {1000, 100, 0}}));
        EXPECT_EQ(Closed(id, endIndex == 0), 1);
        EXPECT_EQ(wall.UpdateSidesToEnt(endIndex), 1);
        EXPECT_TRUE(SideIs(LeftOf(id), {{0, 100, 0}, {1000, 100, 0}}));
        const double begin = endIndex == 0 ? -50 : 0, end = endIndex == 0 ? 1000 : 1050;
        EXPECT_TRUE(SideIs(RightOf(id), {{begin, -100, 0}, {end, -100, 0}}));
        EXPECT_EQ(Closed(id, endIndex == 0), 0);
    }
}

TEST_F(WriteBackTest, NeighboursWriteOnlyTheMaskedEnds) {
    const struct {
        int changed, mask0, mask2, endIndex;
        bool left, right;
    } cases[] = {{0, 0, 0, 0, false, false}, {0, 0, 0, 1, false, false}, {1, 0, 0, 0, true, true},
                 {0, 0, 1, 0, false, true},  {0, 0, 1, 1, false, false}, {0, 2, 0, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "changed " << c.changed << ", masks " << c.mask0 << "/" << c.mask2
                                        << ", end index " << c.endIndex);
        const AcDbObjectId id = Wall(1000);
        CGeWall wall(id);
        wall.changed = c.changed;
        wall.SetSideFlag(0, c.mask0);
        wall.SetSideFlag(2, c.mask2);
        const double begin = -50, end = 1050;
        wall.edges[0] = CGeBorder(AcGePoint3d(begin, 100, 0), AcGePoint3d(end, 100, 0));
        wall.edges[2] = CGeBorder(AcGePoint3d(begin, -100, 0), AcGePoint3d(end, -100, 0));
        EXPECT_EQ(wall.UpdateSidesToEnt(c.endIndex), (c.left || c.right) ? 1 : 0);
        const bool atBegin = c.endIndex == 0;
        const double wb = atBegin ? begin : 0.0, we = atBegin ? 1000.0 : end;
        EXPECT_TRUE(SideIs(LeftOf(id), {{c.left ? wb : 0.0, 100, 0}, {c.left ? we : 1000.0, 100, 0}}));
        EXPECT_TRUE(SideIs(RightOf(id), {{c.right ? wb : 0.0, -100, 0}, {c.right ? we : 1000.0, -100, 0}}));
        EXPECT_EQ(Closed(id, atBegin), (c.left || c.right) ? 0 : 1);
    }
}

TEST_F(WriteBackTest, EndWriteBackSetsCentreLineCornerAndClosedFlag) {
    const AcDbObjectId id = Wall(1000);
    CGeWall wall(id);
    wall.changed = 1;
    wall.lCent.Extend(0, AcGePoint3d(1200, 0, 0));
    wall.edges[0].Extend(0, AcGePoint3d(1200, 100, 0));
    wall.edges[2].Extend(0, AcGePoint3d(1100, -100, 0));
    wall.SetCorner(1, AcGePoint3d(1200, -100, 0));
    wall.SetClose(2, 1);
    EXPECT_EQ(wall.UpdateToEnt(0), 0);
    EXPECT_EQ(wall.UpdateToEnt(2), 1);
    EXPECT_TRUE(SideIs(anatest::CentreOf(id), {{0, 0, 0}, {1200, 0, 0}}));
    EXPECT_TRUE(SideIs(LeftOf(id), {{0, 100, 0}, {1200, 100, 0}}));
    EXPECT_TRUE(SideIs(RightOf(id), {{0, -100, 0}, {1100, -100, 0}}));
    EXPECT_TRUE(cvt::WallIs(id, {{{0, 100, 0}, {1200, 100, 0}},
                                 {{0, -100, 0}, {1100, -100, 0}},
                                 {0, 0, 0},
                                 {1200, -100, 0},
                                 1,
                                 1}));

    // Writing the sides of the begin by its edge code opens the begin.
    wall.SetClose(1, 0);
    wall.edges[0].Extend(1, AcGePoint3d(-100, 100, 0));
    EXPECT_EQ(wall.UpdateSidesByCode(3), 1);
    EXPECT_EQ(wall.UpdateSidesByCode(0), 0);
    EXPECT_TRUE(SideIs(LeftOf(id), {{-100, 100, 0}, {1200, 100, 0}}));
    EXPECT_EQ(Closed(id, true), 0);
}

// Repeated side writes through one open leave the entity as the same writes one open each: an
// arc's second write moves its free end again, a write that leaves its free ends as they were
// ends the repeats, and the end the record holds closed is closed.
TEST_F(WriteBackTest, RepeatedSideWritesShareOneOpen) {
    struct Case {
        int code;
        double bulge;
        int times;
    };
    for (const Case c : {Case{1, 0.3, 2}, {3, 0.3, 2}, {1, 0.3, 3}, {3, 0.3, 4}, {1, 0.0, 3}, {3, 0.0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.bulge << " " << c.times);
        const bool atBegin = c.code == 3;
        const auto written = [&c, atBegin, this](int times, int calls) {
            const AcDbObjectId id = Wall(1000, c.bulge);
            CGeWall wall(id);
            wall.changed = 1;
            wall.edges[0].Extend(atBegin, atBegin ? AcGePoint3d(-80, 160, 0) : AcGePoint3d(1080, 160, 0));
            wall.edges[2].Extend(atBegin, atBegin ? AcGePoint3d(-40, -60, 0) : AcGePoint3d(1040, -60, 0));
            for (int k = 0; k < calls; ++k) EXPECT_EQ(wall.UpdateSidesByCodeClosing(c.code, times), 1);
            return id;
        };
        const AcDbObjectId shared = written(c.times, 1), apart = written(1, c.times);
        // Bit for bit: the points' own comparison has a tolerance.
        const auto same = [](const AcGePoint3d& p, const AcGePoint3d& q) { return p.x == q.x && p.y == q.y; };
        for (const auto side : {LeftOf, RightOf}) {
            const CGeBorder a = side(shared), b = side(apart);
            EXPECT_TRUE(same(a.GetPointBegin(), b.GetPointBegin()));
            EXPECT_TRUE(same(a.GetPointEnd(), b.GetPointEnd()));
            EXPECT_EQ(a.GetBulge(), b.GetBulge());
        }
        EXPECT_EQ(Closed(shared, atBegin), 1);
        EXPECT_EQ(Closed(apart, atBegin), 1);
    }
}

// A neighbour's end write-back writes the centre line, the end's corner and flag, and only the
// sides whose mask has the end's bit.
TEST_F(WriteBackTest, NeighbourEndWriteBackWritesOnlyTheMaskedSides) {
    for (const int endIndex : {0, 1}) {
        SCOPED_TRACE(endIndex);
        const AcDbObjectId id = Wall(1000);
        CGeWall wall(id);
        const bool atBegin = endIndex == 0;
        wall.SetSideFlag(2, atBegin ? 1 : 2);
        wall.SetSideFlag(0, atBegin ? 2 : 1);
        wall.lCent = CGeBorder(AcGePoint3d(-100, 0, 0), AcGePoint3d(1100, 0, 0));
        wall.edges[0] = CGeBorder(AcGePoint3d(-100, 100, 0), AcGePoint3d(1100, 100, 0));
        wall.edges[2] = CGeBorder(AcGePoint3d(-50, -100, 0), AcGePoint3d(1050, -100, 0));
        wall.SetCorner(endIndex, AcGePoint3d(atBegin ? -100 : 1100, -100, 0));
        wall.SetClose(atBegin ? 1 : 2, 0);
        EXPECT_EQ(wall.UpdateEndToEnt(endIndex), 1);
        EXPECT_TRUE(SideIs(anatest::CentreOf(id), {{atBegin ? -100.0 : 0.0, 0, 0}, {atBegin ? 1000.0 : 1100.0, 0, 0}}));
        EXPECT_TRUE(SideIs(LeftOf(id), {{0, 100, 0}, {1000, 100, 0}}));
        EXPECT_TRUE(SideIs(RightOf(id), {{atBegin ? -50.0 : 0.0, -100, 0}, {atBegin ? 1000.0 : 1050.0, -100, 0}}));
        EXPECT_EQ(Closed(id, atBegin), 0);
        EXPECT_EQ(Closed(id, !atBegin), 1);
    }
}

// An end write-back whose centre line already ends at the record's end leaves the entity's line
// as moving the end along it would: a written end loses its height and the bulge its sign,
// whether the end stays or moves, and the kept end keeps its height.
TEST_F(WriteBackTest, EndWriteBackOfAnUnmovedCentreLineEndsAsAMovedOne) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const auto pointBits = [&bits](const AcGePoint3d& p) { return std::array{bits(p.x), bits(p.y), bits(p.z)}; };
    const struct {
        AcGePoint3d begin, end;
        double bulge;
        int endIndex;
    } cases[] = {{{-300, 100, 0}, {1000, 100, 0}, 0.0, 0},  {{-300, 100, 0}, {1000, 100, 0}, 0.0, 1},
                 {{-300, 100, 5}, {1000, 100, 0}, 0.0, 0},  {{-300, 100, 5}, {1000, 100, 0}, 0.0, 1},
                 {{-300, 100, 0}, {1000, 100, -2}, 0.0, 1}, {{-300, 100, 0}, {1000, 100, 0}, -0.0, 0},
                 {{-300, 100, 0}, {1000, 100, 0}, -0.0, 1}, {{0, 100, 0}, {1000, 100, 0}, 0.0, 0},
                 {{-300, 0, 0}, {1000, 0, 0}, 0.0, 0},      {{1e-7, 100, 0}, {2e-7, 100, 0}, 0.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin.x << ", " << c.begin.y << ", " << c.begin.z << " to " << c.end.x
                                        << ", " << c.end.y << ", " << c.end.z << ", bulge " << c.bulge << ", end "
                                        << c.endIndex);
        const AcDbObjectId id = Wall(1000);
        anatest::Change(id, [&c](CQdAcTrimableEnt& e) { e.SetLCent(c.begin, c.end, c.bulge); });
        CGeWall wall(id);
        CGeBorder moved(c.begin, c.end, c.bulge);
        const AcGePoint3d to = c.endIndex == 0 ? wall.lCent.GetPointBegin() : wall.lCent.GetPointEnd();
        moved.Extend(c.endIndex == 0 ? 1 : 0, to);  // a null line is left as it is
        const AcGePoint3d begin = c.endIndex == 0 ? moved.GetPointBegin() : c.begin;
        const AcGePoint3d end = c.endIndex == 0 ? c.end : moved.GetPointEnd();
        EXPECT_EQ(wall.UpdateToEnt(c.endIndex + 1), 1);
        const auto held = Read<std::array<AcGePoint3d, 2>>(
            id, [](const CQdAcTrimableEnt& e) { return std::array{e.GetBeginPoint(), e.GetEndPoint()}; });
        EXPECT_EQ(pointBits(held[0]), pointBits(begin));
        EXPECT_EQ(pointBits(held[1]), pointBits(end));
        EXPECT_EQ(bits(Read<double>(id, [](const CQdAcTrimableEnt& e) { return e.GetBulge(); })), bits(moved.GetBulge()));
    }
}

TEST_F(WriteBackTest, ArcCentreLineTakesTheBulgeOfItsNewEnd) {
    // A half circle below the chord, cut back to its quarter.
    const AcDbObjectId id = Wall(1000, 1.0);
    CGeWall wall(id);
    wall.lCent.Extend(0, AcGePoint3d(500, -500, 0));
    EXPECT_EQ(wall.UpdateLCentToEnt(1), 1);
    EXPECT_TRUE(SideIs(anatest::CentreOf(id), {{0, 0, 0}, {500, -500, 0}, std::tan(std::atan(1.0) / 2)}));
    CGeWall none;
    EXPECT_EQ(none.UpdateLCentToEnt(0), 0);
    EXPECT_EQ(none.UpdateEndToEnt(0), 0);
}

}  // namespace
