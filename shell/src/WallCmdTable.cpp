/*
 * Supplies the rows that RegisterCommands walks at start-up, each joining a command name to the
 * function the host calls for it. The rows are constant data, and registration follows their order
 * from top to bottom.
 */
#include "shell/WallCmdTable.h"

#include <array>

#include "shell/WallCmdProcs.h"

namespace {

// The size must change together with the rows. A row beyond 51 doesn't compile, but a missing one
// does: the array is then filled up with a null name and a null entry, which RegisterCommands
// would pass on to AddCommand. The names are what users and scripts type, and some differ from
// their entry, as QD_WALL_CLOSEWALLBYPOLE does from CmdProc_WallCloseByPole, so renaming a
// function needn't touch the name.
constexpr std::array<WallCommandRow, 51> kTable{{
    {L"SETXQIANG", CmdProc_SetXQiang},
    {L"TESTWALL", CmdProc_TestWall},
    {L"TESTWALLUPDATE", CmdProc_TestWallUpdate},
    {L"TESTWALLUPGRADE", CmdProc_TestWallUpgrade},
    {L"QD_WALL_DRAW_FREE", CmdProc_WallDrawFree},
    {L"QD_WALL_DRAW_MOUTH", CmdProc_WallDrawMouth},
    {L"QD_WALL_DRAW_RECT", CmdProc_WallDrawRect},
    {L"QD_WALL_DRAW_CIRCLE", CmdProc_WallDrawCircle},
    {L"QD_WALL_DRAW_TCQ", CmdProc_WallDrawTcq},
    {L"QD_WALL_GEN_AXIS", CmdProc_WallGenAxis},
    {L"QD_WALL_GEN_AXISSEG", CmdProc_WallGenAxisSeg},
    {L"QD_WALL_GEN_AXISLINE", CmdProc_WallGenAxisLine},
    {L"QD_WALL_GEN_LINE", CmdProc_WallGenLine},
    {L"QD_WALL_JUDGEWBX", CmdProc_WallJudgeWBX},
    {L"QD_WALL_EXCHANGENWBX", CmdProc_WallExchangeNWBX},
    {L"QD_WALL_DRAWWBX", CmdProc_WallDrawWBX},
    {L"QD_WALL_MANPU", CmdProc_WallManPu},
    {L"QD_WALL_SETWBXTOMANPU", CmdProc_WallSetWBXToManPu},
    {L"QD_WALL_MOVE", CmdProc_WallMove},
    {L"QD_WALL_MOVECOPY", CmdProc_WallMoveCopy},
    {L"QD_WALL_LEAN", CmdProc_WallLean},
    {L"QD_WALL_FOLLOWMTJC", CmdProc_WallFollowMTJC},
    {L"QD_WALL_FOLLOWAREAJC", CmdProc_WallFollowAreaJC},
    {L"QD_WALL_BREAK", CmdProc_WallBreak},
    {L"QD_WALL_BREAKAREA", CmdProc_WallBreakArea},
    {L"QD_WALL_JOIN", CmdProc_WallJoin},
    {L"QD_WALL_DELETESEG", CmdProc_WallDeleteSeg},
    {L"QD_WALL_CLOSEWALLBYPOLE", CmdProc_WallCloseByPole},
    {L"QD_WALL_CLOSEWALLBYSEL", CmdProc_WallCloseBySel},
    {L"QD_WALL_CHECKWALL", CmdProc_WallCheck},
    {L"QD_WALL_DRAW_MKQ", CmdProc_WallDrawMKQ},
    {L"QD_JIAYE_QQ_DRAW", CmdProc_JiaYeQQDraw},
    {L"QD_JIAYE_DRAWAUTO", CmdProc_JiaYeDrawAuto},
    {L"QD_JIAYE_QB_DRAW", CmdProc_JiaYeQBDraw},
    {L"QD_TJ_DRAW_FREE", CmdProc_TJDrawFree},
    {L"QD_TJ_GEN_WALL", CmdProc_TJGenWall},
    {L"QD_TJ_GEN_AXIS", CmdProc_TJGenAxis},
    {L"QD_TJ_GEN_AXISLINE", CmdProc_TJGenAxisLine},
    {L"QD_TJ_GEN_LINE", CmdProc_TJGenLine},
    {L"QD_TJ_REVERSE", CmdProc_TJReverse},
    {L"QD_TJ_MOVE", CmdProc_TJMove},
    {L"QD_TJ_MOVECOPY", CmdProc_TJMoveCopy},
    {L"QD_TJ_BREAK", CmdProc_TJBreak},
    {L"QD_TJ_BREAKAREA", CmdProc_TJBreakArea},
    {L"QD_TJ_JOIN", CmdProc_TJJoin},
    {L"QD_TJ_DELETESEG", CmdProc_TJDeleteSeg},
    {L"QD_TJ_EXCHANGETJNW", CmdProc_TJExchangeNW},
    {L"QD_WALL_GETALLWALL", CmdProc_WallGetAll},
    {L"QD_QTJJ_GEN_AUTO", CmdProc_QtjjGenAuto},
    {L"QD_QTJJ_GEN_BYPOLE", CmdProc_QtjjGenByPole},
    {L"QD_QTJJ_GEN_CROSSSEL", CmdProc_QtjjGenCrossSel},
}};

}  // namespace

// The span is a view of the static array, not a copy. It stays valid while the module is loaded,
// and the caller has nothing to free.
std::span<const WallCommandRow> WallCommandTable() { return kTable; }
