// OPEN, SAVE, SAVEAS and NEW, served by the plugged-in drawing-file format.
#include <cwctype>

#include "cvh/HostCommands.h"
#include "cvh/HostServices.h"
#include "host/AcDbDatabase.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/aced.h"
#include "mfc/Utf8.h"

namespace cvh {
namespace {

// Carries out the four drawing-file commands through whichever format is installed, and each stops
// with a message when there is none. Reading and writing work on the working database, while the
// current drawing path remembers where SAVE writes without asking. These commands run outside undo
// marks, which RunsOutsideUndoMarks tells the command loop.
DrawingFileFormat* FormatOrSay(const wchar_t* command) {
    DrawingFileFormat* format = CurrentDrawingFileFormat();
    if (!format) acutPrintf(L"\n%s is not available in this build: no drawing file format.", command);
    return format;
}

// The flag 1 lets the answer hold blanks. An empty answer counts as a cancel, and path is then
// left as it was.
bool AskPath(const wchar_t* prompt, std::string& path) {
    ACHAR text[1024];
    if (acedGetString(1, prompt, text) != RTNORM || !text[0]) return false;
    path = cvToUtf8(text);
    return true;
}

bool Save(DrawingFileFormat& format, const std::string& path) {
    std::wstring error;
    if (!format.Write(*acdbHostApplicationServices()->workingDatabase(), path, error)) {
        acutPrintf(L"\nCannot save %s: %s", cvFromUtf8(path), error);
        return false;
    }
    // Set only after a successful write, so a failed SAVEAS keeps the former path for the next
    // SAVE.
    SetCurrentDrawingPath(path);
    acutPrintf(L"\nSaved %s.", cvFromUtf8(path));
    return true;
}

void CmdSaveAs() {
    DrawingFileFormat* format = FormatOrSay(L"SAVEAS");
    std::string path;
    if (format && AskPath(L"\nSave drawing as: ", path)) Save(*format, path);
}

void CmdSave() {
    DrawingFileFormat* format = FormatOrSay(L"SAVE");
    if (!format) return;
    std::string path = CurrentDrawingPath();
    // SAVE asks only for a drawing that has no path yet, as after NEW.
    if (path.empty() && !AskPath(L"\nSave drawing as: ", path)) return;
    Save(*format, path);
}

void CmdOpen() {
    DrawingFileFormat* format = FormatOrSay(L"OPEN");
    std::string path;
    if (!format || !AskPath(L"\nDrawing to open: ", path)) return;
    std::wstring error;
    if (!OpenDrawing(path, error)) acutPrintf(L"\n%s", error);
}

void CmdNew() {
    if (!FormatOrSay(L"NEW")) return;
    ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
    // Without this the next SAVE would write the empty drawing over the previous file.
    SetCurrentDrawingPath("");
    acutPrintf(L"\nNew drawing.");
}

}  // namespace

// The comparison ignores case, and a null name gives false. OPEN and NEW replace the working
// database, so a mark begun before them could not be closed on the same database afterwards.
bool RunsOutsideUndoMarks(const wchar_t* commandName) {
    std::wstring name = commandName ? commandName : L"";
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    return name == L"U" || name == L"QUIT" || name == L"OPEN" || name == L"SAVE" || name == L"SAVEAS" || name == L"NEW";
}

void detail::RegisterDrawingFileCommands() {
    acedRegCmds->addCommand(kHostCommandGroup, L"OPEN", L"OPEN", ACRX_CMD_MODAL, CmdOpen);
    acedRegCmds->addCommand(kHostCommandGroup, L"SAVE", L"SAVE", ACRX_CMD_MODAL, CmdSave);
    acedRegCmds->addCommand(kHostCommandGroup, L"SAVEAS", L"SAVEAS", ACRX_CMD_MODAL, CmdSaveAs);
    acedRegCmds->addCommand(kHostCommandGroup, L"NEW", L"NEW", ACRX_CMD_MODAL, CmdNew);
}

}  // namespace cvh
