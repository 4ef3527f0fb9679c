// The command loop.
#include "cvh/CommandLoop.h"

#include <exception>

#include "cvh/HostCommands.h"
#include "host/AcDbDatabase.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "mfc/CException.h"
#include "mfc/Utf8.h"

namespace cvh {
namespace {

// Runs the command's function; a failure is reported and the command's changes taken back.
void RunGuarded(const AcEdCommand& cmd, AcDbDatabase* db, bool marked) {
    std::wstring failure;
    try {
        cmd.functionAddr()();
    } catch (const std::exception& error) {
        failure = cvFromUtf8(error.what());
    } catch (CException* error) {
        error->Delete();
        failure = L"class-library exception";
    } catch (...) {
        failure = L"unknown exception";
    }
    if (failure.empty()) return;
    acutPrintf(L"\nCommand %s failed (%s); its changes are taken back.", cmd.globalName(), failure);
    if (marked) {
        db->endCommandMark();
        db->undoLastMark();
        db->beginCommandMark();  // the caller's end closes this empty mark
    }
}

}  // namespace

bool RunCommand(const std::wstring& name) {
    const AcEdCommand* cmd = acedRegCmds->lookupCmd(name.c_str());
    if (!cmd) return false;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool marked = !RunsOutsideUndoMarks(cmd->globalName());
    if (marked) {
        db->beginCommandMark();
        NoteMarkedCommand(cmd->globalName());
    }
    RunGuarded(*cmd, db, marked);
    // The command may have replaced the working database (OPEN, NEW); those run unmarked.
    if (marked) db->endCommandMark();
    return true;
}

LoopOutcome RunCommandLoop() {
    cvhost::ScriptInputReader& reader = cvhost::ScriptInputReader::Instance();
    LoopOutcome outcome;
    ClearQuitRequest();
    std::wstring line;
    while (!QuitRequested() && reader.ReadAnswer(L"\nCommand: ", line)) {
        if (line.empty() || line == L"^C") continue;
        const int lineNumber = reader.LastLineNumber();
        if (!RunCommand(line)) {
            acutPrintf(L"\nUnknown command \"%s\".", line);
            if (!reader.FromTerminal()) {
                outcome.code = kExitScriptErrors;
                outcome.message = L"unknown command \"" + line + L"\" at line " + std::to_wstring(lineNumber);
            }
            continue;
        }
        if (reader.EndReached()) {
            outcome.code = kExitEndedInsideCommand;
            outcome.message = L"the input ended inside command " + line +
                              (lineNumber > 0 ? L" started at line " + std::to_wstring(lineNumber) : L"") +
                              L"; the command was cancelled";
            break;
        }
    }
    acutPrintf(L"\n");
    return outcome;
}

}  // namespace cvh
