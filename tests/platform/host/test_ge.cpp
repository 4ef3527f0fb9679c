#include <gtest/gtest.h>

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
