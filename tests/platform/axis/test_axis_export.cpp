// Temporary axis lines around a point, of picked grids and of picked axes.
#include <string>

#include "AxisFixture.h"
#include "axis/CAxisExport.h"
#include "dbaccess/CDrawTempLayer.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"

namespace {

using AxisLines = AxisDrawing;

// Searches the whole log, which SetUp clears. It tells that a text was written during the test,
// not how often or when.
bool Logged(const wchar_t* text) { return cvhost::CommandLog().find(text) != std::wstring::npos; }

// The axes stand at 0, 3000 and 6000 both ways. (99999, 0) lies outside and is refused; (4000,
// 1000) falls into the cell from 3000 to 6000 across and 0 to 3000 up.
TEST_F(AxisLines, AroundAPointGivesTheSidesOfItsCellOnTheTemporaryLayer) {
    AddGrid();
    Script({L"99999,0", L"4000,1000"});
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport::GetLine_Around(ids, L"\n输入点:"), RTNORM);
    EXPECT_TRUE(Logged(L"该点不在轴网内。")) << "a point outside is asked again";
    ASSERT_EQ(ids.length(), 4);
    // The sides run bottom, right, top, left, each beginning where the one before ends.
    const std::pair<AcGePoint3d, AcGePoint3d> expected[] = {
        {{3000, 0, 0}, {6000, 0, 0}}, {{6000, 0, 0}, {6000, 3000, 0}},
        {{6000, 3000, 0}, {3000, 3000, 0}}, {{3000, 3000, 0}, {3000, 0, 0}}};
    for (int i = 0; i < 4; ++i) {
        std::wstring layer;
        EXPECT_EQ(LineEnds(ids[i], &layer), expected[i]) << "side " << i;
        EXPECT_EQ(layer, kTempLayerName);
    }
}

// Both grids have a cell around (1200, 1200): one of 3000 by 3000 and one of 500 by 500. The small
// one wins although its grid was added last, and the first side starting at (1000, 1000) proves
// it.
TEST_F(AxisLines, AroundAPointTakesTheSmallestCellOfOverlappingGrids) {
    AddGrid();
    AcDbObjectId fine;
    ASSERT_EQ(LayOutAxisGrid(db(), {1000, 1000, 0}, {500}, {500}, fine), 1);
    Script({L"1200,1200"});
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport::GetLine_Around(ids, L"\n输入点:"), RTNORM);
    ASSERT_EQ(ids.length(), 4);
    EXPECT_EQ(LineEnds(ids[0]), std::make_pair(AcGePoint3d(1000, 1000, 0), AcGePoint3d(1500, 1000, 0)));
}

TEST_F(AxisLines, SelectedGridsGiveAllTheirAxes) {
    AddGrid();
    AddGrid({20000, 0, 0});
    // The point lies inside a cell, 1000 away from the nearest axis, and still picks the whole
    // grid. The empty line ends the selection.
    Script({L"1000,1000", L""});
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport::GetLine_Axis(ids, L"\n 选择轴网线:", 0), RTNORM);
    ASSERT_EQ(ids.length(), 6) << "three axes each way of the one grid picked";
    // The upright axes come first, from left to right, then the ones across from the bottom up.
    EXPECT_EQ(LineEnds(ids[0]), std::make_pair(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6000, 0)));
    EXPECT_EQ(LineEnds(ids[5]), std::make_pair(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0)));
}

TEST_F(AxisLines, PickedAxesCountOnceAndEndWithEnter) {
    AddGrid();
    // The first point is 5 off the axis x = 3000 and still hits it. The second hits the same axis
    // again and adds nothing. The third misses, which is reported without ending the loop. The
    // fourth is 3 off the axis y = 6000, and the empty line finishes with two lines.
    Script({L"3005,1500", L"3000,2500", L"9000,9000", L"1500,6003", L""});
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport::GetLine_Select(ids, L"\n 选择轴网线:", 0), RTNORM);
    EXPECT_TRUE(Logged(L"未选中轴线。"));
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(LineEnds(ids[0]), std::make_pair(AcGePoint3d(3000, 0, 0), AcGePoint3d(3000, 6000, 0)));
    EXPECT_EQ(LineEnds(ids[1]), std::make_pair(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0)));
}

// One scripted input and what each of the three calls must answer to it.
struct EndCase {
    const char* name;
    std::vector<std::wstring> lines;
    int around, grids, picks;  // statuses of the three calls
    int lines_left;            // temporary lines listed by the picks call
};

class AxisLinesEnd : public AxisDrawing, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AxisLinesEnd, AnswerTheStatusOfTheInput) {
    AddGrid();
    const EndCase& c = GetParam();
    AcDbObjectIdArray around, grids, picks;
    Script(c.lines);
    EXPECT_EQ(CAxisExport::GetLine_Around(around, L"\n输入点:"), c.around);
    // The script is loaded anew for each call, so that each one meets the same input from its
    // start.
    Script(c.lines);
    EXPECT_EQ(CAxisExport::GetLine_Axis(grids, L"\n 选择轴网线:", 0), c.grids);
    Script(c.lines);
    EXPECT_EQ(CAxisExport::GetLine_Select(picks, L"\n 选择轴网线:", 0), c.picks);
    EXPECT_TRUE(around.isEmpty());
    EXPECT_TRUE(grids.isEmpty());
    EXPECT_EQ(picks.length(), c.lines_left) << "lines made before a cancel stay listed for the caller";
}

// An empty line acts as Enter and ^C as Esc. Enter gives RTNONE here because nothing was picked
// before it; after a pick the same key ends with RTNORM.
INSTANTIATE_TEST_SUITE_P(Inputs, AxisLinesEnd,
                         ::testing::Values(EndCase{"Enter", {L""}, RTNONE, RTNONE, RTNONE, 0},
                                           EndCase{"Esc", {L"^C"}, RTCAN, RTCAN, RTCAN, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The point lies on the axis x = 0, so one line exists when the cancel arrives. The status is
// RTCAN all the same, so a caller that must remove the temporary lines has to look at the list and
// not only at the status.
TEST_F(AxisLines, CancelAfterPickingAnAxisKeepsItsLineListed) {
    AddGrid();
    Script({L"0,10", L"^C"});
    AcDbObjectIdArray ids;
    EXPECT_EQ(CAxisExport::GetLine_Select(ids, L"\n 选择轴网线:", 0), RTCAN);
    EXPECT_EQ(ids.length(), 1);
}

TEST_F(AxisLines, GridsReadFromADrawingFileAnswerAsBefore) {
    AddGrid();
    std::string dxf;
    std::wstring error;
    ASSERT_TRUE(cvhost::WriteDxfText(*db(), dxf, error)) << cvToUtf8(error);
    auto read = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(cvhost::ReadDxfText(dxf, *read, error)) << cvToUtf8(error);
    // The selection works on the working database, so the drawing just read has to take that
    // place. The ASSERT checks come before the switch and only EXPECT checks follow it, so a
    // failing check cannot skip the switch back.
    acdbHostApplicationServices()->setWorkingDatabase(read.get());
    Script({L"ALL", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(CAxisExport::GetLine_Axis(ids, L"\n 选择轴网线:", 0), RTNORM);
    EXPECT_EQ(ids.length(), 6);
    // Has to happen before the end of the test, where read is destroyed and would leave the
    // working database dangling.
    acdbHostApplicationServices()->setWorkingDatabase(db());
}

}  // namespace
