/*
 * Creates the single CWallLogic on first use; Release deletes it, and pointers kept from Instance
 * die with it.
 */
#include "logic/CWallLogic.h"

namespace {
CWallLogic* g_wallLogic = nullptr;
}

CWallLogic* CWallLogic::Instance() {
    if (g_wallLogic == nullptr) g_wallLogic = new CWallLogic();
    return g_wallLogic;
}

void CWallLogic::Release() {
    delete g_wallLogic;
    g_wallLogic = nullptr;
}
