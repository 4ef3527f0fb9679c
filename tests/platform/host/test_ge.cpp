#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "host/AcArray.h"

TEST(GeometryValues, AngleToAboutReferenceRunsCounterclockwise) {
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    EXPECT_NEAR(x.angleTo(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(x.angleTo(-AcGeVector3d::kYAxis, AcGeVector3d::kZAxis), 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(x.angleTo(x, AcGeVector3d::kZAxis), 0.0, 1e-12);
}

TEST(GeometryValues, MatrixRotationAboutPointAndInverse) {
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, {1, 0, 0});
    AcGePoint3d p(2, 0, 0);
    p.transformBy(m);
    EXPECT_TRUE(p.isEqualTo({1, 1, 0}, AcGeTol()));
    p.transformBy(m.inverse());
    EXPECT_NEAR(p.x, 2.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    EXPECT_NEAR(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, {1, 0, 0})).scale(), -1.0, 1e-12);
}

TEST(GeometryValues, ArrayAccessPastTheEndThrows) {
    AcGeIntArray a{1, 2, 3};
    EXPECT_THROW(a.at(3), std::out_of_range);
    EXPECT_THROW(a.removeAt(-1), std::out_of_range);
    a.removeAt(1);
    EXPECT_EQ(a.find(3), 1);
    EXPECT_EQ(a.find(2), -1);
}

// Lengths with a zero leg skip hypot; every leg pair, odd values included, gives hypot's bits.
TEST(GeometryValues, LengthsGiveHypotsBits) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double legs[] = {0.0, -0.0, 3.0, -4.5, 1e-310, 1e300, -1e308, inf, -inf, nan};
    for (const double a : legs)
        for (const double b : legs) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const double expected = std::hypot(a, b);
            const double got[] = {AcGeVector2d(a, b).length(), AcGePoint2d(a, b).distanceTo(AcGePoint2d(0, 0))};
            for (const double g : got) {
                if (std::isnan(expected)) EXPECT_TRUE(std::isnan(g));
                else EXPECT_EQ(std::memcmp(&g, &expected, sizeof g), 0);
            }
        }
}
