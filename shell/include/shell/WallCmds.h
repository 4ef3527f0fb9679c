#pragma once

// The command object: one stateless object, created on first use, on which every command of the
// command table runs its passes (input step, logic, axis alignment).

class CWnd;

class CWallCmds {
public:
    static CWallCmds* Instance();

    // Walls and strip footings.
    void Cmd_DrawFreeWall();
    void Cmd_DrawMouthWall();
    void Cmd_DrawRectWall();
    void Cmd_DrawCircleWall();
    int Cmd_DrawTcq();
    void Cmd_GenWallByAxis();
    void Cmd_GenWallByAxisSeg();
    void Cmd_GenWallByAxisLine();
    void Cmd_GenWallByLine();
    void Cmd_MoveWall();
    void Cmd_MoveCopyWall();
    void Cmd_LeanWall();
    void Cmd_FollowMTJC();
    void Cmd_FollowAreaJC();
    void Cmd_BreakWall();
    void Cmd_BreakAreaWall();
    void Cmd_JoinWall();
    int Cmd_DeleteSegWall();
    void Cmd_CloseWallByPole();
    void Cmd_CloseWallBySel();
    void Cmd_DrawFreeTJ();
    void Cmd_GenTJByWall();
    void Cmd_GenTJByAxis();
    void Cmd_GenTJByAxisLine();
    void Cmd_GenTJByLine();
    void Cmd_ReverseTJ();
    void Cmd_MoveTJ();
    void Cmd_MoveCopyTJ();
    void Cmd_BreakTJ();
    void Cmd_BreakAreaTJ();
    void Cmd_JoinTJ();
    int Cmd_DeleteSegTJ();
    void Cmd_ExchangeTJNW();

    // Outlines, haunches, reinforcement and the rest.
    void Cmd_JudgeWBX();
    void Cmd_ExchangeNWBX();
    void Cmd_SetWBXToManPu();
    void Cmd_DrawWBX();
    void Cmd_DrawManPu();
    CWnd* Cmd_CheckWall();  // the wall-check dialog
    void Cmd_DrawMKQ();
    void Cmd_DrawJiaYeQQ();
    void Cmd_AutoJiaYe();
    void Cmd_DrawJiaYeQB();
    void Cmd_AutoQtjj();
    void Cmd_GenQtjjByPole();
    void Cmd_GenQtjjByCrossSel();
    void Cmd_SetXQiang();
    void Cmd_TestWallUpgrade();
};
