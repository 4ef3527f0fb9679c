#include "shell/WallCmds.h"

CWallCmds* CWallCmds::Instance() {
    // Stateless; made on first use and kept while the module is loaded.
    static CWallCmds instance;
    return &instance;
}
