// The developer commands, which run without the crash guard, and the diagnostic body of
// "QD_WALL_GETALLWALL". The drawing comparison and the collection of walls at the origin wait for
// their logic.
#include "dbaccess/QdFunSel.h"
#include "host/AcDbDatabase.h"
#include "logic/CWallLogic.h"
#include "shell/WallCmdGuard.h"
#include "shell/WallCmdProcs.h"
#include "shell/WallCmds.h"

namespace {
constexpr double kAnalyseTolerance = 5.0;
}

void CmdProc_TestWall() { SayNotAvailable(); }

// Analyses the junctions of the picked walls and of the walls touching them again; a cancelled
// or empty pick leaves the list empty, which changes nothing.
void CmdProc_TestWallUpdate() {
    AcDbObjectIdArray ids;
    QdFun::cad::OneSel(ids, L"\n 请选择一个墙:");
    CWallLogic::Instance()->Lgc_AnalyseWall(acdbHostApplicationServices()->workingDatabase(), 0, ids,
                                            kAnalyseTolerance);
}

void CmdProc_TestWallUpgrade() { CWallCmds::Instance()->Cmd_TestWallUpgrade(); }

void DoGetAllWall() { SayNotAvailable(); }
