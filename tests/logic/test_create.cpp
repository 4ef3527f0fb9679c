// Walls and strip footings of the current component made from curves and merged.

#include <gtest/gtest.h>

#include "LogicTest.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "logic/CWallLogic.h"
#include "projectdb/CNQComponentManager.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

using logictest::Line;
using logictest::LogicTest;
using LineSet = std::vector<Line>;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

class CreateTest : public LogicTest {
protected:
    // New walls and footings take their type and width from the current component, so this comes
    // before the creating call. A failed ASSERT leaves only this helper, and the test itself runs
    // on.
    void Current(int type, double width) {
        ASSERT_EQ(CNQComponentManager::Instance()->SetCurComID(cvt::ComponentFor(type, width)), 1);
    }
    AcDbObjectId LineOf(double x1, double y1, double x2, double y2) { return Append(new AcDbLine(P(x1, y1), P(x2, y2))); }
    CWallLogic& logic = *CWallLogic::Instance();
};

TEST_F(CreateTest, AxisJoinsSegmentsThatContinueEachOtherAxisSegDoesNot) {
    Current(302, 200);
    // The two lines meet end to end at (1000, 0). By axis they become one wall from 0 to 2500, and
    // by axis segment they stay two, 0 to 1000 and 1000 to 2500.
    const AcDbObjectIdArray axes{LineOf(0, 0, 1000, 0), LineOf(1000, 0, 2500, 0)};
    AcDbObjectIdArray joined;
    EXPECT_EQ(logic.Lgc_CreateWallByAxis(axes, joined), 1);
    EXPECT_EQ(Lines(joined), (LineSet{{0, 0, 2500, 0}}));
    // The joined wall is erased so that it cannot take part in the second run over the same lines.
    QdFun::ent::Erase(joined);
    AcDbObjectIdArray apart;
    EXPECT_EQ(logic.Lgc_CreateWallByAxisSeg(axes, apart), 1);
    EXPECT_EQ(Lines(apart), (LineSet{{0, 0, 1000, 0}, {1000, 0, 2500, 0}}));
}

TEST_F(CreateTest, PickedPolylineGivesOneWallPerSegment) {
    Current(304, 200);
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    pl->addVertexAt(1, AcGePoint2d(3000, 0), 0.0);
    // Five vertices left open make four segments. The bulge here curves the one from (3000, 3000)
    // to (0, 3000), and an arc still gives a single wall.
    pl->addVertexAt(2, AcGePoint2d(3000, 3000), 0.5);
    pl->addVertexAt(3, AcGePoint2d(0, 3000), 0.0);
    pl->addVertexAt(4, AcGePoint2d(0, 6000), 0.0);
    AcDbObjectIdArray ids;
    EXPECT_EQ(logic.Lgc_CreateWallByLine(AcDbObjectIdArray{Append(pl)}, ids), 1);
    EXPECT_EQ(ids.length(), 4);
    for (const AcDbObjectId& id : ids) EXPECT_TRUE(QdFun::ent::IsKindOf(id, CQdAcWall::desc()));
}

// New masonry on an axis line across a concrete wall is cut by it; a footing across a footing
// is not.
TEST_F(CreateTest, WallsAreBrokenFootingsAreNot) {
    Build({{302, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}}, {501, 800, 400, {1000, 2000, 0}, {1000, 4000, 0}}});
    Current(304, 200);
    AcDbObjectIdArray walls;
    // The new wall along y = 0 meets the one at x = 1000 and comes back as 0 to 1000 and 1000 to
    // 3000.
    logic.Lgc_CreateWallByAxisLine(AcDbObjectIdArray{LineOf(0, 0, 3000, 0)}, walls);
    EXPECT_EQ(Lines(walls), (LineSet{{0, 0, 1000, 0}, {1000, 0, 3000, 0}}));
    Current(501, 800);
    AcDbObjectIdArray footings;
    // This footing crosses the existing one at (1000, 3000) in the same way, yet stays one piece
    // from 0 to 3000.
    logic.Lgc_CreateTJByAxisLine(AcDbObjectIdArray{LineOf(0, 3000, 3000, 3000)}, footings);
    EXPECT_EQ(Lines(footings), (LineSet{{0, 3000, 3000, 3000}}));
}

// A strip footing over a wall: one footing per readable wall, on the wall's centre line; the
// wall stays.
TEST_F(CreateTest, StripFootingsUnderWalls) {
    const auto walls = Build({{302, 200, 100, {0, 0, 0}, {3000, 0, 0}}, {304, 200, 100, {3000, 0, 0}, {3000, 2000, 0}}});
    Current(501, 800);
    AcDbObjectIdArray footings;
    // A plain line of no length stands between the two walls. It is passed over without failing
    // the call: the result is still 1, and the wall after it gets its footing.
    const AcDbObjectId none = LineOf(0, 0, 0, 0);
    EXPECT_EQ(logic.Lgc_CreateTJByWall(AcDbObjectIdArray{walls[0], none, walls[1]}, footings), 1);
    EXPECT_EQ(Lines(footings), (LineSet{{0, 0, 3000, 0}, {3000, 0, 3000, 2000}}));
    // AllLines without an argument reads walls alone, so the footings lying on the same centre
    // lines do not show up here.
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 3000, 0}, {3000, 0, 3000, 2000}}));
}

TEST_F(CreateTest, RectangleReportsWhetherAnythingWasMade) {
    Current(302, 200);
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    pl->addVertexAt(1, AcGePoint2d(2000, 0), 0.0);
    pl->addVertexAt(2, AcGePoint2d(2000, 1000), 0.0);
    pl->addVertexAt(3, AcGePoint2d(0, 1000), 0.0);
    // Closing adds the fourth side, from (0, 1000) back to (0, 0), and with it the fourth wall.
    pl->setClosed(true);
    AcDbObjectIdArray ids;
    EXPECT_EQ(logic.Lgc_CreateWallByRect(Append(pl), ids), 1);
    EXPECT_EQ(ids.length(), 4);
    AcDbObjectIdArray none;
    // A null id makes nothing, answers 0 and leaves the list empty.
    EXPECT_EQ(logic.Lgc_CreateWallByRect(AcDbObjectId(), none), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(CreateTest, InfillWallTakesTheCurrentComponent) {
    const int comId = cvt::ComponentFor(306, 120);
    ASSERT_EQ(CNQComponentManager::Instance()->SetCurComID(comId), 1);
    // The infill wall starts with a width of 10, so the 120 read back must come from the
    // component, and the left width of 60 is half of it.
    const AcDbObjectId id = Append(new CQdAcTcq(P(0, 0), P(2000, 0), 0.0, 10.0));
    ASSERT_EQ(logic.Lgc_CreateTcq(id), 1);
    TQdAcDbOpenAcTion<CQdAcTcq> guard;
    CQdAcTcq* read = nullptr;
    ASSERT_EQ(guard.Open(read, id, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(read->GetComId(), comId);
    EXPECT_DOUBLE_EQ(read->GetWidth(), 120.0);
    EXPECT_DOUBLE_EQ(read->GetLeftWidth(), 60.0);
    EXPECT_EQ(read->colorIndex(), 256);
    // The guard would otherwise keep the first infill wall open for the rest of the test.
    guard.Close();

    // Begin and end coincide, so there is no wall to make. The call answers 0 and also erases the
    // entity it was given, so a caller must not use that id afterwards.
    const AcDbObjectId empty = Append(new CQdAcTcq(P(500, 0), P(500, 0), 0.0, 10.0));
    EXPECT_EQ(logic.Lgc_CreateTcq(empty), 0);
    EXPECT_FALSE(Exists(empty));
}

}  // namespace
