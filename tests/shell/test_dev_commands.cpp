// The developer command that analyses the junctions of a picked wall again, run from scripts on
// two walls that were built without being trimmed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawCommandFixture.h"
#include "dbaccess/CGUtilDb.h"
#include "entities/CQdAcTrimableEnt.h"
#include "support/Scenario.h"

namespace {

using DevCommands = cvt::DrawCommandTest;

// Where the left side of the wall ends.
AcGePoint3d LeftEnd(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    AcGePoint3d end;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return end;
    if (const CQdAcTrimableEnt* line = CQdAcTrimableEnt::cast(ent)) end = line->GetLeftBorder().GetPointEnd();
    ent->close();
    return end;
}

struct PickCase {
    const char* what;
    std::vector<std::wstring> script;
    bool trimmed;
};

TEST_F(DevCommands, TestWallUpdateTrimsThePickedWallsCornerAndNothingElse) {
    const std::vector<PickCase> cases = {
        {"a wall picked", {L"TESTWALLUPDATE", L"2000,0", L""}, true},
        {"cancelled at the pick", {L"TESTWALLUPDATE", L"^C"}, false},
        {"nothing picked", {L"TESTWALLUPDATE", L""}, false},
        {"only a line picked", {L"LINE", L"0,-2000", L"4000,-2000", L"", L"TESTWALLUPDATE", L"2000,-2000", L""},
         false},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        { CEraseEnt clear(Live()); }
        // An L of two 200 wide walls whose sides still run to the centre-line corner.
        const AcDbObjectIdArray walls = cvt::BuildWalls(db(), {{302, 200, 100, {0, 0, 0}, {4000, 0, 0}},
                                                               {302, 200, 100, {4000, 0, 0}, {4000, 3000, 0}}});
        ASSERT_EQ(walls.length(), 2);
        ASSERT_NEAR(LeftEnd(walls[0]).x, 4000, 1e-6);
        Run(c.script);
        EXPECT_NEAR(LeftEnd(walls[0]).x, c.trimmed ? 3900 : 4000, 1e-6) << Log();
        EXPECT_NEAR(LeftEnd(walls[0]).y, 100, 1e-6);
        EXPECT_EQ(Walls().length(), 2);
    }
}

}  // namespace
