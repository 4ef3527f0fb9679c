// The command table as the host sees it after start-up: every row's name, group, flags and
// guard, the component check of the reinforcement commands, and the commands not in this build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "mfc/Utf8.h"
#include "projectdb/CNQComponentManager.h"
#include "shell/WallCmdGuard.h"

namespace {

// One expected command. guarded means a run adds one undo mark; needsComponent means a run without
// a current component ends in a message box. In kRows, guarded is false for the three TEST
// commands and needsComponent is true for the last two rows.
struct Row {
    const wchar_t* name;
    bool guarded;
    bool needsComponent;
};

// In registration order.
const Row kRows[] = {
    {L"SETXQIANG", true, false},
    {L"TESTWALL", false, false},
    {L"TESTWALLUPDATE", false, false},
    {L"TESTWALLUPGRADE", false, false},
    {L"QD_WALL_DRAW_FREE", true, false},
    {L"QD_WALL_DRAW_MOUTH", true, false},
    {L"QD_WALL_DRAW_RECT", true, false},
    {L"QD_WALL_DRAW_CIRCLE", true, false},
    {L"QD_WALL_DRAW_TCQ", true, false},
    {L"QD_WALL_GEN_AXIS", true, false},
    {L"QD_WALL_GEN_AXISSEG", true, false},
    {L"QD_WALL_GEN_AXISLINE", true, false},
    {L"QD_WALL_GEN_LINE", true, false},
    {L"QD_WALL_JUDGEWBX", true, false},
    {L"QD_WALL_EXCHANGENWBX", true, false},
    {L"QD_WALL_DRAWWBX", true, false},
    {L"QD_WALL_MANPU", true, false},
    {L"QD_WALL_SETWBXTOMANPU", true, false},
    {L"QD_WALL_MOVE", true, false},
    {L"QD_WALL_MOVECOPY", true, false},
    {L"QD_WALL_LEAN", true, false},
    {L"QD_WALL_FOLLOWMTJC", true, false},
    {L"QD_WALL_FOLLOWAREAJC", true, false},
    {L"QD_WALL_BREAK", true, false},
    {L"QD_WALL_BREAKAREA", true, false},
    {L"QD_WALL_JOIN", true, false},
    {L"QD_WALL_DELETESEG", true, false},
    {L"QD_WALL_CLOSEWALLBYPOLE", true, false},
    {L"QD_WALL_CLOSEWALLBYSEL", true, false},
    {L"QD_WALL_CHECKWALL", true, false},
    {L"QD_WALL_DRAW_MKQ", true, false},
    {L"QD_JIAYE_QQ_DRAW", true, false},
    {L"QD_JIAYE_DRAWAUTO", true, false},
    {L"QD_JIAYE_QB_DRAW", true, false},
    {L"QD_TJ_DRAW_FREE", true, false},
    {L"QD_TJ_GEN_WALL", true, false},
    {L"QD_TJ_GEN_AXIS", true, false},
    {L"QD_TJ_GEN_AXISLINE", true, false},
    {L"QD_TJ_GEN_LINE", true, false},
    {L"QD_TJ_REVERSE", true, false},
    {L"QD_TJ_MOVE", true, false},
    {L"QD_TJ_MOVECOPY", true, false},
    {L"QD_TJ_BREAK", true, false},
    {L"QD_TJ_BREAKAREA", true, false},
    {L"QD_TJ_JOIN", true, false},
    {L"QD_TJ_DELETESEG", true, false},
    {L"QD_TJ_EXCHANGETJNW", true, false},
    {L"QD_WALL_GETALLWALL", true, false},
    {L"QD_QTJJ_GEN_AUTO", true, false},
    {L"QD_QTJJ_GEN_BYPOLE", true, true},
    {L"QD_QTJJ_GEN_CROSSSEL", true, true},
};

// Commands whose work is not in this build: they answer the one not-available line.
const wchar_t* const kNotInThisBuild[] = {
    L"SETXQIANG", L"TESTWALL", L"TESTWALLUPGRADE", L"QD_WALL_DRAW_TCQ",
    L"QD_WALL_JUDGEWBX", L"QD_WALL_EXCHANGENWBX", L"QD_WALL_DRAWWBX", L"QD_WALL_MANPU",
    L"QD_WALL_SETWBXTOMANPU", L"QD_WALL_MOVE", L"QD_WALL_MOVECOPY", L"QD_WALL_LEAN",
    L"QD_WALL_FOLLOWMTJC", L"QD_WALL_FOLLOWAREAJC", L"QD_WALL_BREAK", L"QD_WALL_BREAKAREA",
    L"QD_WALL_JOIN", L"QD_WALL_DELETESEG", L"QD_WALL_CLOSEWALLBYPOLE", L"QD_WALL_CLOSEWALLBYSEL",
    L"QD_WALL_CHECKWALL", L"QD_WALL_DRAW_MKQ", L"QD_JIAYE_QQ_DRAW", L"QD_JIAYE_DRAWAUTO",
    L"QD_JIAYE_QB_DRAW", L"QD_TJ_REVERSE", L"QD_TJ_MOVE", L"QD_TJ_MOVECOPY",
    L"QD_TJ_BREAK", L"QD_TJ_BREAKAREA", L"QD_TJ_JOIN", L"QD_TJ_DELETESEG", L"QD_TJ_EXCHANGETJNW",
    L"QD_WALL_GETALLWALL", L"QD_QTJJ_GEN_AUTO", L"QD_QTJJ_GEN_BYPOLE", L"QD_QTJJ_GEN_CROSSSEL",
};

// Keeps the order of the host's command list and skips commands of other groups, so comparing the
// result with kRows checks the set and the sequence at once.
std::vector<std::wstring> ModuleCommandNames() {
    std::vector<std::wstring> names;
    for (const AcEdCommand* cmd : acedRegCmds->commands())
        if (std::wstring(cmd->groupName()) == kWallCommandGroup) names.push_back(cmd->globalName());
    return names;
}

class CommandTable : public cvt::StartedShell {
protected:
    // Calls the registered function directly, without the host's command loop, so an undo mark
    // seen afterwards comes from the command itself. ASSERT_NE needs a function returning void;
    // when it fails it leaves Run but not the calling test.
    static void Run(const wchar_t* name) {
        const AcEdCommand* cmd = acedRegCmds->lookupGlobalCmd(name);
        ASSERT_NE(cmd, nullptr) << cvToUtf8(name);
        cmd->functionAddr()();
    }
};

TEST_F(CommandTable, EveryRowIsRegisteredInOrderUnderItsNameWithFlagsThree) {
    std::vector<std::wstring> expected;
    for (const Row& row : kRows) expected.push_back(row.name);
    // Comparing whole vectors makes a missing, extra or swapped command fail here, which the
    // lookup by name below would not notice for an extra or a swapped one.
    EXPECT_EQ(ModuleCommandNames(), expected);
    for (const Row& row : kRows) {
        SCOPED_TRACE(cvToUtf8(row.name));
        const AcEdCommand* cmd = acedRegCmds->lookupGlobalCmd(row.name);
        ASSERT_NE(cmd, nullptr);
        EXPECT_STREQ(cmd->localName(), row.name);
        EXPECT_EQ(cmd->commandFlags(), 3);
        EXPECT_EQ(cmd->functionCode(), -1);
        EXPECT_EQ(cmd->UIContext(), nullptr);
        EXPECT_EQ(cmd->resourceHandle(), nullptr);
    }
}

TEST_F(CommandTable, GuardedRowsAreOneUndoStepEachAndDeveloperCommandsRunBare) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(cvToUtf8(row.name));
        // Read again for each row because marks add up over the loop: with 4 marks before a
        // guarded row there must be 5 after it, and before an unguarded row 4 must stay 4. A
        // guarded command that merely prints the not-available line, such as SETXQIANG, still has
        // to add its mark.
        const int marksBefore = db()->numUndoMarks();
        Run(row.name);
        EXPECT_EQ(db()->numUndoMarks() - marksBefore, row.guarded ? 1 : 0);
        EXPECT_FALSE(db()->inCommandMark()) << "the step is closed again";
    }
}

TEST_F(CommandTable, ReinforcementByColumnsOrSelectionNeedsACurrentComponent) {
    // The id -1 stands for no current component. It is set once and has to hold for the whole
    // loop.
    ASSERT_EQ(CNQComponentManager::Instance()->SetCurComID(-1), 1);
    for (const Row& row : kRows) {
        SCOPED_TRACE(cvToUtf8(row.name));
        // Both logs are emptied per row, so that the single message counted below belongs to this
        // command and not to an earlier one.
        cvhost::ClearCommandLog();
        cvmfc::ClearMessageBoxLog();
        Run(row.name);
        if (!row.needsComponent) {
            EXPECT_TRUE(cvmfc::MessageBoxLog().empty());
            continue;
        }
        // Has to be an ASSERT: the next lines read entry 0, which an empty log does not have.
        ASSERT_EQ(cvmfc::MessageBoxLog().size(), 1u) << "told once";
        EXPECT_EQ(cvmfc::MessageBoxLog()[0].text, L"请先添加构件");
        EXPECT_EQ(cvmfc::MessageBoxLog()[0].caption, L"");
        EXPECT_EQ(cvmfc::MessageBoxLog()[0].flags, 0u);
        // Both commands with this check are also in kNotInThisBuild, so their work would print the
        // not-available line. Its absence shows that the check ended the command first.
        EXPECT_EQ(cvhost::CommandLog().find(kNotAvailableLine), std::wstring::npos) << "and nothing further";
    }
}

TEST_F(CommandTable, CheckCurComponentAnswersWhetherThereIsOne) {
    ASSERT_NE(CNQComponentManager::Instance()->GetCurComID(), -1) << "the sample project has one";
    EXPECT_EQ(CheckCurComponent(), 1);
    EXPECT_TRUE(cvmfc::MessageBoxLog().empty());
    // Second half: the same call without a component. The log was empty up to here and is not
    // cleared, so one entry at the end is the one message of the second call.
    ASSERT_EQ(CNQComponentManager::Instance()->SetCurComID(-1), 1);
    EXPECT_EQ(CheckCurComponent(), 0);
    EXPECT_EQ(cvmfc::MessageBoxLog().size(), 1u);
}

// Runs with the sample project's current component still set; otherwise the two commands that
// check for one would stop at their message box and never reach the line.
TEST_F(CommandTable, CommandsNotInThisBuildSaySoInOneLine) {
    for (const wchar_t* name : kNotInThisBuild) {
        SCOPED_TRACE(cvToUtf8(name));
        cvhost::ClearCommandLog();
        Run(name);
        // Compares the whole log, so a prompt or a second line printed by the command fails the
        // test too.
        EXPECT_EQ(cvhost::CommandLog(), kNotAvailableLine);
    }
}

}  // namespace
