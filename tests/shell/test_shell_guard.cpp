// The guarded command entry: one undo step per command; a command that throws is caught, taken
// back as a whole (earlier passes included) and then saved as a recovery copy, and the host
// goes on. The failing commands run through the host's command loop with its crash guard wired.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "cvh/CommandLoop.h"
#include "cvh/HostCrashGuard.h"
#include "dbaccess/CGUtilDbSave.h"
#include "host/AcDbLine.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "mfc/Utf8.h"
#include "shell/WallCmdGuard.h"
#include "support/Fixture.h"

namespace {

// The host registers a plain function without arguments, which cannot carry captures, so the body
// to run is handed over through this variable. Bodies capture locals of the test by reference and
// must not run after it ends.
std::function<void()> g_body;
void GuardedTestCommand() { RunGuardedCommand(g_body); }

// Draws into the host's working database, which the base fixture has set, and closes the line so
// that later steps can open, undo or save it.
AcDbObjectId AddLine(double y) {
    auto* line = new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(100, y, 0));
    AcDbObjectId id;
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase()->appendToModelSpace(line, id), AcDb::eOk);
    line->close();
    return id;
}

// Counts matches that do not overlap, as the search goes on behind the last match: "aa" is found
// twice in "aaaa". part must not be empty, or the search would never advance.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class GuardedCommand : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        // The base comes first because it creates m_dir, which the data folder variable points to.
        ProjectDrawingTest::SetUp();
        setenv("CORVANE_DATA_DIR", m_dir.c_str(), 1);
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvh::InstallCrashGuard();
        acedRegCmds->addCommand(L"SHELLGUARDTEST", L"SHELL_GUARDED", L"SHELL_GUARDED", 3, GuardedTestCommand);
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"SHELLGUARDTEST");
        cvh::RemoveCrashGuard();
        unsetenv("CORVANE_DATA_DIR");
        // Drops the last body, and with it the references to locals of the finished test.
        g_body = nullptr;
        ProjectDrawingTest::TearDown();
    }
    // Expects true for a throwing body as well: the guarded entry handles the exception, so to the
    // host the command ran normally.
    static void RunInHost(std::function<void()> body) {
        g_body = std::move(body);
        ASSERT_TRUE(cvh::RunCommand(L"SHELL_GUARDED"));
    }
};

TEST_F(GuardedCommand, ACommandIsOneUndoStepWithAllItsPasses) {
    AcDbObjectId first, second;
    const int marks = db()->numUndoMarks();
    RunGuardedCommand([&] {
        first = AddLine(0);
        second = AddLine(10);
    });
    EXPECT_EQ(db()->numUndoMarks(), marks + 1);
    EXPECT_FALSE(db()->inCommandMark());
    // One undo has to remove both lines; with a mark per line the first id would still be valid.
    ASSERT_EQ(db()->undoLastMark(), AcDb::eOk);
    EXPECT_FALSE(first.isValid());
    EXPECT_FALSE(second.isValid());
}

TEST_F(GuardedCommand, AThrowingCommandIsCaughtTakenBackAsAWholeAndThenSaved) {
    AcDbObjectId earlier;
    // A finished step of its own, so that the checks can tell taking back the failed command from
    // taking back too much.
    RunInHost([&] { earlier = AddLine(-10); });
    const auto before = db()->dump();
    AcDbObjectId firstPass, secondPass;
    EXPECT_NO_THROW(RunInHost([&] {
        firstPass = AddLine(0);
        secondPass = AddLine(10);
        throw std::runtime_error("broken pass");
    }));
    EXPECT_FALSE(firstPass.isValid()) << "earlier passes of the failed command go too";
    EXPECT_FALSE(secondPass.isValid());
    EXPECT_TRUE(earlier.isValid()) << "the command before stays";
    EXPECT_EQ(db()->dump(), before);
    EXPECT_FALSE(db()->inCommandMark());

    const std::wstring& log = cvhost::CommandLog();
    const size_t failed = log.find(L"broken pass");
    const size_t takenBack = log.find(L"已撤销本次命令的全部修改");
    const size_t saved = log.find(L"Recovery file written");
    // These checks must precede the order checks: npos is the largest value, so a missing later
    // message would otherwise pass as coming last.
    ASSERT_NE(failed, std::wstring::npos) << cvToUtf8(log);
    ASSERT_NE(takenBack, std::wstring::npos) << cvToUtf8(log);
    ASSERT_NE(saved, std::wstring::npos) << cvToUtf8(log);
    EXPECT_LT(failed, takenBack);
    EXPECT_LT(takenBack, saved);
    EXPECT_EQ(log.find(L"Command SHELL_GUARDED failed"), std::wstring::npos) << "nothing reaches the host";

    const std::filesystem::path recovery = cvrecovery::LastRecoveryPath();
    ASSERT_TRUE(std::filesystem::is_regular_file(recovery));
    EXPECT_EQ(recovery.parent_path(), m_dir) << "a drawing without a file recovers into the data folder";
    std::stringstream text;
    text << std::ifstream(recovery).rdbuf();
    // One line is the one at y = -10. A copy written before the changes were taken back would hold
    // three.
    EXPECT_EQ(Occurrences(text.str(), "\nAcDbLine\n"), 1u) << "the copy shows the drawing as it was before the command";
}

}  // namespace
