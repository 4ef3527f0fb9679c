// The commands that draw and generate walls: each pass takes one input step, hands its result to
// the construction logic and aligns what the table below says to the axis grid. Temporary curves
// of a pass are erased when the pass ends, whether it did its work or not.
#include "host/AcDbDatabase.h"
#include "host/aced.h"
#include "interaction/CManageDlgWall.h"
#include "interaction/CWallHIM.h"
#include "dbaccess/CGUtilDb.h"
#include "kernel/CCorrectByAxis.h"
#include "logic/CWallLogic.h"
#include "shell/WallCmds.h"
#include "shell/WallCmdsPass.h"

namespace cvshell {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void AlignNew(const AcDbObjectIdArray& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

void DrawFreeComponents(bool footings) {
    CManageDlgWall::Instance()->ShowDlgLeftWidth();
    for (;;) {
        AcDbObjectIdArray ids;
        CWallHIM* him = CWallHIM::Instance();
        if (!(footings ? him->UI_DrawFreeTJ(ids) : him->UI_DrawFreeWall(ids))) break;
        // Concrete walls cut masonry walls; strip footings are merged without breaking.
        CWallLogic::Instance()->Lgc_MergeNewWall(ids, footings ? 0 : 1, kMergeTolerance);
        AlignNew(ids);
    }
    CManageDlgWall::Instance()->HideAll();
}

}  // namespace cvshell

using namespace cvshell;

void CWallCmds::Cmd_DrawFreeWall() { DrawFreeComponents(false); }

void CWallCmds::Cmd_DrawMouthWall() {
    for (;;) {
        AcDbObjectIdArray curves, ids;
        const int status = CWallHIM::Instance()->UI_DrawMouthWall(curves);
        CEraseEnt temporaries(curves);
        if (status != RTNORM) return;
        CWallLogic::Instance()->Lgc_CreateWallByMouth(curves, ids);
        AlignNew(ids);
    }
}

void CWallCmds::Cmd_DrawRectWall() {
    for (;;) {
        AcDbObjectId rectangle;
        AcDbObjectIdArray ids;
        const int drawn = CWallHIM::Instance()->UI_DrawRectWall(rectangle);
        CEraseEnt temporary(rectangle);
        if (!drawn) return;
        CWallLogic::Instance()->Lgc_CreateWallByRect(rectangle, ids);
        AlignNew(ids);
    }
}

void CWallCmds::Cmd_DrawCircleWall() {
    for (;;) {
        AcDbObjectId circle;
        AcDbObjectIdArray ids;
        const int status = CWallHIM::Instance()->UI_DrawCircleWall(circle);
        CEraseEnt temporary(circle);
        if (status != RTNORM) return;
        CWallLogic::Instance()->Lgc_CreateWallByCircle(circle, ids);
        AlignNew(ids);
    }
}

void CWallCmds::Cmd_GenWallByAxis() {
    GenerateOnce(&CWallHIM::UI_GenByAxis, &CWallLogic::Lgc_CreateWallByAxis);
}

void CWallCmds::Cmd_GenWallByAxisSeg() {
    GenerateOnce(&CWallHIM::UI_GenByAxis, &CWallLogic::Lgc_CreateWallByAxisSeg);
}

void CWallCmds::Cmd_GenWallByAxisLine() {
    GenerateWhileNormal(&CWallHIM::UI_GenWallByAxisLine, &CWallLogic::Lgc_CreateWallByAxisLine);
}

void CWallCmds::Cmd_GenWallByLine() { GenerateFromPieces(&CWallHIM::UI_GenWallByLine, &CWallLogic::Lgc_CreateWallByLine); }
