/*
 * Checks the geometry on borders, which are segments or arcs given by two points and a bulge,
 * without any drawing. The base is the extension type: 0 keeps a border as it is, 1 extends it
 * beyond its begin, 2 beyond its end and 3 both ways. The meeting points are tested for these
 * types first, then the functions that move an end to such a point, and then distances and values
 * along a border. The final test compares the direct intersection with that of the curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/AcGeCurve2d.h"
#include "records/WallComnBorder.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }
CGeBorder B(double x1, double y1, double x2, double y2, double bulge = 0.0) {
    return CGeBorder(P(x1, y1), P(x2, y2), bulge);
}

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST(BorderServices, ExtendTypeOfEdgeCodes) {
    // Edge code 3 extends the begin and 1 the end. The two numberings differ, so an edge code must
    // not be passed where an extension type is wanted; any other code means no extension.
    const struct { int edge, type; } cases[] = {{3, 1}, {1, 2}, {0, 0}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(WallComn::GetExtendTypeByEdge(c.edge), c.type) << c.edge;
}

TEST(BorderServices, CurvesOfEachExtensionType) {
    const CGeBorder line = B(0, 0, 100, 0);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle, here of
    // radius 100 about the origin.
    const CGeBorder arc = B(100, 0, -100, 0, 1.0);
    // Each function refuses the other's shape with a null pointer, so a caller has to choose by
    // the kind of border. The result belongs to the caller, hence the unique_ptr below.
    EXPECT_EQ(WallComn::CreateGeArc2d(line, 0), nullptr);
    EXPECT_EQ(WallComn::CreateGeLinear2d(arc, 0), nullptr);
    std::unique_ptr<AcGeCircArc2d> circle(WallComn::CreateGeArc2d(arc, 1));
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->isClosed());
    EXPECT_NEAR(circle->radius(), 100.0, 1e-9);
    // A ray beyond the begin holds points before the begin only.
    std::unique_ptr<AcGeLinearEnt2d> ray(WallComn::CreateGeLinear2d(line, 1));
    ASSERT_TRUE(dynamic_cast<AcGeRay2d*>(ray.get()));
    EXPECT_TRUE(ray->isOn(AcGePoint2d(-500, 0)));
    EXPECT_FALSE(ray->isOn(AcGePoint2d(500, 0)));
    std::unique_ptr<AcGeLinearEnt2d> whole(WallComn::CreateGeLinear2d(line, 3));
    EXPECT_TRUE(dynamic_cast<AcGeLine2d*>(whole.get()));
}

TEST(BorderServices, MeetingPointsOfCrossingBordersByExtensionType) {
    const CGeBorder first = B(0, 0, 100, 0);
    // A crossing counts only if it lies on both borders as extended. The first border runs from x
    // 0 to 100, so a crossing at x 150 needs type 2 and one at x -50 needs type 1.
    const struct {
        CGeBorder second;
        int typeFirst, typeSecond;
        int count;
        AcGePoint3d point;
    } cases[] = {
        {B(50, -50, 50, 50), 0, 0, 1, P(50, 0)},
        {B(50, 10, 50, 50), 0, 0, 0, {}},       // meets only on the second's extension
        {B(50, 10, 50, 50), 0, 1, 1, P(50, 0)},  // second extended beyond its begin
        {B(150, -50, 150, 50), 0, 0, 0, {}},
        {B(150, -50, 150, 50), 2, 0, 1, P(150, 0)},  // beyond the first's end
        {B(-50, -50, -50, 50), 2, 0, 0, {}},         // not beyond its begin
        {B(-50, -50, -50, 50), 1, 0, 1, P(-50, 0)},
        {B(-50, 10, -50, 50), 3, 3, 1, P(-50, 0)},  // both whole lines
    };
    for (const auto& c : cases) {
        AcGePoint3dArray points{P(1, 1)};  // appended to, never cleared
        WallComn::GetBorderInsectPts(first, c.second, c.typeFirst, c.typeSecond, points);
        ASSERT_EQ(points.length(), 1 + c.count) << c.typeFirst << "/" << c.typeSecond;
        if (c.count == 1) ExpectPoint(points[1], c.point);
    }
}

// Borders on one line have no single crossing. With the gap from x 100 to 200 between them, the
// extended border reaches the facing end of the other, and that end is the answer; without
// extension there is none.
TEST(BorderServices, CollinearBordersGiveOnlyTheFlexedEnd) {
    const CGeBorder first = B(0, 0, 100, 0);
    const CGeBorder second = B(200, 0, 300, 0);
    const struct {
        int typeFirst, typeSecond;
        int count;
        AcGePoint3d point;
    } cases[] = {
        {0, 0, 0, {}},
        {2, 0, 1, P(200, 0)},  // the first's end flexed to the second
        {0, 1, 1, P(100, 0)},  // the second's begin flexed back to the first
    };
    for (const auto& c : cases) {
        AcGePoint3dArray points;
        WallComn::GetBorderInsectPts(first, second, c.typeFirst, c.typeSecond, points);
        ASSERT_EQ(points.length(), c.count) << c.typeFirst << "/" << c.typeSecond;
        if (c.count == 1) ExpectPoint(points[0], c.point);
    }
}

TEST(BorderServices, ArcWithExtensionIsItsWholeCircle) {
    const CGeBorder upperHalf = B(100, 0, -100, 0, 1.0);
    const CGeBorder below = B(-200, -50, 200, -50);
    AcGePoint3dArray onArc, onCircle;
    WallComn::GetBorderInsectPts(upperHalf, below, 0, 0, onArc);
    // Any extension turns the arc into its full circle, so the lower half counts too, and the line
    // at y -50 meets it twice.
    WallComn::GetBorderInsectPts(upperHalf, below, 1, 0, onCircle);
    EXPECT_EQ(onArc.length(), 0);
    ASSERT_EQ(onCircle.length(), 2);
    // The order of the two points is left open, so the x is compared without its sign: sqrt(10000
    // - 2500) is about 86.6.
    EXPECT_NEAR(std::fabs(onCircle[0].x), std::sqrt(100.0 * 100.0 - 50.0 * 50.0), 1e-6);
    EXPECT_NEAR(onCircle[1].y, -50.0, 1e-6);
}

TEST(BorderServices, ExtendToSideMovesTheEndWithinTheLimits) {
    // The distance is measured from the end at x 100: a crossing at 10099 is 9999 away and is
    // taken, one at 10100 is exactly 10000 away and is not.
    const struct {
        CGeBorder first;
        double crossX;
        double expectedEndX;
    } cases[] = {
        {B(0, 0, 100, 0), 150, 150},
        {B(0, 0, 100, 0), 100, 100},      // already there
        {B(0, 0, 100, 0), 10099, 10099},  // less than 10000 away
        {B(0, 0, 100, 0), 10100, 100},    // 10000 away: too far for straight borders
        {B(0, 0, 100, 0), 60, 60},        // shortened back to the crossing
    };
    for (const auto& c : cases) {
        CGeBorder first = c.first;
        const CGeBorder second = B(c.crossX, -50, c.crossX, 50);
        // The answer is 1 even when the crossing is too far away and the end stays put, so the
        // return value says that the borders meet, not that anything moved.
        EXPECT_EQ(WallComn::ExtendToSide(first, second, 1, 0), 1) << c.crossX;
        ExpectPoint(first.GetPointEnd(), P(c.expectedEndX, 0));
        ExpectPoint(first.GetPointBegin(), P(0, 0));
    }
}

TEST(BorderServices, ExtendToSideWithAnArcUsesTheShorterLimit) {
    // Half circles of radius 50; their full circles meet the line 1000 and 800 away.
    CGeBorder line = B(0, 0, 100, 0);
    // The circle about x 1150 meets the line at 1100 and 1200. The nearer point is 1000 from the
    // end at 100, which is already too far once an arc is involved, although straight borders
    // would allow it.
    EXPECT_EQ(WallComn::ExtendToSide(line, B(1150, -50, 1150, 50, 1.0), 1, 0), 1);
    ExpectPoint(line.GetPointEnd(), P(100, 0));
    // Here the circle meets the line at 900 and 1000, and the nearer one, 800 away, is taken. It
    // lies on the extended circle and not on the arc itself, which bulges towards x 1000.
    EXPECT_EQ(WallComn::ExtendToSide(line, B(950, -50, 950, 50, 1.0), 1, 0), 1);
    ExpectPoint(line.GetPointEnd(), P(900, 0));
}

TEST(BorderServices, ExtendToSideWithoutMeetingChangesNothing) {
    CGeBorder first = B(0, 0, 100, 0);
    // Parallel borders never meet however far they are extended, so the answer is 0 and the end
    // stays.
    EXPECT_EQ(WallComn::ExtendToSide(first, B(0, 10, 100, 10), 1, 0), 0);
    ExpectPoint(first.GetPointEnd(), P(100, 0));
}

TEST(BorderServices, ExtendBothAndOther) {
    CGeBorder first = B(0, 0, 100, 0);
    CGeBorder second = B(150, 50, 150, 200);
    // The 1 moves the end of the first border and the 0 the begin of the second. Both go to the
    // crossing at (150, 0): one from x 100, the other from y 50.
    EXPECT_EQ(WallComn::ExtendBothToSide(first, second, 1, 0), 1);
    ExpectPoint(first.GetPointEnd(), P(150, 0));
    ExpectPoint(second.GetPointBegin(), P(150, 0));
    ExpectPoint(second.GetPointEnd(), P(150, 200));

    // The first border is never extended: the crossing beyond its end is not found.
    CGeBorder other = B(150, 50, 150, 200);
    EXPECT_EQ(WallComn::ExtendOtherToSide(B(0, 0, 100, 0), other, 0), 0);
    ExpectPoint(other.GetPointBegin(), P(150, 50));
    // This first border reaches x 200 and so covers the crossing by itself, which lets the second
    // be pulled down to y 0.
    EXPECT_EQ(WallComn::ExtendOtherToSide(B(0, 0, 200, 0), other, 0), 1);
    ExpectPoint(other.GetPointBegin(), P(150, 0));
}

TEST(BorderServices, EndNearerIsStrict) {
    const CGeBorder target = B(50, 100, 50, 200);
    // Begin and end both lie about 111.8 from the target's nearest point (50, 100). A tie answers
    // 0, so the begin wins.
    EXPECT_EQ(WallComn::IsEndNearer(B(0, 0, 100, 0), target), 0);  // equally far
    EXPECT_EQ(WallComn::IsEndNearer(B(0, 0, 50, 50), target), 1);
    // The same border as above but reversed: now the begin is the near point, 50 away.
    EXPECT_EQ(WallComn::IsEndNearer(B(50, 50, 0, 0), target), 0);
}

TEST(BorderServices, ResignInTrackKeepsTheNamedEnd) {
    CGeBorder kept = B(0, 0, 100, 0);
    // With 1 the end goes to the point and the begin stays; with 0, further down, it is the other
    // way round.
    EXPECT_EQ(WallComn::ResignBorderInTrack(P(150, 0), 1, kept), 1);
    ExpectPoint(kept.GetPointBegin(), P(0, 0));
    ExpectPoint(kept.GetPointEnd(), P(150, 0));
    CGeBorder moved = B(0, 0, 100, 0);
    WallComn::ResignBorderInTrack(P(40, 0), 0, moved);
    ExpectPoint(moved.GetPointBegin(), P(40, 0));
    ExpectPoint(moved.GetPointEnd(), P(100, 0));
}

TEST(BorderServices, PointOnBorders) {
    CArray<CGeBorder> borders;
    // An empty list holds no point, so the answer is 0.
    EXPECT_EQ(WallComn::IsPtOnBorders(P(0, 0), borders), 0);
    borders.Add(B(0, 0, 100, 0));
    borders.Add(B(0, 100, 100, 100));
    // Being on a border allows some distance: 0.9 beside the one at y 100 still counts, while 50
    // from both does not.
    EXPECT_EQ(WallComn::IsPtOnBorders(P(50, 100.9), borders), 1);
    EXPECT_EQ(WallComn::IsPtOnBorders(P(50, 50), borders), 0);
    // Two null ids may be linked; CanLink does not treat them as a failure.
    EXPECT_EQ(WallComn::CanLink(AcDbObjectId(), AcDbObjectId()), 1);
}

TEST(BorderServices, ValuesAlongABorder) {
    double value = -7.0;
    // A border without length has no direction to measure along, so the call fails and the preset
    // stays.
    EXPECT_EQ(WallComn::GetValueAlongBorder(B(5, 5, 5, 5), 100, 200, P(5, 5), value), 0);
    EXPECT_EQ(value, -7.0);
    EXPECT_EQ(WallComn::GetValueAlongBorder(B(0, 0, 100, 0), 100, 200, P(25, 0), value), 1);
    // A quarter of the way from 100 to 200: 100 + 25 / 100 * 100 = 125.
    EXPECT_DOUBLE_EQ(value, 125.0);
    // On an arc the distance is the chord from the begin, not the length along the arc.
    const CGeBorder half = B(100, 0, -100, 0, 1.0);
    EXPECT_EQ(WallComn::GetValueAlongBorder(half, 0, 100 * M_PI, P(-100, 0), value), 1);
    // The chord across the half circle is 200 and the arc is about 314.16 long, so even at the
    // arc's very end the value is 200 and not the end value 314.16.
    EXPECT_NEAR(value, 200.0, 1e-9);

    // Unlike GetValueAlongBorder, this one returns its result directly and so cannot report a
    // failure; without a length it gives the begin value.
    EXPECT_DOUBLE_EQ(WallComn::GetValueAtExtend(B(5, 5, 5, 5), 100, 200, P(50, 0)), 100.0);
    // Only the part along the border counts, so the 30 to the side is ignored and 150 / 100 gives
    // 100 + 1.5 * 100 = 250.
    EXPECT_NEAR(WallComn::GetValueAtExtend(B(0, 0, 100, 0), 100, 200, P(150, 30)), 250.0, 1e-9);
    // Before the begin the distance is negative, which carries the value below its start: 100 - 50
    // = 50.
    EXPECT_NEAR(WallComn::GetValueAtExtend(B(0, 0, 100, 0), 100, 200, P(-50, 0)), 50.0, 1e-9);
}

}  // namespace

// The meeting points are the very ones the host curves of each extension find, bit for bit,
// on straight borders, arcs either way round, slanted and null borders.
TEST(BorderServices, MeetingPointsEqualThoseOfTheExtensionCurves) {
    const CGeBorder borders[] = {B(0, 0, 100, 0),        B(50, -50, 53.7, 80.1),  B(-30.3, 7.7, 140.9, 61.2),
                                 B(100, 0, -100, 0, 1.0), B(-80, 20, 90, -10, -0.4), B(10, 10, 10, 10),
                                 B(120, -40, 20, 130, 0.25)};
    // Picks the function that suits the border, since the other one would return null.
    const auto curve = [](const CGeBorder& b, int type) -> std::unique_ptr<AcGeCurve2d> {
        if (b.IsArc()) return std::unique_ptr<AcGeCurve2d>(WallComn::CreateGeArc2d(b, type));
        return std::unique_ptr<AcGeCurve2d>(WallComn::CreateGeLinear2d(b, type));
    };
    // Each border is paired with all of them, itself included, in both orders and under the
    // sixteen pairs of extension types, which covers coincident borders as well.
    for (const CGeBorder& first : borders)
        for (const CGeBorder& second : borders)
            for (int typeFirst = 0; typeFirst < 4; ++typeFirst)
                for (int typeSecond = 0; typeSecond < 4; ++typeSecond) {
                    AcGePoint2d expected[2], actual[2];
                    const auto a = curve(first, typeFirst), b = curve(second, typeSecond);
                    // Curves may be missing, in which case no meeting point is expected.
                    const int count = a && b ? a->intersectWith(*b, expected[0], expected[1]) : 0;
                    // The counts must agree first, because the loop compares just the points that
                    // were filled in.
                    ASSERT_EQ(first.IntersectExtensions(second, typeFirst, typeSecond, actual[0], actual[1]), count);
                    for (int i = 0; i < count; ++i) {
                        // Compared without a tolerance on purpose: a formula that is merely close
                        // to the curves' own would fail here.
                        EXPECT_EQ(actual[i].x, expected[i].x);
                        EXPECT_EQ(actual[i].y, expected[i].y);
                    }
                }
}
