/*
 * Keeps one operation object for each of the two kinds in a file-level pointer, created by the
 * first registration and handed to both the kind registry and the delete command. Unregistering
 * resets the pointer, so a later registration builds a new object.
 */
#include "framework/WallOpRegist.h"

#include "framework/CWallOp.h"
#include "kernel/CRegistOpSingle.h"

namespace {

CGjOp* g_wallOp = nullptr;
CGjOp* g_tjOp = nullptr;

template <typename Op>
CGjOp* Regist(CGjOp*& global, int kind) {
    if (global != nullptr) return global;
    global = new Op;
    CRegistOpSingle::RegistMe(kind, global);
    CRegisterForCmd::RegistForDeletCmd(global);
    return global;
}

void UnRegist(CGjOp*& global, int kind) {
    // Both withdrawals need the object's pointer, so they come before the delete.
    CRegisterForCmd::UnRegistForDeleteCmd(global);
    CRegistOpSingle::UnRegistMe(kind, global);
    delete global;
    global = nullptr;
}

}  // namespace

namespace WallOp {

CGjOp* RegistWallOp() { return Regist<CWallOp>(g_wallOp, CRegistOpSingle::kWall); }
void UnRegistWallOp() { UnRegist(g_wallOp, CRegistOpSingle::kWall); }
CGjOp* RegistTJOp() { return Regist<CTJOp>(g_tjOp, CRegistOpSingle::kStripFooting); }
void UnRegistTJOp() { UnRegist(g_tjOp, CRegistOpSingle::kStripFooting); }

}  // namespace WallOp
