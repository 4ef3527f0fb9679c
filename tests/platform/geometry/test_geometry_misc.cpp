/*
 * Checks geometry helpers and the host's plane curves on small cases whose answers can be worked
 * out by hand. The tests are independent and share no state, only the constant for pi. Besides the
 * plain answers they pin down what happens at the edges: refused input leaves results alone, equal
 * points keep their order, and arc ends count as part of the arc.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/AcGeCurve2d.h"
#include "geometry/CBorderBreaker.h"
#include "geometry/CQDGeoOpr.h"
#include "geometry/QdGeFun.h"
#include "geometry/Trigon.h"

namespace {
using P = AcGePoint3d;
constexpr double kPi = std::numbers::pi;
}  // namespace

TEST(Trigon, PyramidAnglesOfUprightAndLeaningFaces) {
    double a = 0, b = 0;
    ASSERT_EQ(Trigon::GetPyramidAng(kPi / 2, kPi / 2, kPi / 2, a, b), 1);
    EXPECT_NEAR(a, kPi / 2, 1e-12);
    EXPECT_NEAR(b, kPi / 2, 1e-12);
    // Square corner, both faces at 45 degrees: the faces z = y and z = x meet along (1,1,1).
    ASSERT_EQ(Trigon::GetPyramidAng(kPi / 2, kPi / 4, kPi / 4, a, b), 1);
    EXPECT_NEAR(a, std::acos(1 / std::sqrt(3.0)), 1e-12);
    EXPECT_NEAR(b, std::acos(1 / std::sqrt(3.0)), 1e-12);
    ASSERT_EQ(Trigon::GetPyramidAng(kPi / 2, kPi / 2, kPi / 4, a, b), 1);
    EXPECT_NEAR(b, kPi / 2, 1e-12);  // the edge lies in the upright face of A, square to B's line
    // With A's line along x and B's along y the faces are y = 0 and z = x, so the edge runs along
    // (1, 0, 1), at 45 degrees to A's line.
    EXPECT_LT(a, kPi / 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so a check that only asks whether an angle is too small
    // or too large would let it through.
    for (const auto& bad : {std::array<double, 3>{0.0, 1.0, 1.0}, {kPi, 1.0, 1.0}, {1.0, 0.0, 1.0},
                            {1.0, 1.0, kPi}, {nan, 1.0, 1.0}, {1.0, nan, 1.0}}) {
        a = b = -1;
        EXPECT_EQ(Trigon::GetPyramidAng(bad[0], bad[1], bad[2], a, b), 0);
        EXPECT_EQ(a, -1);
    }
}

TEST(ExplodeEllipse, PiecesFollowTheEllipse) {
    CArray<CGeBorder> pieces;
    // Equal start and end angles ask for the whole ellipse, which is why the last piece must end
    // where the first begins.
    ASSERT_EQ(CQDGeoOpr::ExplodeEllipse(P(100, 50, 0), AcGeVector3d(20, 0, 0), 0.5, 0.0, 0.0, 10, pieces), 10);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const CGeBorder& b = pieces[i];
        EXPECT_TRUE(b.IsArc());
        const P m = b.GetPointLCent();
        // Dividing by the half axes, 20 and 20 * 0.5 = 10, maps the ellipse to the unit circle.
        // The arcs only approximate it, hence the wide tolerance.
        const double u = (m.x - 100) / 20, v = (m.y - 50) / 10;
        EXPECT_NEAR(u * u + v * v, 1.0, 0.02);
        EXPECT_LT(b.GetPointEnd().distanceTo(pieces[(i + 1) % 10].GetPointBegin()), 1e-9);
    }
    EXPECT_EQ(CQDGeoOpr::ExplodeEllipse(P(0, 0, 0), AcGeVector3d(10, 0, 0), 1.0, 0.0, kPi, 4, pieces), 4);
    EXPECT_NEAR(pieces[0].GetRadius(), 10.0, 1e-9);  // a circle is exact
    EXPECT_EQ(CQDGeoOpr::ExplodeEllipse(P(0, 0, 0), AcGeVector3d(10, 0, 0), 0.5, 0.0, kPi, 0, pieces), 0);
    EXPECT_EQ(CQDGeoOpr::ExplodeEllipse(P(0, 0, 0), AcGeVector3d(), 0.5, 0.0, kPi, 4, pieces), 0);
    EXPECT_EQ(CQDGeoOpr::ExplodeEllipse(P(0, 0, 0), AcGeVector3d(10, 0, 0), 0.0, 0.0, kPi, 4, pieces), 0);
}

TEST(BorderBreaker, BreaksAtCrossingsAndTeesKeepingParents) {
    CBorderBreaker breaker;
    CGeBorder a(P(0, 0, 0), P(10, 0, 0)), b(P(5, -5, 0), P(5, 5, 0)), stem(P(8, 0, 0), P(8, 4, 0));
    a.SetTag1(1);
    b.SetTag1(2);
    stem.SetTag1(3);
    breaker.append(a);
    breaker.append(b);
    breaker.append(stem);
    breaker.append(CGeBorder());
    CArray<CGeBorder> pieces;
    // Cuts at x = 5 and x = 8 give a the pieces 0-5, 5-8 and 8-10. The stem only touches a with
    // its end, so it is not cut, and the null border adds nothing.
    ASSERT_EQ(breaker.BreakAll(pieces), 6);  // a in three, b in two, the stem whole
    const int tags[] = {1, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pieces[i].GetTag1(), tags[i]);
    EXPECT_NEAR(pieces[0].GetPointEnd().x, 5.0, 1e-12);
    EXPECT_NEAR(pieces[1].GetPointEnd().x, 8.0, 1e-12);
}

TEST(PointHelpers, SortsAreStableAndNearestIsFirstOfEquals) {
    AcGePoint3dArray pts{P(3, 0, 0), P(1, 5, 0), P(1, -5, 0), P(2, 0, 0)};
    QdGeFun::SortPoints(pts, AcGeVector3d(1, 0, 0));
    // Two points tie at x = 1 and must keep their given order, y = 5 before y = -5.
    EXPECT_EQ(pts[0].y, 5.0);
    EXPECT_EQ(pts[1].y, -5.0);
    EXPECT_EQ(pts[3].x, 3.0);
    QdGeFun::SortByDist(pts, P(2, 0, 0));
    EXPECT_EQ(pts[0].x, 2.0);
    EXPECT_EQ(QdGeFun::GetClosestPoint(pts, P(1, 0, 0)), 0);
    EXPECT_EQ(QdGeFun::GetClosestPoint(AcGePoint3dArray(), P()), -1);
    pts.append(P(2, 1e-9, 0));
    EXPECT_EQ(QdGeFun::MoveSamePoints(pts), 1);
}

TEST(HostCurves, RaysLinesAndArcsMeet) {
    const AcGeRay2d ray(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
    const AcGeLine2d line(AcGePoint2d(-5, -5), AcGePoint2d(-5, 5));
    AcGePoint2d p;
    EXPECT_FALSE(ray.intersectWith(line, p));  // behind the ray's start
    EXPECT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)).intersectWith(line, p));
    EXPECT_NEAR(p.x, -5.0, 1e-12);
    const AcGeCircArc2d circle(AcGePoint2d(10, 0), 3);
    AcGePoint2d p1, p2;
    EXPECT_EQ(circle.intersectWith(ray, p1, p2), 2);
    const AcGeCircArc2d upper(AcGePoint2d(10, 0), 3, 0.0, kPi);
    EXPECT_EQ(upper.intersectWith(AcGeLineSeg2d(AcGePoint2d(10, -10), AcGePoint2d(10, 10)), p1, p2), 1);
    EXPECT_NEAR(p1.y, 3.0, 1e-12);
    EXPECT_TRUE(upper.isOn(AcGePoint2d(7, 0)));
    // The nearest point of the full circle lies on the missing lower half, so the nearer arc end
    // answers: (7, 0), not (13, 0).
    EXPECT_NEAR(upper.closestPointTo(AcGePoint2d(8, -10)).distanceTo(AcGePoint2d(7, 0)), 0.0, 1e-12);
}
