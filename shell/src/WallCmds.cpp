#include "shell/WallCmds.h"

namespace {
CWallCmds* g_wallCmds = nullptr;
}

CWallCmds* CWallCmds::Instance() {
    if (!g_wallCmds) g_wallCmds = new CWallCmds;  // stateless, kept for the life of the process
    return g_wallCmds;
}
