/*
 * Checks borders by properties that must hold for random input, such as pieces adding up to the
 * whole, not by fixed answers. The fixture's seeded generator feeds the tests, and gtest builds a
 * new fixture for each test, so a test draws the same numbers alone or among others. Within a test
 * an added draw changes the cases after it. Many tolerances scale with length or radius, because
 * flat arcs get very large radii.
 */
#include <gtest/gtest.h>

#include <random>

#include "geometry/CGeBorder.h"

namespace {

using P = AcGePoint3d;

// Random straight and arc borders, arcs of every sweep up to nearly a full circle.
class RandomBorders : public ::testing::Test {
protected:
    std::mt19937 rng{20240611};
    double coord() { return std::uniform_real_distribution<double>(-1000, 1000)(rng); }
    CGeBorder next() {
        const P b(coord(), coord(), 0), e(coord(), coord(), 0);
        const int kind = std::uniform_int_distribution<int>(0, 2)(rng);
        // A bulge is the tangent of a quarter of the sweep, signed by the sense of turning: 20
        // gives 4 * atan(20), about 348.5 degrees.
        const double bulge = kind == 0 ? 0.0 : std::uniform_real_distribution<double>(-20, 20)(rng);
        CGeBorder border(b, e, bulge);
        border.SetTag1(kind);
        border.SetTag2(-kind);
        return border;
    }
};

}  // namespace

TEST_F(RandomBorders, SplitPiecesAddUpAndJoinInOrder) {
    for (int i = 0; i < 300; ++i) {
        const CGeBorder b = next();
        AcGePoint3dArray cuts;
        // The cuts come in random order along the border, so the join checks below pass only if
        // the pieces are put in order from begin to end.
        for (int k = 0; k < 4; ++k) {
            AcGePoint3d p;
            ASSERT_EQ(b.GetPointAtParam(std::uniform_real_distribution<double>(0, 1)(rng), p), 1);
            cuts.append(p);
        }
        CArray<CGeBorder> pieces;
        ASSERT_GE(b.Split(cuts, pieces), 1);
        // Joined ends and an equal radius would still allow a piece that goes round its circle the
        // other way; the summed length does not.
        double total = 0;
        for (int k = 0; k < pieces.GetSize(); ++k) {
            total += pieces[k].GetLength();
            EXPECT_EQ(pieces[k].GetTag1(), b.GetTag1());
            EXPECT_EQ(pieces[k].GetTag2(), b.GetTag2());
            if (b.IsArc()) {
                EXPECT_NEAR(pieces[k].GetRadius(), b.GetRadius(), 1e-6 * b.GetRadius());
            }
            if (k > 0) {
                EXPECT_LT(pieces[k - 1].GetPointEnd().distanceTo(pieces[k].GetPointBegin()), 1e-9);
            }
        }
        EXPECT_NEAR(total, b.GetLength(), 1e-7 * b.GetLength());
        EXPECT_LT(pieces[0].GetPointBegin().distanceTo(b.GetPointBegin()), 1e-9);
        EXPECT_LT(pieces[pieces.GetSize() - 1].GetPointEnd().distanceTo(b.GetPointEnd()), 1e-9);
    }
}

TEST_F(RandomBorders, ReverseTwiceIsTheSameAndKeepsTheTrack) {
    for (int i = 0; i < 300; ++i) {
        const CGeBorder b = next();
        CGeBorder r = b;
        r.Reverse();
        EXPECT_NEAR(r.GetLength(), b.GetLength(), 1e-9 * b.GetLength());
        // An arc reversed without changing the bulge's sign keeps its length but moves to the
        // other side of the chord; the middle of the track shows that.
        EXPECT_LT(r.GetPointLCent().distanceTo(b.GetPointLCent()), 1e-7);
        if (b.IsArc()) {
            EXPECT_LT(r.GetPointCent().distanceTo(b.GetPointCent()), 1e-6 * b.GetRadius());
        }
        r.Reverse();
        // The zero tolerance demands that nothing is recomputed with rounding: swapping the ends
        // and negating the bulge twice gives back the same bits.
        EXPECT_TRUE(r.IsEqual(b, 0.0));
        EXPECT_EQ(r.GetBulge(), b.GetBulge());
    }
}

TEST_F(RandomBorders, IntersectionIsSymmetricAndLiesOnBoth) {
    for (int i = 0; i < 500; ++i) {
        const CGeBorder a = next(), b = next();
        for (int ext = 0; ext <= 3; ext += 3) {
            AcGePoint3dArray ab, ba;
            a.IntersectWith(b, ab, ext, ext, 1e-6);
            b.IntersectWith(a, ba, ext, ext, 1e-6);
            // The two calls may list the points in different order, so after the counts agree each
            // point is searched for instead of compared by index.
            ASSERT_EQ(ab.length(), ba.length());
            for (const AcGePoint3d& p : ab) {
                bool found = false;
                for (const AcGePoint3d& q : ba) found = found || p.distanceTo(q) < 1e-6;
                EXPECT_TRUE(found);
                if (ext == 0) {
                    EXPECT_TRUE(a.IsPtOn(p, 1e-5));
                    EXPECT_TRUE(b.IsPtOn(p, 1e-5));
                }
            }
        }
    }
}

TEST_F(RandomBorders, ParamAndDistanceRoundTrip) {
    for (int i = 0; i < 300; ++i) {
        const CGeBorder b = next();
        const double t = std::uniform_real_distribution<double>(0, 1)(rng);
        AcGePoint3d p;
        ASSERT_EQ(b.GetPointAtParam(t, p), 1);
        double back = -1;
        ASSERT_EQ(b.GetParamAtPoint(p, back), 1);
        EXPECT_NEAR(back, t, 1e-7);
        // The sort parameter is a length, not a fraction: t = 0.25 on a border 400 long gives 100.
        EXPECT_NEAR(b.GetSortParamAtPoint(p), t * b.GetLength(), 1e-6 * b.GetLength());
    }
}

// Straight borders run the same way when their directions have a positive dot product, also for
// chords so nearly at a right angle that only the rounding of the directions tells them.
TEST_F(RandomBorders, SameDirectionFollowsTheDirections) {
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 3000; ++i) {
        const P b(coord(), coord(), 0), e(coord(), coord(), 0);
        const AcGeVector3d d = e - b;
        const double skew = std::pow(10.0, -std::uniform_int_distribution<int>(0, 17)(rng)) * unit(rng);
        const double scale = std::pow(10.0, std::uniform_int_distribution<int>(-4, 4)(rng));
        const P start(coord(), coord(), 0);
        // The chord is d turned a quarter left plus skew times d, so its dot product with d is
        // scale * skew * |d|^2. For d = (3, 4), skew 0.1 and scale 1 it is (-3.7, 3.4), and the
        // product is 2.5.
        const P end(start.x + (-d.y + d.x * skew) * scale, start.y + (d.x + d.y * skew) * scale, 0);
        const CGeBorder first(b, e), second(start, end);
        if (first.IsNull() || second.IsNull()) continue;
        // The expected answer comes from the borders' own directions, not from the sign of skew,
        // because adding the start rounds the end and can flip that sign.
        EXPECT_EQ(first.IsSameDirc(second), first.GetDirectVct().dotProduct(second.GetDirectVct()) > 0.0)
            << i;
    }
}

// A straight border's tangents are its chord's direction; its closest point to p is p's foot on
// its line (flag 1), held to the border's ends for the border itself (flag 0). A null border has
// no tangent and answers its begin.
TEST_F(RandomBorders, StraightTangentsAndClosestPointsFollowTheChord) {
    for (int i = 0; i < 300; ++i) {
        const CGeBorder b(P(coord(), coord(), 0), P(coord(), coord(), 0));
        const P p(coord(), coord(), 0);
        const AcGeVector3d d = b.GetDirectVct();
        EXPECT_EQ(b.GetVectorBegin().x, d.x);
        EXPECT_EQ(b.GetVectorBegin().y, d.y);
        EXPECT_EQ(b.GetVectorEnd().x, d.x);
        EXPECT_EQ(b.GetVectorEnd().y, d.y);
        const P onLine = b.GetClosestPoint(p, 1), onBorder = b.GetClosestPoint(p);
        EXPECT_NEAR((p - onLine).dotProduct(d), 0.0, 1e-9 * b.GetLength());
        const double along = (onLine - b.GetPointBegin()).dotProduct(d);
        // On a border 10 long, along = -3 gives the begin, 12 the end and 4 the foot itself.
        const P expected = along <= 0 ? b.GetPointBegin() : along >= b.GetLength() ? b.GetPointEnd() : onLine;
        EXPECT_NEAR(onBorder.distanceTo(expected), 0.0, 1e-9 * b.GetLength()) << i;
    }
    const CGeBorder null(P(5, 5, 0), P(5, 5, 0));
    EXPECT_TRUE(null.GetVectorBegin().isZeroLength());
    EXPECT_TRUE(null.GetVectorEnd().isZeroLength());
    EXPECT_EQ(null.GetClosestPoint(P(9, 9, 0), 1).distanceTo(P(5, 5, 0)), 0.0);
}
