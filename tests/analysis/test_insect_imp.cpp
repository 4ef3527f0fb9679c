// The solver base's shared operations: codes, the cut acceptance, choosing among meeting
// points, moving sides and centre lines, butts, corners and lean angles.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ArcCircle.h"
#include "SameBits.h"
#include "WallTestUtil.h"
#include "analysis/CInsectImp.h"
#include "dbaccess/QdFun.h"
#include "host/AcDbFiler.h"
#include "records/WallComnBorder.h"
#include "records/WallComnLine.h"

namespace {

using anatest::CentreOf;
using cvt::SideIs;

// An in-memory record of a straight wall, centred on its line.
CGeWall Straight(AcGePoint3d begin, AcGePoint3d end, double width) {
    CGeWall w;
    w.width = width;
    w.leftWidth = width / 2;
    w.lCent = CGeBorder(begin, end);
    const AcGeVector3d v = w.lCent.GetDirectVct();
    const AcGeVector3d n = AcGeVector3d(-v.y, v.x, 0.0) * (width / 2);
    w.edges.Add(CGeBorder(begin + n, end + n));
    w.edges.Add(CGeBorder(end + n, end - n));
    w.edges.Add(CGeBorder(begin - n, end - n));
    w.edges.Add(CGeBorder(begin + n, begin - n));
    return w;
}

bool Near(const AcGePoint3d& p, double x, double y) { return std::hypot(p.x - x, p.y - y) < 1e-6; }

// Whether the borders are the same in every bit of their ends and bulge.
bool SameBits(const CGeBorder& p, const CGeBorder& q) {
    return SameBits(p.GetPointBegin(), q.GetPointBegin()) && SameBits(p.GetPointEnd(), q.GetPointEnd()) &&
           std::bit_cast<std::uint64_t>(p.GetBulge()) == std::bit_cast<std::uint64_t>(q.GetBulge());
}

TEST(InsectImpCodesTest, SidePairsAndEndConversions) {
    const struct {
        int code, first, side, other;
    } pairs[] = {{1, 1, 0, 2}, {1, 0, 0, 2}, {3, 1, 2, 0}, {3, 0, 2, 0}, {0, 1, 2, 0}, {0, 0, 0, 2}, {2, 1, 0, 2}, {2, 0, 2, 0}};
    for (const auto& p : pairs) {
        int side = -1, other = -1;
        EXPECT_EQ(CInsectImp::SidePair(p.code, p.first, side, other), 1);
        EXPECT_EQ(side, p.side) << p.code << "/" << p.first;
        EXPECT_EQ(other, p.other) << p.code << "/" << p.first;
    }
    int side = 7, other = 7;
    EXPECT_EQ(CInsectImp::SidePair(4, 1, side, other), 0);
    EXPECT_EQ(side, 7);

    int index = -1, end = -1;
    EXPECT_EQ(CInsectImp::EndIndex(2, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(CInsectImp::EndIndex(0, index), 0);
    EXPECT_EQ(CInsectImp::CodeIndex(3, index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(CInsectImp::CodeIndex(2, index), 0);
    EXPECT_EQ(CInsectImp::CodeToEnd(1, end), 1);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(CInsectImp::CodeToEnd(0, end), 0);
    EXPECT_EQ(end, 0);
}

TEST(InsectImpCutTest, CutCountsOnlyWithinTenWidthsOfTheCentreLine) {
    // A wall 1000 long and 100 thick; its left side runs to a cross line at x.
    const struct {
        double x;
        bool accepted;
    } cases[] = {{1999, true}, {2000, false}, {2001, false}, {500, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        CGeWall wall = Straight({0, 0, 0}, {1000, 0, 0}, 100);
        const CGeBorder target({c.x, -500, 0}, {c.x, 500, 0});
        CGeBorder side = wall.edges[0];
        EXPECT_EQ(CInsectImp::ExtendSideTo(&wall, side, target, CGeBorder::EXTEND_END, 0), c.accepted ? 1 : 0);
        EXPECT_TRUE(SideIs(side, {{0, 50, 0}, {c.accepted ? c.x : 1000, 50, 0}}));
        EXPECT_EQ(CInsectImp::CheckLen(&wall, CGeBorder({0, 0, 0}, {c.x, 0, 0})), c.accepted ? 1 : 0);
    }
    EXPECT_EQ(CInsectImp::CheckLen(nullptr, CGeBorder({0, 0, 0}, {1, 0, 0})), 0);

    // The border's own length whichever way it runs: along either axis, slanted, short or null.
    const CGeWall wall = Straight({0, 0, 0}, {1000, 0, 0}, 100);
    const CGeWall upright = Straight({0, 1000, 0}, {0, 0, 0}, 100);
    const struct {
        const char* name;
        CGeBorder border;
        bool accepted;
    } borders[] = {
        {"back along x, 2000", CGeBorder({2000, 0, 0}, {0, 0, 0}), false},
        {"along y, 1999.5", CGeBorder({0, -1000, 0}, {0, 999.5, 0}), true},
        {"back along y, 2000", CGeBorder({0, 2000, 0}, {0, 0, 0}), false},
        {"slanted, 2000", CGeBorder({0, 0, 0}, {1200, 1600, 0}), false},
        {"slanted, 1999", CGeBorder({0, 0, 0}, {1199.4, 1599.2, 0}), true},
        {"short, 0.5", CGeBorder({0, 0, 0}, {0.5, 0, 0}), true},
        {"null, 0", CGeBorder({0, 0, 0}, {0, 1e-7, 0}), false},
    };
    for (const auto& b : borders) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(CInsectImp::CheckLen(&wall, b.border), b.accepted ? 1 : 0);
        EXPECT_EQ(CInsectImp::CheckLen(&upright, b.border), b.accepted ? 1 : 0);
    }
}

TEST(InsectImpCutTest, ArcCutsCountAsTheirLengthsTell) {
    // Arcs up to a half circle and beyond, turning either way, and straight lines, for the centre
    // line and the moved border, the border's chord set so that its length lies at ten widths
    // from the centre line's and at steps from the finest to the coarse on either side of it.
    const double bulges[] = {0.05, 0.4, 1.0, -0.8, 1.6, 0.0, 1e-12};
    const double offsets[] = {0.0, 1e-13, 1e-11, 1e-10, 1e-9, 3e-9, 1e-8, 1e-6, 1e-4, 1e-2, 0.3};
    for (const double centreBulge : bulges) {
        CGeWall wall;
        wall.width = 100;
        wall.lCent = CGeBorder({0, 0, 0}, {3000, 0, 0}, centreBulge);
        const double centreLength = wall.lCent.GetLength();
        for (const double bulge : bulges) {
            // The length of the border per unit of chord.
            const double perChord = CGeBorder({0, 0, 0}, {1000, 0, 0}, bulge).GetLength() / 1000.0;
            for (const double edge : {centreLength + 1000.0, centreLength - 1000.0}) {
                for (const double offset : offsets) {
                    for (const double sign : {-1.0, 1.0}) {
                        const double chord = edge / perChord * (1.0 + sign * offset);
                        const CGeBorder border({10, 20, 0}, {10 + chord * 0.6, 20 + chord * 0.8, 0}, bulge);
                        SCOPED_TRACE(testing::Message() << centreBulge << " " << bulge << " " << edge << " "
                                                        << sign * offset);
                        const bool within = std::abs(border.GetLength() - centreLength) < 1000.0;
                        EXPECT_EQ(CInsectImp::CheckLen(&wall, border), within ? 1 : 0);
                    }
                }
            }
        }
    }
}

TEST(InsectImpCutTest, JoinSidesMovesBothOrNeither) {
    // A wall along x and a wall along y whose right side crosses the first's left line at x.
    for (const double x : {1900.0, 2200.0}) {
        SCOPED_TRACE(x);
        const bool accepted = x - 1000 < 1000;  // 12 widths beyond the first wall's end
        CGeWall a = Straight({0, 0, 0}, {1000, 0, 0}, 100);
        CGeWall b = Straight({x - 50, -1000, 0}, {x - 50, -200, 0}, 100);
        CGeBorder sideA = a.edges[0], sideB = b.edges[2];
        EXPECT_EQ(CInsectImp::JoinSides(&a, &b, sideA, sideB, 2, 2), accepted ? 1 : 0);
        EXPECT_TRUE(SideIs(sideA, {{0, 50, 0}, {accepted ? x : 1000, 50, 0}}));
        EXPECT_TRUE(SideIs(sideB, {{x, -1000, 0}, {x, accepted ? 50.0 : -200.0, 0}}));
    }
    // Borders that do not meet change nothing.
    CGeWall a = Straight({0, 0, 0}, {1000, 0, 0}, 100);
    CGeBorder sideA = a.edges[0], far({3000, 500, 0}, {3000, 900, 0});
    EXPECT_EQ(CInsectImp::JoinSides(&a, &a, sideA, far, 0, 0), 0);
    // Two arcs crossing twice, neither extended: no point is chosen, nothing moves, and the
    // unchanged sides pass the length check.
    CGeBorder sagging({0, 0, 0}, {1000, 0, 0}, 0.5), arching({0, -250, 0}, {1000, -250, 0}, -0.5);
    const CGeBorder saggingBefore = sagging, archingBefore = arching;
    EXPECT_EQ(CInsectImp::JoinSides(&a, &a, sagging, arching, 0, 0), 1);
    EXPECT_TRUE(sagging.IsEqual(saggingBefore, 1e-9));
    EXPECT_TRUE(arching.IsEqual(archingBefore, 1e-9));
}

TEST(InsectImpCutTest, ChoosesThePointNearestTheMovingEnd) {
    const CGeBorder line({0, 0, 0}, {1000, 0, 0});
    const AcGePoint3d before(300, 0, 0), beyond(1200, 0, 0);
    AcGePoint3d pt;
    EXPECT_EQ(CInsectImp::ChoosePt(line, before, beyond, 2, pt), 1);
    EXPECT_TRUE(Near(pt, 1200, 0));
    EXPECT_EQ(CInsectImp::ChoosePt(line, before, beyond, 1, pt), 1);
    EXPECT_TRUE(Near(pt, 300, 0));
    EXPECT_EQ(CInsectImp::ChoosePt(line, before, beyond, 3, pt), 0);
    // Equally near: the first.
    EXPECT_EQ(CInsectImp::ChoosePt(line, AcGePoint3d(-100, 0, 0), AcGePoint3d(100, 0, 0), 1, pt), 1);
    EXPECT_TRUE(Near(pt, -100, 0));

    // On a quarter arc about the origin from (1000, 0) to (0, 1000): by the angle about the
    // centre from the moving end, not by straight distance.
    const CGeBorder arc({1000, 0, 0}, {0, 1000, 0}, std::tan(M_PI / 8));
    const AcGePoint3d at225(-1000 / std::sqrt(2.0), -1000 / std::sqrt(2.0), 0), at270(0, -1000, 0);
    EXPECT_EQ(CInsectImp::ChoosePt(arc, at225, at270, 1, pt), 1);
    EXPECT_TRUE(Near(pt, 0, -1000));
    EXPECT_EQ(CInsectImp::ChoosePt(arc, at225, at270, 2, pt), 1);
    EXPECT_TRUE(Near(pt, -1000 / std::sqrt(2.0), -1000 / std::sqrt(2.0)));

    // Ties and points at the centre, where the angles themselves decide: the first of points
    // equally far round from the begin (mirrored about it), and a point at the centre counts
    // as no angle at all.
    const AcGePoint3d above(600, 800, 0), below(600, -800, 0), centre = arc.GetPointCent(), at90(0, 1000, 0);
    const struct {
        AcGePoint3d first, second, chosen;
    } ties[] = {{above, below, above}, {below, above, below}, {centre, at90, centre}, {at90, centre, centre}};
    for (const auto& t : ties) {
        SCOPED_TRACE(testing::Message() << t.first.x << "," << t.first.y);
        EXPECT_EQ(CInsectImp::ChoosePt(arc, t.first, t.second, 1, pt), 1);
        EXPECT_TRUE(Near(pt, t.chosen.x, t.chosen.y));
    }
}

TEST(InsectImpCutTest, CrossingsWithoutArraysAgreeWithTheArrayQueries) {
    // A half circle of radius 1000 about the origin (upper half) and lines crossing it twice,
    // once, or only when extended.
    const CGeBorder arc({1000, 0, 0}, {-1000, 0, 0}, 1.0);
    const CGeBorder twice({-2000, 500, 0}, {2000, 500, 0});
    const CGeBorder shortOfIt({-200, 500, 0}, {200, 500, 0});
    const CGeBorder upright({300, -2000, 0}, {300, -1500, 0});
    const struct {
        const CGeBorder &b1, &b2;
        int ext1, ext2;
        AcGePoint3d ref;
    } cases[] = {
        {twice, arc, 0, 0, {-900, 600, 0}}, {twice, arc, 0, 0, {900, 600, 0}}, {arc, twice, 0, 0, {0, 0, 0}},
        {shortOfIt, arc, 0, 0, {0, 0, 0}},  {shortOfIt, arc, 3, 0, {-900, 0, 0}}, {upright, arc, 2, 0, {0, 0, 0}},
        {upright, arc, 1, 0, {0, 0, 0}},    {upright, twice, 3, 3, {0, 0, 0}},
    };
    const auto same = [](const AcGePoint3d& p, const AcGePoint3d& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ext1 << c.ext2 << " ref " << c.ref.x);
        AcGePoint3dArray sides, all;
        c.b1.IntersectSides(c.b2, c.ext1, c.ext2, sides);
        AcGePoint3d pt;
        ASSERT_EQ(CInsectImp::FirstSideCrossing(c.b1, c.b2, c.ext1, c.ext2, pt), !sides.isEmpty());
        if (!sides.isEmpty()) {
            EXPECT_TRUE(same(pt, sides[0]));
        }
        c.b1.IntersectWith(c.b2, all, c.ext1, c.ext2, 1.0);
        ASSERT_EQ(CInsectImp::NearestCrossing(c.b1, c.b2, c.ext1, c.ext2, 1.0, c.ref, pt), !all.isEmpty());
        if (all.isEmpty()) continue;
        QdFun::ent::SortByDist(all, c.ref);
        EXPECT_TRUE(same(pt, all[0]));
    }
}

TEST(InsectImpCutTest, SideCutsMoveToTheMeetingPointsOfTheBorderRecords) {
    // The side is moved by the points WallComn::GetBorderInsectPts gives (the one nearest its
    // moving end of two), whatever the angle: across, about 45 degrees either way, nearly and
    // truly parallel (a flexed end), against an arc, as an arc, or against a null border.
    const auto atAngle = [](double degrees) {
        const double a = degrees * M_PI / 180.0;
        return CGeBorder({1500 - 300 * std::cos(a), 50 - 300 * std::sin(a), 0},
                         {1500 + 300 * std::cos(a), 50 + 300 * std::sin(a), 0});
    };
    const CGeBorder straightSide({0, 50, 0}, {1000, 50, 0});
    const CGeBorder arcSide({0, 50, 0}, {1000, 50, 0}, 0.2);
    // 200 degrees of a circle of radius 300 about (1500, 50), from -10 to 190 degrees.
    const auto onCircle = [](double degrees) {
        const double a = degrees * M_PI / 180.0;
        return AcGePoint3d(1500 + 300 * std::cos(a), 50 + 300 * std::sin(a), 0);
    };
    const CGeBorder crossedTwice(onCircle(-10), onCircle(190), std::tan(50 * M_PI / 180.0));
    const struct {
        const char* name;
        CGeBorder side, target;
        int pointsAtEnd;  // the points the side's end meets
    } cases[] = {
        {"across", straightSide, atAngle(90), 1},
        {"44 degrees", straightSide, atAngle(44), 1},
        {"46 degrees", straightSide, atAngle(46), 1},
        {"136 degrees", straightSide, atAngle(136), 1},
        {"6 degrees", straightSide, atAngle(6), 1},
        {"parallel", straightSide, CGeBorder({1200, 50, 0}, {2000, 50, 0}), 1},
        {"arc crossed twice", straightSide, crossedTwice, 2},
        {"arc side", arcSide, CGeBorder({1100, -500, 0}, {1100, 500, 0}), 1},
        {"arc side crossing a line twice", arcSide, CGeBorder({1100, 3000, 0}, {1100, -3000, 0}), 2},
        {"arc against arc", arcSide, crossedTwice, 2},
        {"null target", straightSide, CGeBorder({1500, 0, 0}, {1500, 0, 0}), 0},
    };
    const auto same = [](const CGeBorder& a, const CGeBorder& b) {
        return a.GetPointBegin() == b.GetPointBegin() && a.GetPointEnd() == b.GetPointEnd() &&
               a.GetBulge() == b.GetBulge();
    };
    const CGeWall wall = Straight({0, 0, 0}, {1000, 0, 0}, 100);
    for (const auto& c : cases) {
        for (const int ext : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << " ext " << ext);
            AcGePoint3dArray pts;
            WallComn::GetBorderInsectPts(c.side, c.target, ext, 0, pts);
            CGeBorder expected = c.side;
            int expectedResult = 0;
            if (!pts.isEmpty()) {
                AcGePoint3d pt = pts[0];
                if (pts.length() > 1) CInsectImp::ChoosePt(expected, pts[0], pts[1], ext, pt);
                CInsectImp::MoveEnd(expected, pt, ext);
                expectedResult = CInsectImp::CheckLen(&wall, expected);
                if (!expectedResult) expected = c.side;
            }
            if (ext == 2) {
                EXPECT_EQ(pts.length(), c.pointsAtEnd);
            }

            CGeWall copy = wall;
            CGeBorder side = c.side;
            EXPECT_EQ(CInsectImp::ExtendSideTo(&copy, side, c.target, ext, 0), expectedResult);
            EXPECT_TRUE(same(side, expected));
            // A host along the target, so that the unmoved target passes its length check.
            CGeWall host;
            host.width = 100;
            host.lCent = c.target;
            CGeBorder joined = c.side, target = c.target;
            EXPECT_EQ(CInsectImp::JoinSides(&copy, &host, joined, target, ext, 0), expectedResult);
            EXPECT_TRUE(same(joined, expected));
            EXPECT_TRUE(same(target, c.target));
        }
    }
}

TEST(InsectImpCutTest, MeetingsBeyondTheReachAreRefused) {
    const CGeBorder side({0, 0, 0}, {1000, 0, 0});
    AcGePoint3d pt;
    EXPECT_EQ(CInsectImp::IntersectSidesNear(side, CGeBorder({10000, -100, 0}, {10000, 100, 0}), 2, 0, pt), 1);
    EXPECT_TRUE(Near(pt, 10000, 0));
    EXPECT_EQ(CInsectImp::IntersectSidesNear(side, CGeBorder({12000, -100, 0}, {12000, 100, 0}), 2, 0, pt), 0);
    EXPECT_TRUE(Near(pt, 12000, 0));  // the point is kept all the same
    EXPECT_EQ(CInsectImp::IntersectSidesNear(side, CGeBorder({2500, -100, 0}, {2500, 100, 0}), 2, 0, pt), 1);
    // A half circle through (2500, 0): 1500 from the moving end, beyond an arc's reach.
    const CGeBorder arc({3500, -1000, 0}, {3500, 1000, 0}, -1.0);
    EXPECT_EQ(CInsectImp::IntersectSidesNear(side, arc, 2, 0, pt), 0);
    EXPECT_TRUE(Near(pt, 2500, 0));
    EXPECT_EQ(CInsectImp::IntersectSidesNear(side, CGeBorder({0, 500, 0}, {100, 500, 0}), 0, 0, pt), 0);
}

// A cut told to keep the side leaves it as the cut does, in every bit: at the node already, at
// either end; a side short of the target, a zero at a moving begin, a negative zero bulge, an arc,
// a target that is not straight or not across are left to the cut. Sides along an axis or slanted
// ending on targets at rounded points, told either way, are held to the cut too.
TEST(InsectImpCutTest, CutToldToKeepTheSideLeavesItInEveryBit) {
    const CGeBorder across({3000, 0, 0}, {5000, 0, 0});
    const struct {
        const char* name;
        CGeBorder side, target;
        int ext;
        bool keeps;
    } cases[] = {
        {"end at the node", CGeBorder({4000, 4000, 0}, {4000, 0, 0}), across, 2, true},
        {"begin at the node", CGeBorder({4000, 1000, 0}, {4000, 5000, 0}), CGeBorder({3000, 1000, 0}, {5000, 1000, 0}),
         1, true},
        {"end beyond the target", CGeBorder({6000, 4000, 0}, {6000, 0, 0}), across, 2, true},
        {"end short of the target", CGeBorder({4000, 4000, 0}, {4000, 100, 0}), across, 2, false},
        {"moving begin on an axis", CGeBorder({0, 0, 0}, {0, 4000, 0}), CGeBorder({-1000, 0, 0}, {1000, 0, 0}), 1,
         false},
        {"negative zero bulge", CGeBorder({4000, 4000, 0}, {4000, 0, 0}, -0.0), across, 2, false},
        {"arc side", CGeBorder({4000, 4000, 0}, {4000, 0, 0}, 0.05), across, 2, false},
        {"arc target", CGeBorder({4000, 4000, 0}, {4000, 0, 0}), CGeBorder({3000, 0, 0}, {5000, 0, 0}, 0.05), 2,
         false},
        {"target along the side", CGeBorder({4000, 4000, 0}, {4000, 0, 0}), CGeBorder({4000, 0, 0}, {4000, -900, 0}),
         2, false},
        {"no end named", CGeBorder({4000, 4000, 0}, {4000, 0, 0}), across, 0, false},
    };
    const auto check = [](const CGeBorder& side, const CGeBorder& target, int ext) {
        const bool keeps = CInsectImp::CutKeepsSide(side, ext, {&target});
        if (keeps) {
            CGeWall wall = Straight(side.GetPointBegin(), side.GetPointEnd(), 100);
            CGeBorder cut = side;
            CInsectImp::ExtendSideTo(&wall, cut, target, ext, 0);
            EXPECT_TRUE(SameBits(cut, side));
        }
        return keeps;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(c.side, c.target, c.ext), c.keeps);
    }
    // Of several targets, every cut must keep the side.
    const CGeBorder atNode({4000, 4000, 0}, {4000, 0, 0}), below({3000, -10, 0}, {5000, -10, 0});
    EXPECT_TRUE(CInsectImp::CutKeepsSide(atNode, 2, {&across, &across}));
    EXPECT_FALSE(CInsectImp::CutKeepsSide(atNode, 2, {&across, &below}));
    EXPECT_FALSE(CInsectImp::CutKeepsSide(atNode, 2, {&below, &across}));
    int kept = 0, open = 0;
    for (int i = 1; i <= 200; ++i) {
        SCOPED_TRACE(i);
        const double y = 55.5 + 0.37 * i;
        const CGeBorder target = i % 2 == 0 ? CGeBorder({0.1 * i, y, 0}, {1000 + 0.37 * i, y, 0})
                                            : CGeBorder({0.1 * i, -1000, 0}, {1000 + 0.37 * i, 800 + 0.3 * i, 0});
        AcGePoint3d at;
        ASSERT_EQ(target.GetPointAtParam(0.001 * i + 0.3, at), 1);
        for (const AcGePoint3d& far : {AcGePoint3d(at.x, at.y + 2000 + 0.7 * i, 0),
                                       AcGePoint3d(at.x - 700 - 3.1 * i, at.y + 2000 + 0.7 * i, 0)}) {
            (check(CGeBorder(far, at), target, 2) ? kept : open) += 1;
            (check(CGeBorder(at, far), target, 1) ? kept : open) += 1;
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(open, 0);
}

TEST(InsectImpCutTest, ExtendWallToMovesTheCentreLineEvenWhenASideIsRefused) {
    // A steep cross line: the left side would run 900 further (refused at 10 x 80), the centre
    // line 500 (accepted). Mode 3 places the corner as mode 2 once a side is refused.
    const CGeBorder slanted({1500, 0, 0}, {2500, 100, 0});
    for (const int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        CGeWall wall = Straight({0, 0, 0}, {1000, 0, 0}, 80);
        EXPECT_EQ(CInsectImp::ExtendWallTo(&wall, slanted, 2, 3, mode), 0);
        EXPECT_TRUE(SideIs(wall.edges[0], {{0, 40, 0}, {1000, 40, 0}}));
        EXPECT_TRUE(SideIs(wall.edges[2], {{0, -40, 0}, {1000, -40, 0}}));  // not tried
        EXPECT_TRUE(SideIs(wall.lCent, {{0, 0, 0}, {mode == 1 ? 1500.0 : 1000.0, 0, 0}}));
        EXPECT_TRUE(Near(wall.cornerEnd, mode >= 2 ? 1500 : 0, 0));
    }
    // Both sides cut: mode 2 places the corner, mode 3 leaves it to the caller.
    for (const int mode : {0, 2, 3}) {
        SCOPED_TRACE(mode);
        CGeWall wall = Straight({0, 0, 0}, {1000, 0, 0}, 80);
        EXPECT_EQ(CInsectImp::ExtendWallTo(&wall, CGeBorder({1200, -500, 0}, {1200, 500, 0}), 2, 0, mode), 1);
        EXPECT_TRUE(SideIs(wall.edges[0], {{0, 40, 0}, {1200, 40, 0}}));
        EXPECT_TRUE(SideIs(wall.edges[2], {{0, -40, 0}, {1200, -40, 0}}));
        EXPECT_TRUE(SideIs(wall.lCent, {{0, 0, 0}, {1000, 0, 0}}));
        EXPECT_TRUE(Near(wall.cornerEnd, mode == 2 ? 1200 : 0, 0));
    }
}

TEST(InsectImpCutTest, EdgeIntersectionsByPair) {
    CGeWall a = Straight({0, 0, 0}, {2000, 0, 0}, 100);
    CGeWall b = Straight({1000, -1000, 0}, {1000, 1000, 0}, 100);
    CInsectImp solver;
    solver.wallA = &a;
    solver.wallB = &b;
    EXPECT_FALSE(solver.HasAnyPt());  // nothing before CalcInsect
    EXPECT_EQ(solver.CalcInsect(), 1);
    EXPECT_TRUE(solver.HasAnyPt());
    EXPECT_EQ(solver.GetAllPtNum(), 4);  // the four long sides cross
    AcGePoint3d pt;
    EXPECT_EQ(solver.GetPt(0, 0, pt), 1);
    EXPECT_TRUE(Near(pt, 950, 50));
    EXPECT_EQ(solver.GetPtNum(2, 2), 1);
    EXPECT_EQ(solver.GetPtNum(1, 3), 0);
    EXPECT_EQ(solver.GetPt(1, 1, pt), 0);
    EXPECT_EQ(CInsectImp::NearestInsect(a.edges[0], b.edges[2], {0, 0, 0}, pt), 1);
    EXPECT_TRUE(Near(pt, 1050, 50));

    CGeWall apart = Straight({0, 1000, 0}, {2000, 1000, 0}, 100);
    solver.wallB = &apart;
    solver.CalcInsect();  // forgets the points of the first pair
    EXPECT_FALSE(solver.HasAnyPt());
    EXPECT_EQ(solver.GetAllPtNum(), 0);
}

// A crossing told sure without working it out is one the crossing finds, the first border as it
// is or as its full line; near misses, shallow angles, arcs and far coordinates are not told sure.
TEST(InsectImpCutTest, SureCrossingsAreFoundByTheCrossing) {
    // The second border runs from (1000, -500) upwards; the first along y = 0 from x0 to x1.
    const CGeBorder upright({1000, -500, 0}, {1000, 1500, 0});
    const struct {
        const char* what;
        CGeBorder first, second;
        bool asIs, fullLine;  // SurelyCrosses with the first as it is and as its full line
    } cases[] = {
        {"crossing", CGeBorder({0, 0, 0}, {2000, 0, 0}), upright, true, true},
        {"beyond the first's end", CGeBorder({0, 0, 0}, {800, 0, 0}), upright, false, true},
        {"behind the first's begin", CGeBorder({1200, 0, 0}, {3000, 0, 0}), upright, false, true},
        {"short of the first's line", CGeBorder({0, 0, 0}, {2000, 0, 0}), CGeBorder({1000, 10, 0}, {1000, 900, 0}),
         false, false},
        {"end on the line", CGeBorder({0, 0, 0}, {2000, 0, 0}), CGeBorder({1000, 0, 0}, {1000, 900, 0}), true, true},
        {"at 10 degrees", CGeBorder({0, 0, 0}, {2000, 0, 0}), CGeBorder({0, -176.3, 0}, {2000, 176.3, 0}), false,
         false},
        {"arc", CGeBorder({0, 0, 0}, {2000, 0, 0}), CGeBorder({1000, -500, 0}, {1000, 1500, 0}, 0.1), false, false},
        {"far from the origin", CGeBorder({2e7, 0, 0}, {2e7 + 2000, 0, 0}),
         CGeBorder({2e7 + 1000, -500, 0}, {2e7 + 1000, 1500, 0}), false, false},
    };
    for (const auto& c : cases) {
        for (const int ext : {0, 3}) {
            SCOPED_TRACE(testing::Message() << c.what << " ext " << ext);
            const bool sure = CInsectImp::SurelyCrosses(c.first, c.second, ext);
            EXPECT_EQ(sure, ext == 0 ? c.asIs : c.fullLine);
            int count = 0;
            AcGePoint3d p1, p2;
            c.first.IntersectWith(c.second, count, p1, p2, ext, 0, 1.0);
            if (sure) {
                EXPECT_EQ(count, 1);
            }
        }
    }
}

// The circle tests' arc, from (0, 0) to (10000, 0) bowing down to y = -250, at the origin and far
// off: test(shift, circle, crossings), where crossings(border, tol) gives the counts of the
// border's crossings with the arc and its reversed piece, each extended at either end or both.
template <class Test>
void ForEachShiftedArc(Test&& test) {
    for (const AcGeVector3d shift : {AcGeVector3d(0, 0, 0), AcGeVector3d(1e7, -3e6, 0)}) {
        const CGeBorder arc(AcGePoint3d(0, 0, 0) + shift, AcGePoint3d(10000, 0, 0) + shift, 0.05);
        CGeBorder reversed = arc;
        reversed.Reverse();
        const CGeBorder* const runs[] = {&arc, &reversed};
        const auto crossings = [&runs](const CGeBorder& border, double tol) {
            std::vector<int> counts;
            for (const CGeBorder* run : runs)
                for (const int ext : {1, 2, 3}) {
                    int count = 0;
                    AcGePoint3d p1, p2;
                    run->IntersectWith(border, count, p1, p2, ext, 0, tol);
                    counts.push_back(count);
                }
            return counts;
        };
        test(shift, ArcCircle(arc), crossings);
    }
}

// A straight border told clear of an arc's circle meets neither the arc nor its reversed piece,
// extended at either end or both; the borders lying just within the reach of the tolerance are not
// told clear.
TEST(InsectImpCutTest, BordersClearOfAnArcsCircleHaveNoCrossing) {
    // The arc runs from (0, 0) to (10000, 0) bowing down to y = -250; its circle's centre is at
    // (5000, 49875), its radius 50125.
    const struct {
        const char* what;
        CGeBorder border;
        bool clearAtOne, clearAtSides;  // told clear at the tolerances 1 and 1e-6
    } cases[] = {
        {"near the centre", CGeBorder({5000, 40000, 0}, {6000, 40000, 0}), true, true},
        {"along the chord", CGeBorder({2000, 0, 0}, {8000, 0, 0}), true, true},
        {"below the arc", CGeBorder({2000, -400, 0}, {8000, -400, 0}), true, true},
        {"across the arc", CGeBorder({5000, -500, 0}, {5000, 100, 0}), false, false},
        {"a chord through the arc's ends", CGeBorder({-20000, 0, 0}, {30000, 0, 0}), false, false},
        {"1.5 inside the arc", CGeBorder({4900, -248.5, 0}, {5100, -248.5, 0}), false, true},
        {"1.5 below the arc", CGeBorder({4900, -251.5, 0}, {5100, -251.5, 0}), false, true},
        {"an end on the arc", CGeBorder({5000, -250, 0}, {5000, 1000, 0}), false, false},
    };
    ForEachShiftedArc([&](const AcGeVector3d& shift, const ArcCircle& circle, const auto& crossings) {
        for (const auto& c : cases) {
            const CGeBorder border(c.border.GetPointBegin() + shift, c.border.GetPointEnd() + shift);
            for (const double tol : {1.0, 1e-6}) {
                SCOPED_TRACE(testing::Message() << c.what << " shifted " << shift.x << " tol " << tol);
                const bool clear = circle.IsClear(border, tol);
                EXPECT_EQ(clear, tol == 1.0 ? c.clearAtOne : c.clearAtSides);
                if (!clear) continue;
                for (const int count : crossings(border, tol)) EXPECT_EQ(count, 0);
            }
        }
    });
    EXPECT_FALSE(ArcCircle(CGeBorder({0, 0, 0}, {10000, 0, 0})).IsClear(CGeBorder({0, 1e6, 0}, {1, 1e6, 0}), 1.0));
}

// A straight border told to cross an arc's circle once is crossed once by the arc and by its
// reversed piece, extended at either end or both; a border whose ends both lie inside or both
// outside, or with an end within the reach of the tolerance, is not told so, nor is any where the
// sizes are too large for the tolerance.
TEST(InsectImpCutTest, BordersFromInsideToOutsideAnArcsCircleCrossItOnce) {
    // The arc of the clearance test: centre (5000, 49875), radius 50125, bowing down to y = -250.
    const struct {
        const char* what;
        CGeBorder border;
        bool sureAtOne, sureAtSides;  // told at the tolerances 1 and 1e-6
    } cases[] = {
        {"from inside out across the arc", CGeBorder({5000, -200, 0}, {5000, -300, 0}), true, true},
        {"from outside in", CGeBorder({4000, -400, 0}, {4500, 0, 0}), true, true},
        {"through the whole circle", CGeBorder({5000, -500, 0}, {5000, 110000, 0}), false, false},
        {"both ends inside", CGeBorder({4000, 0, 0}, {6000, 0, 0}), false, false},
        {"an end 1.5 inside", CGeBorder({5000, -248.5, 0}, {5000, -300, 0}), false, true},
    };
    // Shifted, the sizes lie beyond what the tolerance 1e-6 allows.
    ForEachShiftedArc([&](const AcGeVector3d& shift, const ArcCircle& circle, const auto& crossings) {
        for (const auto& c : cases) {
            const CGeBorder border(c.border.GetPointBegin() + shift, c.border.GetPointEnd() + shift);
            for (const double tol : {1.0, 1e-6}) {
                SCOPED_TRACE(testing::Message() << c.what << " shifted " << shift.x << " tol " << tol);
                const bool sure = circle.SurelyCrossesOnce(border, tol);
                EXPECT_EQ(sure, tol == 1.0 ? c.sureAtOne : c.sureAtSides && shift.x == 0.0);
                if (!sure) continue;
                for (const int count : crossings(border, tol)) EXPECT_EQ(count, 1);
            }
        }
    });
}

// Points on or near an arc's circle ordered without their sort parameters are ordered as those
// parameters order them, along the arc and its reversed piece; points the order cannot be sure
// of are left to the parameters.
TEST(InsectImpCutTest, PointsOrderedAlongAnArcAsTheirSortParameters) {
    // The arc of the clearance test: centre (5000, 49875), radius 50125, bowing down to y = -250.
    const CGeBorder arc({0, 0, 0}, {10000, 0, 0}, 0.05);
    CGeBorder reversed = arc;
    reversed.Reverse();
    const CGeBorder* runs[] = {&arc, &reversed};
    const ArcCircle circle(arc);
    const struct {
        const char* what;
        AcGePoint2d p, q;
        bool sure, sureReversed;  // told along the arc and along its reversed piece
    } cases[] = {
        {"apart on the arc", {2000, -160.2}, {7000, -210.3}, true, true},
        {"past the end", {9000, -90.2}, {12000, 144.0}, true, false},
        {"off the circle by a tolerance", {3000, -210.0}, {6000, -250.0}, true, true},
        {"before the begin", {-1000, 105.0}, {4000, -240.0}, false, true},
        {"the same direction", {5000, -250}, {5000, -249}, false, false},
        {"beyond half a turn", {5000, 100000}, {4000, -240.0}, false, false},
        {"near the centre", {5000, 49000}, {4000, -240.0}, false, false},
    };
    for (const auto& c : cases) {
        for (const CGeBorder* run : runs) {
            SCOPED_TRACE(testing::Message() << c.what << (run == &arc ? "" : " reversed"));
            const double sense = run->GetBulge() < 0.0 ? -1.0 : 1.0;
            const AcGePoint2d begin = run->GetPointBegin().convert2d();
            const double atP = run->GetSortParamAtPoint({c.p.x, c.p.y, 0}),
                         atQ = run->GetSortParamAtPoint({c.q.x, c.q.y, 0});
            for (const bool swapped : {false, true}) {
                const int before = swapped ? circle.Before(begin, sense, c.q, c.p) : circle.Before(begin, sense, c.p, c.q);
                EXPECT_EQ(before >= 0, run == &arc ? c.sure : c.sureReversed);
                if (before >= 0) {
                    EXPECT_EQ(before == 1, swapped ? atQ < atP : atP < atQ);
                }
            }
        }
    }
}

// Of the two meetings of an arc's whole circle with another border, the one told nearer the arc's
// moving end by the squared distances is the one ChoosePt takes, at either end and on the reversed
// piece; points at nearly the same distance, and small arcs far out, are left to ChoosePt.
TEST(InsectImpCutTest, MeetingsOnAnArcsCircleChosenAsChoosePtTakesThem) {
    // The arc of the clearance test: centre (5000, 49875), radius 50125, bowing down to y = -250.
    const CGeBorder arc({0, 0, 0}, {10000, 0, 0}, 0.05);
    // A chord square to the radius through the arc's begin, 100 inside: its points lie alike from
    // the begin, and those from the end differ by less than the margin allows.
    const AcGeVector3d in = (AcGePoint3d(5000, 49875, 0) - AcGePoint3d(0, 0, 0)).normal();
    const AcGeVector3d across(-in.y, in.x, 0);
    const AcGePoint3d foot = AcGePoint3d(0, 0, 0) + in * 100;
    const AcGeVector3d far(1e7, -3e6, 0);
    const struct {
        const char* what;
        CGeBorder arc, other;
        int extOther;
        bool sureAtBegin, sureAtEnd;  // told for the arc's begin and end moving
    } cases[] = {
        {"a side square to the arc at its begin", arc, CGeBorder({0, -300, 0}, {0, 200, 0}), 3, true, true},
        {"a line across near the end", arc, CGeBorder({9000, -500, 0}, {9500, 500, 0}), 3, true, true},
        {"a line just inside the bottom", arc, CGeBorder({4000, -249, 0}, {6000, -249, 0}), 3, true, true},
        {"another arc", arc, CGeBorder({2000, -2000, 0}, {2500, 2000, 0}, 0.2), 2, true, true},
        {"far from the origin", CGeBorder(AcGePoint3d(0, 0, 0) + far, AcGePoint3d(10000, 0, 0) + far, 0.05),
         CGeBorder(AcGePoint3d(0, -300, 0) + far, AcGePoint3d(0, 200, 0) + far), 3, true, true},
        {"points alike from the begin", arc, CGeBorder(foot - across * 20000, foot + across * 20000), 3, false, true},
        {"a small arc far out", CGeBorder(AcGePoint3d(0, 0, 0) + far, AcGePoint3d(100, 0, 0) + far, 0.05),
         CGeBorder(AcGePoint3d(0, -30, 0) + far, AcGePoint3d(0, 20, 0) + far), 3, false, false},
    };
    const double tol = AcGeContext::gTol.equalPoint();
    for (const auto& c : cases) {
        CGeBorder reversed = c.arc;
        reversed.Reverse();
        for (const CGeBorder* run : {&c.arc, static_cast<const CGeBorder*>(&reversed)}) {
            AcGePoint2d p1, p2;
            ASSERT_EQ(run->IntersectExtensions(c.other, 3, c.extOther, p1, p2), 2) << c.what;
            const AcGePoint3d first(p1.x, p1.y, 0), second(p2.x, p2.y, 0);
            for (const int end : {1, 2}) {
                SCOPED_TRACE(testing::Message() << c.what << (run == &c.arc ? "" : " reversed") << " end " << end);
                const int chosen = ChosenOnCircle(*run, end, first, second, tol);
                const bool atBegin = (end == 1) == (run == &c.arc);
                EXPECT_EQ(chosen >= 0, atBegin ? c.sureAtBegin : c.sureAtEnd);
                if (chosen < 0) continue;
                AcGePoint3d pt;
                ASSERT_EQ(CInsectImp::ChoosePt(*run, first, second, end, pt), 1);
                EXPECT_TRUE(SameBits(pt, chosen == 1 ? second : first));
            }
        }
    }
    EXPECT_EQ(ChosenOnCircle(arc, 3, {0, -1, 0}, {0, 100000, 0}, tol), -1);
    EXPECT_EQ(ChosenOnCircle(arc, 1, {0, -1, 0}, {0, 100000, 0}, 1.0), -1);
}

// The solver tells some edge pairs apart by their boxes alone; every count must still be
// the crossing's, also where the edges lie within the tolerance of each other or far from the
// origin, where the rounding margin grows.
TEST(InsectImpCutTest, EdgePairCountsAreTheCrossingsOfTheEdges) {
    const double far = 1e9;
    CGeWall arc = Straight({0, 0, 0}, {2000, 0, 0}, 100);
    for (CGeBorder& edge : arc.edges) edge.SetBulge(edge.GetLength() > 1000 ? 0.1 : 0.0);
    // A slanted edge whose line meets the first wall's left side 0.9 past that side's end and
    // 0.95 before its own begin: a crossing within the tolerance of both, boxes 1.8 apart.
    CGeWall slanted = Straight({0, 5000, 0}, {2000, 5000, 0}, 100);
    const AcGeVector3d d = AcGeVector3d(0.95, 0.312, 0).normal();
    const AcGePoint3d start = AcGePoint3d(2000.9, 50, 0) + d * 0.95;
    slanted.edges[0] = CGeBorder(start, start + d * 500);
    const struct {
        const char* what;
        CGeWall a, b;
    } cases[] = {
        {"crossing just past both ends", Straight({0, 0, 0}, {2000, 0, 0}, 100), slanted},
        {"crossing", Straight({0, 0, 0}, {2000, 0, 0}, 100), Straight({1000, -1000, 0}, {1000, 1000, 0}, 100)},
        {"end to end", Straight({0, 0, 0}, {2000, 0, 0}, 100), Straight({2000, 0, 0}, {4000, 0, 0}, 100)},
        {"gap within the tolerance of both", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({2001.5, 0, 0}, {4000, 0, 0}, 100)},
        {"gap just over twice the tolerance", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({2002.1, 0, 0}, {4000, 0, 0}, 100)},
        {"side by side", Straight({0, 0, 0}, {2000, 0, 0}, 100), Straight({0, 101.5, 0}, {2000, 101.5, 0}, 100)},
        {"far from the origin", Straight({far, 0, 0}, {far + 2000, 0, 0}, 100),
         Straight({far + 2002.5, 0, 0}, {far + 4000, 0, 0}, 100)},
        {"apart", Straight({0, 0, 0}, {2000, 0, 0}, 100), Straight({0, 5000, 0}, {2000, 5000, 0}, 100)},
        {"arc sides", arc, Straight({1000, 60, 0}, {1000, 2000, 0}, 100)},
        // Straight edges that cross clearly are counted without their point; the point is still
        // the crossing's when asked for after the count.
        {"corner", Straight({0, 0, 0}, {2000, 0, 0}, 100), Straight({2000, 0, 0}, {2000, 2000, 0}, 100)},
        {"butt ending on the side", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({1000, 50, 0}, {1000, 2000, 0}, 100)},
        {"crossing at 45 degrees", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({500, -500, 0}, {1500, 500, 0}, 100)},
        {"crossing at 10 degrees", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({0, -176.3, 0}, {2000, 176.3, 0}, 100)},
        // Caps meeting at a shallow angle, as where a wall runs on into a bowed one, are counted
        // without their point down to some 4 degrees; shallower ones are intersected.
        {"running on at 6 degrees", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({2000, 0, 0}, {4000, 210.2, 0}, 100)},
        {"running on at 3 degrees", Straight({0, 0, 0}, {2000, 0, 0}, 100),
         Straight({2000, 0, 0}, {4000, 104.8, 0}, 100)},
        {"corner far from the origin", Straight({far, far, 0}, {far + 2000, far, 0}, 100),
         Straight({far + 2000, far, 0}, {far + 2000, far + 2000, 0}, 100)},
    };
    for (const auto& c : cases) {
        CInsectImp solver;
        solver.wallA = const_cast<CGeWall*>(&c.a);
        solver.wallB = const_cast<CGeWall*>(&c.b);
        solver.CalcInsect();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                int count = 0;
                AcGePoint3d p1, p2, pt;
                c.b.edges[j].IntersectWith(c.a.edges[i], count, p1, p2, 0, 0, 1.0);
                EXPECT_EQ(solver.GetPtNum(i, j), count) << c.what << " " << i << "," << j;
                EXPECT_EQ(solver.GetPt(i, j, pt), count > 0 ? 1 : 0) << c.what << " " << i << "," << j;
                if (count > 0) {
                    EXPECT_EQ(pt.x, p1.x) << c.what << " " << i << "," << j;
                    EXPECT_EQ(pt.y, p1.y) << c.what << " " << i << "," << j;
                }
            }
    }
}

class InsectImpDrawingTest : public cvt::ScenarioTest {
protected:
    std::unique_ptr<CGeWall> Record(const AcDbObjectId& id) {
        std::unique_ptr<CGeWall> w(CGeWall::Create(id));
        if (w) w->changed = 1;
        return w;
    }
    static double LeanAt(const AcDbObjectId& id, bool atBegin) {
        return anatest::Read<double, CQdAcWall>(
            id, [atBegin](const CQdAcWall& w) { return atBegin ? w.GetLeanAngBegin() : w.GetLeanAngEnd(); });
    }
};

TEST_F(InsectImpDrawingTest, CentreLinesMeetWithinHalfAndTwiceTheirLength) {
    const struct {
        const char* what;
        double crossX;
        int endB;  // 0: the cross wall passes, 1: it begins at y = 200
        int allowShorter;
        double newEndA, newBeginB;
    } cases[] = {
        {"lengthened", 1200, 0, 0, 1200, -1000},
        {"more than twice", 2600, 0, 0, 1000, -1000},
        {"shorter refused", 800, 0, 0, 1000, -1000},
        {"shorter allowed", 800, 0, 1, 800, -1000},
        {"both end", 1200, 1, 0, 1200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double beginB = c.endB == 1 ? 200 : -1000;
        const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                                {302, 200, 100, {c.crossX, beginB, 0}, {c.crossX, 1000, 0}}});
        auto a = Record(ids[0]);
        auto b = Record(ids[1]);
        CInsectImp::ExtendLCents(a.get(), 2, b.get(), c.endB, c.allowShorter);
        EXPECT_TRUE(SideIs(CentreOf(ids[0]), {{0, 0, 0}, {c.newEndA, 0, 0}}));
        EXPECT_TRUE(SideIs(a->lCent, {{0, 0, 0}, {c.newEndA, 0, 0}}));
        EXPECT_TRUE(SideIs(CentreOf(ids[1]), {{c.crossX, c.newBeginB == 0 ? 0.0 : beginB, 0}, {c.crossX, 1000, 0}}));
    }
}

TEST_F(InsectImpDrawingTest, CentreLinesCrossedAheadMoveAsWhenCrossedInPlace) {
    // Both walls end at the node: wall A at its end, wall B as the case says.
    const struct {
        const char* what;
        double bulgeA;
        AcGePoint3d beginB, endB;
        int endNumberB;
        int moved;  // ExtendLCentRecords' bits
        bool lengthensA;
    } cases[] = {
        {"both lengthened", 0.0, {1200, 1000, 0}, {1200, 200, 0}, 2, 3, true},
        {"arc to a line", 0.2, {1100, 300, 0}, {1100, 1000, 0}, 1, 3, true},
        {"line beyond an arc's reach", 0.1, {1100, 3000, 0}, {1100, 1500, 0}, 2, 3, true},
        {"already met", 0.0, {1000, 1000, 0}, {1000, 0, 0}, 2, 3, false},
        {"arc already met", 0.2, {1000, 1000, 0}, {1000, 0, 0}, 2, 3, false},
        {"a millionth short", 0.0, {1000.000001, 1000, 0}, {1000.000001, 0, 0}, 2, 3, false},
        {"arc shortened", 0.2, {800, 1000, 0}, {800, 0, 0}, 2, 2, false},
        {"no crossing", 0.0, {-500, 1000, 0}, {-500, 200, 0}, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<cvt::WallRow> rows = {{302, 200, 100, {0, 0, 0}, {1000, 0, 0}, c.bulgeA},
                                                {302, 200, 100, c.beginB, c.endB}};
        const auto ids = Build(rows);
        auto a = Record(ids[0]), b = Record(ids[1]);
        auto aInPlace = Record(ids[0]), bInPlace = Record(ids[1]);
        CInsectImp::Crossing known{false, {}};
        known.found = CInsectImp::FirstSideCrossing(a->lCent, b->lCent, 2, c.endNumberB, known.pt);
        const int moved = CInsectImp::ExtendLCentRecords(a.get(), 2, b.get(), c.endNumberB, 0, &known);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(moved, CInsectImp::ExtendLCentRecords(aInPlace.get(), 2, bInPlace.get(), c.endNumberB, 0));
        EXPECT_TRUE(SameBits(a->lCent, aInPlace->lCent));
        EXPECT_TRUE(SameBits(b->lCent, bInPlace->lCent));
        EXPECT_EQ(a->lCent.GetPointEnd().x > 1000.5, c.lengthensA);
    }
}

TEST_F(InsectImpDrawingTest, ButtCutsTheEndAtTheFacingSide) {
    // A wall stopping 200 short of the host's near side.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}}, {302, 200, 100, {1000, 1000, 0}, {1000, 300, 0}}});
    auto host = Record(ids[0]);
    auto butting = Record(ids[1]);
    EXPECT_EQ(CInsectImp::ButtToLCent(host.get(), 0, butting.get(), 1), 1);
    EXPECT_TRUE(SideIs(CentreOf(ids[1]), {{1000, 1000, 0}, {1000, 0, 0}}));
    butting->UpdateEndToEnt(1);
    EXPECT_TRUE(cvt::WallIs(ids[1], {{{1100, 1000, 0}, {1100, 100, 0}},
                                     {{900, 1000, 0}, {900, 100, 0}},
                                     {1000, 1000, 0},
                                     {1000, 100, 0},
                                     1,
                                     0}));
    EXPECT_TRUE(cvt::WallIs(ids[0], {{{0, 100, 0}, {2000, 100, 0}}, {{0, -100, 0}, {2000, -100, 0}}, {0, 0, 0}, {2000, 0, 0}, 1, 1}));
    // A butting wall running along the host never meets its side.
    auto along = Record(Build({{302, 200, 100, {3000, 0, 0}, {4000, 0, 0}}})[0]);
    EXPECT_EQ(CInsectImp::ButtToLCent(host.get(), 0, along.get(), 3), 0);
}

TEST_F(InsectImpDrawingTest, CornerMitresBothWallsAndUprightsLeanZero) {
    const struct {
        const char* what;
        AcGePoint3d a0, a1;
        int codeA;
        cvt::WallExpect a, b;
    } cases[] = {
        {"end meets begin",
         {0, 0, 0},
         {1000, 0, 0},
         1,
         {{{0, 100, 0}, {900, 100, 0}}, {{0, -100, 0}, {1100, -100, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 0},
         {{{900, 100, 0}, {900, 1000, 0}}, {{1100, -100, 0}, {1100, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
        {"both begin",
         {1000, 0, 0},
         {2000, 0, 0},
         3,
         {{{1100, 100, 0}, {2000, 100, 0}}, {{900, -100, 0}, {2000, -100, 0}}, {1000, 0, 0}, {2000, 0, 0}, 0, 1},
         {{{900, -100, 0}, {900, 1000, 0}}, {{1100, 100, 0}, {1100, 1000, 0}}, {1000, 0, 0}, {1000, 1000, 0}, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ids = Build({{302, 200, 100, c.a0, c.a1}, {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}}});
        anatest::Change<CQdAcWall>(ids[0], [](CQdAcWall& w) { w.SetLeanAngBegin(0.3), w.SetLeanAngEnd(0.3); });
        anatest::Change<CQdAcWall>(ids[1], [](CQdAcWall& w) { w.SetLeanAngBegin(0.3); });
        auto a = Record(ids[0]);
        auto b = Record(ids[1]);
        EXPECT_EQ(CInsectImp::JoinCorner(a.get(), c.codeA, b.get(), 3), 1);
        EXPECT_TRUE(cvt::WallIs(ids[0], c.a));
        EXPECT_TRUE(cvt::WallIs(ids[1], c.b));
        EXPECT_EQ(LeanAt(ids[0], c.codeA == 3), 0.0);
        EXPECT_EQ(LeanAt(ids[0], c.codeA != 3), 0.3);  // the far end is not touched
        EXPECT_EQ(LeanAt(ids[1], true), 0.0);
    }
}

TEST_F(InsectImpDrawingTest, NoLeanAngleBetweenAnInclinedWallAndItsContinuation) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}});
    ASSERT_EQ(WallComn::SetXQiang(ids[0], 1.2, 0, 0, 1), 1);
    anatest::Change<CQdAcWall>(ids[1], [](CQdAcWall& w) { w.SetLeanAngBegin(0.3); });
    auto a = Record(ids[0]);
    auto b = Record(ids[1]);
    GeWall::SetLeanCorner(a.get(), b.get(), 0, 1);
    GeWall::SetLeanButt(a.get(), b.get(), 1);
    EXPECT_EQ(LeanAt(ids[1], true), 0.3);
}

}  // namespace

// The butting wall's lean borders written through one open of it are those the separate writes
// give, its angle is written at the butting end only, and nothing is written while another
// holds the wall open.
TEST_F(InsectImpDrawingTest, BordersAndLeanButtThroughOneOpenOfTheButtingWall) {
    struct Lean {
        CGeBorder first, second;
        double begin, end;
    };
    const auto leanOf = [](const AcDbObjectId& id) {
        return anatest::Read<Lean, CQdAcWall>(id, [](const CQdAcWall& w) {
            Lean l;
            w.GetBordersForLean(l.first, l.second);
            l.begin = w.GetLeanAngBegin();
            l.end = w.GetLeanAngEnd();
            return l;
        });
    };
    const CGeBorder stale({5, 5, 0}, {6, 6, 0});
    const auto reset = [&](const AcDbObjectId& id) {
        anatest::Change<CQdAcWall>(id, [&](CQdAcWall& w) {
            w.SetBordersForLean(stale, stale);
            w.SetLeanAngBegin(0.3);
            w.SetLeanAngEnd(0.3);
        });
    };
    const struct {
        const char* what;
        AcGePoint3d b0, b1;  // the butting wall; the host runs from (0, 0) to (2000, 0)
        double hostLean, buttLean;
        int atBegin;
        bool held;
        double begin, end;  // the butting wall's lean angles after
    } cases[] = {
        {"upright, begin", {1000, 100, 0}, {1000, 1500, 0}, 0, 0, 1, false, 0.0, 0.3},
        {"inclined butting wall, end", {1300, 1500, 0}, {1000, 100, 0}, 0, 1.2, 0, false, 0.3, -0.077492599725006439},
        {"inclined host", {1000, 100, 0}, {1000, 1500, 0}, 1.0, 0, 1, false, -0.57079632679489678, 0.3},
        {"both inclined", {1000, 100, 0}, {1200, 1500, 0}, 1.0, 1.2, 1, false, -0.50496423658511547, 0.3},
        {"inclined continuation: no angle", {2000, 0, 0}, {3000, 0, 0}, 0, 1.2, 1, false, 0.3, 0.3},
        {"held open by another", {1000, 100, 0}, {1000, 1500, 0}, 0, 1.2, 1, true, 0.3, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}}, {302, 200, 100, c.b0, c.b1}});
        if (c.hostLean > 0) {
            ASSERT_EQ(WallComn::SetXQiang(ids[0], c.hostLean, 0, 0, 1), 1);
        }
        if (c.buttLean > 0) {
            ASSERT_EQ(WallComn::SetXQiang(ids[1], c.buttLean, 0, 0, 1), 1);
        }
        auto host = Record(ids[0]);
        auto butting = Record(ids[1]);
        const auto run = [&](auto write) {
            reset(ids[1]);
            TQdAcDbOpenAcTion<CQdAcWall> holder;
            CQdAcWall* held = nullptr;
            if (c.held) {
                ASSERT_EQ(holder.Open(held, ids[1], AcDb::kForRead), AcDb::eOk);
            }
            write();
        };
        run([&] {
            CGeBorder left, right;
            if (butting->GetSideBorders(left, right)) WallComn::SetBordersForLean(ids[1], left, right);
        });
        const Lean separate = leanOf(ids[1]);
        run([&] { GeWall::SetBordersAndLeanButt(host.get(), butting.get(), c.atBegin); });
        const Lean once = leanOf(ids[1]);
        EXPECT_TRUE(once.first.IsEqual(separate.first, 0.0));
        EXPECT_TRUE(once.second.IsEqual(separate.second, 0.0));
        EXPECT_EQ(once.first.IsEqual(stale, 0.0), c.held);
        EXPECT_NEAR(once.begin, c.begin, 1e-12);
        EXPECT_NEAR(once.end, c.end, 1e-12);
        if (!c.held) continue;
        // The lean angle alone is not written either.
        run([&] { GeWall::SetLeanButt(host.get(), butting.get(), c.atBegin); });
        EXPECT_EQ(leanOf(ids[1]).begin, 0.3);
    }
}

// The butting wall's end written back with its lean through one open files the wall as the
// end's write-back followed by the separate lean write does; held open by another, it is left
// as it was either way. A butting strip footing takes its end and no lean alike.
TEST_F(InsectImpDrawingTest, EndAndLeanButtThroughOneOpenAsInTwoSteps) {
    const auto image = [](const AcDbObjectId& id) {
        return anatest::Read<std::vector<std::uint8_t>, CQdAcTrimableEnt>(id, [](const CQdAcTrimableEnt& w) {
            AcDbMemoryFiler filer;
            EXPECT_EQ(w.dwgOutFields(&filer), AcDb::eOk);
            return filer.buffer();
        });
    };
    const struct {
        const char* what;
        AcGePoint3d b0, b1;  // the butting wall, its end at the node 200 off the host's face
        double buttLean;
        int atBegin;
        bool held;
        int buttKind = 302;  // the butting entity's component kind: 302 a wall, 502 a strip footing
    } cases[] = {
        {"upright, begin", {1000, 300, 0}, {1000, 1500, 0}, 0, 1, false},
        {"inclined, end", {1300, 1500, 0}, {1000, 300, 0}, 1.2, 0, false},
        {"held open by another", {1000, 300, 0}, {1000, 1500, 0}, 1.2, 1, true},
        {"strip footing, begin", {1000, 300, 0}, {1000, 1500, 0}, 0, 1, false, 502},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> before[2], after[2];
        for (int once = 0; once < 2; ++once) {
            const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}}, {c.buttKind, 200, 100, c.b0, c.b1}});
            if (c.buttLean > 0) {
                ASSERT_EQ(WallComn::SetXQiang(ids[1], c.buttLean, 0, 0, 1), 1);
            }
            auto host = Record(ids[0]);
            auto butting = Record(ids[1]);
            const int e = c.atBegin ? 1 : 2;
            ASSERT_EQ(CInsectImp::ExtendWallTo(butting.get(), host->edges[0], e, 0, 2), 1);
            butting->SetClose(e, 0);
            butting->SetSideFlags(e);
            before[once] = image(ids[1]);
            TQdAcDbOpenAcTion<CQdAcWall> holder;
            CQdAcWall* held = nullptr;
            if (c.held) {
                ASSERT_EQ(holder.Open(held, ids[1], AcDb::kForRead), AcDb::eOk);
            }
            if (once) {
                GeWall::UpdateEndAndLeanButt(host.get(), butting.get(), c.atBegin);
            } else {
                butting->UpdateEndToEnt(e - 1);
                GeWall::SetBordersAndLeanButt(host.get(), butting.get(), c.atBegin);
            }
            holder.Close();
            after[once] = image(ids[1]);
        }
        EXPECT_EQ(before[1], before[0]);
        EXPECT_EQ(after[1], after[0]);
        EXPECT_EQ(after[1] == before[1], c.held);
    }
}
