// Elevation objects of line, plane and dot components, in the entity's frame and absolute.
#include <gtest/gtest.h>

#include "ComponentFixtures.h"
#include "host/AcDbLine.h"
#include "kernel/BGOpr.h"

namespace {

using Elevations = Components;

// Each call fetches a new elevation object. A failure is only recorded here, since the fatal gtest
// checks need a function returning void, so callers test the pointer before using it.
boost::shared_ptr<CEntBG> BG(const AcDbObjectId& id) {
    boost::shared_ptr<CEntBG> bg;
    EXPECT_EQ(BGOpr::GetEntBG(id, bg), 1);
    return bg;
}

TEST_F(Elevations, WallTopReadsTheDefaultUntilSetAlongTheWall) {
    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    auto bg = BG(wall);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->GetBGKind(), CEntBG::kLine);
    EXPECT_EQ(bg->GetBGRefMode(), 1);
    int sloped = -1;
    AcGeDoubleArray tops;
    // A line component gives two values per face, at the start and at the end of the wall. Equal
    // values leave sloped at 0.
    ASSERT_EQ(bg->GetBG(sloped, tops, CEntBG::kTop, 0), 1);
    EXPECT_EQ(tops, (AcGeDoubleArray{3000, 3000}));  // the project's default, in the floor's frame
    EXPECT_EQ(sloped, 0);
    double absolute = 0;
    EXPECT_EQ(bg->GetBG(absolute, CEntBG::kTop, 1), 1);
    EXPECT_EQ(absolute, 6000);  // floor base 3000 added

    // Set in the snapshot, written by the completion.
    ASSERT_EQ(bg->SetBG(0, AcGeDoubleArray{2800, 3200}, CEntBG::kTop, 0), 1);
    ASSERT_EQ(bg->UpdateToEnt(), 1);
    CQdAcWall* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForRead), AcDb::eOk);
    // The mode is a set of bits: 2 marks an own top and 1 an own bottom, as the later check for 1
    // shows.
    EXPECT_EQ(ent->GetBGMode(), 2);  // own top, bottom still following the project
    EXPECT_EQ(ent->GetStartDingbg(), 2800);
    EXPECT_EQ(ent->GetEndDingbg(), 3200);
    ent->close();

    bg = BG(wall);
    AcGePoint3dArray points;
    ASSERT_EQ(bg->GetBG(sloped, points, CEntBG::kTop, 0), 1);
    EXPECT_EQ(sloped, 1);
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(1000, 0, 3200)));
    double top = -1;
    // The point is 80 off the centre line, within the half width of 100, and a quarter of the way
    // along: 2800 + 0.25 * 400 = 2900.
    EXPECT_EQ(bg->GetDingBGAtPoint(AcGePoint3d(250, 80, 0), top, 0), 1);  // inside the 200 band
    EXPECT_NEAR(top, 2900, 1e-9);
    top = -1;
    EXPECT_EQ(bg->GetDingBGAtPoint(AcGePoint3d(250, 400, 0), top, 0), 0);
    EXPECT_EQ(top, -1);
    EXPECT_EQ(bg->GetDiBGAtPoint(AcGePoint3d(1000, 0, 0), top, 0), 1);
    EXPECT_EQ(top, 0);  // default bottom

    // An absolute value is kept in the frame; going back to the default clears the own bit.
    ASSERT_EQ(bg->SetBG(0, AcGeDoubleArray{2500}, CEntBG::kBottom, 1), 1);
    ASSERT_EQ(bg->SetBG(1, AcGeDoubleArray{}, CEntBG::kTop, 0), 1);
    ASSERT_EQ(bg->UpdateToEnt(), 1);
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->GetBGMode(), 1);
    EXPECT_EQ(ent->GetStartDibg(), -500);
    EXPECT_EQ(ent->GetEndDibg(), -500);
    ent->close();
    EXPECT_EQ(BGOpr::GetDingBG(wall, top, 0), 1);
    EXPECT_EQ(top, 3000);
}

TEST_F(Elevations, SlopedSlabGivesItsPlane) {
    const AcDbObjectId slab = Slab(0, 0, 1000, 2000, 3000, 0.1, 0.0);
    auto bg = BG(slab);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->GetBGKind(), CEntBG::kPlane);
    int sloped = 0;
    AcGePoint3dArray points;
    ASSERT_EQ(bg->GetBG(sloped, points, CEntBG::kTop, 0), 1);
    EXPECT_EQ(sloped, 1);
    ASSERT_EQ(points.length(), 4);
    // The slope is a rise per unit along X, so 1000 units from the first corner the top is 3000 +
    // 0.1 * 1000 = 3100.
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(1000, 0, 3100)));

    // The top at x = 500 is 3050 and the bottom lies the thickness of 120 below it. A point half a
    // unit outside the edge is still found, with the plane carried on to 3100.05, while one 500
    // outside is refused and leaves the preset -1.
    struct Case {
        double x, y;
        int face, found;
        double value;
    } cases[] = {{500, 500, CEntBG::kTop, 1, 3050}, {500, 500, CEntBG::kBottom, 1, 2930},
                 {1000.5, 10, CEntBG::kTop, 1, 3100.05}, {1500, 500, CEntBG::kTop, 0, -1}};
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(bg->GetBGAtPoint(AcGePoint3d(c.x, c.y, 0), value, c.face, 0), c.found) << c.x;
        EXPECT_NEAR(value, c.value, 1e-9) << c.x;
    }
    double top = 0, bottom = 0;
    EXPECT_EQ(BGOpr::GetDingBG(slab, top, 0), 1);
    EXPECT_EQ(BGOpr::GetDiBG(slab, bottom, 0), 1);
    // For a sloped slab the single level is the one at its first corner, not a mean or a highest
    // value.
    EXPECT_EQ(top, 3000);
    EXPECT_EQ(bottom, 2880);

    // One value makes the top level; the bottom of a plane is its thickness below.
    EXPECT_EQ(bg->SetBG(0, AcGeDoubleArray{2000}, CEntBG::kBottom, 0), 0);
    // One level also removes the slope, so the bottom read back is flat at 2500 - 120 = 2380.
    ASSERT_EQ(bg->SetBG(0, AcGeDoubleArray{2500}, CEntBG::kTop, 0), 1);
    ASSERT_EQ(bg->UpdateToEnt(), 1);
    ASSERT_EQ(BG(slab)->GetBG(sloped, points, CEntBG::kBottom, 0), 1);
    EXPECT_EQ(sloped, 0);
    EXPECT_EQ(points[2].z, 2380);
}

TEST_F(Elevations, ColumnsAndEntitiesWithoutElevations) {
    const AcDbObjectId column = Column(0, 0);
    auto bg = BG(column);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->GetBGKind(), CEntBG::kValue);
    double value = -1;
    // Half the side is 250, so 240 off the centre on both axes is still inside the column and 400
    // is outside.
    EXPECT_EQ(bg->GetBGAtPoint(AcGePoint3d(240, -240, 0), value, CEntBG::kTop, 0), 1);  // inside 500 x 500
    EXPECT_EQ(value, 3000);
    EXPECT_EQ(bg->GetBGAtPoint(AcGePoint3d(400, 0, 0), value, CEntBG::kTop, 0), 0);
    // A face number of 3 is answered with 0.
    EXPECT_EQ(bg->GetBG(value, 3, 0), 0);
    EXPECT_EQ(bg->SetBG(0, AcGeDoubleArray{1, 2}, CEntBG::kTop, 0), 0);  // one value for a dot

    const AcDbObjectId line = Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    boost::shared_ptr<CEntBG> none;
    EXPECT_EQ(BGOpr::GetEntBG(line, none), 0);
    EXPECT_FALSE(none);
    EXPECT_EQ(BGOpr::GetDingBG(line, value, 0), 0);
}

}  // namespace
