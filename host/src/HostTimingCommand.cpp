// TIMING: the sums of the timing scopes measured so far, one line per label.
#include "base/CTiming.h"
#include "cvh/HostCommands.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"

namespace cvh {

void detail::RegisterTimingCommand() {
    acedRegCmds->addCommand(kHostCommandGroup, L"TIMING", L"TIMING", ACRX_CMD_MODAL, [] {
        if (CTiming::GetSums().empty())
            acutPrintf(L"\nNothing has been timed yet.");
        else
            CTiming::PrintSums();
    });
}

}  // namespace cvh
