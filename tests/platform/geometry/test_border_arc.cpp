#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/AcGeCurve2d.h"
#include "geometry/CGeBorder.h"
#include "geometry/CGePolyline.h"

namespace {

using P = AcGePoint3d;
constexpr double kPi = std::numbers::pi;

template <typename PointOrVector>
void expectPt(const PointOrVector& p, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Quarter circle, counterclockwise, centre (0,0), radius 10, from (10,0) to (0,10).
CGeBorder quarter() {
    CGeBorder b(P(10, 0, 0), P(0, 10, 0), std::tan(kPi / 8));
    b.SetTag1(185);
    b.SetTag2(-7);
    return b;
}

void expectCentreAndCarried(const CGeBorder& b) {
    AcGePoint3d c;
    ASSERT_EQ(b.GetPointCent(c), 1);
    expectPt(c, 0, 0, 1e-9);
    EXPECT_EQ(b.GetTag1(), 185);
    EXPECT_EQ(b.GetTag2(), -7);
}

}  // namespace

TEST(BorderArc, ReadsOfAQuarterCircle) {
    const CGeBorder b = quarter();
    EXPECT_TRUE(b.IsArc());
    EXPECT_NEAR(b.GetRadius(), 10.0, 1e-12);
    EXPECT_NEAR(b.GetLength(), 5 * kPi, 1e-12);
    expectPt(b.GetPointLCent(), 10 / std::sqrt(2.0), 10 / std::sqrt(2.0));
    expectPt(b.GetVectorBegin(), 0, 1);
    expectPt(b.GetVectorEnd(), -1, 0);
    expectPt(b.GetLeftVector(), -1 / std::sqrt(2.0), -1 / std::sqrt(2.0));  // towards the centre
    expectPt(b.GetTanVct(P(0, -20, 0)), 1, 0);  // at the foot on the circle
    EXPECT_TRUE(b.IsLeft(P(1, 1, 0)));
    EXPECT_FALSE(b.IsLeft(P(20, 20, 0)));
    EXPECT_FALSE(b.IsLeft(P(10, 0, 0)));  // on the circle: not left
    CGeBorder cw = b;
    cw.Reverse();
    EXPECT_FALSE(cw.IsLeft(P(1, 1, 0)));
    EXPECT_TRUE(cw.IsLeft(P(20, 20, 0)));
}

TEST(BorderArc, ClosestPointsAndParameters) {
    const CGeBorder b = quarter();
    expectPt(b.GetClosestPoint(P(20, 20, 0)), 10 / std::sqrt(2.0), 10 / std::sqrt(2.0));
    expectPt(b.GetClosestPoint(P(5, -20, 0)), 10, 0);   // off the arc: the nearer end
    expectPt(b.GetClosestPoint(P(0, -20, 0), 1), 0, -10);  // flag 1: the full circle
    EXPECT_NEAR(b.GetClosestDist(P(0, -20, 0), 1), 10.0, 1e-9);
    EXPECT_EQ(b.GetClosestSide(P(9, 1, 0)), 1);
    EXPECT_EQ(b.GetClosestSide(P(1, 9, 0)), 2);
    EXPECT_EQ(b.GetClosestSide(P(5, 5, 0)), 1);  // tie
    double param = -1;
    ASSERT_EQ(b.GetParamAtPoint(P(10.5 * std::cos(kPi / 6), 10.5 * std::sin(kPi / 6), 0), param), 1);
    EXPECT_NEAR(param, 1.0 / 3.0, 1e-12);
    param = -1;
    EXPECT_EQ(b.GetParamAtPoint(P(0, -10, 0), param), 0);
    EXPECT_EQ(param, -1);
    AcGePoint3d p;
    EXPECT_EQ(b.GetPointAtParam(1.5, p), 0);
    EXPECT_EQ(b.GetPointAtDist(b.GetLength() + 1, p), 0);
    ASSERT_EQ(b.GetPointAtDist(b.GetLength() / 2, p), 1);
    expectPt(p, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0));
    double t = 0;
    ASSERT_EQ(b.GetPtAtDist(P(), b.GetLength() / 4, p, t), 1);
    EXPECT_NEAR(t, 0.25, 1e-12);
    // Positions on the circle: past the end when nearer the end, else before the begin.
    EXPECT_NEAR(b.GetSortParamAtPoint(P(-10, 0, 0)), 10 * kPi, 1e-9);       // 90 deg past the end
    EXPECT_NEAR(b.GetSortParamAtPoint(P(0, -10, 0)), -10 * kPi / 2, 1e-9);  // 90 deg before the begin
    EXPECT_NEAR(b.GetDistAtPoint(P(0, 10, 0)), b.GetLength(), 1e-9);
}

TEST(BorderArc, ExtendKeepsCentreSenseAndCarriedData) {
    CGeBorder b = quarter();
    b.SetAttachObj(AcDbObjectId::kNull);
    ASSERT_EQ(b.Extend(0, P(-20, 0, 0)), 1);  // end on to (-10,0): a half circle
    expectPt(b.GetPointEnd(), -10, 0);
    EXPECT_NEAR(b.GetBulge(), 1.0, 1e-12);
    expectCentreAndCarried(b);
    ASSERT_EQ(b.Extend(1, P(0, -3, 0)), 1);  // begin back to (0,-10)
    expectPt(b.GetPointBegin(), 0, -10);
    EXPECT_NEAR(b.GetLength(), 10 * kPi * 1.5, 1e-9);
    expectCentreAndCarried(b);
    AcGePoint3d out;
    ASSERT_EQ(b.Extend(-10 * kPi, 0, out), 1);  // shorten the end by a half circle
    expectPt(out, 10, 0);
    EXPECT_EQ(b.Extend(20 * kPi, 0, out), 0);  // would pass a full circle
    EXPECT_EQ(b.Extend(-100.0, 1, out), 0);    // would vanish
    expectPt(b.GetPointEnd(), 10, 0);
}

// A straight end goes to the foot of the point on the full line, before the begin or past the
// end too; a foot on the other end would leave nothing, so the border stays as it was.
TEST(BorderLine, ExtendAndSortParamTakeTheFootOnTheFullLine) {
    const struct {
        int atBegin;
        P to;
        P begin, end;
        int done;
    } cases[] = {
        {0, P(15, 3, 0), P(0, 0, 0), P(15, 0, 0), 1},  {0, P(4, -2, 0), P(0, 0, 0), P(4, 0, 0), 1},
        {1, P(-6, 1, 0), P(-6, 0, 0), P(10, 0, 0), 1}, {1, P(10, 7, 0), P(0, 0, 0), P(10, 0, 0), 0},
        {0, P(0, -7, 0), P(0, 0, 0), P(10, 0, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atBegin << " to " << c.to.x << ", " << c.to.y);
        CGeBorder b(P(0, 0, 0), P(10, 0, 0));
        b.SetTag1(41);
        b.SetTag2(-3);
        EXPECT_EQ(b.Extend(c.atBegin, c.to), c.done);
        expectPt(b.GetPointBegin(), c.begin.x, c.begin.y);
        expectPt(b.GetPointEnd(), c.end.x, c.end.y);
        EXPECT_EQ(b.GetBulge(), 0.0);
        EXPECT_EQ(b.GetTag1(), 41);
        EXPECT_EQ(b.GetTag2(), -3);
    }
    // A zero bulge of either sign comes out +0; a foot beyond the range of the coordinates leaves
    // the border as it was.
    CGeBorder negZero(P(0, 0, 0), P(10, 0, 0), -0.0);
    EXPECT_EQ(negZero.Extend(0, P(15, 0, 0)), 1);
    EXPECT_FALSE(std::signbit(negZero.GetBulge()));
    CGeBorder far(P(0, 0, 0), P(10, 0, 0));
    EXPECT_EQ(far.Extend(0, P(1e308, 0, 0)), 0);
    expectPt(far.GetPointEnd(), 10, 0);
    const CGeBorder slanted(P(1, 1, 0), P(4, 5, 0));  // length 5
    EXPECT_NEAR(slanted.GetSortParamAtPoint(P(4 + 4, 5 - 3, 0)), 5.0, 1e-12);    // beside the end
    EXPECT_NEAR(slanted.GetSortParamAtPoint(P(1 - 3, 1 - 4, 0)), -5.0, 1e-12);   // before the begin
    EXPECT_NEAR(slanted.GetLength(), 5.0, 1e-12);
}

TEST(BorderArc, ResignInTrackOnAndOffTheArc) {
    const double c = 10 / std::sqrt(2.0);
    CGeBorder b = quarter();
    ASSERT_EQ(b.ResignInTrack(P(c, c, 0), P(0, 10, 0)), 1);  // both on the arc, with its sense
    EXPECT_NEAR(b.GetBulge(), std::tan(kPi / 16), 1e-12);
    expectCentreAndCarried(b);
    b = quarter();
    ASSERT_EQ(b.ResignInTrack(P(0, 10, 0), P(10, 0, 0)), 1);  // both on it, against its sense
    EXPECT_NEAR(b.GetBulge(), -std::tan(kPi / 8), 1e-12);
    expectCentreAndCarried(b);
    b = quarter();
    ASSERT_EQ(b.ResignInTrack(P(0, 20, 0), P(20, 0, 0)), 1);  // p1 on, p2 on the arc's start
    b = quarter();
    ASSERT_EQ(b.ResignInTrack(P(-10, 0, 0), P(0, -10, 0)), 1);  // both off: leave p1 in the arc's sense
    EXPECT_NEAR(b.GetBulge(), std::tan(kPi / 8), 1e-12);
    expectCentreAndCarried(b);
    EXPECT_EQ(b.ResignInTrack(P(-10, 0, 0), P(-10, 0, 0)), 0);
}

TEST(BorderArc, MoveByZoomOffsetsArcsAndTranslatesLines) {
    CGeBorder b = quarter();
    ASSERT_EQ(b.MoveByZoom(AcGeVector3d(3, 3, 0), 2.0), 1);  // away from the centre: grows
    EXPECT_NEAR(b.GetRadius(), 12.0, 1e-9);
    expectPt(b.GetPointBegin(), 12, 0);
    EXPECT_NEAR(b.GetBulge(), std::tan(kPi / 8), 1e-12);
    expectCentreAndCarried(b);
    ASSERT_EQ(b.MoveByZoom(b.GetLeftVector(), 2.0), 1);  // towards the centre: shrinks
    EXPECT_NEAR(b.GetRadius(), 10.0, 1e-9);
    EXPECT_EQ(b.MoveByZoom(AcGeVector3d(-1, -1, 0), 10.0), 0);  // would reach radius 0
    EXPECT_NEAR(b.GetRadius(), 10.0, 1e-9);
    EXPECT_EQ(b.MoveByZoom(AcGeVector3d(), 1.0), 0);

    CGeBorder line(P(0, 0, 0), P(10, 0, 0));
    ASSERT_EQ(line.MoveByZoom(AcGeVector3d(0, 5, 0), 20.0), 1);  // the direction is normalised
    expectPt(line.GetPointBegin(), 0, 20);
    expectPt(line.GetPointEnd(), 10, 20);
}

TEST(BorderArc, SplitReverseAndCurves) {
    const CGeBorder b = quarter();
    AcGePoint3dArray cuts{P(0, 10, 0), P(10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0), P(0, -10, 0)};
    CArray<CGeBorder> pieces;
    ASSERT_EQ(b.Split(cuts, pieces), 2);  // the end and a point off the arc do not cut
    expectPt(pieces[0].GetPointEnd(), 10 / std::sqrt(2.0), 10 / std::sqrt(2.0));
    for (const CGeBorder& piece : pieces) {
        EXPECT_NEAR(piece.GetLength(), b.GetLength() / 2, 1e-9);
        expectCentreAndCarried(piece);
    }
    CGeBorder r = b;
    r.Reverse();
    expectPt(r.GetPointBegin(), 0, 10);
    expectCentreAndCarried(r);

    std::unique_ptr<AcGeCurve2d> curve(b.CreateGeCurve2D());
    ASSERT_TRUE(dynamic_cast<AcGeCircArc2d*>(curve.get()));
    EXPECT_TRUE(curve->isOn(AcGePoint2d(0, 10)));
    EXPECT_FALSE(curve->isOn(AcGePoint2d(0, -10)));
    CGePolyline poly;
    b.GetPoly(poly);
    ASSERT_EQ(poly.numVerts(), 2);
    EXPECT_EQ(poly.bulgeAt(0), b.GetBulge());
}

// Straight borders at angles well inside, just inside and just outside the tolerance, either way
// round and anti-parallel too, for tolerances from none to beyond a right angle.
TEST(BorderArc, StraightBordersAreParallelWithinTheAngleTolerance) {
    const CGeBorder a(P(0, 0, 0), P(1000, 0, 0));
    for (const double tol : {0.0, 1e-3, 0.087, 1.4, 1.6}) {
        for (const double angle :
             {tol / 2, tol * (1 - 1e-6), tol * (1 + 1e-6) + 1e-6, 0.3, 1.2, std::acos(-1.0) / 2}) {
            const bool within = angle <= tol;
            for (const double turn : {angle, -angle, std::acos(-1.0) - angle}) {
                SCOPED_TRACE(testing::Message() << "tolerance " << tol << ", angle " << turn);
                const CGeBorder b(P(5, 7, 0), P(5 + 300 * std::cos(turn), 7 + 300 * std::sin(turn), 0));
                EXPECT_EQ(a.IsParallelTo(b, tol, 1.0), within || tol >= std::acos(-1.0) / 2);
                EXPECT_EQ(b.IsParallelTo(a, tol, 1.0), within || tol >= std::acos(-1.0) / 2);
            }
        }
    }
}

TEST(BorderArc, RelationsOfBorders) {
    const CGeBorder a(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder back(P(10, 1, 0), P(0, 1.1, 0));
    EXPECT_TRUE(a.IsParallelTo(back, 0.087, 1.0));  // anti-parallel counts
    EXPECT_FALSE(a.IsSameDirc(back));
    EXPECT_FALSE(a.IsParallelTo(quarter(), 0.087, 1.0));
    CGeBorder wider = quarter();
    wider.MoveByZoom(AcGeVector3d(1, 1, 0), 5.0);
    EXPECT_TRUE(quarter().IsParallelTo(wider, 0.087, 1.0));  // concentric arcs
    int s1 = 0, s2 = 0;
    ASSERT_EQ(a.GetCloseSide(CGeBorder(P(12, -5, 0), P(12, 5, 0)), s1, s2), 1);
    EXPECT_EQ(s1, 2);
    EXPECT_EQ(s2, 1);  // equally near: the begin
    AcGePoint3dArray joints;
    EXPECT_TRUE(a.IsJoinWith(CGeBorder(P(10, 0, 0), P(10, 5, 0)), 1e-6, joints));
    ASSERT_EQ(joints.length(), 1);
    expectPt(joints[0], 10, 0);
    EXPECT_FALSE(a.IsJoinWith(CGeBorder(P(5, 0, 0), P(5, 5, 0)), 1e-6));  // a T is no joint
}

TEST(BorderBadInput, NullZeroLengthHugeAndNonFiniteBordersFailQuietly) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CGeBorder ok(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder bad[] = {
        CGeBorder(),
        CGeBorder(P(1, 1, 0), P(1, 1 + 1e-7, 0)),
        CGeBorder(P(nan, 0, 0), P(10, 0, 0)),
        CGeBorder(P(0, 0, 0), P(inf, 0, 0)),
        CGeBorder(P(0, 0, 0), P(10, 0, 0), nan),
        CGeBorder(P(0, 0, 0), P(10, 0, 0), 1e300),
    };
    for (const CGeBorder& b : bad) {
        EXPECT_TRUE(b.IsNull());
        CGeBorder m = b;
        AcGePoint3dArray pts;
        AcGePoint3d p;
        double t = 0;
        EXPECT_EQ(m.IntersectWith(ok, pts, 3, 3, 1.0), 0);
        EXPECT_EQ(ok.IntersectWith(m, pts, 3, 3, 1.0), 0);
        EXPECT_EQ(m.Extend(0, P(5, 5, 0)), 0);
        EXPECT_EQ(m.Extend(5.0, 0, p), 0);
        EXPECT_EQ(m.MoveByZoom(AcGeVector3d(0, 1, 0), 1), 0);
        EXPECT_EQ(m.ResignInTrack(P(0, 0, 0), P(5, 0, 0)), 0);
        EXPECT_EQ(m.GetParamAtPoint(P(0, 0, 0), t), 0);
        EXPECT_EQ(m.GetPointAtDist(0.0, p), 0);
        EXPECT_EQ(m.CreateGeCurve2D(), nullptr);
        CArray<CGeBorder> pieces;
        EXPECT_EQ(m.Split(AcGePoint3dArray{P(1, 0, 0)}, pieces), 0);
        EXPECT_FALSE(m.IsPtOn(P(0, 0, 0)));
    }
    // Non-finite points and tolerances against a good border.
    CGeBorder m = ok;
    AcGePoint3dArray pts;
    EXPECT_EQ(m.Extend(0, P(nan, 0, 0)), 0);
    EXPECT_EQ(m.MoveByZoom(AcGeVector3d(inf, 0, 0), 1.0), 0);
    EXPECT_EQ(ok.IntersectWith(CGeBorder(P(5, -5, 0), P(5, 5, 0)), pts, 0, 0, nan), 0);
    EXPECT_FALSE(ok.IsLeft(P(nan, nan, 0)));
    expectPt(m.GetPointEnd(), 10, 0);
    // A bulge huge but finite makes a near full circle of a huge radius, still usable.
    const CGeBorder big(P(0, 0, 0), P(10, 0, 0), 1e6);
    EXPECT_FALSE(big.IsNull());
    EXPECT_GT(big.GetLength(), 1e6);
    EXPECT_GE(big.IntersectWith(CGeBorder(P(5, -1e8, 0), P(5, 1e8, 0)), pts, 0, 0, 1.0), 1);
}

// A border is null below a length of 1e-6, whatever its legs along x and y or its chord.
TEST(BorderBadInput, NullByLengthAtTheThreshold) {
    struct Case {
        const char* name;
        CGeBorder border;
        bool null;
    };
    const Case cases[] = {
        {"both legs below, diagonal above", CGeBorder(P(0, 0, 0), P(8e-7, 8e-7, 0)), false},
        {"one leg at the threshold", CGeBorder(P(0, 0, 0), P(0, 1e-6, 0)), false},
        {"one leg below", CGeBorder(P(0, 0, 0), P(9e-7, 0, 0)), true},
        {"legs summing to under three thresholds", CGeBorder(P(3, 4, 0), P(3 + 2e-6, 4 + 5e-7, 0)), false},
        {"ends so far apart that their legs sum past the largest value",
         CGeBorder(P(1e308, -1e308, 0), P(-1e308, -1e308, 0)), false},
        {"far from the origin, diagonal below", CGeBorder(P(5000, 5000, 0), P(5000 + 7e-7, 5000 - 7e-7, 0)), true},
        {"chord below, half circle above", CGeBorder(P(0, 0, 0), P(9e-7, 0, 0), 1.0), false},
        {"arc with legs summing to under three thresholds", CGeBorder(P(3, 4, 0), P(3 + 2e-6, 4, 0), 0.5), false},
        {"arc far out past the bound of plain arcs", CGeBorder(P(1e100, 0, 0), P(1e100, 1e90, 0), 0.5), false},
        {"chord above, bulge negligible", CGeBorder(P(0, 0, 0), P(2e-6, 0, 0), 1e-12), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.border.IsNull(), c.null) << c.name;
}

// A border bowing less than 1e-9 from its chord is straight; the chord counts, not its legs.
TEST(BorderArc, NearlyFlatBordersAreArcsByTheirSagittaOnTheChord) {
    const struct {
        const char* name;
        CGeBorder border;
        bool arc;
    } cases[] = {
        {"axis chord, flat", CGeBorder(P(0, 0, 0), P(10, 0, 0), 1e-10), false},
        {"axis chord, bowed", CGeBorder(P(0, 0, 0), P(10, 0, 0), 3e-10), true},
        {"diagonal chord, flat", CGeBorder(P(0, 0, 0), P(10, 10, 0), 1e-10), false},
        {"diagonal chord, bowed only on the chord", CGeBorder(P(0, 0, 0), P(10, 10, 0), 1.6e-10), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.border.IsArc(), c.arc) << c.name;
}

TEST(BorderArc, ClosestPointIsTheFootWithinTheSpanAndElseTheNearerEnd) {
    // Arcs of each sense up to and past a half turn, one far from the origin, and points around
    // their circles inside and outside them, away from the ends, where the foot and the end differ.
    struct Case {
        double cx, cy, r, startDeg, bulge;
    };
    const Case cases[] = {{0, 0, 10, 20, 0.2},    {0, 0, 10, 20, -0.2},       {3, -4, 5, 200, 1.0},
                          {3, -4, 5, 200, -1.0},  {1e5, -3e4, 2, 95, 0.9},     {1e5, -3e4, 2, 95, -0.6},
                          {0, 0, 10, -40, 3.0},   {0, 0, 10, -40, -3.0}};
    for (const Case& c : cases) {
        const double sweep = 4 * std::atan(c.bulge), a0 = c.startDeg * kPi / 180;
        const auto at = [&](double a, double r) { return P(c.cx + r * std::cos(a), c.cy + r * std::sin(a), 0); };
        const CGeBorder b(at(a0, c.r), at(a0 + sweep, c.r), c.bulge);
        for (int deg = 1; deg < 360; deg += 5) {
            const double off = deg * kPi / 180;  // from the begin, in the arc's sense
            if (std::abs(off - std::abs(sweep)) < 0.02) continue;
            const double a = a0 + (sweep < 0 ? -off : off);
            for (const double k : {0.5, 1.7}) {
                AcGePoint3d want = at(a, c.r);
                if (off > std::abs(sweep)) {
                    const P q = at(a, k * c.r);
                    want = q.distanceTo(b.GetPointBegin()) <= q.distanceTo(b.GetPointEnd()) ? b.GetPointBegin()
                                                                                           : b.GetPointEnd();
                }
                SCOPED_TRACE(testing::Message() << "bulge " << c.bulge << " offset " << deg << " at " << k);
                expectPt(b.GetClosestPoint(at(a, k * c.r)), want.x, want.y, 1e-6);
            }
        }
    }
}

TEST(BorderArc, EndMovesGiveTheSameBitsWhateverMovesCameBefore) {
    // Each end of an arc, of the arc bowing the other way on the same ends and of arcs sharing
    // one end and the bulge with it, moved to points inside and outside the circle, to the centre,
    // onto the kept end (which move nothing) and onto the end an earlier move gave. Each move is
    // made once after moves of four other arcs, and then again right after each other move and
    // after the same move, where an earlier move's answer or circle could be taken for it.
    const CGeBorder bowed = quarter();
    CGeBorder movedOnce = bowed;
    ASSERT_EQ(movedOnce.Extend(0, P(-3, 8, 0)), 1);
    const CGeBorder other(P(10, 0, 0), P(0, 10, 0), -std::tan(kPi / 8));
    const CGeBorder sameBegin(P(10, 0, 0), P(0, 12, 0), std::tan(kPi / 8));
    const CGeBorder sameEnd(P(12, 0, 0), P(0, 10, 0), std::tan(kPi / 8));
    struct Move {
        const CGeBorder& border;
        int atBegin;
        P to;
    };
    const Move moves[] = {{bowed, 0, P(-3, 8, 0)}, {bowed, 0, P(-3, 8.000001, 0)}, {bowed, 1, P(-3, 8, 0)},
                          {bowed, 1, P(20, -1, 0)}, {other, 0, P(-3, 8, 0)},        {other, 1, P(20, -1, 0)},
                          {bowed, 0, P(0, 0, 0)},   {bowed, 0, P(10, 0, 0)},         {sameBegin, 0, P(-3, 8, 0)},
                          {sameEnd, 1, P(20, -1, 0)}, {bowed, 0, movedOnce.GetPointEnd()}};
    using Result = std::array<std::uint64_t, 8>;
    const auto make = [](const Move& m) {
        CGeBorder b = m.border;
        const int done = b.Extend(m.atBegin, m.to);
        const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        return Result{static_cast<std::uint64_t>(done), bits(b.GetPointBegin().x), bits(b.GetPointBegin().y),
                      bits(b.GetPointEnd().x), bits(b.GetPointEnd().y), bits(b.GetBulge()),
                      static_cast<std::uint64_t>(b.GetTag1()), static_cast<std::uint64_t>(b.GetTag2())};
    };
    std::vector<Result> alone;
    for (const Move& m : moves) {
        for (const double y : {3.0, 4.0, 5.0, 6.0}) {
            CGeBorder away(P(1e4, y, 0), P(1e4 + 5, 5, 0), 0.3);
            away.Extend(0, P(1e4 + 1, -y, 0));
        }
        alone.push_back(make(m));
    }
    EXPECT_EQ(alone[0][0], 1u);
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_NE(alone[0], alone[4]);
    EXPECT_NE(alone[0], alone[8]);
    EXPECT_NE(alone[3], alone[9]);
    EXPECT_EQ(alone[6][0], 0u);
    EXPECT_EQ(alone[7][0], 0u);
    for (std::size_t i = 0; i < std::size(moves); ++i)
        for (std::size_t j = 0; j < std::size(moves); ++j) {
            SCOPED_TRACE(testing::Message() << "move " << i << " after " << j);
            make(moves[j]);
            EXPECT_EQ(make(moves[i]), alone[i]);
            EXPECT_EQ(make(moves[i]), alone[i]);
        }
}
