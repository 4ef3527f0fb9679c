#pragma once

// The project the host works in, and where it keeps its own files.

#include <string>

#include "corvane_export.h"
#include "cvh/HostOptions.h"

namespace cvh {

// The host's data folder: $CORVANE_DATA_DIR when set, else $XDG_DATA_HOME/corvane, else
// ~/.local/share/corvane. It holds the sample project and recovery files of unnamed drawings.
CV_EXPORT std::string DataFolder();
// The sample project's file in the data folder.
CV_EXPORT std::string SampleProjectPath();

// Opens the project file given, or the sample project (created on first use). A given file
// that is refused answers kExitProjectRefused with the reason in message; a sample project
// that cannot be opened is reported and the host goes on without a project (kExitDone).
CV_EXPORT ExitCode OpenHostProject(const std::string& projectFile, std::wstring& message);
CV_EXPORT void CloseHostProject();

namespace detail {
void RegisterProjectCommands();
}

}  // namespace cvh
