// The developer commands, which run without the crash guard, and the diagnostic body of
// "QD_WALL_GETALLWALL". Their work waits for the drawing comparison and the construction logic.
#include "shell/WallCmdGuard.h"
#include "shell/WallCmdProcs.h"
#include "shell/WallCmds.h"

void CmdProc_TestWall() { SayNotAvailable(); }
void CmdProc_TestWallUpdate() { SayNotAvailable(); }
void CmdProc_TestWallUpgrade() { CWallCmds::Instance()->Cmd_TestWallUpgrade(); }

void DoGetAllWall() { SayNotAvailable(); }
