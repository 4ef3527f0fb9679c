// The real module library loaded through the host's loader, and the corvane program loading it
// by default and running a command from a script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>

#include "host/AcEdCommandStack.h"
#include "host/AcrxSysRegistry.h"
#include "host/AcrxWindowClassRegistry.h"
#include "host/CommandLine.h"
#include "host/ModuleLoader.h"
#include "kernel/CRegistOpSingle.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"
#include "mfc/Utf8.h"

namespace {

namespace fs = std::filesystem;
using cvhost::LoadStatus;
using cvhost::ModuleLoader;

// Each comparison yields 0 or 1, so the sum is the number of commands in the module's group.
int ModuleCommandCount() {
    int count = 0;
    for (const AcEdCommand* cmd : acedRegCmds->commands()) count += std::wstring(cmd->groupName()) == L"XRBCORVANE";
    return count;
}

class WallModule : public ::testing::Test {
protected:
    void SetUp() override { cvhost::SetCommandLineEcho(false); }
    // Also unloads when an ASSERT has ended the test early, so that the next test starts without
    // the module's commands and window classes.
    void TearDown() override { ModuleLoader::Instance().UnloadAll(); }
};

TEST_F(WallModule, LoadsThroughTheHostsLoaderAndUnloadsWithoutARunCommand) {
    std::wstring why;
    ASSERT_EQ(ModuleLoader::Instance().Load(CV_WALL_MODULE_PATH, why), LoadStatus::kLoaded) << cvToUtf8(why);
    // Kept as a local object because its instance handle is still needed for the lookups after
    // UnloadAll.
    const cvhost::LoadedModule module = ModuleLoader::Instance().Modules().back();
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(module.packet));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(module.packet));
    // The same number as the rows of kRows in test_shell_commands.cpp; a command added to the
    // module changes both.
    EXPECT_EQ(ModuleCommandCount(), 51);
    for (const AcEdCommand* cmd : acedRegCmds->commands()) {
        if (std::wstring(cmd->groupName()) != L"XRBCORVANE") continue;
        // The function has to lie inside the loaded library, which rules out a command registered
        // by code linked into the test program.
        EXPECT_TRUE(cvhost::AddressInModule(reinterpret_cast<const void*>(cmd->functionAddr()), module))
            << cvToUtf8(cmd->globalName());
    }
    for (const int kind : {CRegistOpSingle::kWall, CRegistOpSingle::kStripFooting}) {
        CGjOp* op = nullptr;
        ASSERT_TRUE(CRegistOpSingle::GetMe(kind, op)) << kind;
        EXPECT_TRUE(cvhost::ObjectFromModule(op, module)) << kind;
    }
    EXPECT_TRUE(GetClassInfo(module.instance(), L"CVectorView", nullptr));
    EXPECT_TRUE(GetClassInfo(module.instance(), L"CGridCtrl", nullptr));
    // Unlike the two classes above, this one is registered under the program's instance, so it is
    // looked up there and its removal is checked separately below.
    EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), L"ZTitleTip", nullptr));
    wchar_t text[64] = {};
    LoadString(module.instance(), 100, text, 64);
    EXPECT_STREQ(text, L"Corvane");
    const std::vector<HINSTANCE> chain = cvmfc::ResourceSearchOrder();
    EXPECT_NE(std::find(chain.begin(), chain.end(), module.instance()), chain.end());

    // Emptied here so that the last check sees nothing but what unloading prints.
    cvhost::ClearCommandLog();
    ModuleLoader::Instance().UnloadAll();
    EXPECT_EQ(ModuleCommandCount(), 0);
    for (const int kind : {CRegistOpSingle::kWall, CRegistOpSingle::kStripFooting}) {
        CGjOp* op = nullptr;
        EXPECT_FALSE(CRegistOpSingle::GetMe(kind, op)) << kind;
    }
    EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), L"ZTitleTip", nullptr));
    // After unloading, the handle serves purely as a key: neither resources nor a place in the
    // search order may be left under it.
    EXPECT_EQ(cvmfc::ResourcesOf(module.instance()), nullptr);
    const std::vector<HINSTANCE> after = cvmfc::ResourceSearchOrder();
    EXPECT_EQ(std::find(after.begin(), after.end(), module.instance()), after.end());
    EXPECT_TRUE(cvhost::CommandLog().empty()) << cvToUtf8(cvhost::CommandLog());
}

// Start-up registers the commands before the window classes, so they already exist when the
// refusal comes. A count of zero shows that a refused load takes them back.
TEST_F(WallModule, ARefusedWindowClassRefusesTheLoadAndLeavesNothing) {
    cvhost::RefuseWindowClasses(true);
    std::wstring why;
    EXPECT_EQ(ModuleLoader::Instance().Load(CV_WALL_MODULE_PATH, why), LoadStatus::kRefused);
    // Switched off before the checks, since the refusal is a setting of the host and would reach
    // later tests.
    cvhost::RefuseWindowClasses(false);
    EXPECT_EQ(ModuleCommandCount(), 0);
    EXPECT_TRUE(ModuleLoader::Instance().Modules().empty());
}

// Needs no fixture, as the module is loaded in a process of its own. The folder name carries the
// process id to keep parallel runs apart.
TEST(WallModuleInHost, TheProgramLoadsTheModuleBesideItAndRunsACommandFromAScript) {
    const fs::path dir = fs::temp_directory_path() / ("corvane_shell_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(dir / "run.scr") << "QD_WALL_MOVE\n";
    // Input comes from /dev/null, so a program that reads on after the script meets the end of
    // input instead of waiting. Both output streams go to one file, which becomes the failure
    // message.
    const std::string command = "CORVANE_DATA_DIR=" + dir.string() + " " + std::string(CV_CORVANE_EXE) + " --script " + (dir / "run.scr").string() + " >" +
                                (dir / "out.txt").string() + " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    std::stringstream output;
    output << std::ifstream(dir / "out.txt").rdbuf();
    // Removed once the output is in memory and before the first check that can leave the test.
    fs::remove_all(dir);
    // The exit code means something only when the program ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output.str();
    // QD_WALL_MOVE is one of the commands that answer this line, so finding it shows that the
    // module was loaded and the script's command reached it.
    EXPECT_NE(output.str().find("该命令在此版本中尚不可用。"), std::string::npos) << output.str();
}

}  // namespace
