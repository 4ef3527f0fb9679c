/*
 * Pins down the number, text, range and direction helpers of qdcommon and the integer conversions
 * of QdCast, mostly through tables of inputs and expected answers. The helpers are called directly
 * with no set-up, so the rows do not depend on one another. Many rows sit on an edge: a difference
 * just inside or outside a tolerance, an exact half, a negative zero, a NaN, an infinity or an
 * empty text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "base/QdCast.h"
#include "base/qdcommon.h"

// A difference of 9e-7 still counts as equal and 2e-6 does not. NaN against a number gives 1 in
// both orders, so swapping the arguments does not flip the sign there, and a sort over data with
// NaN could not rely on this order.
TEST(Qdcommon, CompareDblAnswersExactlyMinusOneZeroOrOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a, b;
        int expected;
    } cases[] = {
        {1.0, 1.0, 0}, {1.0, 1.0 + 9e-7, 0}, {1.0, 1.0 - 9e-7, 0}, {1.0, 1.0 + 2e-6, -1}, {1.0 + 2e-6, 1.0, 1},
        {-5.0, 7.0, -1}, {1e300, -1e300, 1}, {0.0, -0.0, 0}, {nan, 1.0, 1}, {1.0, nan, 1}, {nan, nan, 0},
        {std::numeric_limits<double>::infinity(), 1e308, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(qdcommon::CompareDbl(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(Qdcommon, GetNearRoundsHalvesAwayFromZero) {
    // Rounding to even would turn 2.5 into 2; here it must give 3, and -2.5 must give -3. NaN
    // becomes 0.
    const struct {
        double x, expected;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.4, 0}, {185.7, 186}, {0.5, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(qdcommon::GetNear(c.x), c.expected) << c.x;
}

TEST(Qdcommon, SimpleStrTable) {
    // 0.125 is exact in binary, so it is a true half and shows that the text rounds away from
    // zero, to 0.13. 1e20 is beyond a 64-bit integer, so its digits cannot come by way of one.
    // Infinity prints as 0.
    const struct {
        double x;
        int decimals;
        const wchar_t* expected;
    } cases[] = {
        {240.0, 3, L"240"}, {12.5, 3, L"12.5"}, {12.3456, 3, L"12.346"}, {-0.0001, 3, L"0"}, {-0.0, 3, L"0"},
        {0.125, 2, L"0.13"}, {-0.125, 2, L"-0.13"}, {3000.0, 3, L"3000"}, {1.10, 1, L"1.1"}, {2.5, 0, L"3"},
        {1e20, 3, L"100000000000000000000"}, {std::numeric_limits<double>::infinity(), 3, L"0"},
    };
    for (const auto& c : cases) EXPECT_EQ(qdcommon::SimpleStr(c.x, c.decimals), CString(c.expected)) << c.x;

    // Numbers inside a longer text are shortened in place while separators and words stay:
    // 2800.500 becomes 2800.5 and 12.34567 becomes 12.346. A run with two dots such as v1.2.3 is
    // left alone.
    const struct {
        const wchar_t *in, *expected;
    } texts[] = {
        {L"3000.000~2800.000", L"3000~2800"}, {L"0.000;3000.000;2800.500", L"0;3000;2800.5"},
        {L"-0.000", L"0"}, {L"L=12.34567 mm", L"L=12.346 mm"}, {L"墙3000", L"墙3000"}, {L"v1.2.3", L"v1.2.3"},
        {L"", L""}, {L"a-b.5", L"a-b.5"},
    };
    for (const auto& t : texts) EXPECT_EQ(qdcommon::SimpleStr(CString(t.in)), CString(t.expected));
}

TEST(Qdcommon, TextHelpers) {
    EXPECT_EQ(qdcommon::CStr(-3000), CString(L"-3000"));
    for (const wchar_t* yes : {L"12", L" -3.5 ", L"+.5", L"7."}) EXPECT_TRUE(qdcommon::IsNumeric(CString(yes))) << yes;
    // An exponent is refused, and so is a sign or a dot without digits, while the accepted list
    // above allows blanks at the ends.
    for (const wchar_t* no : {L"", L"-", L".", L"1.2.3", L"12a", L"1e3", L"类型1"})
        EXPECT_FALSE(qdcommon::IsNumeric(CString(no))) << no;
    CStringArray parts;
    // The two slashes in a row enclose an empty part, which is kept and counted, hence 4 parts and
    // not 3.
    ASSERT_EQ(qdcommon::Split(CString(L"[全部]/砼柱//剪力墙"), CString(L"/"), parts), 4);
    EXPECT_EQ(parts[0], CString(L"[全部]"));
    EXPECT_EQ(parts[2], CString(L""));
}

TEST(Qdcommon, RangesTouchOnlyInModeOne) {
    // With tolerance 1.0, mode 0 wants an overlap larger than the tolerance: 3000 - 2998 = 2
    // passes and 0.5 does not. Mode 1 also accepts a gap within it: 100 to 100.5 passes and 100 to
    // 102 does not.
    const struct {
        double a1, a2, b1, b2;
        int mode;
        bool expected;
    } cases[] = {
        {0, 3000, 3000, 6000, 0, false}, {0, 3000, 3000, 6000, 1, true}, {0, 3000, 2998, 6000, 0, true},
        {0, 3000, 2999.5, 6000, 0, false},  // overlap of 0.5, within the tolerance 1.0
        {3000, 0, 6000, 2000, 0, true},     // ends in either order
        {0, 100, 100.5, 200, 1, true}, {0, 100, 102, 200, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qdcommon::IsRangeInsect(c.a1, c.a2, c.b1, c.b2, c.mode, 1.0), c.expected) << c.b1 << " mode " << c.mode;
}

TEST(Qdcommon, DirectionsAnglesAndPoints) {
    // The vector back is about 1e-4 radians off the opposite of x, so it counts as parallel
    // although it points the other way.
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), back(-1, 1e-4, 0);
    EXPECT_TRUE(qdcommon::IsSameDirc(x, AcGeVector3d(1, 1, 0), std::numbers::pi / 2));
    EXPECT_FALSE(qdcommon::IsSameDirc(x, y, std::numbers::pi / 2));  // a right angle is not the same side
    EXPECT_TRUE(qdcommon::IsParallel(x, back, 0.087));
    EXPECT_FALSE(qdcommon::IsParallel(x, y, 0.087));
    // A zero vector has no direction and is parallel to nothing, not even within the tolerance.
    EXPECT_FALSE(qdcommon::IsParallel(x, AcGeVector3d(), 0.087));
    // The z part is ignored, and a downward vector gives three quarters of a turn rather than a
    // negative angle.
    EXPECT_NEAR(qdcommon::GetAngleOnXY(AcGeVector3d(0, -1, 5)), 3 * std::numbers::pi / 2, 1e-12);
    // Closeness disregards the sense of the vector: (-1, 0.1) lies nearer the X axis than (0.1,
    // 1). On a tie the first one wins.
    EXPECT_TRUE(qdcommon::IsFirstCloseXAixs(AcGeVector3d(-1, 0.1, 0), AcGeVector3d(0.1, 1, 0)));
    EXPECT_TRUE(qdcommon::IsFirstCloseXAixs(AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0)));  // tie
    EXPECT_TRUE(qdcommon::IsSamePt(AcGePoint3d(1, 1, 0), AcGePoint3d(1.5, 1, 0), 1.0));
    const AcGePoint3dArray pts = qdcommon::Change2DptsTo3D(AcGePoint2dArray{AcGePoint2d(1, 2)});
    ASSERT_EQ(pts.length(), 1);
    EXPECT_EQ(pts[0].z, 0.0);
}

// Vectors along the axes, zero ones of every sign and slanted ones get, bit for bit, the angle
// of the vector's own angle() (its arc tangent), and non-finite ones 0.
TEST(Qdcommon, PlanAngleIsTheVectorsOwnAngleBitForBit) {
    const double inf = std::numeric_limits<double>::infinity();
    // The mix of 3.5e-300 and -7e200 matters because their quotient leaves the range of a double,
    // so a shortcut that divides y by x would show up here.
    const double values[] = {0.0, -0.0, 1.0, -1.0, 3.5e-300, -7e200, 0.25};
    for (double x : values)
        for (double y : values) {
            const double got = qdcommon::GetAngleOnXY(AcGeVector3d(x, y, 2.0));
            const double want = AcGeVector2d(x, y).angle();
            // Equality treats 0.0 and -0.0 as the same value, so the sign is compared separately.
            EXPECT_EQ(std::signbit(got), std::signbit(want)) << x << " " << y;
            EXPECT_EQ(got, want) << x << " " << y;
        }
    EXPECT_EQ(qdcommon::GetAngleOnXY(AcGeVector3d(inf, 0.0, 0.0)), 0.0);
    EXPECT_EQ(qdcommon::GetAngleOnXY(AcGeVector3d(0.0, std::nan(""), 0.0)), 0.0);
}

TEST(QdCast, ConversionsClampInsteadOfWrapping) {
    EXPECT_EQ(QdCast::ToInt(static_cast<size_t>(5)), 5);
    // The low 32 bits of 1 << 40 are zero, so a plain narrowing would give 0 instead of the
    // largest int.
    EXPECT_EQ(QdCast::ToInt(static_cast<long long>(1) << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(QdCast::ToInt(-1e20), std::numeric_limits<int>::min());
    // Conversion cuts toward zero on both sides, unlike GetNear, which gives 186 for 185.7.
    EXPECT_EQ(QdCast::ToInt(185.7), 185);
    EXPECT_EQ(QdCast::ToInt(-185.7), -185);
    EXPECT_EQ(QdCast::ToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(QdCast::ToUInt(-3), 0u);
}
