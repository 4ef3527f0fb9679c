// The crash guard as the host wires it: a guarded call that throws is taken back whole, and a
// recovery copy is written beside the drawing (or in the data folder), never over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/CQDTryCatch.h"
#include "cvh/CommandLoop.h"
#include "cvh/HostCommands.h"
#include "cvh/HostCrashGuard.h"
#include "cvh/HostServices.h"
#include "dbaccess/CGUtilDb.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"

namespace {

namespace fs = std::filesystem;

// A registered command fails halfway under the crash guard, and the tests compare the database
// bytes before and after, then read the recovery copy back from disk. The fixture points the data
// folder into a temporary directory, installs the guard and draws one line under an undo mark of
// its own, which has to survive. The path set as the current drawing decides where the copy goes.
// Other tests throw with no command running, or raise a signal in a child process.
AcDbDatabase& Drawing() { return *acdbHostApplicationServices()->workingDatabase(); }

// Once appended, the line belongs to the database, so it is closed here and not deleted. The
// returned id is what later code uses to open it again.
AcDbObjectId AddLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    AcDbObjectId id;
    auto* line = new AcDbLine(from, to);
    EXPECT_EQ(Drawing().appendToModelSpace(line, id), AcDb::eOk);
    line->close();
    return id;
}

// Global because the command is a plain function without arguments and its lambda captures
// nothing. The fixture sets it anew for each test, as an id belongs to the database it was made
// in.
AcDbObjectId g_firstLine;

// A command that repeats by itself, closing its undo mark after each pass as a module does; the
// third pass moves the first line, adds another and then fails inside the guard.
void FailingInThirdPass() {
    // Circles go in at x = 1000, 2000 and 3000. When the third pass throws, two marks are already
    // closed and one is open, so undoing the open mark alone would leave the first two circles in
    // the drawing.
    for (int pass = 1; pass <= 3; ++pass) {
        auto* circle = new AcDbCircle(AcGePoint3d(pass * 1000.0, 0, 0), AcGeVector3d::kZAxis, 100);
        AcDbObjectId id;
        Drawing().appendToModelSpace(circle, id);
        circle->close();
        if (pass < 3) {
            // Ending before beginning keeps the marks side by side rather than nested, and leaves
            // one open for the next pass.
            Drawing().endCommandMark();
            Drawing().beginCommandMark();
            continue;
        }
        CQDTryCatch::GuardedCall(
            [] {
                AcDbLine* line = nullptr;
                // Changes an entity that was there before the command, so the take-back has to
                // restore old values as well as remove new entities.
                acdbOpenObject(line, g_firstLine, AcDb::kForWrite);
                line->setEndPoint(AcGePoint3d(9, 9, 0));
                line->close();
                AddLine(AcGePoint3d(0, 5, 0), AcGePoint3d(5, 5, 0));
                throw std::runtime_error("boom");
            },
            [] { CGUtilDb::SaveCurDb(); });
    }
}

class CrashGuard : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("corvane_guard_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // Sends copies that cannot go beside a drawing into a subfolder of the test's own
        // directory, which is deleted as a whole at the end.
        setenv("CORVANE_DATA_DIR", (m_dir / "data").c_str(), 1);
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvh::ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
        cvh::InstallCrashGuard();
        acedRegCmds->addCommand(L"CVTEST", L"FAILING", L"FAILING", ACRX_CMD_MODAL, FailingInThirdPass);
        // An earlier command that must stay.
        Drawing().beginCommandMark();
        // Has its own closed mark, so it counts as an earlier command and not as part of FAILING.
        g_firstLine = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        Drawing().endCommandMark();
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"CVTEST");
        cvh::RemoveCrashGuard();
        // The drawing path is state shared by the process; left set, it would steer the next
        // test's recovery copy.
        cvh::SetCurrentDrawingPath("");
        cvh::CloseDrawing();
        unsetenv("CORVANE_DATA_DIR");
        fs::remove_all(m_dir);
    }
    static std::string Log() { return cvToUtf8(cvhost::CommandLog()); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The entities a drawing file holds that are not erased.
    static int EntitiesIn(const fs::path& file) {
        // The file is read into a separate database, so counting its entities does not touch the
        // working drawing.
        AcDbDatabase db;
        std::wstring error;
        EXPECT_TRUE(cvhost::ReadDxf(file.string(), db, error)) << file << ": " << cvToUtf8(error);
        int count = 0;
        for (const AcDbObjectId& id : db.modelSpace()) count += id.isErased() ? 0 : 1;
        return count;
    }

    fs::path m_dir;
};

TEST_F(CrashGuard, FailedCommandIsTakenBackWholeAndRecoveredBesideTheDrawing) {
    const fs::path drawing = m_dir / "plan.dxf";
    // Any recognisable text will do, because it is compared afterwards to show that the recovery
    // did not write over the file.
    std::ofstream(drawing) << "the user's drawing";
    cvh::SetCurrentDrawingPath(drawing.string());
    // The dump covers the contents and not just the number of entities, so a first line still
    // ending at (9,9) would show up as a difference.
    const std::vector<std::uint8_t> before = Drawing().dump();

    ASSERT_TRUE(cvh::RunCommand(L"FAILING"));

    EXPECT_EQ(Drawing().dump(), before) << "every pass and the failed one are taken back\n" << Log();
    const fs::path recovery = m_dir / "plan.recover.dxf";
    ASSERT_TRUE(fs::exists(recovery)) << Log();
    // Had the copy been taken before the undo, it would hold five entities: the first line, three
    // circles and the added line.
    EXPECT_EQ(EntitiesIn(recovery), 1) << "the copy holds the drawing as it was before the command";
    EXPECT_EQ(Read(drawing), "the user's drawing");
    for (const std::string& line : {std::string("命令执行出错: boom"), std::string("已撤销本次命令的全部修改。"),
                                    "Recovery file written: " + recovery.string()})
        EXPECT_NE(Log().find(line), std::string::npos) << line << "\n" << Log();
}

TEST_F(CrashGuard, RecoveryGoesToTheDataFolderWhenTheDrawingHasNoFileOrItsFolderCannotBeWritten) {
    // An ordinary file stands where the drawing's folder should be, so writing there fails even
    // for a user whom folder permissions would not stop.
    std::ofstream(m_dir / "not-a-folder") << "a file";
    struct Case {
        std::string drawing;
        std::string expectedName;  // in the data folder; empty: any unnamed recovery file
    };
    for (const Case& c : {Case{"", ""}, Case{(m_dir / "not-a-folder" / "plan.dxf").string(), "plan.recover.dxf"}}) {
        // Cleared in each round, so the one file found belongs to that round. The second round can
        // run the same command because the first left the drawing as it was.
        fs::remove_all(m_dir / "data");
        cvh::SetCurrentDrawingPath(c.drawing);
        ASSERT_TRUE(cvh::RunCommand(L"FAILING"));
        std::vector<fs::path> written;
        for (const fs::directory_entry& e : fs::directory_iterator(m_dir / "data")) written.push_back(e.path());
        ASSERT_EQ(written.size(), 1u) << c.drawing << "\n" << Log();
        const std::string name = written.front().filename().string();
        if (c.expectedName.empty())
            EXPECT_TRUE(name.starts_with("unnamed-") && name.ends_with(".recover.dxf")) << name;
        else
            EXPECT_EQ(name, c.expectedName);
        EXPECT_EQ(EntitiesIn(written.front()), 1);
    }
}

TEST_F(CrashGuard, OutsideTheCommandLoopOnlyTheOpenUndoMarkIsTakenBack) {
    const std::vector<std::uint8_t> before = Drawing().dump();
    // A throw inside the guard comes back as 0. The log line checked below says that undoing the
    // command failed, as there was no open mark to undo.
    EXPECT_EQ(CQDTryCatch::GuardedCall([] { throw std::runtime_error("stray"); }, {}), 0);
    EXPECT_EQ(Drawing().dump(), before) << "with no mark open the earlier command stays";
    EXPECT_NE(Log().find("撤销本次命令失败"), std::string::npos) << Log();

    Drawing().beginCommandMark();
    EXPECT_EQ(CQDTryCatch::GuardedCall(
                  [] {
                      AddLine(AcGePoint3d(0, 7, 0), AcGePoint3d(7, 7, 0));
                      throw std::runtime_error("inside a mark");
                  },
                  {}),
              0);
    // The test still ends the mark it began, after the guard has taken back the line added inside
    // it.
    Drawing().endCommandMark();
    EXPECT_EQ(Drawing().dump(), before) << Log();
    EXPECT_FALSE(Drawing().inCommandMark());
}

#if !defined(__SANITIZE_ADDRESS__)
// Left out under AddressSanitizer, which has its own handling of SIGSEGV.
TEST_F(CrashGuard, FatalSignalWritesTheRecoveryCopyAndEndsTheProgram) {
    const fs::path drawing = m_dir / "plan.dxf";
    cvh::SetCurrentDrawingPath(drawing.string());
    // The signal is raised in a child process, so the test lives on and can read the copy the
    // child wrote. The expected code is 128 plus the signal number, 139 where SIGSEGV is 11.
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::ExitedWithCode(128 + SIGSEGV), "");
    EXPECT_EQ(EntitiesIn(m_dir / "plan.recover.dxf"), 1);
    // The drawing path was set but no file was created for it, so this shows that the copy did not
    // go to the drawing's own name.
    EXPECT_FALSE(fs::exists(drawing));
}
#endif

}  // namespace
