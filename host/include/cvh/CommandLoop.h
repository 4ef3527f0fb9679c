#pragma once

// The command loop: each line at the command prompt names a command of the command stack, which
// runs between the database's undo marks. Module commands start only here, never inside a
// pending prompt. The loop ends at QUIT or at the end of the input.

#include <string>

#include "corvane_export.h"
#include "cvh/HostOptions.h"

namespace cvh {

struct LoopOutcome {
    ExitCode code = kExitDone;  // kExitDone, kExitEndedInsideCommand or kExitScriptErrors
    std::wstring message;       // why, for a code other than kExitDone
};

// Reads from cvhost::ScriptInputReader until QUIT or the end of the input.
CV_EXPORT LoopOutcome RunCommandLoop();
// Runs one command by name between undo marks; false for an unknown name.
CV_EXPORT bool RunCommand(const std::wstring& name);
// Takes back everything the command running now did, from its start (earlier passes of a
// repeating command included), and leaves it an empty undo mark to close; the crash guard's
// take-back. Outside the command loop it takes back the undo mark open now. Throws
// std::runtime_error when no mark is open, so a finished command is never taken back.
CV_EXPORT void TakeBackRunningCommand();

}  // namespace cvh
