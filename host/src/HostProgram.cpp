// The host program's run from start-up to shut-down.
#include "cvh/HostProgram.h"

#include <cstdio>
#include <filesystem>
#include <istream>

#include "cvh/CommandLoop.h"
#include "cvh/HostCommands.h"
#include "cvh/HostCrashGuard.h"
#include "cvh/HostDrawingFiles.h"
#include "cvh/HostPicture.h"
#include "cvh/HostProject.h"
#include "cvh/HostServices.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"
#include "host/ModuleLoader.h"
#include "host/ScriptInput.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "mfc/Utf8.h"

namespace cvh {
namespace {

// Uses the error_code overload, so a path that cannot be queried counts as missing instead of
// throwing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// RunHost sets this before the first Say, so early refusals already reach standard error in quiet
// mode.
bool g_quiet = false;

// Host messages go to the command line; with the echo off, to standard error as well.
void Say(const std::wstring& text) {
    acutPrintf(L"\n%s", text);
    if (g_quiet) std::fprintf(stderr, "corvane: %s\n", cvToUtf8(text).c_str());
}

// A missing file named by an option, or a picture of an unknown kind.
int CheckInputs(const HostOptions& options) {
    // Say returns nothing, so the comma makes the exit code the returned value. The first failing
    // check ends the function, and only one problem is reported per run.
    for (const std::string& module : options.modules)
        if (!Exists(module)) return Say(L"No module file " + cvFromUtf8(module) + L"."), kExitMissingFile;
    if (!options.drawing.empty() && !Exists(options.drawing))
        return Say(L"No drawing file " + cvFromUtf8(options.drawing) + L"."), kExitMissingFile;
    if (!options.script.empty() && !Exists(options.script))
        return Say(L"No script file " + cvFromUtf8(options.script) + L"."), kExitMissingFile;
    if (!options.project.empty() && !Exists(options.project))
        return Say(L"No project file " + cvFromUtf8(options.project) + L"."), kExitMissingFile;
    // The picture is an output and need not exist yet, so only its kind is checked.
    if (!options.picture.empty() && !IsPictureFile(options.picture))
        return Say(L"The picture " + cvFromUtf8(options.picture) + L" must be a .png or .svg file."), kExitBadOption;
    return kExitDone;
}

// The noModule option wins over everything, and modules named in the options replace the default
// rather than add to it. A default module missing from the program's folder just means a run
// without modules, whereas CheckInputs has already refused a missing named one.
std::vector<std::string> ModulesToLoad(const HostOptions& options, const std::string& programDir) {
    if (options.noModule) return {};
    if (!options.modules.empty()) return options.modules;
    const std::string fallback = (std::filesystem::path(programDir) / CVH_DEFAULT_MODULE).string();
    return Exists(fallback) ? std::vector<std::string>{fallback} : std::vector<std::string>{};
}

// The save and the picture are independent: a failed save does not stop the picture, and a picture
// written afterwards does not reset the failure code.
int WriteOutputs(const HostOptions& options) {
    int code = kExitDone;
    std::wstring error;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!options.save.empty()) {
        if (CurrentDrawingFileFormat()->Write(*db, options.save, error))
            Say(L"Saved " + cvFromUtf8(options.save) + L".");
        else
            Say(L"Cannot save " + cvFromUtf8(options.save) + L": " + error), code = kExitOutputFailed;
    }
    if (!options.picture.empty()) {
        if (CurrentPictureWriter()(*db, options.picture, error))
            Say(L"Wrote picture " + cvFromUtf8(options.picture) + L".");
        else
            Say(L"Cannot write picture " + cvFromUtf8(options.picture) + L": " + error), code = kExitOutputFailed;
    }
    return code;
}

// Runs the session between loading and unloading the modules.
int RunSession(const HostOptions& options, std::istream& terminal) {
    std::wstring error;
    // A successful open replaces the empty database RunHost installed; without a drawing option
    // the session works in that empty one.
    if (!options.drawing.empty() && !OpenDrawing(options.drawing, error)) {
        Say(error);
        // OpenDrawing reports every failure the same way, so the path is looked at again to choose
        // the code. A folder, for instance, passes CheckInputs but is not a regular file, and ends
        // as kExitDrawingUnreadable.
        return Exists(options.drawing) ? kExitDrawingUnreadable : kExitMissingFile;
    }
    cvhost::ScriptInputReader& reader = cvhost::ScriptInputReader::Instance();
    if (options.script.empty()) {
        reader.UseTerminal(terminal);
    } else if (!reader.UseScriptFile(options.script)) {
        Say(L"Cannot read script " + cvFromUtf8(options.script) + L".");
        return kExitMissingFile;
    }
    const LoopOutcome outcome = RunCommandLoop();
    // This return comes before WriteOutputs, so a drawing left halfway through a command never
    // overwrites the output files.
    if (outcome.code == kExitEndedInsideCommand) {
        Say(L"Stopped: " + outcome.message + L". Nothing is saved.");
        return outcome.code;
    }
    int entities = 0;
    // Erased ids can still be listed in model space: five ids with two erased are reported as 3
    // entities.
    for (const AcDbObjectId& id : acdbHostApplicationServices()->workingDatabase()->modelSpace())
        if (!id.isErased()) ++entities;
    Say(L"The drawing holds " + std::to_wstring(entities) + L" entities.");
    // The outputs are written even when the loop finished with errors. The loop's code then takes
    // precedence over a write failure, which shows only in its message.
    const int written = WriteOutputs(options);
    if (outcome.code != kExitDone) {
        Say(L"Finished with errors: " + outcome.message + L".");
        return outcome.code;
    }
    return written;
}

}  // namespace

int RunHost(const HostOptions& options, const std::string& programDir, std::istream& terminal) {
    cvhost::SetCommandLineEcho(!options.quiet);
    g_quiet = options.quiet;
    // Only an empty slot is filled, so a format or picture writer plugged in before RunHost is
    // kept.
    if (!CurrentDrawingFileFormat()) InstallDrawingFileFormat();
    if (!CurrentPictureWriter()) InstallPictureWriter();
    // The inputs are checked before the project, database and modules are set up, so this return
    // has nothing to tear down.
    if (const int code = CheckInputs(options); code != kExitDone) {
        acutPrintf(L"\n");
        return code;
    }
    std::wstring projectMessage;
    if (OpenHostProject(options.project, projectMessage) != kExitDone) {
        Say(projectMessage);
        acutPrintf(L"\n");
        return kExitProjectRefused;
    }
    // A message together with kExitDone is a warning: the sample project did not open and the run
    // goes on without one.
    if (!projectMessage.empty()) Say(projectMessage);
    // The modules and the session need a working database, so an empty one is in place before
    // either starts.
    ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
    InstallCrashGuard();
    RegisterHostCommands();
    cvhost::ModuleLoader& loader = cvhost::ModuleLoader::Instance();
    int code = kExitDone;
    for (const std::string& module : ModulesToLoad(options, programDir)) {
        std::wstring why;
        // The first refusal ends the loading and skips the session, but control still falls
        // through to the shut-down steps, which unload the modules loaded before it.
        if (loader.Load(module, why) != cvhost::LoadStatus::kLoaded) {
            Say(L"Module " + cvFromUtf8(module) + L" refused: " + why);
            code = kExitModuleRefused;
            break;
        }
    }
    if (code == kExitDone) code = RunSession(options, terminal);
    // The drawing goes before the modules, whose classes its entities may use.
    RemoveCrashGuard();
    CloseDrawing();
    loader.UnloadAll();
    CloseHostProject();
    RemoveHostCommands();
    cvhost::ClearKeptAnswers();
    cvhost::ResetSelections();
    acutPrintf(L"\n");
    return code;
}

}  // namespace cvh
