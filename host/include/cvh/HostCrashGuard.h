#pragma once

// The crash guard wired to the host: its lines go to the command line, a failed command is
// taken back through the drawing's undo marks (TakeBackRunningCommand), the recovery copy goes
// beside the drawing's file or into the data folder (CGUtilDb::SaveCurDb), and fatal signals
// save that copy before the program exits (not in an address-sanitized build).

#include "corvane_export.h"

namespace cvh {

CV_EXPORT void InstallCrashGuard();
// Unhooks the printer, the take-back and the recovery places (at the end of a run).
CV_EXPORT void RemoveCrashGuard();

}  // namespace cvh
