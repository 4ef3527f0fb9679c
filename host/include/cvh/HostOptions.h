#pragma once

// The command-line options of the host program and its exit codes.

#include <string>
#include <vector>

#include "corvane_export.h"

namespace cvh {

enum ExitCode {
    kExitDone = 0,
    kExitBadOption = 2,           // an unknown option or one without its value
    kExitMissingFile = 3,         // a module, drawing, script or project file that is not there
    kExitModuleRefused = 4,       // a module that cannot be loaded or refused to start
    kExitEndedInsideCommand = 5,  // the script ended while a command waited for input
    kExitOutputFailed = 6,        // the drawing or the picture asked for could not be written
    kExitScriptErrors = 7,        // the script named unknown commands (the rest still ran)
    kExitProjectRefused = 9,      // the project file is not a project of this program or is damaged
    kExitDrawingUnreadable = 10   // the drawing to open is malformed or cannot be read
};

struct HostOptions {
    std::vector<std::string> modules;  // empty: the default module beside the program, if there
    bool noModule = false;
    std::string drawing;  // to open
    std::string script;   // empty: read the terminal
    std::string save;     // drawing written at the end
    std::string picture;  // picture written at the end
    std::string project;  // project file
    bool quiet = false;   // no command-line echo on standard output
    bool help = false;
};

// false with the reason for an option that is not understood.
CV_EXPORT bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);
CV_EXPORT std::string HostUsage();

}  // namespace cvh
