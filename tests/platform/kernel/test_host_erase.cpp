// The host's ERASE command reaches the registered operation through the delete command.
#include <gtest/gtest.h>

#include "TestOps.h"
#include "cvh/CommandLoop.h"
#include "cvh/HostCommands.h"
#include "cvh/HostServices.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "kernel/CRegistOpSingle.h"

namespace {

// Sets up an empty drawing and the host commands, with one operation that owns lines. Both
// registrations are given the address of a fixture member, so TearDown takes them back before that
// member is destroyed.
class HostErase : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::SetCommandLineEcho(false);
        // The working database is replaced first because Append puts its entities into whichever
        // one is current.
        cvh::ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
        cvh::RegisterHostCommands();
        CRegistOpSingle::RegistMe(kKind, &lines);
        CRegisterForCmd::RegistForDeletCmd(&lines);
    }
    void TearDown() override {
        CRegisterForCmd::UnRegistForDeleteCmd(&lines);
        CRegistOpSingle::UnRegistMe(kKind, &lines);
        cvh::RemoveHostCommands();
        cvhost::ResetSelections();
        cvh::CloseDrawing();
    }
    static AcDbObjectId Append(AcDbEntity* ent) {
        AcDbObjectId id;
        acdbHostApplicationServices()->workingDatabase()->appendToModelSpace(ent, id);
        ent->close();
        return id;
    }
    static constexpr int kKind = 9101;
    ClassOp lines{AcDbLine::desc()};
};

TEST_F(HostErase, SelectionGoesToTheOwningOperation) {
    const AcDbObjectId line = Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId circle = Append(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d(0, 0, 1), 2));
    const AcDbObjectId attached = Append(new AcDbCircle(AcGePoint3d(500, 500, 0), AcGeVector3d(0, 0, 1), 2));
    // This circle lies far outside the selection window, so it can be erased only through the
    // operation's cascade.
    lines.cascade = attached;

    // The script picks a crossing window from (-1,-1) to (60,60), which takes in the line and the
    // first circle. The empty entry ends the selection.
    cvhost::ScriptInputReader::Instance().UseLines({L"ERASE", L"C", L"-1,-1", L"60,60", L""});
    EXPECT_EQ(cvh::RunCommandLoop().code, cvh::kExitDone);
    ASSERT_EQ(lines.erased.size(), 1u);
    // The operation records the ids before it adds the cascade, so just the line is listed here.
    EXPECT_EQ(lines.erased[0], (AcDbObjectIdArray{line}));
    EXPECT_TRUE(line.isErased());
    EXPECT_TRUE(circle.isErased());    // no operation: erased plainly
    EXPECT_TRUE(attached.isErased());  // went with the line
}

}  // namespace
