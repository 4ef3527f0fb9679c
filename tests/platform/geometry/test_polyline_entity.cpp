/*
 * Runs the polyline helpers on a host polyline entity, checks the changes they leave in it, and
 * has null entities answered with 0.
 */
#include <gtest/gtest.h>

#include "geometry/QdPolyDb.h"
#include "host/AcDbPolyline.h"

TEST(PolylineEntity, HelpersWorkOnTheEntityAndWriteBack) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(5, 0));
    pl.addVertexAt(2, AcGePoint2d(10, 0), 1.0);
    pl.addVertexAt(3, AcGePoint2d(20, 0));
    pl.setClosed(true);
    CArray<CGeBorder> borders;
    EXPECT_EQ(AreaOpr::GetBorderFrom(&pl, borders), 4);
    AcGePoint3d far;
    ASSERT_EQ(QdPoly::GetFarPoint(&pl, AcGeVector3d(0, -1, 0), far), 1);
    EXPECT_NEAR(far.y, -5.0, 1e-9);
    // The vertex at (5, 0) lies on a straight run and goes; the arc's bulge moves from index 2 to
    // 1.
    EXPECT_EQ(QdPoly::RemoveVertexNotNeed(&pl, 3), 1);
    ASSERT_EQ(pl.numVerts(), 3u);
    double bulge = 0;
    pl.getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 1.0);
    EXPECT_TRUE(pl.isClosed());
    EXPECT_EQ(QdPoly::GetFarPoint(nullptr, AcGeVector3d(0, -1, 0), far), 0);
    EXPECT_EQ(AreaOpr::GetBorderFrom(nullptr, borders), 0);
}
