// The drawing and generating commands run from scripts: what they leave in the drawing (merged,
// trimmed, aligned), how their passes end, and U taking a whole command back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawCommandFixture.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbLine.h"
#include "interaction/CDlgLeftWidth.h"
#include "interaction/CManageDlgWall.h"

namespace {

using DrawCommands = cvt::DrawCommandTest;

// The component stays -1 when an entity could not be opened or is no trimable line, so it is
// counted as neither masonry nor concrete.
struct Sides {
    CGeBorder left, right;
    int component = -1;
};

Sides Read(const AcDbObjectId& id) {
    Sides s;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return s;
    // The sides are copied out before the entity is closed, so the result stays usable afterwards.
    if (const CQdAcTrimableEnt* line = CQdAcTrimableEnt::cast(ent))
        s = {line->GetLeftBorder(), line->GetRightBorder(), line->GetComId()};
    ent->close();
    return s;
}

bool Contains(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (const AcDbObjectId& each : ids)
        if (each == id) return true;
    return false;
}

::testing::AssertionResult At(const AcGePoint3d& p, double x, double y) {
    // The coordinates are compared in plan only, z is ignored, and a failure names the point that
    // was found.
    if (std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << "," << p.y << ") is not (" << x << "," << y << ")";
}

TEST_F(DrawCommands, FreeWallsOfOnePassMeetInATrimmedCornerAndAreAligned) {
    // The first empty line ends the pass of connected walls, the second ends the command.
    Run({L"QD_WALL_DRAW_FREE", L"0,0", L"4000,0", L"4000,3000", L"", L""});
    const AcDbObjectIdArray walls = Walls();
    ASSERT_EQ(walls.length(), 2) << Log();
    // The first wall runs along +x, so its left side lies at y = 100; the second runs along +y, so
    // its left side lies at x = 3900. They meet at (3900, 100), and the right sides at (4100,
    // -100).
    const Sides first = Read(walls[0]), second = Read(walls[1]);
    // 200 wide, centred: the sides of the two meet at the inner and the outer corner.
    EXPECT_TRUE(At(first.left.GetPointEnd(), 3900, 100));
    EXPECT_TRUE(At(second.left.GetPointBegin(), 3900, 100));
    EXPECT_TRUE(At(first.right.GetPointEnd(), 4100, -100));
    EXPECT_TRUE(At(second.right.GetPointBegin(), 4100, -100));
    const AcDbObjectIdArray aligned = Aligned();
    // Two entries that include both walls mean that each was handed over exactly once.
    EXPECT_EQ(aligned.length(), 2);
    for (const AcDbObjectId& id : walls) EXPECT_TRUE(Contains(aligned, id));
    EXPECT_EQ(CCorrectByAxis::GetRequests().front().db, db());
    EXPECT_EQ(Temporaries(), 0);
}

TEST_F(DrawCommands, ConcreteWallDrawnAcrossMasonryCutsItAndTheLeftWidthDialogIsHiddenAfter) {
    // The masonry wall is finished before the concrete one crosses it at x = 3000. Being 200 wide,
    // the concrete occupies 2900 to 3100, the band the masonry pieces must keep out of.
    Run({L"COMPONENT", L"砖墙240", L"QD_WALL_DRAW_FREE", L"0,0", L"6000,0", L"", L"",
         L"COMPONENT", L"砼墙200", L"QD_WALL_DRAW_FREE", L"3000,-2000", L"3000,2000", L"", L""});
    int masonry = 0, concrete = 0;
    for (const AcDbObjectId& id : Walls()) {
        const Sides s = Read(id);
        masonry += s.component == 5;
        concrete += s.component == 1;
        // Only masonry is tested for position. The min and max below make the test independent of
        // the direction in which a piece runs.
        if (s.component != 5) continue;
        // Each masonry piece stays on its side of the concrete wall.
        const double a = s.left.GetPointBegin().x, b = s.left.GetPointEnd().x;
        EXPECT_TRUE(std::max(a, b) <= 2900 + 1e-6 || std::min(a, b) >= 3100 - 1e-6) << a << " " << b;
    }
    EXPECT_EQ(masonry, 2) << "broken at the crossing\n" << Log();
    EXPECT_EQ(concrete, 1);
    CDlgLeftWidth* dialog = CManageDlgWall::Instance()->GetDlgLeftWidth();
    ASSERT_NE(dialog, nullptr) << "shown by the command";
    EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST_F(DrawCommands, FreeStripFootingsAreMergedWithoutBreaking) {
    // The empty line after 6000,0 starts a second pass, whose footing crosses the first at (3000,
    // 0). Two entities remain, where crossing masonry in the test above ends up as two pieces.
    Run({L"COMPONENT", L"条基1000", L"QD_TJ_DRAW_FREE", L"0,0", L"6000,0", L"", L"3000,-3000", L"3000,3000",
         L"", L""});
    EXPECT_EQ(Footings().length(), 2) << Log();
    EXPECT_EQ(Walls().length(), 0);
    EXPECT_EQ(Aligned().length(), 2);
}

TEST_F(DrawCommands, RectangleAndCircleWallsLeaveNoTemporaryCurve) {
    // Each rectangle takes two corners, and ^C cancels the third at its first prompt.
    Run({L"QD_WALL_DRAW_RECT", L"0,0", L"5000,4000", L"10000,0", L"14000,3000", L"^C"});
    EXPECT_EQ(Walls().length(), 4 + 4) << Log();
    // The drawing is not reset between runs, so the circle's walls are added to the eight already
    // there. The alignment requests add up in the same way, as only SetUp clears them.
    Run({L"QD_WALL_DRAW_CIRCLE", L"20000,2000", L"1500", L"^C"});
    const AcDbObjectIdArray walls = Walls();
    EXPECT_EQ(walls.length(), 8 + 2) << "the circle's two halves, neither cutting the other\n" << Log();
    EXPECT_EQ(Temporaries(), 0) << "every rectangle and circle erased, the cancelled pass's too";
    EXPECT_EQ(Aligned().length(), walls.length());
    EXPECT_EQ(Live().length(), walls.length());
}

TEST_F(DrawCommands, AxisGridGivesWallsOnceAndAxisLinesPassAfterPass) {
    // Two spacings of 3000 give axes at 0, 3000 and 6000 in each direction.
    Run({L"AXISGRID", L"", L"2*3000", L"2*3000",
         L"QD_WALL_GEN_AXIS", L"ALL", L"", L""});
    EXPECT_EQ(Walls().length(), 6) << "three axes each way, each one wall\n" << Log();
    EXPECT_TRUE(Aligned().isEmpty()) << "generated from axes: not aligned";
    EXPECT_EQ(Temporaries(), 0);

    // U takes back the walls but leaves the grid, which the next command needs. The picks at y =
    // 1500 lie halfway between two horizontal axes, so each hits one vertical axis.
    Run({L"U", L"QD_TJ_GEN_AXISLINE", L"0,1500", L"", L"6000,1500", L"", L""});
    EXPECT_EQ(Walls().length(), 0) << Log();
    EXPECT_EQ(Footings().length(), 2) << "one axis in each of two passes";
    EXPECT_EQ(Temporaries(), 0);
}

TEST_F(DrawCommands, AxisSegmentsGiveAWallEachAndFootingsFollowAxesAndPickedCurves) {
    Run({L"AXISGRID", L"", L"2*3000", L"2*3000", L"QD_WALL_GEN_AXISSEG", L"ALL", L"", L""});
    // Each of the six axes is cut in two by the middle crossing axis, hence 6 x 2 = 12 walls.
    EXPECT_EQ(Walls().length(), 12) << "three axes each way, two segments each\n" << Log();
    EXPECT_EQ(Temporaries(), 0);

    Run({L"U", L"COMPONENT", L"条基1000", L"QD_TJ_GEN_AXIS", L"ALL", L"", L""});
    EXPECT_EQ(Footings().length(), 6) << "the segments of an axis joined into one footing\n" << Log();
    EXPECT_EQ(Walls().length(), 0);

    // U removes the six footings first, so the count below covers the polyline alone. Its two
    // segments lie below the grid and give one footing each.
    Run({L"U", L"PLINE", L"0,-5000", L"5000,-5000", L"5000,-1000", L"", L"QD_TJ_GEN_LINE", L"2500,-5000", L"", L"", L""});
    EXPECT_EQ(Footings().length(), 2) << Log();
    EXPECT_EQ(Temporaries(), 0);
    // The count runs over all three scripts of this test, so it also shows that the axis commands
    // requested no alignment.
    EXPECT_EQ(Aligned().length(), 2) << "only the footings of the picked curve: axes give none";
}

TEST_F(DrawCommands, CellAroundAPointGivesItsFourWalls) {
    // The points lie in the cells 0 to 3000 and 3000 to 6000, which touch only at (3000, 3000). No
    // side is shared, so 4 + 4 walls remain.
    Run({L"AXISGRID", L"", L"2*3000", L"2*3000", L"QD_WALL_DRAW_MOUTH", L"1500,1500", L"4500,4500", L"^C"});
    EXPECT_EQ(Walls().length(), 8) << "two cells meeting at one corner only\n" << Log();
    EXPECT_EQ(Aligned().length(), Walls().length());
    EXPECT_EQ(Temporaries(), 0);
}

TEST_F(DrawCommands, PickedCurvesAndWallsGiveComponentsAndThePiecesAreErased) {
    Run({L"PLINE", L"0,0", L"5000,0", L"5000,4000", L"",
         L"QD_WALL_GEN_LINE", L"2500,0", L"", L"", L""});
    ASSERT_EQ(Walls().length(), 2) << Log();
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_EQ(Live().length(), 3) << "the picked polyline stays";

    // ALL also selects the polyline that stayed in the drawing, yet only the two walls give
    // footings.
    Run({L"COMPONENT", L"条基1000", L"QD_TJ_GEN_WALL", L"ALL", L"", L""});
    EXPECT_EQ(Footings().length(), 2) << "one footing under each wall\n" << Log();
    EXPECT_EQ(Aligned().length(), 4) << "the walls, then the footings";
}

// Esc and Enter at each prompt end the command, with nothing left behind.
TEST_F(DrawCommands, CancelOrEnterAtEveryPromptEndsCleanly) {
    // The grid gives the axis commands something to select. It is part of the count that must be
    // found again after each script.
    Run({L"AXISGRID", L"", L"3000", L"3000"});
    const int before = Live().length();
    // When adding a prompt to a command, add a row that stops there. The last row runs the
    // selection through, but the drawing holds no walls to put footings under.
    const std::vector<std::vector<std::wstring>> scripts = {
        {L"QD_WALL_DRAW_FREE", L"^C"}, {L"QD_WALL_DRAW_FREE", L""}, {L"QD_WALL_DRAW_FREE", L"0,0", L"^C"},
        {L"QD_TJ_DRAW_FREE", L"^C"}, {L"QD_TJ_DRAW_FREE", L"0,0", L""},
        {L"QD_WALL_DRAW_MOUTH", L"^C"}, {L"QD_WALL_DRAW_MOUTH", L""},
        {L"QD_WALL_DRAW_RECT", L"^C"}, {L"QD_WALL_DRAW_RECT", L""}, {L"QD_WALL_DRAW_RECT", L"0,0", L"^C"},
        {L"QD_WALL_DRAW_CIRCLE", L"^C"}, {L"QD_WALL_DRAW_CIRCLE", L""}, {L"QD_WALL_DRAW_CIRCLE", L"0,0", L"^C"},
        {L"QD_WALL_GEN_AXIS", L"^C"}, {L"QD_WALL_GEN_AXIS", L""}, {L"QD_WALL_GEN_AXIS", L"ALL", L"", L"^C"},
        {L"QD_WALL_GEN_AXISSEG", L"ALL", L"", L"^C"}, {L"QD_TJ_GEN_AXIS", L""},
        {L"QD_WALL_GEN_AXISLINE", L"^C"}, {L"QD_WALL_GEN_AXISLINE", L""}, {L"QD_TJ_GEN_AXISLINE", L"^C"},
        {L"QD_WALL_GEN_LINE", L"^C"}, {L"QD_WALL_GEN_LINE", L""}, {L"QD_TJ_GEN_LINE", L"0,0", L"", L"^C"},
        {L"QD_TJ_GEN_WALL", L"^C"}, {L"QD_TJ_GEN_WALL", L""}, {L"QD_TJ_GEN_WALL", L"ALL", L""},
    };
    // The scripts share one drawing, so an entity left behind by one also fails those after it.
    // The number of lines in the trace tells apart scripts of the same command.
    for (const auto& lines : scripts) {
        SCOPED_TRACE(cvToUtf8(lines[0]) + " + " + std::to_string(lines.size() - 1) + " lines");
        Run(lines);
        EXPECT_EQ(Live().length(), before) << Log();
    }
    EXPECT_TRUE(Aligned().isEmpty());
}

// U after a command restores the drawing byte for byte, every pass of it.
TEST_F(DrawCommands, UndoAfterACommandRestoresTheDrawingExactly) {
    // Where a row holds several commands, the last is the one U takes back. The first row draws
    // two passes, and its walls cross the masonry set up below at (2000, 0) and (6000, 1000), so
    // undo has to restore cut walls as well.
    const std::vector<std::vector<std::wstring>> commands = {
        {L"QD_WALL_DRAW_FREE", L"2000,-2000", L"2000,5000", L"", L"8000,1000", L"-1000,1000", L"", L""},
        {L"QD_WALL_DRAW_RECT", L"1000,1000", L"7000,5000", L"^C"},
        {L"QD_WALL_DRAW_CIRCLE", L"3000,0", L"2000", L"^C"},
        {L"QD_WALL_GEN_AXIS", L"ALL", L"", L""},
        {L"QD_WALL_GEN_LINE", L"0,6000", L"", L"", L""},
        {L"COMPONENT", L"条基1000", L"QD_TJ_GEN_WALL", L"ALL", L"", L""},
    };
    // This prepares what the commands work on: a grid for the axis command, two masonry walls to
    // cross or put footings under, and a line at y = 6000 to pick. It ends with the concrete wall
    // as the current component.
    Run({L"AXISGRID", L"", L"2*3000", L"3000", L"COMPONENT", L"砖墙240",
         L"QD_WALL_DRAW_FREE", L"0,0", L"6000,0", L"6000,3000", L"", L"", L"LINE", L"0,6000", L"6000,6000", L"",
         L"COMPONENT", L"砼墙200"});
    const std::vector<std::uint8_t> before = db()->dump();
    for (const auto& lines : commands) {
        SCOPED_TRACE(cvToUtf8(lines.back() == L"" ? lines[lines.size() > 2 ? 2 : 0] : lines[0]));
        const int liveBefore = Live().length();
        Run(lines);
        // Without this check, a command that did nothing would pass the undo comparison unnoticed.
        EXPECT_NE(Live().length(), liveBefore) << "the command did something\n" << Log();
        Run({L"U"});
        // Comparing inside EXPECT_TRUE makes a failure print the command log instead of the
        // contents of both dumps.
        EXPECT_TRUE(db()->dump() == before) << Log();
        // The component is chosen again so that a row that picks another one does not affect the
        // row after it.
        Run({L"COMPONENT", L"砼墙200"});
    }
}

}  // namespace
