#include <gtest/gtest.h>

#include <vector>

#include "entities/CQdAcWall.h"
#include "geometry/CGePolyline.h"
#include "host/AcGiWorldDraw.h"

namespace {

struct V {
    double x, y, bulge;
};

std::vector<V> Vertices(const AcDbPolyline& pl) {
    std::vector<V> out;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        double b = 0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, b);
        out.push_back({p.x, p.y, b});
    }
    return out;
}

void ExpectVertices(const AcDbPolyline& pl, const std::vector<V>& expected) {
    const std::vector<V> got = Vertices(pl);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-6) << "vertex " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-6) << "vertex " << i;
        EXPECT_NEAR(got[i].bulge, expected[i].bulge, 1e-9) << "vertex " << i;
    }
}

// A new wall: width and QH the given width, halves on each side, sides from the centre line,
// both ends closed and the corners at the centre line's ends.
TEST(Trimable, NewWallHasSidesFromItsCentreLine) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
    EXPECT_DOUBLE_EQ(wall.GetQH(), 200);
    EXPECT_DOUBLE_EQ(wall.GetLeftWidth(), 100);
    EXPECT_DOUBLE_EQ(wall.GetRightWidth(), 100);
    EXPECT_TRUE(wall.GetLeftBorder().IsEqual(CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(1000, 100, 0)), 1e-9));
    EXPECT_TRUE(wall.GetRightBorder().IsEqual(CGeBorder(AcGePoint3d(0, -100, 0), AcGePoint3d(1000, -100, 0)), 1e-9));
    EXPECT_EQ(wall.IsBeginClose(), 1);
    EXPECT_EQ(wall.IsEndClose(), 1);
    EXPECT_EQ(wall.GetCornerEnd(), AcGePoint3d(1000, 0, 0));
}

// The bound rectangle: left begin, left end, right end, right begin, from the current sides
// (trimmed sides included), with the left bulge first and the negated right bulge third; the
// corners never appear in it.
TEST(Trimable, BoundRectangleOrderAndBulges) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
    wall.SetLeftBorder(CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(900, 100, 0)));  // a trim
    wall.SetEndClose(0);
    wall.SetCornerEnd(AcGePoint3d(1100, 0, 0));
    AcDbPolyline rect;
    ASSERT_EQ(wall.GetBoundRect(rect), 1);
    EXPECT_TRUE(rect.isClosed());
    ExpectVertices(rect, {{0, 100, 0}, {900, 100, 0}, {1000, -100, 0}, {0, -100, 0}});

    CQdAcWall arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 0.5, 200);
    const double left = arc.GetLeftBorder().GetBulge(), right = arc.GetRightBorder().GetBulge();
    ASSERT_EQ(arc.GetBoundRect(rect), 1);
    const std::vector<V> got = Vertices(rect);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_DOUBLE_EQ(got[0].bulge, left);
    EXPECT_DOUBLE_EQ(got[1].bulge, 0);
    EXPECT_DOUBLE_EQ(got[2].bulge, -right);
    EXPECT_DOUBLE_EQ(got[3].bulge, 0);
    // A counterclockwise arc: its left side is the inner one.
    EXPECT_LT(arc.GetLeftBorder().GetRadius(), arc.GetRightBorder().GetRadius());

    // The plan polyline form holds the very same vertices, closed, and is empty for a null
    // centre line.
    CQdAcWall null(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0), 0, 200);
    for (const CQdAcWall* w : {&wall, &arc, &null}) {
        AcDbPolyline drawn;
        CGePolyline plan;
        ASSERT_EQ(w->GetBoundRect(plan), w->GetBoundRect(drawn));
        EXPECT_TRUE(plan.isClosed());
        const std::vector<V> expected = Vertices(drawn);
        ASSERT_EQ(plan.numVerts(), static_cast<int>(expected.size()));
        for (int i = 0; i < plan.numVerts(); ++i) {
            EXPECT_EQ(plan.pointAt(i).x, expected[i].x) << "vertex " << i;
            EXPECT_EQ(plan.pointAt(i).y, expected[i].y) << "vertex " << i;
            EXPECT_EQ(plan.bulgeAt(i), expected[i].bulge) << "vertex " << i;
        }
    }
}

// The actual outline: a closed end is a straight cap, an open one runs through its corner.
TEST(Trimable, ActualOutlineAtOpenAndClosedEnds) {
    struct Case {
        int beginClose, endClose;
        std::vector<V> outline;
    };
    const std::vector<Case> cases = {
        {1, 1, {{0, 100, 0}, {1000, 100, 0}, {1000, -100, 0}, {0, -100, 0}}},
        {1, 0, {{0, 100, 0}, {1000, 100, 0}, {1100, 0, 0}, {1000, -100, 0}, {0, -100, 0}}},
        {0, 1, {{0, 100, 0}, {1000, 100, 0}, {1000, -100, 0}, {0, -100, 0}, {-50, 0, 0}}},
        {0, 0, {{0, 100, 0}, {1000, 100, 0}, {1100, 0, 0}, {1000, -100, 0}, {0, -100, 0}, {-50, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "begin " << c.beginClose << " end " << c.endClose);
        CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
        wall.SetBeginClose(c.beginClose);
        wall.SetEndClose(c.endClose);
        wall.SetCornerBegin(AcGePoint3d(-50, 0, 0));
        wall.SetCornerEnd(AcGePoint3d(1100, 0, 0));
        AcDbPolyline pl;
        ASSERT_EQ(wall.GetBoundActual(pl), 1);
        EXPECT_TRUE(pl.isClosed());
        ExpectVertices(pl, c.outline);
    }
}

// Rebuilding the sides drops trims; the band before trims ignores them.
TEST(Trimable, EdgesRebuiltFromTheCentreLine) {
    CQdAcTiaoJi tj(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 1000);
    tj.SetLeftWidth(200);
    tj.SetLeftBorder(CGeBorder(AcGePoint3d(100, 200, 0), AcGePoint3d(500, 200, 0)));
    AcDbPolyline max;
    ASSERT_EQ(tj.GetBoundMax(max), 1);
    ExpectVertices(max, {{0, 200, 0}, {1000, 200, 0}, {1000, -800, 0}, {0, -800, 0}});
    tj.SetLCent(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0), 0);
    tj.UpdateEdgeByLCent();
    EXPECT_TRUE(tj.GetLeftBorder().IsEqual(CGeBorder(AcGePoint3d(-200, 0, 0), AcGePoint3d(-200, 1000, 0)), 1e-9));
    EXPECT_TRUE(tj.GetRightBorder().IsEqual(CGeBorder(AcGePoint3d(800, 0, 0), AcGePoint3d(800, 1000, 0)), 1e-9));
}

// Setting one end with the bulge moves that end only, puts the bulge on the line and leaves the
// sides as they were, as the end's own setter followed by SetBulge does; the line read in place
// gives the ends, z included, and the bulge.
TEST(Trimable, OneEndAndTheBulgeSetTogether) {
    const AcGePoint3d p(-50, 20, 7);
    const CQdAcWall before(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
    for (int index : {0, 1}) {
        CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
        wall.SetPointAndBulge(index, p, 0.25);
        EXPECT_EQ(wall.GetBeginPoint(), index == 0 ? p : before.GetBeginPoint()) << index;
        EXPECT_EQ(wall.GetEndPoint(), index == 1 ? p : before.GetEndPoint()) << index;
        EXPECT_EQ(wall.GetBulge(), 0.25) << index;
        EXPECT_TRUE(wall.GetLeftBorder().IsEqual(before.GetLeftBorder(), 0.0)) << index;
        const CQdAcWall::LineInPlace line = wall.GetLineInPlace();
        EXPECT_EQ(line.begin, wall.GetBeginPoint()) << index;
        EXPECT_EQ(line.end, wall.GetEndPoint()) << index;
        EXPECT_EQ(line.bulge, 0.25) << index;
    }
}

// Drawing records the actual outline as one closed polyline with its bulges.
TEST(Trimable, DrawsItsActualOutline) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 0.25, 200);
    wall.SetEndClose(0);
    wall.SetCornerEnd(AcGePoint3d(2100, 0, 0));
    AcGiRecordingWorldDraw draw;
    ASSERT_TRUE(wall.worldDraw(&draw));
    ASSERT_EQ(draw.primitives().size(), 1u);
    const AcGiPrimitive& p = draw.primitives()[0];
    EXPECT_EQ(p.kind, AcGiPrimitive::Kind::kPolyline);
    EXPECT_TRUE(p.closed);
    AcDbPolyline pl;
    wall.GetBoundActual(pl);
    const std::vector<V> expected = Vertices(pl);
    ASSERT_EQ(p.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(p.points[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(p.bulges[i], expected[i].bulge, 1e-12);
    }
    EXPECT_EQ(p.layer, L"0");
}

// A mirror keeps the outline on the mirrored place: the sides swap with the widths.
TEST(Trimable, MirrorSwapsTheSides) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
    wall.SetLeftWidth(50);
    wall.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0))));
    EXPECT_DOUBLE_EQ(wall.GetLeftWidth(), 150);
    EXPECT_NEAR(wall.GetLeftBorder().GetPointBegin().y, 150, 1e-9);
    EXPECT_NEAR(wall.GetRightBorder().GetPointBegin().y, -50, 1e-9);
}

}  // namespace
