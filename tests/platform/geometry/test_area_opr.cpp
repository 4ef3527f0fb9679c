/*
 * Checks AreaOpr, CGeArea and the QdPoly helpers on shapes small enough to work out by hand. The
 * area tests build a CGePolyline, turn it into a loop of borders with ResignFrom, and then query
 * that loop for containment, crossings, winding and clean-up. Several tests reverse or trim the
 * same object in place, so their later checks depend on the steps before them. A bulge belongs to
 * the segment that starts at its vertex and equals the tangent of a quarter of the sweep, positive
 * for counterclockwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/AcGeCurve2d.h"
#include "geometry/AreaOpr.h"
#include "geometry/CGeArea.h"
#include "geometry/QdPoly.h"

namespace {

using P = AcGePoint3d;
constexpr double kPi = std::numbers::pi;

// One call of FlexToUnIntersect: side 1 moves the end of moved, side 2 its begin, and another
// value must change nothing. A result of 0 goes with begin and end equal to the original ones.
struct FlexCase {
    const char* name;
    CGeBorder fixed, moved;
    int side;
    int result;
    P begin, end;  // of moved afterwards
};

}  // namespace

TEST(FlexToUnIntersect, MovesTheNamedEndOrLeavesTheBorder) {
    const CGeBorder moved(P(0, 0, 0), P(10, 0, 0));
    // Bulge of a quarter turn: a sweep of 90 degrees divided by four is 22.5 degrees, or kPi / 8.
    const double q = std::tan(kPi / 8);
    // The two arc and line cases differ in how the crossing is picked. The line x = 5 meets the
    // circle of radius 10 at y = 8.66 and y = -8.66, and the upper one is nearer the moving end
    // (0, 10). The line y = 5 meets it at x = 8.66 and x = -8.66, both exactly 10 from (0, 10), so
    // the staying begin (10, 0) decides for the positive one.
    const FlexCase cases[] = {
        {"collinear gap, end moves to the near fixed end", CGeBorder(P(15, 0, 0), P(30, 0, 0)), moved, 1, 1,
         P(0, 0, 0), P(15, 0, 0)},
        {"collinear gap, fixed reversed", CGeBorder(P(30, 0, 0), P(15, 0.5, 0)), moved, 1, 1, P(0, 0, 0),
         P(15, 0, 0)},
        {"collinear overlap, end moves back to the fixed end on it", CGeBorder(P(6, 0, 0), P(30, 0, 0)), moved, 1, 1,
         P(0, 0, 0), P(6, 0, 0)},
        {"collinear gap behind, begin moves", CGeBorder(P(-20, 0, 0), P(-5, 0, 0)), moved, 2, 1, P(-5, 0, 0),
         P(10, 0, 0)},
        {"collinear, fixed behind the staying begin", CGeBorder(P(-20, 0, 0), P(-5, 0, 0)), moved, 1, 0,
         P(0, 0, 0), P(10, 0, 0)},
        {"collinear, fixed over the staying end", CGeBorder(P(-5, 0, 0), P(5, 0, 0)), moved, 1, 0, P(0, 0, 0),
         P(10, 0, 0)},
        {"crossing ahead", CGeBorder(P(20, -5, 0), P(20, 5, 0)), moved, 1, 1, P(0, 0, 0), P(20, 0, 0)},
        {"crossing on the border shortens it", CGeBorder(P(4, -5, 0), P(4, 5, 0)), moved, 1, 1, P(0, 0, 0),
         P(4, 0, 0)},
        {"crossing behind the staying end", CGeBorder(P(-4, -5, 0), P(-4, 5, 0)), moved, 1, 0, P(0, 0, 0),
         P(10, 0, 0)},
        {"crossing at the staying end", CGeBorder(P(0, -5, 0), P(0, 5, 0)), moved, 1, 0, P(0, 0, 0), P(10, 0, 0)},
        {"parallel apart", CGeBorder(P(0, 3, 0), P(10, 3, 0)), moved, 1, 0, P(0, 0, 0), P(10, 0, 0)},
        {"unknown side", CGeBorder(P(20, -5, 0), P(20, 5, 0)), moved, 3, 0, P(0, 0, 0), P(10, 0, 0)},
        {"null fixed", CGeBorder(), moved, 1, 0, P(0, 0, 0), P(10, 0, 0)},
        {"arc on the same circle: end goes to the fixed begin",
         CGeBorder(P(-10, 0, 0), P(0, -10, 0), q), CGeBorder(P(10, 0, 0), P(0, 10, 0), q), 1, 1, P(10, 0, 0),
         P(-10, 0, 0)},
        {"arc crossing a line: the crossing nearest the moving end", CGeBorder(P(5, -20, 0), P(5, 20, 0)),
         CGeBorder(P(10, 0, 0), P(0, 10, 0), q), 1, 1, P(10, 0, 0), P(5, 5 * std::sqrt(3.0), 0)},
        {"arc crossing a line at equal distances: the one nearer the staying end",
         CGeBorder(P(-20, 5, 0), P(20, 5, 0)), CGeBorder(P(10, 0, 0), P(0, 10, 0), q), 1, 1, P(10, 0, 0),
         P(5 * std::sqrt(3.0), 5, 0)},
    };
    for (const FlexCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call changes its second argument and the original radius is still
        // needed below.
        CGeBorder m = c.moved;
        m.SetTag1(42);
        // With the tolerance of 1.0, a fixed end 0.5 off the line still counts as collinear; the
        // moved end then lands on its own line at (15, 0), not on (15, 0.5).
        EXPECT_EQ(AreaOpr::FlexToUnIntersect(c.fixed, m, c.side, 1.0), c.result);
        EXPECT_NEAR(m.GetPointBegin().distanceTo(c.begin), 0.0, 1e-9);
        EXPECT_NEAR(m.GetPointEnd().distanceTo(c.end), 0.0, 1e-9);
        EXPECT_EQ(m.GetTag1(), 42);
        // An arc must slide along its own circle, so a changed radius would mean it was rebuilt
        // from the new ends with the wrong bulge.
        if (c.moved.IsArc()) {
            EXPECT_NEAR(m.GetRadius(), c.moved.GetRadius(), 1e-9);
        }
    }
}

TEST(GeArea, LoopWithArcsContainsAndOrients) {
    // A 20 x 10 rectangle whose right side bulges out as a half circle of radius 5.
    CGePolyline poly;
    poly.addVertex(AcGePoint2d(0, 0));
    // The bulge bows the segment from (20, 0) to (20, 10): a chord of 10 with a half turn gives
    // radius 5 and reaches x = 25.
    poly.addVertex(AcGePoint2d(20, 0), 1.0);
    poly.addVertex(AcGePoint2d(20, 10));
    poly.addVertex(AcGePoint2d(0, 10));
    poly.addVertex(AcGePoint2d(0, 10));  // a repeated vertex gives no border
    CGeArea area;
    // Five vertices give four borders, the closing one included, since the repeated vertex adds
    // none.
    ASSERT_EQ(area.ResignFrom(poly), 4);
    EXPECT_NEAR(area.GetArea(), 200 + kPi * 25 / 2, 1e-9);
    EXPECT_EQ(area.GetPlaneVct().z, 1.0);
    EXPECT_TRUE(area.IsPtIn(P(24, 5, 0)));    // in the bulge
    EXPECT_FALSE(area.IsPtIn(P(25.5, 5, 0)));
    EXPECT_TRUE(area.IsPtIn(P(0, 5, 0)));     // on the outline
    EXPECT_FALSE(area.IsPtIn(P(-1, 5, 0)));
    EXPECT_TRUE(area.IsBorderIn(CGeBorder(P(1, 1, 0), P(24, 5, 0))));
    EXPECT_FALSE(area.IsBorderIn(CGeBorder(P(1, 1, 0), P(30, 5, 0))));
    AcGePoint3dArray pts;
    ASSERT_EQ(area.IntersectWith(CGeBorder(P(-5, 5, 0), P(40, 5, 0)), pts), 2);
    EXPECT_NEAR(pts[0].x, 0.0, 1e-9);
    EXPECT_NEAR(pts[1].x, 25.0, 1e-9);
    // The line is unbounded: its base point at y = 100 lies far above the loop, yet it still
    // crosses at y = 0 and y = 10.
    EXPECT_EQ(area.IntersectWith(AcGeLine2d(AcGePoint2d(10, 100), AcGeVector2d(0, 1)), pts), 2);

    CGeArea small;
    CGePolyline inner;
    // The corner (22, 4) lies beyond the rectangle's side at x = 20 but within the bulge, which
    // reaches about x = 24.9 at that height. Cover must therefore follow the arc and not its
    // chord.
    for (const AcGePoint2d& p : {AcGePoint2d(2, 2), AcGePoint2d(22, 4), AcGePoint2d(2, 8)}) inner.addVertex(p);
    small.ResignFrom(inner);
    EXPECT_TRUE(area.IsCover(small));
    EXPECT_FALSE(small.IsCover(area));

    area.Reverse();
    EXPECT_EQ(area.GetPlaneVct().z, -1.0);
    EXPECT_TRUE(area.IsPtIn(P(24, 5, 0)));
    EXPECT_EQ(area.Adjust(1), 1);
    EXPECT_GT(area.GetArea(), 0.0);
}

// Points about a closed square loop, clockwise or not, against a tolerance; and a set of
// borders that is no closed loop, which answers by its winding alone.
TEST(GeArea, PointsInsideOnAndBeyondTheOutline) {
    CGePolyline poly;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
        poly.addVertex(p);
    CGeArea square;
    ASSERT_EQ(square.ResignFrom(poly), 4);
    struct Case {
        P point;
        double tol;
        bool in;
    };
    // The two points off the corner show that the tolerance is a true distance: (-0.7, -0.7) is
    // 0.99 away and counts as in, while (-0.8, -0.8) is 1.13 away and does not, though both lie
    // within 1.0 of the box along x and y.
    const Case cases[] = {
        {P(5, 5, 0), 1e-6, true},    {P(10.5, 5, 0), 1.0, true},  {P(11.5, 5, 0), 1.0, false},
        {P(10.5, 5, 0), 0.1, false}, {P(-0.7, -0.7, 0), 1.0, true}, {P(-0.8, -0.8, 0), 1.0, false},
        {P(5, -1e9, 0), 1.0, false},
    };
    for (bool reversed : {false, true}) {
        if (reversed) square.Reverse();
        for (const Case& c : cases)
            EXPECT_EQ(square.IsPtIn(c.point, c.tol), c.in) << c.point.x << " " << c.point.y << " tol " << c.tol;
    }
    // Two parallel borders seen from beside them turn more than half a turn around the point.
    CArray<CGeBorder> apart;
    // Seen from the origin, the borders span about 169 and 157 degrees, which add up in the same
    // sense. The nearest border is 1 away, so the tolerance of 0.1 cannot be what lets the point
    // in.
    apart.Add(CGeBorder(P(1, -10, 0), P(1, 10, 0)));
    apart.Add(CGeBorder(P(2, -10, 0), P(2, 10, 0)));
    EXPECT_TRUE(CGeArea(apart).IsPtIn(P(0, 0, 0), 0.1));
}

// A chord closed by an arc of more than half a turn, level and turned by 45 degrees, either way
// round: points just inside the circle at those of its four extremes that lie on the arc, all
// beyond the box of the loop's corners, are inside; just outside they are not, unless the
// tolerance reaches the outline.
TEST(GeArea, PointsAboutALoopWithALongArc) {
    for (double turn : {0.0, kPi / 4}) {
        CGePolyline poly;
        poly.addVertex(AcGePoint2d(0, 0));
        // A bulge of 1.2 on the closing segment sweeps about 201 degrees with a radius of about
        // 5.08, so the arc spills past both ends of its chord.
        poly.addVertex(AcGePoint2d(10 * std::cos(turn), 10 * std::sin(turn)), 1.2);
        CGeArea loop;
        ASSERT_EQ(loop.ResignFrom(poly), 2);
        CArray<CGeBorder> borders;
        loop.Get(borders);
        // Index 1 is the arc, because the straight border from the first vertex comes first. This
        // has to be read before Reverse is called below.
        const P centre = borders[1].GetPointCent();
        const double r = borders[1].GetRadius();
        std::vector<AcGeVector3d> onArc;
        for (const AcGeVector3d& d :
             {AcGeVector3d(1, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, -1, 0)})
            if (borders[1].IsPtOn(centre + d * r, 1e-9)) onArc.push_back(d);
        // Keeps the loops below from passing with nothing to check: the level arc holds three
        // extremes, the turned one only two.
        ASSERT_GE(onArc.size(), 2u);
        for (bool reversed : {false, true}) {
            if (reversed) loop.Reverse();
            for (const AcGeVector3d& d : onArc) {
                SCOPED_TRACE(::testing::Message() << "turn " << turn << " reversed " << reversed << " towards " << d.x
                                                  << " " << d.y);
                EXPECT_TRUE(loop.IsPtIn(centre + d * (r - 0.05), 1e-6));
                EXPECT_FALSE(loop.IsPtIn(centre + d * (r + 0.05), 1e-6));
                EXPECT_TRUE(loop.IsPtIn(centre + d * (r + 0.05), 0.1));
            }
        }
    }
}

TEST(PolylineHelpers, FarPointAndVertexCleanUp) {
    CGePolyline poly;
    poly.addVertex(AcGePoint2d(0, 0));
    poly.addVertex(AcGePoint2d(5, 0));
    poly.addVertex(AcGePoint2d(10, 0), 1.0);  // half circle below (10,0)-(20,0)... runs to (20,0)
    poly.addVertex(AcGePoint2d(20, 0));
    poly.addVertex(AcGePoint2d(20.0001, 0));
    AcGePoint3d far;
    // The half circle from (10, 0) to (20, 0) bows downwards, so its lowest point is (15, -5),
    // where there is no vertex.
    ASSERT_EQ(QdPoly::GetFarPoint(poly, AcGeVector3d(0, -1, 0), far), 1);
    EXPECT_NEAR(far.y, -5.0, 1e-9);  // the arc's lowest point
    ASSERT_EQ(QdPoly::GetFarPoint(poly, AcGeVector3d(-1, 0, 0), far), 1);
    EXPECT_NEAR(far.x, 0.0, 1e-12);
    EXPECT_EQ(QdPoly::GetFarPoint(CGePolyline(), AcGeVector3d(1, 0, 0), far), 0);

    EXPECT_EQ(QdPoly::RemoveVertexNotNeed(poly, 3), 2);  // (5,0) in line, (20.0001,0) on (20,0)
    ASSERT_EQ(poly.numVerts(), 3);
    // The bulge must stay with its vertex (10, 0), which moves from index 2 to index 1 once (5, 0)
    // is gone.
    EXPECT_EQ(poly.bulgeAt(1), 1.0);

    CArray<CGeBorder> pieces;
    // The polyline is open, so three vertices give two pieces, a line and then the arc, with no
    // closing piece.
    EXPECT_EQ(QdPoly::BreakPlToLineAndArc(poly, pieces), 2);
    EXPECT_TRUE(pieces[1].IsArc());
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    EXPECT_EQ(QdPoly::GetPlPtAndBugle(poly, pts, bulges), 3);
    EXPECT_EQ(bulges[1], 1.0);
}

TEST(GeArea, RemoveVertexNotNeedMergesContinuingBorders) {
    CGePolyline poly;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(5, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10),
                                 AcGePoint2d(0, 10)})
        poly.addVertex(p);
    CGeArea area;
    area.ResignFrom(poly);
    // Only (5, 0) goes: the two borders of length 5 along the bottom become one of length 10 in
    // first place, and the area stays the same.
    EXPECT_EQ(AreaOpr::RemoveVertexNotNeed(area, 1e-6), 1);
    ASSERT_EQ(area.GetCount(), 4);
    EXPECT_NEAR(area.Borders()[0].GetLength(), 10.0, 1e-12);
    EXPECT_NEAR(area.GetArea(), 100.0, 1e-9);
}
