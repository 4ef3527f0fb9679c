// The generating steps: pieces of axes with some picked away, whole axes, picked curves broken
// into pieces, and walls for strip footings.
#include "InteractionFixture.h"
#include "axis/CAxisGrid.h"
#include "dbaccess/CDrawTempLayer.h"
#include "dbaccess/CHighLightManager.h"
#include "dbaccess/QdFun.h"
#include "dbaccess/QdLayer.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"

namespace {

class GenerateSteps : public InteractionTest {
protected:
    // Three by three axes 3000 apart: each axis is cut into two pieces by the middle one.
    void AddGrid() {
        // The spacings put axes at 0, 3000 and 6000 in both directions, so six axes in two pieces
        // each give the twelve pieces that the counts below start from.
        AcDbObjectId grid;
        ASSERT_EQ(LayOutAxisGrid(db(), {}, {3000, 3000}, {3000, 3000}, grid), 1);
    }
    // A layer that cannot be read counts as a miss. An empty list answers true, so the tests check
    // the number of ids as well.
    static bool AllOnTempLayer(const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId& id : ids) {
            CString layer;
            if (!QdLayer::GetEntLayer(id, layer) || layer != kTempLayerName) return false;
        }
        return true;
    }
};

TEST_F(GenerateSteps, AxisPiecesPickedAwayAreDroppedAndErased) {
    AddGrid();
    // ALL and the first Enter choose the axes. The two points lie in the middle of the pieces from
    // 0 to 3000 along y = 0 and along x = 0. The next Enter closes that pick, and the last one,
    // given with nothing picked, ends the asking.
    Script({L"ALL", L"", L"1500,0", L"0,1500", L"", L""});
    AcDbObjectIdArray ids;
    ASSERT_EQ(Him().UI_GenByAxis(ids), RTNORM);
    EXPECT_EQ(ids.length(), 10) << "twelve pieces less the two picked away";
    EXPECT_TRUE(AllOnTempLayer(ids));
    for (const AcDbObjectId& id : ids) EXPECT_TRUE(QdFun::ent::IsObjectValid(id));
    EXPECT_EQ(LiveEntities(), 1 + 10) << "the grid and the pieces; the whole axes are gone";
    EXPECT_TRUE(Logged(L"\n 选择轴网线:"));
    EXPECT_TRUE(Logged(L"\n 请选择需要剔除的线:"));
}

TEST_F(GenerateSteps, AxisPiecesAfterAnEscStayListedForTheCaller) {
    AddGrid();
    Script({L"ALL", L"", L"1500,0", L"", L"^C"});
    AcDbObjectIdArray ids;
    // Esc comes at the second asking, after one piece has already been dropped, so 12 - 1 = 11
    // pieces are both listed and in the drawing. A caller that gets RTCAN still has these pieces
    // to deal with.
    EXPECT_EQ(Him().UI_GenByAxis(ids), RTCAN);
    EXPECT_EQ(ids.length(), 11);
    EXPECT_EQ(LiveEntities(), 1 + 11);
}

TEST_F(GenerateSteps, AxisPiecesNotPickedAnswerTheAxisModule) {
    AddGrid();
    for (const auto& [line, status] : std::vector<std::pair<std::wstring, int>>{{L"", RTNONE}, {L"^C", RTCAN}}) {
        Script({line});
        AcDbObjectIdArray ids;
        EXPECT_EQ(Him().UI_GenByAxis(ids), status);
        EXPECT_TRUE(ids.isEmpty());
    }
    // Both rounds leave the grid as the single entity, so neither Enter nor Esc at the first
    // prompt leaves axis lines behind.
    EXPECT_EQ(LiveEntities(), 1);
}

TEST_F(GenerateSteps, WholeAxesAsPicked) {
    AddGrid();
    // Each point lies exactly on one axis, x = 3000 and y = 6000, and 10 beside the axis crossing
    // it. Two ids come back, so the axes are not cut at their crossings here.
    Script({L"3000,10", L"10,6000", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_GenWallByAxisLine(ids), RTNORM);
    EXPECT_EQ(ids.length(), 2);
    EXPECT_TRUE(AllOnTempLayer(ids));
}

TEST_F(GenerateSteps, PickedCurvesBreakIntoPiecesOverEveryPick) {
    ASSERT_EQ(db()->addLayer({L"QD_轴网dim"}), AcDb::eOk);
    auto* dim = new AcDbLine({0, -3000, 0}, {6000, -3000, 0});
    dim->setLayer(L"QD_轴网dim");
    Add(dim);
    auto* pl = new AcDbPolyline();
    // The polyline stays open, so four vertices make three segments. The bulge at vertex 1 makes
    // an arc of the segment from (4000, 0) to (4000, 3000).
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(4000, 0), 0.5);
    pl->addVertexAt(2, AcGePoint2d(4000, 3000));
    pl->addVertexAt(3, AcGePoint2d(0, 3000));
    const AcDbObjectId polyline = Add(pl);
    const AcDbObjectId circle = Add(new AcDbCircle({10000, 0, 0}, AcGeVector3d::kZAxis, 1000));
    Add(new AcDbText({20000, 0, 0}, L"墙"));

    // The dimension line is hidden while the step runs: picking it alone asks again.
    Script({L"500,-3000", L"", L"1000,3000", L"", L"11000,0", L"20010,10", L"", L"^C"});
    // The first round finds nothing at the hidden line, the second takes the polyline by its top
    // segment, and the third takes the circle at 10000 + 1000 together with the text. Esc then
    // ends the fourth round, and ids holds the pieces of all rounds.
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_GenWallByLine(ids), 0) << "Esc answers 0 though pieces were made";
    EXPECT_EQ(ids.length(), 3 + 2) << "three segments of the polyline, two halves of the circle, none of the text";
    EXPECT_TRUE(AllOnTempLayer(ids));
    EXPECT_TRUE(QdFun::ent::IsObjectValid(polyline)) << "picked curves stay";
    EXPECT_FALSE(CHighLightManager::IsHighLighted(polyline)) << "highlighting ends with the step";
    EXPECT_FALSE(CHighLightManager::IsHighLighted(circle));
    AcDbLayerInfo layer;
    ASSERT_TRUE(db()->getLayer(L"QD_轴网dim", layer));
    EXPECT_FALSE(layer.isOff) << "the dimension layer is back";
}

TEST_F(GenerateSteps, PickedCurvesEndedByEnterAnswerOne) {
    const AcDbObjectId line = Add(new AcDbLine({0, 0, 0}, {5000, 0, 0}));
    // The first Enter closes the pick and the second, on an empty round, ends the step. That
    // ending answers 1, where Esc answers 0.
    Script({L"100,0", L"", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_GenWallByLine(ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_NE(ids[0], line) << "a piece, not the picked line";
}

TEST_F(GenerateSteps, WallsForStripFootingsLeaveOtherObjectsOut) {
    auto* wall = new CQdAcWall({0, 0, 0}, {5000, 0, 0}, 0.0, 200.0);
    ASSERT_EQ(wall->SetComId(kWall200), 1);
    const AcDbObjectId wallId = Add(wall);
    Add(new AcDbLine({0, 1000, 0}, {5000, 1000, 0}));
    // The crossing window covers the wall at y = 0 and the line at y = 1000, so the line is
    // missing from the result because of its kind and not its place.
    Script({L"C", L"-10,-500", L"5010,1500", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_GenTJByWall(ids), RTNORM);
    EXPECT_EQ(ids, AcDbObjectIdArray({wallId}));
    EXPECT_TRUE(Logged(L"\n 请选择墙:"));

    // A pick that holds only the plain line answers RTNONE, the same as Enter with nothing picked;
    // only Esc is told apart.
    for (const auto& [lines, status] : std::vector<std::pair<std::vector<std::wstring>, int>>{
             {{L"100,1000", L""}, RTNONE}, {{L""}, RTNONE}, {{L"^C"}, RTCAN}}) {
        Script(lines);
        AcDbObjectIdArray none;
        EXPECT_EQ(Him().UI_GenTJByWall(none), status);
        EXPECT_TRUE(none.isEmpty());
    }
}

}  // namespace
