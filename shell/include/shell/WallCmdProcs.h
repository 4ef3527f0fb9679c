#pragma once

// The entry functions of the module's commands, as the host's command stack calls them: no
// arguments, no result. The developer commands TESTWALL, TESTWALLUPDATE and TESTWALLUPGRADE run
// unguarded; every other entry runs its command through RunGuardedCommand.

void CmdProc_SetXQiang();
void CmdProc_TestWall();
void CmdProc_TestWallUpdate();
void CmdProc_TestWallUpgrade();
void CmdProc_WallDrawFree();
void CmdProc_WallDrawMouth();
void CmdProc_WallDrawRect();
void CmdProc_WallDrawCircle();
void CmdProc_WallDrawTcq();
void CmdProc_WallGenAxis();
void CmdProc_WallGenAxisSeg();
void CmdProc_WallGenAxisLine();
void CmdProc_WallGenLine();
void CmdProc_WallJudgeWBX();
void CmdProc_WallExchangeNWBX();
void CmdProc_WallDrawWBX();
void CmdProc_WallManPu();
void CmdProc_WallSetWBXToManPu();
void CmdProc_WallMove();
void CmdProc_WallMoveCopy();
void CmdProc_WallLean();
void CmdProc_WallFollowMTJC();
void CmdProc_WallFollowAreaJC();
void CmdProc_WallBreak();
void CmdProc_WallBreakArea();
void CmdProc_WallJoin();
void CmdProc_WallDeleteSeg();
void CmdProc_WallCloseByPole();
void CmdProc_WallCloseBySel();
void CmdProc_WallCheck();
void CmdProc_WallDrawMKQ();
void CmdProc_JiaYeQQDraw();
void CmdProc_JiaYeDrawAuto();
void CmdProc_JiaYeQBDraw();
void CmdProc_TJDrawFree();
void CmdProc_TJGenWall();
void CmdProc_TJGenAxis();
void CmdProc_TJGenAxisLine();
void CmdProc_TJGenLine();
void CmdProc_TJReverse();
void CmdProc_TJMove();
void CmdProc_TJMoveCopy();
void CmdProc_TJBreak();
void CmdProc_TJBreakArea();
void CmdProc_TJJoin();
void CmdProc_TJDeleteSeg();
void CmdProc_TJExchangeNW();
void CmdProc_WallGetAll();
void CmdProc_QtjjGenAuto();
void CmdProc_QtjjGenByPole();
void CmdProc_QtjjGenCrossSel();

// The body of "QD_WALL_GETALLWALL": collects the walls with a corner at the origin and drops
// them; shows nothing.
void DoGetAllWall();
