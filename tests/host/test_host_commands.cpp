// The host's own commands run from a script through the command loop, with undo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "base/CTiming.h"
#include "cvh/CommandLoop.h"
#include "cvh/HostCommands.h"
#include "cvh/HostServices.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "mfc/Utf8.h"

namespace {

// Scripts given as lists of lines drive the host's commands through the real command loop, and the
// checks read back the exit code, the command log and the entities left in model space. Each test
// starts with an empty database, a cleared log and freshly registered commands, which are removed
// again at the end. Run hands the lines to the reader and then starts the loop; Entities and Open
// look at the result. Database, log and undo history outlive a single Run, so a later script in
// the same test can take back what an earlier one drew.
class HostCommands : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        // The last point is kept outside the database, so replacing the drawing does not reset it;
        // relative input such as @5,0 is measured from it.
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
        cvh::ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
        cvh::RegisterHostCommands();
    }
    void TearDown() override {
        cvh::RemoveHostCommands();
        cvhost::ResetSelections();
        cvh::CloseDrawing();
    }
    static cvh::LoopOutcome Run(const std::vector<std::wstring>& lines) {
        // The reader is one shared instance, so the lines have to be in place before the loop asks
        // for input.
        cvhost::ScriptInputReader::Instance().UseLines(lines);
        return cvh::RunCommandLoop();
    }
    // Erased ids are left out, so an entity removed by ERASE or by undo does not count. The rest
    // keep the order of model space, which lets the tests index them in drawing order.
    static std::vector<AcDbObjectId> Entities() {
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : acdbHostApplicationServices()->workingDatabase()->modelSpace())
            if (id.isValid() && !id.isErased()) ids.push_back(id);
        return ids;
    }
    // Returns the object still open for read, so the caller has to close it. A failed open is
    // recorded as a test failure but does not stop the test.
    template <typename T>
    static T* Open(const AcDbObjectId& id) {
        T* obj = nullptr;
        EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), AcDb::eOk);
        return obj;
    }
};

TEST_F(HostCommands, LineDrawsSegmentsAndTakesBackTheLastOnUndo) {
    // The points run (0,0), (10,0), (10,10); "u" drops the segment to (10,10) and goes back to
    // (10,0), so @10,10 gives (20,10) and "c" closes to (0,0). Three segments remain.
    EXPECT_EQ(Run({L"LINE", L"0,0", L"10,0", L"@0,10", L"u", L"@10,10", L"c"}).code, cvh::kExitDone);
    const auto ids = Entities();
    ASSERT_EQ(ids.size(), 3u);
    AcDbLine* closing = Open<AcDbLine>(ids.back());
    // A start at (20,10) shows that "u" also moved the base for relative points; measured from the
    // dropped point, the corner would be (20,20).
    EXPECT_EQ(closing->startPoint(), AcGePoint3d(20, 10, 0));
    EXPECT_EQ(closing->endPoint(), AcGePoint3d(0, 0, 0));
    closing->close();
}

TEST_F(HostCommands, ArcThroughThreePointsPolylineAndEllipse) {
    // One script runs three commands, so the ids come back as arc, polyline, ellipse. The circle
    // through (0,0), (10,10) and (20,0) has its centre at (10,0) and radius 10.
    ASSERT_EQ(Run({L"ARC", L"0,0", L"10,10", L"20,0", L"PLINE", L"0,0", L"10,0", L"10,10", L"close", L"ELLIPSE",
                   L"0,0", L"0,20", L"5"})
                  .code,
              cvh::kExitDone);
    const auto ids = Entities();
    ASSERT_EQ(ids.size(), 3u);
    AcDbArc* arc = Open<AcDbArc>(ids[0]);
    EXPECT_EQ(arc->center(), AcGePoint3d(10, 0, 0));
    EXPECT_DOUBLE_EQ(arc->radius(), 10.0);
    // The script names the points clockwise, at angles pi, pi/2 and 0 around the centre, so the
    // stored arc has its ends swapped: it starts at the last point given.
    EXPECT_NEAR(arc->startAngle(), 0.0, 1e-12) << "runs counterclockwise from (20,0) over (10,10)";
    EXPECT_NEAR(arc->endAngle(), std::numbers::pi, 1e-12);
    arc->close();
    AcDbPolyline* pline = Open<AcDbPolyline>(ids[1]);
    EXPECT_EQ(pline->numVerts(), 3u);
    EXPECT_TRUE(pline->isClosed());
    pline->close();
    AcDbEllipse* ellipse = Open<AcDbEllipse>(ids[2]);
    EXPECT_EQ(ellipse->majorAxis(), AcGeVector3d(0, 20, 0));
    // The typed 5 is the other half axis, and 5 / 20 = 0.25.
    EXPECT_DOUBLE_EQ(ellipse->radiusRatio(), 0.25);
    ellipse->close();
}

TEST_F(HostCommands, UndoTakesBackWholeCommandsInTurn) {
    // The crossing window from (-1,-1) to (5,1) touches the segment from (0,0) to (10,0). The
    // second segment begins at x = 10 and the circle reaches down to y = 3, so both are missed.
    // The empty lines end LINE and the selection.
    ASSERT_EQ(Run({L"LINE", L"0,0", L"10,0", L"20,0", L"", L"CIRCLE", L"5,5", L"2", L"ERASE", L"C", L"-1,-1", L"5,1",
                   L""})
                  .code,
              cvh::kExitDone);
    EXPECT_EQ(Entities().size(), 2u) << "the second segment and the circle stay";
    Run({L"U"});
    EXPECT_EQ(Entities().size(), 3u) << "the erase is taken back";
    // The first U removes the circle and the second removes both LINE segments together, since a
    // command is one undo step however many entities it drew.
    Run({L"U", L"U"});
    EXPECT_TRUE(Entities().empty());
    EXPECT_NE(cvhost::CommandLog().find(L"LINE undone."), std::wstring::npos);
    Run({L"U"});
    EXPECT_NE(cvhost::CommandLog().find(L"Nothing to undo."), std::wstring::npos);
}

TEST_F(HostCommands, ListPrintsThePickedEntity) {
    // The radius is given as a point relative to the centre, so @5,0 means radius 5 and the circle
    // passes through (5,0), where LIST then picks it.
    Run({L"CIRCLE", L"0,0", L"@5,0", L"LIST", L"5,0"});
    EXPECT_NE(cvhost::CommandLog().find(L"AcDbCircle"), std::wstring::npos);
}

TEST_F(HostCommands, ScriptEndingInsideCommandOrNamingUnknownCommands) {
    // The script stops after the centre, while CIRCLE still waits for a radius, so no entity is
    // left behind and the counts below start from zero.
    const cvh::LoopOutcome ended = Run({L"CIRCLE", L"0,0"});
    EXPECT_EQ(ended.code, cvh::kExitEndedInsideCommand);
    EXPECT_NE(ended.message.find(L"CIRCLE started at line 1"), std::wstring::npos) << ended.message;
    const cvh::LoopOutcome unknown = Run({L"FROB", L"CIRCLE", L"0,0", L"1"});
    EXPECT_EQ(unknown.code, cvh::kExitScriptErrors);
    EXPECT_NE(unknown.message.find(L"\"FROB\" at line 1"), std::wstring::npos);
    EXPECT_EQ(Entities().size(), 1u) << "the rest of the script still ran";
    // The lower-case spelling is accepted too. The count stays at the one circle from the run
    // before, so the CIRCLE after it was not read.
    const cvh::LoopOutcome quit = Run({L"quit", L"CIRCLE", L"0,0", L"1"});
    EXPECT_EQ(quit.code, cvh::kExitDone);
    EXPECT_EQ(Entities().size(), 1u) << "nothing runs after QUIT";
}

TEST_F(HostCommands, DrawingFileCommandsSayTheyAreNotAvailable) {
    // Stops the test if a drawing format is set, because the messages checked below belong to the
    // state without one.
    ASSERT_EQ(cvh::CurrentDrawingFileFormat(), nullptr);
    Run({L"SAVE", L"OPEN", L"NEW", L"SAVEAS"});
    // The newline before the name and the words after it pin down a whole message, so the line for
    // SAVEAS cannot pass for the one for SAVE.
    for (const wchar_t* name : {L"SAVE", L"OPEN", L"NEW", L"SAVEAS"})
        EXPECT_NE(cvhost::CommandLog().find(std::wstring(L"\n") + name + L" is not available in this build"), std::wstring::npos)
            << name;
}

TEST_F(HostCommands, TimingPrintsTheSumsAndStaysOutOfUndo) {
    // The sums are shared by the whole process, so they are cleared before the test for the empty
    // message and again at the end for later tests.
    CTiming::ResetSums();
    Run({L"TIMING"});
    EXPECT_NE(cvhost::CommandLog().find(L"Nothing has been timed yet."), std::wstring::npos);
    { CTiming scope(L"merge", L"logic"); }
    // The timed scope above has already closed, so its single pass is in the sums when TIMING
    // prints them as "1 x".
    Run({L"CIRCLE", L"0,0", L"1", L"TIMING", L"U"});
    EXPECT_NE(cvhost::CommandLog().find(L"\nmerge [logic]: 1 x, "), std::wstring::npos) << cvToUtf8(cvhost::CommandLog());
    EXPECT_TRUE(Entities().empty()) << "U takes back the circle, not the timing";
    CTiming::ResetSums();
}

TEST_F(HostCommands, ACommandThatThrowsIsReportedTakenBackAndTheLoopGoesOn) {
    // The line is appended and closed before the throw, so there is a finished change in the
    // database for the loop to take back.
    acedRegCmds->addCommand(L"TESTGROUP", L"THROWS", L"THROWS", ACRX_CMD_MODAL, [] {
        AcDbObjectId id;
        auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
        acdbHostApplicationServices()->workingDatabase()->appendToModelSpace(line, id);
        line->close();
        throw std::runtime_error("broken");
    });
    const cvh::LoopOutcome outcome = Run({L"THROWS", L"CIRCLE", L"0,0", L"1"});
    // Unregistered ahead of the checks, because a failing ASSERT leaves the test at once and would
    // keep the command registered for later tests.
    acedRegCmds->removeGroup(L"TESTGROUP");
    // A command that throws does not turn the exit code into an error, unlike an unknown command
    // name.
    EXPECT_EQ(outcome.code, cvh::kExitDone);
    EXPECT_NE(cvhost::CommandLog().find(L"\nCommand THROWS failed (broken); its changes are taken back."),
              std::wstring::npos)
        << cvToUtf8(cvhost::CommandLog());
    const auto ids = Entities();
    ASSERT_EQ(ids.size(), 1u) << "the line taken back, the circle drawn after it";
    AcDbCircle* circle = Open<AcDbCircle>(ids.front());
    ASSERT_NE(circle, nullptr);
    circle->close();
}

TEST_F(HostCommands, ExportPlainWritesTheFileAndStaysOutOfUndo) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvane_plain_" + std::to_string(::getpid()) + ".dxf");
    // The second export names a folder that does not exist; its failure is logged and the script
    // goes on to U.
    Run({L"CIRCLE", L"0,0", L"5", L"EXPORTPLAIN", cvFromUtf8(file.string()), L"EXPORTPLAIN",
         L"/no/such/folder/plain.dxf", L"U"});
    std::stringstream text;
    // If the export wrote no file, nothing is copied here and the search for CIRCLE below fails.
    text << std::ifstream(file).rdbuf();
    std::filesystem::remove(file);
    EXPECT_NE(text.str().find("CIRCLE"), std::string::npos);
    EXPECT_NE(cvhost::CommandLog().find(L"\nCannot export /no/such/folder/plain.dxf: "), std::wstring::npos)
        << cvToUtf8(cvhost::CommandLog());
    EXPECT_TRUE(Entities().empty()) << "U takes back the circle, not the exports";
}

}  // namespace
