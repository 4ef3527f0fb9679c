#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/AcGeCurve2d.h"
#include "geometry/BorderMeeting.h"
#include "geometry/CGeBorder.h"

namespace {

using P = AcGePoint3d;

struct Case {
    const char* name;
    CGeBorder a, b;
    int ext1, ext2;
    std::vector<P> expected;  // in the expected order
};

// Bulge of a counterclockwise half circle.
constexpr double kHalf = 1.0;

std::vector<Case> cases() {
    const CGeBorder horiz(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder vertFar(P(20, -5, 0), P(20, 5, 0));   // meets horiz beyond its end
    const CGeBorder vertNear(P(-6, -5, 0), P(-6, 5, 0));  // meets horiz before its begin
    const CGeBorder vertIn(P(4, -5, 0), P(4, 5, 0));
    // Upper half of the circle centre (5,0) radius 5, run clockwise from (0,0) to (10,0).
    const CGeBorder upperArc(P(0, 0, 0), P(10, 0, 0), -kHalf);
    const CGeBorder lineY3(P(-10, 3, 0), P(20, 3, 0));
    const CGeBorder lineYm3(P(-10, -3, 0), P(20, -3, 0));  // meets only the lower half
    const CGeBorder tangentTop(P(-10, 5, 0), P(20, 5, 0));
    // Lower half of the circle centre (10,0) radius 5, counterclockwise from (5,0) to (15,0).
    const CGeBorder lowerArc2(P(5, 0, 0), P(15, 0, 0), kHalf);
    const double h = std::sqrt(25.0 - 6.25);
    return {
        {"crossing lines", horiz, vertIn, 0, 0, {P(4, 0, 0)}},
        {"lines meeting beyond the end, not extended", horiz, vertFar, 0, 0, {}},
        {"lines meeting beyond the end, end extended", horiz, vertFar, 2, 0, {P(20, 0, 0)}},
        {"lines meeting beyond the end, begin extended", horiz, vertFar, 1, 0, {}},
        {"lines meeting before the begin, begin extended", horiz, vertNear, 1, 0, {P(-6, 0, 0)}},
        {"lines meeting before the begin, full line", horiz, vertNear, 3, 0, {P(-6, 0, 0)}},
        {"lines meeting before the begin, end extended", horiz, vertNear, 2, 0, {}},
        {"second border extended", vertNear, horiz, 0, 1, {P(-6, 0, 0)}},
        {"pieces further apart than the tolerance, meeting within it of both", horiz,
         CGeBorder(P(11.6, 0.65, 0), P(15, 4.05, 0)), 0, 0, {P(10.95, 0, 0)}},
        {"pieces meeting beyond the tolerance of one", horiz, CGeBorder(P(12, 1.05, 0), P(15, 4.05, 0)), 0, 0, {}},
        {"parallel lines", horiz, CGeBorder(P(0, 2, 0), P(10, 2, 0)), 3, 3, {}},
        {"collinear overlapping lines", horiz, CGeBorder(P(5, 0, 0), P(15, 0, 0)), 0, 0, {}},
        {"line across an arc, from the begin", upperArc, lineY3, 0, 0, {P(1, 3, 0), P(9, 3, 0)}},
        {"line across an arc, from the end", upperArc, lineY3, 2, 0, {P(9, 3, 0), P(1, 3, 0)}},
        {"line meeting only the rest of the circle", upperArc, lineYm3, 0, 0, {}},
        {"line meeting only the rest of the circle, extended", upperArc, lineYm3, 2, 0, {P(9, -3, 0), P(1, -3, 0)}},
        {"tangent line", upperArc, tangentTop, 0, 0, {P(5, 5, 0)}},
        {"line missing the arc within the tolerance", upperArc, CGeBorder(P(-10, 5.5, 0), P(20, 5.5, 0)), 0, 0,
         {P(5, 5.5, 0)}},
        {"arc and arc", upperArc, lowerArc2, 0, 0, {}},
        {"arc and arc, both full circles", upperArc, lowerArc2, 3, 3, {P(7.5, h, 0), P(7.5, -h, 0)}},
        {"arc and arc, the second as its circle", upperArc, lowerArc2, 0, 2, {P(7.5, h, 0)}},
        {"first not extended: the second's begin names the order", lineY3, upperArc, 0, 1,
         {P(1, 3, 0), P(9, 3, 0)}},
        {"first not extended: the second's end names the order", lineY3, upperArc, 0, 2,
         {P(9, 3, 0), P(1, 3, 0)}},
        {"touching circles", upperArc, CGeBorder(P(10, 0, 0), P(20, 0, 0), -kHalf), 3, 3, {P(10, 0, 0)}},
    };
}

}  // namespace

TEST(BorderIntersect, TableOfKindsAndSidesGivesPointsNearestTheMovingEndFirst) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray pts;
        ASSERT_EQ(c.a.IntersectWith(c.b, pts, c.ext1, c.ext2, 1.0), static_cast<int>(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(pts[static_cast<int>(i)].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(pts[static_cast<int>(i)].y, c.expected[i].y, 1e-9) << i;
        }
    }
}

TEST(BorderIntersect, SidesFormsAgreeAndUseATightTolerance) {
    const CGeBorder a(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder nearMiss(P(10.5, -5, 0), P(10.5, 5, 0));
    AcGePoint2dArray p2;
    AcGePoint3dArray p3;
    EXPECT_EQ(a.IntersectSides(nearMiss, 0, 0, p2), 0);  // within 1.0, but not within 1e-6
    EXPECT_EQ(a.IntersectWith(nearMiss, p3, 0, 0, 1.0), 1);
    EXPECT_EQ(a.IntersectSides(nearMiss, 2, 0, p3), 1);
    EXPECT_NEAR(p3[0].x, 10.5, 1e-12);

    int n = 0;
    AcGePoint3d q1, q2;
    const CGeBorder arc(P(0, 0, 0), P(10, 0, 0), -1.0);
    EXPECT_EQ(arc.IntersectWith(CGeBorder(P(-10, 3, 0), P(20, 3, 0)), n, q1, q2), 2);
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(q1.x, 1.0, 1e-9);
    EXPECT_NEAR(q2.x, 9.0, 1e-9);
}

TEST(BorderIntersect, FlagOneAndIntersectExtendUseFullTracks) {
    const CGeBorder a(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder b(P(20, 5, 0), P(20, 10, 0));
    AcGePoint3dArray pts;
    EXPECT_EQ(a.IntersectWith(b, pts, 0, 1.0), 0);
    EXPECT_EQ(a.IntersectWith(b, pts, 1, 1.0), 1);
    EXPECT_NEAR(pts[0].x, 20.0, 1e-12);
    EXPECT_EQ(a.IntersectExtend(b, 1, 0, pts), 0);  // b is not extended down to y = 0
    EXPECT_EQ(a.IntersectExtend(b, 1, 1, pts), 1);
    EXPECT_EQ(b.IntersectExtend(a, 1, 0, pts), 0);
}

// Crossings beyond the end of a diagonal piece, at a distance of gap * sqrt(2) from it: the
// tolerance decides on the true distance, not on the distance along either axis or their sum.
TEST(BorderIntersect, DiagonalNearMissesAreMeasuredByTheirTrueDistance) {
    const CGeBorder diagonal(P(0, 0, 0), P(10, 10, 0));
    const struct {
        double gap;
        int expected;
    } cases[] = {{0.4, 1}, {0.5, 1}, {0.7, 1}, {0.7072, 0}, {0.9, 0}, {1.1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        const double m = 10.0 + c.gap;
        const CGeBorder across(P(m - 5, m + 5, 0), P(m + 5, m - 5, 0));
        AcGePoint3dArray pts;
        EXPECT_EQ(diagonal.IntersectWith(across, pts, 0, 0, 1.0), c.expected);
        EXPECT_EQ(across.IntersectWith(diagonal, pts, 0, 0, 1.0), c.expected);
    }
    const CGeBorder parallel(P(0, 1, 0), P(10, 11, 0));
    AcGePoint3dArray pts;
    EXPECT_EQ(diagonal.IntersectWith(parallel, pts, 3, 3, 1.0), 0);
}

// A shallow arc (bow 100 on a chord of 4000) meets lines near its apex, far outside its
// chord's box.
TEST(BorderIntersect, ShallowArcMeetsLinesBesideItsChord) {
    const CGeBorder arc(P(0, 0, 0), P(4000, 0, 0), 0.05);  // bows down to y = -100
    const struct {
        double y;
        int expected;
    } cases[] = {{-99.5, 2}, {-100.9, 1}, {-101.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        const CGeBorder line(P(1000, c.y, 0), P(3000, c.y, 0));
        AcGePoint3dArray pts;
        EXPECT_EQ(arc.IntersectWith(line, pts, 0, 0, 1.0), c.expected);
        EXPECT_EQ(line.IntersectWith(arc, pts, 0, 0, 1.0), c.expected);
    }
}

// A major arc (bulge 3 on a chord of 10: sagitta 15, radius 8.33) meets a line near its far
// side, 15 off its chord, on one side only; a line beyond the tolerance meets it on neither.
TEST(BorderIntersect, MajorArcMeetsLinesFarBesideItsChord) {
    const CGeBorder arc(P(0, 0, 0), P(0, 10, 0), 3.0);
    const auto crossings = [&arc](double x) {
        const CGeBorder line(P(x, -20, 0), P(x, 30, 0));
        AcGePoint3dArray pts;
        return arc.IntersectWith(line, pts, 0, 0, 1.0) + line.IntersectWith(arc, pts, 0, 0, 1.0);
    };
    EXPECT_GT(crossings(15.5) + crossings(-15.5), 0);
    EXPECT_EQ(crossings(15.5) * crossings(-15.5), 0);
    EXPECT_EQ(crossings(16.5) + crossings(-16.5), 0);
}

namespace {

CArray<CGeBorder> ListOf(std::initializer_list<CGeBorder> borders) {
    CArray<CGeBorder> list;
    for (const CGeBorder& b : borders) list.Add(b);
    return list;
}

}  // namespace

// Every pair of a pool of borders (lines, near misses either side of the tolerance, arcs bowing
// out of their chord's box, a major arc, a null border): the test of two lists answers what the
// pair's own crossing gives, and so does the crossing behind a box test, which leaves the points
// alone only for a pair that does not cross.
TEST(BorderIntersect, AnyCrossingAndIntersectUnlessApartAnswerWhatThePairsCrossingsGive) {
    const std::vector<CGeBorder> pool = {
        CGeBorder(P(0, 0, 0), P(10, 0, 0)),
        CGeBorder(P(4, -5, 0), P(4, 5, 0)),
        CGeBorder(P(11.6, 0.65, 0), P(15, 4.05, 0)),  // within the tolerance of the first
        CGeBorder(P(12, 1.05, 0), P(15, 4.05, 0)),    // just beyond it
        CGeBorder(P(5, 0, 0), P(15, 0, 0)),           // collinear with the first
        CGeBorder(P(0, 2, 0), P(10, 2, 0)),
        CGeBorder(P(0, 0, 0), P(10, 0, 0), -kHalf),
        CGeBorder(P(-10, 5.5, 0), P(20, 5.5, 0)),     // misses the half circle within the tolerance
        CGeBorder(P(0, 0, 0), P(4000, 0, 0), 0.05),   // bows down to y = -100
        CGeBorder(P(1000, -100.9, 0), P(3000, -100.9, 0)),
        CGeBorder(P(1000, -101.5, 0), P(3000, -101.5, 0)),
        CGeBorder(P(0, 0, 0), P(0, 10, 0), 3.0),      // a major arc
        CGeBorder(P(3, 3, 0), P(3, 3, 0)),            // null
    };
    for (size_t i = 0; i < pool.size(); ++i)
        for (size_t j = 0; j < pool.size(); ++j) {
            SCOPED_TRACE(testing::Message() << i << " with " << j);
            int count = 0;
            AcGePoint3d p1, p2;
            const bool crosses = pool[i].IntersectWith(pool[j], count, p1, p2, 0, 0, 1.0) > 0;
            EXPECT_EQ(CGeBorder::AnyCrossing(ListOf({pool[i]}), ListOf({pool[j]}), 1.0), crosses);
            const AcGePoint3d unset(-7, -7, -7);
            int nearCount = -1;
            AcGePoint3d q1 = unset, q2 = unset;
            const bool near = pool[i].IntersectUnlessApart(pool[j], nearCount, q1, q2, 1.0);
            EXPECT_EQ(nearCount, count);
            EXPECT_TRUE(near || count == 0);
            EXPECT_TRUE(near || (q1.x == unset.x && q2.x == unset.x));
            EXPECT_TRUE(count < 1 || (q1.x == p1.x && q1.y == p1.y));
            EXPECT_TRUE(count < 2 || (q2.x == p2.x && q2.y == p2.y));
        }
}

TEST(BorderIntersect, AnyCrossingLooksAtEveryPairOfLongLists) {
    const CGeBorder line(P(0, 0, 0), P(10, 0, 0));
    const CGeBorder apart(P(0, 50, 0), P(10, 50, 0));
    const CGeBorder across(P(4, -5, 0), P(4, 5, 0));
    const CArray<CGeBorder> five = ListOf({apart, apart, apart, apart, across});
    EXPECT_TRUE(CGeBorder::AnyCrossing(ListOf({apart, line}), five, 1.0));
    EXPECT_TRUE(CGeBorder::AnyCrossing(five, ListOf({apart, line}), 1.0));
    EXPECT_FALSE(CGeBorder::AnyCrossing(ListOf({apart}), five, 1.0));
    EXPECT_FALSE(CGeBorder::AnyCrossing(CArray<CGeBorder>(), five, 1.0));
    EXPECT_FALSE(CGeBorder::AnyCrossing(five, CArray<CGeBorder>(), 1.0));
    EXPECT_FALSE(CGeBorder::AnyCrossing(ListOf({line}), ListOf({CGeBorder(P(10.5, -5, 0), P(10.5, 5, 0))}), 1e-6));
    // Only a pair with an arc crosses, in either list.
    const CGeBorder arc(P(0, 40, 0), P(10, 40, 0), -kHalf);  // up to y = 45
    const CGeBorder high(P(-10, 44, 0), P(20, 44, 0));
    EXPECT_TRUE(CGeBorder::AnyCrossing(ListOf({line, arc}), ListOf({apart, high}), 1.0));
    EXPECT_TRUE(CGeBorder::AnyCrossing(ListOf({apart, high}), ListOf({line, arc}), 1.0));
    EXPECT_FALSE(CGeBorder::AnyCrossing(ListOf({line, arc}), ListOf({CGeBorder(P(-10, 47, 0), P(20, 47, 0))}), 1.0));
}

// With no tolerance a crossing counts only where it is its own foot on both borders, so each
// crossing found lies exactly on both, however the rounding falls for slanted borders far out.
TEST(BorderIntersect, CrossingWithinNoToleranceLiesExactlyOnBoth) {
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const double far = std::ldexp(1.0, i % 40), a = 0.1 * i, c = std::cos(a), s = std::sin(a);
        const CGeBorder first(P(far + 0.3, far - 0.7, 0), P(far + 0.3 + 70.1 * c, far - 0.7 + 70.1 * s, 0));
        const CGeBorder second(P(far + 30.3 * c - 20 * s, far - 0.7 + 30.3 * s + 20 * c, 0),
                               P(far + 30.3 * c + 20 * s, far - 0.7 + 30.3 * s - 20 * c, 0));
        int count = 0;
        AcGePoint3d p1, p2;
        if (first.IntersectWith(second, count, p1, p2, 0, 0, 0.0) == 0) continue;
        ++found;
        EXPECT_EQ(first.GetClosestDist(p1), 0.0) << i;
        EXPECT_EQ(second.GetClosestDist(p1), 0.0) << i;
    }
    EXPECT_GT(found, 0);
}

// Far out, a tolerance near the coordinates' rounding decides whether the crossing of two
// straight borders is taken as lying on the first without its foot being worked out. Either side
// of that threshold, a crossing within the first border is found, and one beyond its end is
// found exactly when it lies within the tolerance of that end.
TEST(BorderIntersect, ToleranceNearTheRoundingOfFarCoordinatesKeepsTheEndsExact) {
    struct Meeting {
        double beyondEnd;  // of the first border, in tolerances (negative: within it)
        bool found;
    };
    const double tolerances[] = {0.5, 0.99, 1.01, 2.0, 20.0};  // over 1e-13 of the largest coordinate
    const Meeting meetings[] = {{-0.5, true}, {0.5, true}, {0.9, true}, {1.5, false}, {3.0, false}};
    constexpr double kLength = 70.0;
    for (const int power : {12, 30, 39})
        for (const double angle : {0.0, 0.3, 1.1, 2.5})
            for (const double ofThreshold : tolerances)
                for (const Meeting& meeting : meetings) {
                    const double far = std::ldexp(1.0, power), c = std::cos(angle), s = std::sin(angle);
                    const double tol = ofThreshold * 1e-13 * (far + kLength);
                    const double along = kLength + meeting.beyondEnd * tol;
                    const CGeBorder first(P(far, far, 0), P(far + kLength * c, far + kLength * s, 0));
                    const P meet(far + along * c, far + along * s, 0);
                    const CGeBorder across(P(meet.x - 20 * s, meet.y + 20 * c, 0), P(meet.x + 20 * s, meet.y - 20 * c, 0));
                    int count = 0;
                    AcGePoint3d p1, p2;
                    first.IntersectWith(across, count, p1, p2, 0, 0, tol);
                    EXPECT_EQ(count > 0, meeting.found) << "2^" << power << " angle " << angle << " tolerance "
                                                        << ofThreshold << " beyond " << meeting.beyondEnd;
                }
}

namespace {

// The host curve of a straight border's extension: 0 the piece, 1 the ray back through the begin,
// 2 the ray on through the end, 3 the line.
std::unique_ptr<AcGeCurve2d> ExtensionCurve(const CGeBorder& b, int extension) {
    const AcGePoint2d begin = b.GetPointBegin().convert2d(), end = b.GetPointEnd().convert2d();
    switch (extension) {
        case 0: return std::make_unique<AcGeLineSeg2d>(begin, end);
        case 1: return std::make_unique<AcGeRay2d>(end, begin - end);
        case 2: return std::make_unique<AcGeRay2d>(begin, end - begin);
        default: return std::make_unique<AcGeLine2d>(begin, end);
    }
}

// Straight borders far out, where a ray's unit step is lost in the rounding, barely longer than
// null, null or not finite.
std::vector<CGeBorder> ExtensionSamples() {
    const double far = std::ldexp(1.0, 51), beyond = std::ldexp(1.0, 54), inf = HUGE_VAL;
    return {
        CGeBorder(P(0, 0, 0), P(100, 0, 0)),           CGeBorder(P(30, -50, 0), P(33.7, 80.1, 0)),
        CGeBorder(P(far, 5, 0), P(far + 64, 7, 0)),    CGeBorder(P(far + 16, -9, 0), P(far + 24, 40, 0)),
        CGeBorder(P(beyond, 3, 0), P(beyond + 64, 3, 0)), CGeBorder(P(beyond + 32, -8, 0), P(beyond + 32, 8, 0)),
        CGeBorder(P(50, -1e-6, 0), P(50, 1e-6, 0)),    CGeBorder(P(20, 0, 0), P(20, 5e-7, 0)),
        CGeBorder(P(inf, 0, 0), P(5, 5, 0)),           CGeBorder(P(0, 2e-12, 0), P(100, 0, 0)),
    };
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

// Such borders meet as their extensions' host curves do, bit for bit.
TEST(BorderIntersect, StraightExtensionsFarOutOrBarelyLongMeetAsTheirHostCurves) {
    const std::vector<CGeBorder> borders = ExtensionSamples();
    for (const CGeBorder& first : borders)
        for (const CGeBorder& second : borders)
            for (int extFirst = 0; extFirst < 4; ++extFirst)
                for (int extSecond = 0; extSecond < 4; ++extSecond) {
                    AcGePoint2d expected[2], actual[2];
                    const int count = first.IsNull() || second.IsNull()
                                          ? 0
                                          : ExtensionCurve(first, extFirst)->intersectWith(
                                                *ExtensionCurve(second, extSecond), expected[0], expected[1]);
                    ASSERT_EQ(first.IntersectExtensions(second, extFirst, extSecond, actual[0], actual[1]), count);
                    if (count == 0) continue;
                    EXPECT_EQ(actual[0].x, expected[0].x);
                    EXPECT_EQ(actual[0].y, expected[0].y);
                }
}

namespace {

// Borders along the axes, one across another: at fractional places where the rounding counts, at
// a zero of either sign, meeting at an end, a step lost far out, differences that overflow, barely
// longer than null, and a meeting at a tiny coordinate that rounds to a zero.
std::vector<CGeBorder> AxisSamples() {
    const double big = 1e308, far = std::ldexp(1.0, 53);
    return {
        CGeBorder(P(1234.5678, 4000.1, 0), P(5678.9, 4000.1, 0)), CGeBorder(P(280000.3, -7.7, 0), P(3.3, -7.7, 0)),
        CGeBorder(P(3000.3, -200.7, 0), P(3000.3, 9000.2, 0)),    CGeBorder(P(-0.1, 5000.9, 0), P(-0.1, -3.1, 0)),
        CGeBorder(P(1234.5678, 0.0, 0), P(1234.5678, 4000.1, 0)), CGeBorder(P(-5, -0.0, 0), P(70, 0.0, 0)),
        CGeBorder(P(0.0, 3, 0), P(-0.0, 90, 0)),                  CGeBorder(P(far, 11, 0), P(far + 8, 11, 0)),
        CGeBorder(P(big, 2, 0), P(big, 60, 0)),                   CGeBorder(P(-big, 4000.1, 0), P(1, 4000.1, 0)),
        CGeBorder(P(2e-6, 1, 0), P(2e-6, 1 + 2e-6, 0)),           CGeBorder(P(-1e-6, 1.5e-6, 0), P(1e-6, 1.5e-6, 0)),
        CGeBorder(P(-0.0, 7, 0), P(-50, 7, 0)),                   CGeBorder(P(-1e-300, 0, 0), P(-1e-300, 10, 0)),
    };
}

}  // namespace

// The move of an end to its extension's straight meeting leaves the border as the meeting and the
// move one after the other do, bit for bit, and as it was where they do not meet.
TEST(BorderIntersect, EndMovedToStraightMeetingAsMeetingThenExtend) {
    for (const std::vector<CGeBorder>& borders : {ExtensionSamples(), AxisSamples()})
        for (const CGeBorder& first : borders)
            for (const CGeBorder& second : borders)
                for (int extFirst = 0; extFirst < 4; ++extFirst)
                    for (int extSecond = 0; extSecond < 4; ++extSecond)
                        for (int atBegin = 0; atBegin < 2; ++atBegin) {
                            CGeBorder expected = first, actual = first;
                            AcGePoint2d p, unused;
                            const int count = first.IntersectExtensions(second, extFirst, extSecond, p, unused);
                            if (count == 1) expected.Extend(atBegin, P(p.x, p.y, 0));
                            ASSERT_EQ(
                                BorderMeeting::ExtendToStraightMeeting(actual, second, extFirst, extSecond, atBegin),
                                count);
                            for (const auto& [want, got] :
                                 {std::pair{expected.GetPointBegin(), actual.GetPointBegin()},
                                  std::pair{expected.GetPointEnd(), actual.GetPointEnd()}}) {
                                EXPECT_EQ(Bits(got.x), Bits(want.x));
                                EXPECT_EQ(Bits(got.y), Bits(want.y));
                            }
                            EXPECT_EQ(Bits(actual.GetBulge()), Bits(expected.GetBulge()));
                        }
}

// Lines through points of arcs, in their span, at their ends and beyond, across them or as near
// misses of their circles: the crossings with the arc as it is are those of its circle whose
// distances to the arc and to the line, each measured on its own, are within the tolerance, in
// every bit; and a line clearly across the circle crosses it twice. Tolerances far above the
// coordinates' rounding, and near it far out.
TEST(BorderIntersect, ArcCrossingsAreTheCircleCrossingsWithinTheToleranceOfTheArc) {
    struct Arc {
        double cx, cy, r, startDeg, bulge;
    };
    const Arc arcs[] = {{0, 0, 10, 20, 0.2},   {0, 0, 10, 20, -0.2},      {3, -4, 5, 200, 1.0},
                        {3, -4, 5, 200, -1.0}, {3e5, -2e5, 2e4, 95, 0.05}, {0, 0, 10, -40, 3.0},
                        {0x1p40, -0x1p40, 10, 95, 0.3}};
    constexpr double kRad = std::numbers::pi / 180;
    for (const Arc& arc : arcs)
        for (const double tol : {1e-10, 1e-6, 3e-4, 1.0}) {
            const double sweep = 4 * std::atan(arc.bulge), a0 = arc.startDeg * kRad;
            const auto at = [&](double a, double r) { return P(arc.cx + r * std::cos(a), arc.cy + r * std::sin(a), 0); };
            const CGeBorder piece(at(a0, arc.r), at(a0 + sweep, arc.r), arc.bulge);
            const double span = std::abs(sweep) / kRad, sense = sweep < 0 ? -1 : 1;
            for (const double offDeg : {0.0, 1e-9, 0.3 * span, span, span + 2.0, span + 60.0})
                for (const double turnDeg : {30.0, 80.0, 90.0})
                    for (const double miss : {0.0, 0.1, 0.9, 1.5}) {
                        if (turnDeg != 90.0 && miss != 0.0) continue;  // near misses of tangents only
                        const double a = a0 + sense * offDeg * kRad, dir = a + turnDeg * kRad;
                        const P q = at(a, arc.r + miss * tol);
                        const P from(q.x - 50 * std::cos(dir), q.y - 50 * std::sin(dir), 0);
                        const CGeBorder line(from, P(q.x + 50 * std::cos(dir), q.y + 50 * std::sin(dir), 0));
                        int count = 0;
                        AcGePoint3d c1, c2;
                        piece.IntersectWith(line, count, c1, c2, 3, 3, tol);
                        SCOPED_TRACE(testing::Message() << "bulge " << arc.bulge << " tol " << tol << " offset "
                                                        << offDeg << " turn " << turnDeg << " miss " << miss);
                        // Where the tolerance is near the rounding, the count is the rounding's.
                        const bool coarse = tol >= 1e-12 * (std::abs(arc.cx) + std::abs(arc.cy) + arc.r);
                        if (coarse && turnDeg != 90.0) {
                            EXPECT_EQ(count, 2);
                        } else if (coarse && miss == 0.1) {
                            EXPECT_EQ(count, 1);
                        } else if (coarse && miss == 1.5) {
                            EXPECT_EQ(count, 0);
                        }
                        std::vector<AcGePoint3d> want;
                        for (const AcGePoint3d& c : {c1, c2})
                            if (want.size() < static_cast<std::size_t>(count) && piece.GetClosestDist(c) <= tol &&
                                line.GetClosestDist(c, 1) <= tol)
                                want.push_back(c);
                        AcGePoint3d g1, g2;
                        piece.IntersectWith(line, count, g1, g2, 0, 3, tol);
                        ASSERT_EQ(static_cast<std::size_t>(count), want.size());
                        const std::vector<AcGePoint3d> got = {g1, g2};
                        for (const AcGePoint3d& w : want) {
                            const auto same = [&](const AcGePoint3d& g) { return Bits(g.x) == Bits(w.x) && Bits(g.y) == Bits(w.y); };
                            EXPECT_TRUE(same(got[0]) || (count > 1 && same(got[1])));
                        }
                    }
        }
}

namespace {

// The plane curves' point tolerance set for a scope.
struct PointTolerance {
    explicit PointTolerance(double tol) : kept(AcGeContext::gTol.equalPoint()) { AcGeContext::gTol.setEqualPoint(tol); }
    ~PointTolerance() { AcGeContext::gTol.setEqualPoint(kept); }
    double kept;
};

// Straight borders and arcs about the arc's circle: chords between points on it at fractions of
// the arc's sweep, the first and last beyond the arc, lines through its ends from many sides,
// whose crossings there lie on the span or just beyond it by rounding, a line across the circle,
// and the arcs.
std::vector<CGeBorder> AroundArc(const CGeBorder& arc, const std::vector<CGeBorder>& arcs) {
    AcGePoint3d centre;
    arc.GetPointCent(centre);
    const double r = arc.GetRadius(), sweep = 4.0 * std::atan(arc.GetBulge());
    const AcGePoint3d begin = arc.GetPointBegin(), end = arc.GetPointEnd();
    const double a0 = std::atan2(begin.y - centre.y, begin.x - centre.x);
    std::vector<P> onCircle = {begin, end};
    for (double f : {-0.4, -1e-9, 0.3, 0.5, 1.0 + 1e-9, 1.4, 1.8})
        onCircle.push_back(P(centre.x + r * std::cos(a0 + f * sweep), centre.y + r * std::sin(a0 + f * sweep), 0));
    std::vector<CGeBorder> around;
    for (std::size_t i = 0; i < onCircle.size(); ++i)
        for (std::size_t j = i + 1; j < onCircle.size(); ++j) around.emplace_back(onCircle[i], onCircle[j]);
    for (const AcGePoint3d& at : {begin, end})
        for (int step = 1; step < 24; ++step) {
            const double angle = step * std::numbers::pi / 24;
            around.emplace_back(at, P(at.x + r * std::cos(angle), at.y + r * std::sin(angle), 0));
        }
    around.emplace_back(P(centre.x - 2 * r, centre.y, 0), P(centre.x + 2 * r, centre.y + 1, 0));
    around.insert(around.end(), arcs.begin(), arcs.end());
    return around;
}

}  // namespace

// An arc, as it is, meets straight extensions and other arcs as its host arc does, bit for bit,
// on arcs near and far from the origin, of either sense, up to a half turn and too flat for the
// span tests, at the plane curves' tolerance and at a coarser one.
TEST(BorderIntersect, ArcMeetsExtensionsAsItsHostArc) {
    std::vector<CGeBorder> arcs = {CGeBorder(P(-500, 200, 0), P(700, -300, 0), 1.0),
                                   CGeBorder(P(10, 10, 0), P(20, 10, 0), 1e-7)};
    for (double bulge : {0.05, -0.05, 0.2, -0.45, 0.7, -1.0}) {
        arcs.emplace_back(P(0, 0, 0), P(1000, 0, 0), bulge);
        arcs.emplace_back(P(100003.3, 50007.1, 0), P(95999.3, 65000.3, 0), bulge);
    }
    for (double tol : {AcGeContext::gTol.equalPoint(), 1e-7}) {
        const PointTolerance scope(tol);
        for (const CGeBorder& arc : arcs) {
            const std::unique_ptr<AcGeCurve2d> host(arc.CreateGeCurve2D());
            ASSERT_NE(host, nullptr);
            for (const CGeBorder& other : AroundArc(arc, arcs))
                for (int ext = 0; ext < 4; ++ext) {
                    const bool straight = other.GetBulge() == 0.0;
                    // A null border has no extension, though its host curve would meet.
                    if (other.IsNull() || (!straight && ext != 0)) continue;
                    const std::unique_ptr<AcGeCurve2d> curve =
                        straight ? ExtensionCurve(other, ext) : std::unique_ptr<AcGeCurve2d>(other.CreateGeCurve2D());
                    AcGePoint2d expected[2], actual[2];
                    const int count = host->intersectWith(*curve, expected[0], expected[1]);
                    ASSERT_EQ(arc.IntersectExtensions(other, 0, ext, actual[0], actual[1]), count) << tol;
                    for (int k = 0; k < count; ++k) {
                        EXPECT_EQ(Bits(actual[k].x), Bits(expected[k].x));
                        EXPECT_EQ(Bits(actual[k].y), Bits(expected[k].y));
                    }
                }
        }
    }
}
