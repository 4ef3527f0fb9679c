#pragma once

// The host program: loads the modules, opens the drawing, runs the script or the terminal,
// writes the drawing and the picture asked for, unloads the modules, and answers the exit code.

#include <iosfwd>

#include "corvane_export.h"
#include "cvh/HostOptions.h"

namespace cvh {

// programDir is where the default module is looked for; terminal is read without a script.
CV_EXPORT int RunHost(const HostOptions& options, const std::string& programDir, std::istream& terminal);

}  // namespace cvh
