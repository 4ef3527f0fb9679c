// Cutting centre lines: breaking at crossings and subtracting covered parts.
#include "LineFixtures.h"

namespace {

TEST(LineBreak, ConcreteAcrossMasonryCutsOnlyTheMasonry) {
    // A masonry wall 0..1000 along x, a concrete wall across it at x = 400.
    const auto masonry = Borders({Seg(0, 0, 1000, 0, 1), Seg(0, 500, 1000, 500, 2)});
    const auto concrete = Borders({Seg(400, -300, 400, 300, 3)});
    CArray<CGeBorder> pieces;
    AcArray<int> cut;
    Opr().Break(masonry, concrete, 1, 1.0, pieces, cut);
    EXPECT_EQ(cut, (AcArray<int>{0}));
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_TRUE(Runs(pieces[0], 0, 0, 400, 0));
    EXPECT_TRUE(Runs(pieces[1], 400, 0, 1000, 0));
    for (const CGeBorder& p : pieces) {
        EXPECT_EQ(p.GetAttachObj(), FakeId(1));
        EXPECT_EQ(p.GetTag1(), 10);
    }
}

TEST(LineBreak, TeesCountInModeOneOnlyAndOwnEndsNever) {
    const auto line = Borders({Seg(0, 0, 1000, 0, 1)});
    const struct {
        CGeBorder cutter;
        int mode;
        int pieces;
    } cases[] = {
        {Seg(300, 0, 300, 200, 2), 1, 2},    // a T on the line
        {Seg(300, 0.8, 300, 200, 2), 1, 2},  // a T short by less than the tolerance
        {Seg(300, 0, 300, 200, 2), 0, 0},    // crossings only
        {Seg(300, -5, 300, 200, 2), 0, 2},   // a real crossing
        {Seg(0, -100, 0, 100, 2), 1, 0},     // across its own begin: no piece
        {Seg(1000, 0, 1200, 0, 2), 1, 0},    // continues it
        {Seg(300, 3, 300, 200, 2), 1, 0},    // too far
        {Seg(300, -100, 300, 100, 1), 1, 0}, // the component itself
    };
    for (const auto& c : cases) {
        CArray<CGeBorder> pieces;
        AcArray<int> cut;
        Opr().Break(line, Borders({c.cutter}), c.mode, 1.0, pieces, cut);
        EXPECT_EQ(pieces.GetSize(), c.pieces) << c.cutter.GetPointBegin().x << "," << c.cutter.GetPointBegin().y
                                              << " mode " << c.mode;
    }
}

TEST(LineBreak, ArcIsCutWhereALineCrossesIt) {
    // Upper half circle of radius 500 about the origin, from (500,0) to (-500,0).
    const auto arc = Borders({Seg(500, 0, -500, 0, 1, 1.0)});
    CArray<CGeBorder> pieces;
    AcArray<int> cut;
    Opr().Break(arc, Borders({Seg(0, 0, 0, 1000, 2)}), 1, 1.0, pieces, cut);
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_TRUE(Runs(pieces[0], 500, 0, 0, 500));
    EXPECT_TRUE(pieces[0].IsArc());
    EXPECT_NEAR(pieces[0].GetLength() + pieces[1].GetLength(), arc[0].GetLength(), 1e-6);
}

TEST(LineBreak, BorderInsectSplitsAGridAtEveryCrossing) {
    // Two horizontal and two vertical lines crossing in four points.
    const auto grid = Borders({Seg(0, 0, 300, 0), Seg(0, 200, 300, 200), Seg(100, -50, 100, 250), Seg(200, -50, 200, 250),
                               Seg(1000, 1000, 1100, 1000)});
    CArray<CGeBorder> pieces;
    EXPECT_EQ(Opr().GetBorderInsect(grid, pieces), 3 + 3 + 3 + 3 + 1);
    EXPECT_TRUE(Runs(pieces[0], 0, 0, 100, 0));
    EXPECT_TRUE(Runs(pieces[12], 1000, 1000, 1100, 1000));  // uncut lines stay whole
}

TEST(LineSubtract, CoverCases) {
    const struct {
        const char* what;
        CGeBorder b;
        int changed;
        double ax1, ax2;  // what is left of a (0..1000), both 0 for null
        double sx1, sx2;  // the second remainder, both 0 for none
    } cases[] = {
        {"covered wholly", Seg(-10, 0.5, 1010, 0.5), 1, 0, 0, 0, 0},
        {"covered wholly, reversed", Seg(1000, 0, 0, 0), 1, 0, 0, 0, 0},
        {"strictly inside", Seg(300, 0, 600, 0), 1, 0, 300, 600, 1000},
        {"over the begin", Seg(-200, 0, 400, 0), 1, 400, 1000, 0, 0},
        {"over the end", Seg(700, 0, 1400, 0), 1, 0, 700, 0, 0},
        {"only meets the end", Seg(1000, 0, 1400, 0), 0, 0, 1000, 0, 0},
        {"parallel but off the line", Seg(300, 5, 600, 5), 0, 0, 1000, 0, 0},
        {"across", Seg(300, -100, 300, 100), 0, 0, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGeBorder a = Seg(0, 0, 1000, 0, 7), second;
        EXPECT_EQ(Opr().Subtract(a, c.b, 1.0, second), c.changed);
        if (c.ax1 == c.ax2) {
            EXPECT_TRUE(a.IsNull());
        } else {
            EXPECT_TRUE(Runs(a, c.ax1, 0, c.ax2, 0));
        }
        EXPECT_EQ(a.GetAttachObj(), FakeId(7));
        if (c.sx1 == c.sx2) {
            EXPECT_TRUE(second.IsNull());
        } else {
            EXPECT_TRUE(Runs(second, c.sx1, 0, c.sx2, 0));
            EXPECT_EQ(second.GetAttachObj(), FakeId(7));
            EXPECT_EQ(second.GetTag1(), 70);
        }
    }
}

TEST(LineSubtract, WithoutRoomForASecondRemainderNothingIsDropped) {
    CGeBorder a = Seg(0, 0, 1000, 0, 7);
    EXPECT_EQ(Opr().Subtract(a, Seg(300, 0, 600, 0), 1.0), 0);
    EXPECT_TRUE(Runs(a, 0, 0, 1000, 0));
    EXPECT_EQ(Opr().Subtract(a, Seg(600, 0, 1200, 0), 1.0), 1);
    EXPECT_TRUE(Runs(a, 0, 0, 600, 0));
}

TEST(LineSubtract, ArcOnTheSameCircle) {
    // Upper half circle; b covers its first quarter.
    CGeBorder a = Seg(500, 0, -500, 0, 7, 1.0), second;
    const double quarter = std::tan(M_PI / 8);
    EXPECT_EQ(Opr().Subtract(a, Seg(500, 0, 0, 500, 0, quarter), 1.0, second), 1);
    EXPECT_TRUE(Runs(a, 0, 500, -500, 0));
    EXPECT_TRUE(a.IsArc());
    EXPECT_TRUE(second.IsNull());
}

TEST(LineSubtract, OppositeHalvesOfOneCircleShareOnlyTheirEnds) {
    CGeBorder upper = Seg(500, 0, -500, 0, 7, 1.0), lower = Seg(-500, 0, 500, 0, 7, 1.0), second;
    EXPECT_EQ(Opr().Subtract(upper, lower, 1.0, second), 0);
    EXPECT_EQ(Opr().Subtract(lower, upper, 1.0, second), 0);
    EXPECT_TRUE(Runs(upper, 500, 0, -500, 0));
}

}  // namespace
