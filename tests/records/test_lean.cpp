/*
 * Checks the lean of inclined walls and the normal at the middle of a wall. A lean is stored with
 * SetXQiang and then read back twice, as numbers through GetXQiang and as the vector the wall
 * entity carries, so both views must agree. The lean depends on the wall's height, which is why a
 * wall without height is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "entities/CQdAcWall.h"
#include "records/WallComnBG.h"
#include "records/WallComnBorder.h"
#include "records/WallComnLine.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// Compares x and y only; a difference in z goes unnoticed.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// Accessors that work from the kernel's centre line of the wall.
class Lean : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId wall() { return cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(3000, 0)}); }
};

TEST_F(Lean, InclinedWallRoundTripAndUprightCases) {
    constexpr double kHalfPi = 1.5707963267948966;
    const double height = 3000.0;  // the sample's default wall from 0 to 3000
    // The angle is measured from the horizontal, so a right angle is upright and offset = height /
    // tan(angle). An angle of 0.5 gives about 5491 whatever offset was passed; with angle 0 the
    // offset of 3000 is used instead and gives atan(3000 / 3000).
    const struct {
        double angle, offset;
        int arrowDir;
        bool leans;
        double expectedAngle;
    } cases[] = {
        {0.0, 0.0, 1, false, 0},
        {kHalfPi, 0.0, 1, false, 0},
        {2.0, 0.0, 1, false, 0},  // past the vertical: upright
        {0.5, 9999.0, 1, true, 0.5},  // the angle wins over the offset
        {0.5, 0.0, 2, true, 0.5},
        {0.0, 3000.0, 2, true, std::atan(1.0)},
    };
    for (const auto& c : cases) {
        // A new wall per case, so no lean is carried over from the one before.
        const AcDbObjectId id = wall();
        ASSERT_EQ(WallComn::SetXQiang(id, c.angle, c.offset, 150.0, c.arrowDir), 1);
        double angle = -1, offset = -1, top = -1;
        int arrow = -1;
        const int inclined = WallComn::GetXQiang(id, angle, offset, top, arrow);
        CQdAcWall* w = nullptr;
        ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), AcDb::eOk);
        const AcGeVector3d lean = w->GetVctDir();
        w->close();
        // The vertical part equals the wall's height for upright and leaning walls alike; only x
        // and y tell them apart.
        EXPECT_NEAR(lean.z, height, 1e-6) << c.angle;
        if (!c.leans) {
            EXPECT_EQ(inclined, 0);
            // For an upright wall the outputs keep their preset values, so a caller must check the
            // result before using them.
            EXPECT_EQ(angle, -1);
            EXPECT_EQ(arrow, -1);
            EXPECT_NEAR(lean.x, 0.0, 1e-9);
            EXPECT_NEAR(lean.y, 0.0, 1e-9);
            continue;
        }
        ASSERT_EQ(inclined, 1) << c.angle;
        EXPECT_NEAR(angle, c.expectedAngle, 1e-9);
        EXPECT_NEAR(offset, height / std::tan(c.expectedAngle), 1e-6);
        EXPECT_EQ(top, 150.0);
        EXPECT_EQ(arrow, c.arrowDir);
        EXPECT_EQ(lean.y > 0, c.arrowDir == 1);  // wall along +x: left is +y
    }
}

TEST_F(Lean, AWallWithoutHeightStaysUprightWhateverTheLean) {
    const AcDbObjectId id = wall();
    // Bottom and top both at 1000 leave a height of 0. Storing the lean still succeeds, but
    // reading it back reports an upright wall.
    ASSERT_EQ(WallComn::SetBGLevel(id, 0, 1000.0, 1000.0), 1);
    ASSERT_EQ(WallComn::SetXQiang(id, 0.5, 0.0, 150.0, 1), 1);
    double angle = -1, offset = -1, top = -1;
    int arrow = -1;
    EXPECT_EQ(WallComn::GetXQiang(id, angle, offset, top, arrow), 0);
    CQdAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), AcDb::eOk);
    const AcGeVector3d lean = w->GetVctDir();
    w->close();
    EXPECT_EQ(lean.length(), 0.0) << "no lean vector with a height of nothing";
}

TEST_F(Lean, MidNormalLeftOfAStraightWallAndOutwardOfAnArc) {
    const AcDbObjectId straight = cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(1000, 0)});
    // A bulge of 1 is a half circle, here counterclockwise with radius 1000 and its middle at (0,
    // 1000). Travel there is towards -x, so left would be -y; the expected +y shows that arcs use
    // the outward side instead.
    const AcDbObjectId arc = cvt::AppendWall(db(), {cvt::kWall200, P(1000, 0), P(-1000, 0), 1.0});
    AcGeVector3d dir;
    AcGePoint3d mid;
    ASSERT_EQ(WallComn::GetMidNormal(straight, dir, mid), 1);
    ExpectPoint(mid, P(500, 0));
    EXPECT_NEAR(dir.y, 1.0, 1e-9);
    ASSERT_EQ(WallComn::GetMidNormal(arc, dir, mid), 1);
    ExpectPoint(mid, P(0, 1000));
    EXPECT_NEAR(dir.y, 1.0, 1e-9);
    EXPECT_EQ(WallComn::GetMidNormal(AcDbObjectId(), dir, mid), 0);
}

}  // namespace
