// The guarded entry functions: each runs its command method on the command object under the
// crash guard; the reinforcement commands by columns and by crossing selection first need a
// current component. The developer commands are in WallDevCmds.cpp.
#include "shell/WallCmdGuard.h"
#include "shell/WallCmdProcs.h"
#include "shell/WallCmds.h"

// A command method's result is dropped.
#define CV_GUARDED_ENTRY(entry, method) \
    void entry() { RunGuardedCommand([] { CWallCmds::Instance()->method(); }); }

// The check runs inside the guarded body, so its message box also falls within the undo step and
// under the crash guard. When GetCurComID answers -1, the user sees the message, the method isn't
// called and the command ends normally. The method name is pasted after the arrow, so it must be a
// public CWallCmds member callable without arguments. Each line of the macro but the last has to
// end in a backslash.
#define CV_GUARDED_ENTRY_AFTER_CHECK(entry, method) \
    void entry() {                                 \
        RunGuardedCommand([] {                     \
            if (CheckCurComponent()) CWallCmds::Instance()->method(); \
        });                                        \
    }

// Each line expands to a complete function definition, which is why none ends in a semicolon. The
// first becomes void CmdProc_SetXQiang(), whose body passes RunGuardedCommand a lambda calling
// Cmd_SetXQiang. Entry and method names don't follow one pattern (CmdProc_WallGenAxis runs
// Cmd_GenWallByAxis), so check both when adding a pair. A new command also needs its declaration
// in WallCmdProcs.h and a row in the command table. Cmd_CheckWall returns a window pointer and a
// few others an int; these are dropped here.
CV_GUARDED_ENTRY(CmdProc_SetXQiang, Cmd_SetXQiang)
CV_GUARDED_ENTRY(CmdProc_WallDrawFree, Cmd_DrawFreeWall)
CV_GUARDED_ENTRY(CmdProc_WallDrawMouth, Cmd_DrawMouthWall)
CV_GUARDED_ENTRY(CmdProc_WallDrawRect, Cmd_DrawRectWall)
CV_GUARDED_ENTRY(CmdProc_WallDrawCircle, Cmd_DrawCircleWall)
CV_GUARDED_ENTRY(CmdProc_WallDrawTcq, Cmd_DrawTcq)
CV_GUARDED_ENTRY(CmdProc_WallGenAxis, Cmd_GenWallByAxis)
CV_GUARDED_ENTRY(CmdProc_WallGenAxisSeg, Cmd_GenWallByAxisSeg)
CV_GUARDED_ENTRY(CmdProc_WallGenAxisLine, Cmd_GenWallByAxisLine)
CV_GUARDED_ENTRY(CmdProc_WallGenLine, Cmd_GenWallByLine)
CV_GUARDED_ENTRY(CmdProc_WallJudgeWBX, Cmd_JudgeWBX)
CV_GUARDED_ENTRY(CmdProc_WallExchangeNWBX, Cmd_ExchangeNWBX)
CV_GUARDED_ENTRY(CmdProc_WallDrawWBX, Cmd_DrawWBX)
CV_GUARDED_ENTRY(CmdProc_WallManPu, Cmd_DrawManPu)
CV_GUARDED_ENTRY(CmdProc_WallSetWBXToManPu, Cmd_SetWBXToManPu)
CV_GUARDED_ENTRY(CmdProc_WallMove, Cmd_MoveWall)
CV_GUARDED_ENTRY(CmdProc_WallMoveCopy, Cmd_MoveCopyWall)
CV_GUARDED_ENTRY(CmdProc_WallLean, Cmd_LeanWall)
CV_GUARDED_ENTRY(CmdProc_WallFollowMTJC, Cmd_FollowMTJC)
CV_GUARDED_ENTRY(CmdProc_WallFollowAreaJC, Cmd_FollowAreaJC)
CV_GUARDED_ENTRY(CmdProc_WallBreak, Cmd_BreakWall)
CV_GUARDED_ENTRY(CmdProc_WallBreakArea, Cmd_BreakAreaWall)
CV_GUARDED_ENTRY(CmdProc_WallJoin, Cmd_JoinWall)
CV_GUARDED_ENTRY(CmdProc_WallDeleteSeg, Cmd_DeleteSegWall)
CV_GUARDED_ENTRY(CmdProc_WallCloseByPole, Cmd_CloseWallByPole)
CV_GUARDED_ENTRY(CmdProc_WallCloseBySel, Cmd_CloseWallBySel)
CV_GUARDED_ENTRY(CmdProc_WallCheck, Cmd_CheckWall)
CV_GUARDED_ENTRY(CmdProc_WallDrawMKQ, Cmd_DrawMKQ)
CV_GUARDED_ENTRY(CmdProc_JiaYeQQDraw, Cmd_DrawJiaYeQQ)
CV_GUARDED_ENTRY(CmdProc_JiaYeDrawAuto, Cmd_AutoJiaYe)
CV_GUARDED_ENTRY(CmdProc_JiaYeQBDraw, Cmd_DrawJiaYeQB)
CV_GUARDED_ENTRY(CmdProc_TJDrawFree, Cmd_DrawFreeTJ)
CV_GUARDED_ENTRY(CmdProc_TJGenWall, Cmd_GenTJByWall)
CV_GUARDED_ENTRY(CmdProc_TJGenAxis, Cmd_GenTJByAxis)
CV_GUARDED_ENTRY(CmdProc_TJGenAxisLine, Cmd_GenTJByAxisLine)
CV_GUARDED_ENTRY(CmdProc_TJGenLine, Cmd_GenTJByLine)
CV_GUARDED_ENTRY(CmdProc_TJReverse, Cmd_ReverseTJ)
CV_GUARDED_ENTRY(CmdProc_TJMove, Cmd_MoveTJ)
CV_GUARDED_ENTRY(CmdProc_TJMoveCopy, Cmd_MoveCopyTJ)
CV_GUARDED_ENTRY(CmdProc_TJBreak, Cmd_BreakTJ)
CV_GUARDED_ENTRY(CmdProc_TJBreakArea, Cmd_BreakAreaTJ)
CV_GUARDED_ENTRY(CmdProc_TJJoin, Cmd_JoinTJ)
CV_GUARDED_ENTRY(CmdProc_TJDeleteSeg, Cmd_DeleteSegTJ)
CV_GUARDED_ENTRY(CmdProc_TJExchangeNW, Cmd_ExchangeTJNW)
CV_GUARDED_ENTRY(CmdProc_QtjjGenAuto, Cmd_AutoQtjj)
CV_GUARDED_ENTRY_AFTER_CHECK(CmdProc_QtjjGenByPole, Cmd_GenQtjjByPole)
CV_GUARDED_ENTRY_AFTER_CHECK(CmdProc_QtjjGenCrossSel, Cmd_GenQtjjByCrossSel)

void CmdProc_WallGetAll() { RunGuardedCommand(DoGetAllWall); }
