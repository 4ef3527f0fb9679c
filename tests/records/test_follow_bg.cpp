/*
 * Covers returning entities to their default elevations, reading a wall's top at the ends of a
 * border, and making a wall's top follow the slab over it. The slab reaches SetSbtgBG as the
 * object attached to a border piece, and that piece also becomes the wall's new centre line. A top
 * that matches the component's default goes back to following it; another top is stored as the
 * wall's own, and an own bottom is kept in both cases. Tests read the results through the Mode and
 * BG helpers.
 */
#include <gtest/gtest.h>

#include <utility>

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "host/AcDbLine.h"
#include "records/TcqOp.h"
#include "records/WallComnBG.h"
#include "records/WallComnLine.h"
#include "records/WallData.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kInfill120 = 7;
constexpr int kSlab120 = 22;

class FollowBG : public cvt::ProjectDrawingTest {
protected:
    // Lies at y = 1000, well inside the 6 m slab, so the slab covers it from end to end.
    AcDbObjectId Wall() { return cvt::AppendWall(db(), {cvt::kWall200, P(0, 1000), P(3000, 1000)}); }
    // A 6 m square slab from the origin, its top given at the origin and rising by perX along x.
    AcDbObjectId Slab(double top, double perX = 0.0) {
        auto* slab = new CQdAcBan();
        EXPECT_EQ(slab->SetComId(kSlab120), 1);
        AcDbPolyline outline;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {0.0, 6000.0}})
            outline.addVertexAt(outline.numVerts(), AcGePoint2d(x, y));
        slab->SetOutline(outline);
        slab->SetThickness(120.0);
        slab->SetTop(top);
        // The slope is rise per unit of x: 0.1 lifts the top by 300 over the wall's 3000.
        slab->SetSlope(perX, 0.0);
        return cvt::AppendEntity(db(), slab);
    }
    static CGeBorder Piece(double x1, double x2, const AcDbObjectId& attached) {
        CGeBorder border(P(x1, 1000), P(x2, 1000));
        // The attached id is how a border names the slab to follow; a null id means there is none.
        border.SetAttachObj(attached);
        return border;
    }
    static int Mode(const AcDbObjectId& id) {
        CWallData data;
        data.ReadFromEnt(id);
        return data.GetBGMode();
    }
    struct Elevations {
        double bs = 0, be = 0, ts = 0, te = 0;
    };
    static Elevations BG(const AcDbObjectId& id) {
        Elevations e;
        EXPECT_EQ(WallComn::GetBG(id, e.bs, e.be, e.ts, e.te), 1);
        return e;
    }
};

TEST_F(FollowBG, ResetToDefaultsPerClass) {
    const AcDbObjectId wall = Wall();
    // All four values differ from the defaults, so the return to 3000 cannot come from what was
    // stored.
    WallComn::SetBG(wall, 0, -100, -200, 2500, 2600);
    EXPECT_EQ(WallComn::SetBGToDefault(wall), 1);
    EXPECT_EQ(Mode(wall), 0);
    const Elevations e = BG(wall);
    EXPECT_EQ(e.ts, 3000);
    EXPECT_EQ(e.te, 3000);

    const AcDbObjectId footing = cvt::AppendFooting(db(), {cvt::kFooting501, P(0, 0), P(3000, 0)});
    WallComn::SetDiBG(footing, -1500, -1400);
    EXPECT_EQ(WallComn::SetBGToDefault(footing), 1);
    CWallData record;
    // For a footing the stored bottoms are checked as well as the mode: both must be 0 again, not
    // merely ignored.
    ASSERT_EQ(record.ReadBGFromEnt(footing), 1);
    EXPECT_EQ(record.GetBGMode(), 0);
    EXPECT_EQ(record.GetStartDibg(), 0);
    EXPECT_EQ(record.GetEndDibg(), 0);

    auto* infillEnt = new CQdAcTcq(P(0, 0), P(3000, 0), 0.0, 120.0);
    infillEnt->SetComId(kInfill120);
    // An infill wall carries its mode and elevations on the entity, so they are set directly
    // before it joins the drawing.
    infillEnt->SetBGMode(3);
    infillEnt->SetDingbg(2000, 2000);
    const AcDbObjectId infill = cvt::AppendEntity(db(), infillEnt);
    EXPECT_EQ(WallComn::SetBGToDefault(infill), 1);
    double s = 0, end = 0;
    int isDefault = 0;
    ASSERT_EQ(TcqOp::GetDingbg(infill, s, end, isDefault), 1);
    EXPECT_EQ(isDefault, 1);
    EXPECT_EQ(s, 3000);

    auto* doorEnt = new CQdAcMKQ();
    // A door frame wall keeps its mode in its own elevation data; the check that it is not at the
    // default makes sure the reset has something to undo.
    doorEnt->GetBGData()->SetBGMode(OdBGData::kOwnBoth);
    const AcDbObjectId door = cvt::AppendEntity(db(), doorEnt);
    ASSERT_EQ(WallData::IsEntDefaultBG(door), 0);
    EXPECT_EQ(WallComn::SetBGToDefault(door), 1);
    EXPECT_EQ(WallData::IsEntDefaultBG(door), 1);

    // A class without elevations and a null id both answer 0.
    EXPECT_EQ(WallComn::SetBGToDefault(cvt::AppendEntity(db(), new AcDbLine(P(0, 0), P(1, 0)))), 0);
    EXPECT_EQ(WallComn::SetBGToDefault(AcDbObjectId()), 0);
    EXPECT_EQ(WallData::SetEntBGToDefault(AcDbObjectId()), 0);
}

TEST_F(FollowBG, TopAtBorderEndsTreatsSmallNegativesAsZero) {
    // -0.5 becomes 0 while -1.0 is kept as it is, so the cut-off lies between them, and larger
    // negatives pass through unrounded.
    const struct { double top, expected; } cases[] = {{-0.5, 0.0}, {-1.0, -1.0}, {-1.2, -1.2}, {2800, 2800}};
    for (const auto& c : cases) {
        const AcDbObjectId wall = Wall();
        WallComn::SetDingBG(wall, c.top, c.top);
        AcGePoint3d p1, p2;
        ASSERT_EQ(WallComn::GetDingBGAtBorderEnds(wall, Piece(0, 3000, {}), p1, p2), 1);
        EXPECT_EQ(p1.z, c.expected) << c.top;
        EXPECT_EQ(p2.z, c.expected) << c.top;
    }
    // A wall with its own sloped top over a project bottom; an end off the wall gives 0.
    const AcDbObjectId wall = Wall();
    WallComn::SetDingBG(wall, 2500, 3100);
    AcGePoint3d p1, p2;
    ASSERT_EQ(WallComn::GetDingBGAtBorderEnds(wall, Piece(1500, 3000, {}), p1, p2), 1);
    // x = 1500 is halfway along the wall, so the top there is 2500 + 0.5 * (3100 - 2500) = 2800.
    EXPECT_EQ(p1, AcGePoint3d(1500, 1000, 2800));
    EXPECT_EQ(p2, AcGePoint3d(3000, 1000, 3100));
    // The call still returns 1 when an end lies off the wall, so a z of 0 may mean a missing point
    // as well as a top at 0.
    ASSERT_EQ(WallComn::GetDingBGAtBorderEnds(wall, Piece(1500, 5000, {}), p1, p2), 1);
    EXPECT_EQ(p2.z, 0.0);

    const AcDbObjectId line = cvt::AppendEntity(db(), new AcDbLine(P(0, 0), P(1, 0)));
    // Preset so that a refused entity can be seen to leave the points alone.
    p1.z = 7;
    EXPECT_EQ(WallComn::GetDingBGAtBorderEnds(line, Piece(0, 1, {}), p1, p2), 0);
    EXPECT_EQ(p1.z, 7);
}

TEST_F(FollowBG, WallTopFollowsTheSlabOverIt) {
    // The first slab starts at the default top of 3000 but rises to 3300, so the wall still needs
    // a top of its own. The second is level, but at 2800.
    const struct { double top, perX, expectStart, expectEnd; } cases[] = {
        {3000, 0.1, 3000, 3300},  // sloped slab
        {2800, 0.0, 2800, 2800},  // level, not at the default top
    };
    for (const auto& c : cases) {
        const AcDbObjectId wall = Wall();
        // Gives the wall its own bottom first, to show that following the slab changes only the
        // top.
        WallComn::SetDiBG(wall, -100, -100);
        const AcDbObjectId slab = Slab(c.top, c.perX);
        EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, wall, Piece(0, 3000, slab)), 1);
        EXPECT_EQ(Mode(wall), CWallData::kOwnTop | CWallData::kOwnBottom) << c.top;
        const Elevations e = BG(wall);
        EXPECT_NEAR(e.ts, c.expectStart, 1e-6);
        EXPECT_NEAR(e.te, c.expectEnd, 1e-6);
        EXPECT_EQ(e.bs, -100);
        EXPECT_EQ(e.be, -100);
    }
}

TEST_F(FollowBG, SlabAtTheDefaultTopReturnsTheTopToTheDefault) {
    const AcDbObjectId wall = Wall();
    WallComn::SetBG(wall, 0, -100, -150, 2500, 2500);
    // A level slab at exactly the default top: the wall drops its own 2500 and only the bottom
    // flag remains, with the sloping bottom of -100 to -150 intact.
    const AcDbObjectId slab = Slab(3000);
    EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, wall, Piece(0, 2000, slab)), 1);
    EXPECT_EQ(Mode(wall), CWallData::kOwnBottom);
    const Elevations e = BG(wall);
    EXPECT_EQ(e.ts, 3000);
    EXPECT_EQ(e.te, 3000);
    EXPECT_EQ(e.bs, -100);
    EXPECT_EQ(e.be, -150);
    CGeBorder centre;
    ASSERT_EQ(WallComn::GetLCent(wall, centre), 1);
    // The piece ends at 2000, so the wall is shortened from 3000 as well as given a new top.
    EXPECT_EQ(centre.GetPointEnd(), P(2000, 1000));
}

TEST_F(FollowBG, NothingToFollowOrNothingToRead) {
    const AcDbObjectId wall = Wall();
    WallComn::SetDingBG(wall, 2500, 2500);
    const AcDbObjectId slab = Slab(2800);
    EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, wall, CGeBorder()), 0);
    // No slab attached counts as success with nothing to do, unlike the null border above and the
    // line below, which give 0.
    EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, wall, Piece(0, 3000, {})), 1);
    const AcDbObjectId line = cvt::AppendEntity(db(), new AcDbLine(P(0, 0), P(1, 0)));
    EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, wall, Piece(0, 3000, line)), 0);
    // Read after all three calls, so it covers the successful one too: none of them touched the
    // top.
    EXPECT_EQ(BG(wall).ts, 2500) << "the wall keeps its top";
    // A wall that cannot be read is not reported as following.
    EXPECT_EQ(WallComn::SetSbtgBG(cvt::kWall200, AcDbObjectId(), Piece(0, 3000, slab)), 0);
}

}  // namespace
