// The commands whose work is not in this build yet: each answers the one not-available line.
// A command leaves this file when its work lands.
#include "shell/WallCmdGuard.h"
#include "shell/WallCmds.h"

// Answers 0 after the message because the signature wants an int. Nothing is picked, drawn or
// stored on the way.
int CWallCmds::Cmd_DrawTcq() {
    SayNotAvailable();
    return 0;
}
// The void commands here end with the message and call neither the interaction nor the logic
// singleton, so running one leaves the drawing as it was.
void CWallCmds::Cmd_MoveWall() { SayNotAvailable(); }
void CWallCmds::Cmd_MoveCopyWall() { SayNotAvailable(); }
void CWallCmds::Cmd_LeanWall() { SayNotAvailable(); }
void CWallCmds::Cmd_FollowMTJC() { SayNotAvailable(); }
void CWallCmds::Cmd_FollowAreaJC() { SayNotAvailable(); }
void CWallCmds::Cmd_BreakWall() { SayNotAvailable(); }
void CWallCmds::Cmd_BreakAreaWall() { SayNotAvailable(); }
void CWallCmds::Cmd_JoinWall() { SayNotAvailable(); }
// The 0 carries no count of deleted segments; it is the fixed answer of a command that did
// nothing.
int CWallCmds::Cmd_DeleteSegWall() {
    SayNotAvailable();
    return 0;
}
void CWallCmds::Cmd_CloseWallByPole() { SayNotAvailable(); }
void CWallCmds::Cmd_CloseWallBySel() { SayNotAvailable(); }
void CWallCmds::Cmd_ReverseTJ() { SayNotAvailable(); }
void CWallCmds::Cmd_MoveTJ() { SayNotAvailable(); }
void CWallCmds::Cmd_MoveCopyTJ() { SayNotAvailable(); }
void CWallCmds::Cmd_BreakTJ() { SayNotAvailable(); }
void CWallCmds::Cmd_BreakAreaTJ() { SayNotAvailable(); }
void CWallCmds::Cmd_JoinTJ() { SayNotAvailable(); }
int CWallCmds::Cmd_DeleteSegTJ() {
    SayNotAvailable();
    return 0;
}
void CWallCmds::Cmd_ExchangeTJNW() { SayNotAvailable(); }
void CWallCmds::Cmd_JudgeWBX() { SayNotAvailable(); }
void CWallCmds::Cmd_ExchangeNWBX() { SayNotAvailable(); }
void CWallCmds::Cmd_SetWBXToManPu() { SayNotAvailable(); }
void CWallCmds::Cmd_DrawWBX() { SayNotAvailable(); }
void CWallCmds::Cmd_DrawManPu() { SayNotAvailable(); }
// No window is made, so the answer is a null pointer, and a caller has to test it before using the
// window.
CWnd* CWallCmds::Cmd_CheckWall() {
    SayNotAvailable();
    return nullptr;
}
void CWallCmds::Cmd_DrawMKQ() { SayNotAvailable(); }
void CWallCmds::Cmd_DrawJiaYeQQ() { SayNotAvailable(); }
void CWallCmds::Cmd_AutoJiaYe() { SayNotAvailable(); }
void CWallCmds::Cmd_DrawJiaYeQB() { SayNotAvailable(); }
void CWallCmds::Cmd_AutoQtjj() { SayNotAvailable(); }
void CWallCmds::Cmd_GenQtjjByPole() { SayNotAvailable(); }
void CWallCmds::Cmd_GenQtjjByCrossSel() { SayNotAvailable(); }
void CWallCmds::Cmd_SetXQiang() { SayNotAvailable(); }
// CmdProc_TestWallUpgrade forwards to this method, so that developer command ends in the same
// message.
void CWallCmds::Cmd_TestWallUpgrade() { SayNotAvailable(); }
