// The drawing steps: free drawing with the line jig and the left-width dialog beside it,
// rectangles, circles, grid cells and outlines.
#include "InteractionFixture.h"
#include "axis/CAxisGrid.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbPolyline.h"
#include "interaction/CDlgLeftWidth.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ProjectDb.h"

namespace {

using DrawSteps = InteractionTest;

// Scripted points are fed to the drawing functions of the interaction object, and the checks look
// at the entities they leave, the returned ids and the prompts in the log. For free drawing the
// left width comes from a text the jig holds, which the left-width dialog can change before or
// during the drawing; script lines beginning with "dialog 202" go to that dialog. Read copies an
// entity's values into this struct, so the entity is closed again before they are checked.
struct Placed {
    AcGePoint3d begin, end;
    double width, leftWidth;
    std::wstring layer;
};

// An id that cannot be opened, or an entity of another kind, gives a Placed with zero values,
// which the callers' checks then reject. The component id and the colour are checked here for each
// wall or footing read.
Placed Read(const AcDbObjectId& id, int comId) {
    AcDbEntity* ent = nullptr;
    Placed p{};
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return p;
    if (const CQdAcTrimableEnt* line = CQdAcTrimableEnt::cast(ent)) {
        p = {line->GetBeginPoint(), line->GetEndPoint(), line->GetWidth(), line->GetLeftWidth(), line->layer()};
        EXPECT_EQ(line->GetComId(), comId);
        EXPECT_TRUE(line->color().isByLayer());
    }
    ent->close();
    return p;
}

TEST_F(DrawSteps, FreeWallsTakeTheLeftWidthTheDialogHoldsWhileTheyAreDrawn) {
    CManageDlgWall::Instance()->ShowDlgLeftWidth();
    // The dialog lines sit between the points, so each segment takes the width valid when its end
    // point is given: 靠右 for the one to (4000,0), then the typed 50 for the one to (4000,3000).
    // The empty line ends the drawing.
    Script({L"dialog 202 select 200 靠右", L"0,0", L"4000,0", L"dialog 202 set 200 50", L"4000,3000", L""});
    AcDbObjectIdArray ids;
    ASSERT_EQ(Him().UI_DrawFreeWall(ids), 1);
    ASSERT_EQ(ids.length(), 2);
    const Placed first = Read(ids[0], kWall200), second = Read(ids[1], kWall200);
    EXPECT_TRUE(first.end.isEqualTo({4000, 0, 0}));
    EXPECT_TRUE(second.end.isEqualTo({4000, 3000, 0}));
    EXPECT_EQ(first.width, 200.0);
    EXPECT_EQ(first.leftWidth, 200.0) << "靠右: the whole width left of the centre line";
    EXPECT_EQ(second.leftWidth, 50.0) << "a number typed while the jig ran";
    EXPECT_EQ(first.layer, L"QD_墙_砼墙200");
    EXPECT_EQ(LiveEntities(), 2);
}

TEST_F(DrawSteps, FreeDrawingHandsTheDialogTextToTheJigBeforeItStarts) {
    CDlgLeftWidth* dialog = CManageDlgWall::Instance()->ShowDlgLeftWidth();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->ApplyScriptLine(L"select 200 靠右"));
    // Jig and dialog are made to disagree on purpose. The script cancels at the first prompt, so
    // the jig can have 靠右 afterwards only if it was handed over at the start.
    CQdEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
    Script({L"^C"});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_DrawFreeWall(ids), 0);
    EXPECT_EQ(CQdEntJig::CUpdate::Instance()->GetLeftDist(), L"靠右");
}

TEST_F(DrawSteps, FreeDrawingWithoutTheDialogKeepsTheTextTheJigHeld) {
    // 靠左 puts nothing to the left of the centre line, so the left width is 0, where 靠右 would give
    // the full 200.
    CQdEntJig::CUpdate::Instance()->SetLeftDist(L"靠左");
    Script({L"0,0", L"1000,0", L""});
    AcDbObjectIdArray ids;
    ASSERT_EQ(Him().UI_DrawFreeWall(ids), 1);
    EXPECT_EQ(Read(ids[0], kWall200).leftWidth, 0.0);
}

TEST_F(DrawSteps, FreeStripFootingsAreFootingsOnTheirOwnLayer) {
    // Strip footings need a footing as the current component; the fixture's default is a wall.
    ASSERT_EQ(CNQComponentManager::Instance()->SetCurComID(kFooting1000), 1);
    Script({L"0,0", L"6000,0", L"^C"});
    AcDbObjectIdArray ids;
    ASSERT_EQ(Him().UI_DrawFreeTJ(ids), 1) << "Esc after a segment keeps it";
    ASSERT_EQ(ids.length(), 1);
    EXPECT_TRUE(QdFun::ent::IsKindOf(ids[0], CQdAcTiaoJi::desc()));
    const Placed footing = Read(ids[0], kFooting1000);
    EXPECT_EQ(footing.width, 1000.0);
    EXPECT_EQ(footing.layer, L"QD_条基_条基1000");
}

TEST_F(DrawSteps, FreeDrawingEndsAtOnceWithoutACurrentComponent) {
    // Closing the project removes the current component. The script would draw a complete wall if
    // it were read, so zero entities and no prompt show that the function left before asking.
    CProjectDb::CloseProject();
    Script({L"0,0", L"1000,0", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_DrawFreeWall(ids), 0);
    EXPECT_EQ(LiveEntities(), 0);
    EXPECT_FALSE(Logged(L"请输入起点")) << "nothing is asked";
}

TEST_F(DrawSteps, FreeDrawingEndedBeforeASegmentAnswersZero) {
    // Three ways to end without a segment: cancel at the first point, an empty line there, and
    // cancel once a start point is given. All answer 0 and leave the id list empty.
    for (const auto& lines : std::vector<std::vector<std::wstring>>{{L"^C"}, {L""}, {L"0,0", L"^C"}}) {
        Script(lines);
        AcDbObjectIdArray ids;
        EXPECT_EQ(Him().UI_DrawFreeWall(ids), 0);
        EXPECT_TRUE(ids.isEmpty());
    }
    EXPECT_EQ(LiveEntities(), 0);
}

TEST_F(DrawSteps, RectangleAndCircleLeaveOneTemporaryCurve) {
    // One script serves both calls: the rectangle reads the first two lines as its corners, and
    // the circle goes on with its centre and a radius of 800.
    Script({L"0,0", L"5000,4000", L"1000,1000", L"800"});
    AcDbObjectId rect, circle;
    EXPECT_NE(Him().UI_DrawRectWall(rect), 0);
    EXPECT_EQ(Him().UI_DrawCircleWall(circle), RTNORM);
    EXPECT_TRUE(QdFun::ent::IsObjectValid(rect));
    EXPECT_TRUE(QdFun::ent::IsObjectValid(circle));
    EXPECT_TRUE(QdFun::ent::IsKindOf(circle, AcDbPolyline::desc()));
    EXPECT_TRUE(Logged(L"\n 请输入圆心:"));
    EXPECT_TRUE(Logged(L"\n 输入半径:"));
    EXPECT_EQ(LiveEntities(), 2);
}

TEST_F(DrawSteps, RectangleAndCircleCancelledAnswerTheirFailure) {
    for (const auto& lines : std::vector<std::vector<std::wstring>>{{L"^C"}, {L""}, {L"0,0", L"^C"}}) {
        AcDbObjectId rect, circle;
        Script(lines);
        EXPECT_EQ(Him().UI_DrawRectWall(rect), 0);
        // The script is loaded again so that the circle meets the same lines from the start. The
        // two functions report differently: the rectangle answers 0 and the circle RTCAN, even for
        // the empty line.
        Script(lines);
        EXPECT_EQ(Him().UI_DrawCircleWall(circle), RTCAN);
        EXPECT_TRUE(circle.isNull());
    }
    EXPECT_EQ(LiveEntities(), 0);
}

TEST_F(DrawSteps, GridCellGivesItsFourSides) {
    AcDbObjectId grid;
    ASSERT_EQ(LayOutAxisGrid(db(), {}, {3000}, {3000}, grid), 1);
    // The point lies inside the grid cell with sides of 3000, so four sides come back. The empty
    // line is left for the second call, which answers RTNONE.
    Script({L"1000,1000", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_DrawMouthWall(ids), RTNORM);
    EXPECT_EQ(ids.length(), 4);
    EXPECT_TRUE(Logged(L"\n输入点:"));
    AcDbObjectIdArray none;
    EXPECT_EQ(Him().UI_DrawMouthWall(none), RTNONE);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(DrawSteps, OutlineIsAClosedPolylineThatDoesNotCrossItself) {
    // The side from (6000,4000) to (3000,-1000) would cross the first side at x = 3600, so that
    // point is refused with a message. The next one, (0,4000), is joined to (6000,4000) instead,
    // which leaves four vertices.
    Script({L"0,0", L"6000,0", L"6000,4000", L"3000,-1000", L"0,4000", L""});
    AcDbObjectId id;
    ASSERT_NE(Him().UI_DrawWBX(id), 0);
    EXPECT_TRUE(Logged(L"线段不能自相交。"));
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), AcDb::eOk);
    const AcDbPolyline* pl = AcDbPolyline::cast(obj);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->numVerts(), 4u);
    EXPECT_TRUE(pl->isClosed());
    obj->close();

    // A cancel after the first point leaves no curve behind, and the id stays null.
    Script({L"0,0", L"^C"});
    AcDbObjectId none;
    EXPECT_EQ(Him().UI_DrawManPu(none), 0);
    EXPECT_TRUE(none.isNull());
}

}  // namespace
