// The command loop.
#include "cvh/CommandLoop.h"

#include <cwctype>
#include <exception>
#include <stdexcept>

#include "cvh/HostCommands.h"
#include "host/AcDbDatabase.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "mfc/CException.h"
#include "mfc/Utf8.h"

namespace cvh {
namespace {

// The command running between undo marks: its database and how many marks it had before.
struct RunningCommand {
    AcDbDatabase* db = nullptr;
    int marksBefore = 0;
};
RunningCommand g_running;

// Runs the command's function; a failure is reported and the command's changes taken back.
void RunGuarded(const AcEdCommand& cmd, bool marked) {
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
    if (!marked) return;
    try {
        TakeBackRunningCommand();
    } catch (const std::exception& error) {
        acutPrintf(L"\nIts changes could not be taken back: %s", cvFromUtf8(error.what()));
    }
}

bool LeavesDrawingAloneOrUnmarked(const wchar_t* name) { return RunsOutsideUndoMarks(name) || LeavesDrawingAlone(name); }

}  // namespace

bool LeavesDrawingAlone(const wchar_t* commandName) {
    std::wstring name = commandName ? commandName : L"";
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    for (const wchar_t* info : {L"PROJECT", L"COMPONENT", L"FLOOR", L"PICTURE", L"EXPORTPLAIN", L"TIMING"})
        if (name == info) return true;
    return false;
}

void TakeBackRunningCommand() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (g_running.db == db && db->numUndoMarks() > g_running.marksBefore) {
        // A command that closed a mark of its own after each pass has several; all of them go.
        while (db->numUndoMarks() > g_running.marksBefore)
            if (db->undoLastMark() != AcDb::eOk) break;
    } else if (db->inCommandMark()) {
        db->undoLastMark();  // the open mark of code run outside the command loop
    } else {
        throw std::runtime_error("no command is running between undo marks");
    }
    db->beginCommandMark();  // the command's end closes this empty mark
}

bool RunCommand(const std::wstring& name) {
    const AcEdCommand* cmd = acedRegCmds->lookupCmd(name.c_str());
    if (!cmd) return false;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool marked = !LeavesDrawingAloneOrUnmarked(cmd->globalName());
    const RunningCommand outer = g_running;
    if (marked) {
        g_running = {db, db->numUndoMarks()};
        db->beginCommandMark();
        NoteMarkedCommand(cmd->globalName());
    }
    RunGuarded(*cmd, marked);
    // The command may have replaced the working database (OPEN, NEW); those run unmarked.
    if (marked) db->endCommandMark();
    g_running = outer;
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
