// The commands that draw and generate strip footings, passes as for walls.
#include "host/aced.h"
#include "interaction/CWallHIM.h"
#include "logic/CWallLogic.h"
#include "shell/WallCmds.h"
#include "shell/WallCmdsPass.h"

using namespace cvshell;

void CWallCmds::Cmd_DrawFreeTJ() { DrawFreeComponents(true); }

// Keeps its own loop because its step answers a status to compare with RTNORM, and because the ids
// are walls: GenerateFromPieces would erase them through CEraseEnt at the end of each pass.
void CWallCmds::Cmd_GenTJByWall() {
    for (;;) {
        AcDbObjectIdArray walls, ids;
        const int status = CWallHIM::Instance()->UI_GenTJByWall(walls);
        if (status != RTNORM || walls.isEmpty()) return;
        CWallLogic::Instance()->Lgc_CreateTJByWall(walls, ids);
        AlignNew(ids);
    }
}

void CWallCmds::Cmd_GenTJByAxis() { GenerateOnce(&CWallHIM::UI_GenTJByAxis, &CWallLogic::Lgc_CreateTJByAxis); }

void CWallCmds::Cmd_GenTJByAxisLine() {
    GenerateWhileNormal(&CWallHIM::UI_GenTJByAxisLine, &CWallLogic::Lgc_CreateTJByAxisLine);
}

// The pieces are erased after each pass; a zero answer or an empty pick ends the loop.
void CWallCmds::Cmd_GenTJByLine() { GenerateFromPieces(&CWallHIM::UI_GenTJByLine, &CWallLogic::Lgc_CreateTJByLine); }
