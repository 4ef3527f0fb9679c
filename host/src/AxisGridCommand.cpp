// AXISGRID: lays out an axis grid from an origin and the spacings across and up.
#include "axis/CAxisGrid.h"
#include "cvh/HostCommands.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/aced.h"

namespace cvh {

namespace {

// Asks until the answer reads as spacings; false when cancelled.
bool AskSpacings(const wchar_t* prompt, std::vector<double>& spacings) {
    for (;;) {
        ACHAR text[512] = {};
        if (acedGetString(1, prompt, text) != RTNORM) return false;
        CString error;
        if (ParseAxisSpacings(text, spacings, error)) return true;
        acutPrintf(L"\n%s", error.GetString());
    }
}

void CmdAxisGrid() {
    ads_point p = {0.0, 0.0, 0.0};
    const int status = acedGetPoint(nullptr, L"\nGrid origin <0,0>: ", p);
    if (status != RTNORM && status != RTNONE) return;
    std::vector<double> across, up;
    if (!AskSpacings(L"\nSpacings across (for instance 3*3600,4200): ", across)) return;
    if (!AskSpacings(L"\nSpacings up: ", up)) return;
    AcDbObjectId id;
    if (!LayOutAxisGrid(nullptr, AcGePoint3d(p[0], p[1], 0.0), across, up, id)) {
        acutPrintf(L"\nThe axis grid could not be laid out.");
        return;
    }
    acutPrintf(L"\nAxis grid of %d by %d axes laid out.", static_cast<int>(across.size()) + 1,
               static_cast<int>(up.size()) + 1);
}

}  // namespace

void detail::RegisterAxisGridCommand() {
    acedRegCmds->addCommand(kHostCommandGroup, L"AXISGRID", L"AXISGRID", ACRX_CMD_MODAL, CmdAxisGrid);
}

}  // namespace cvh
