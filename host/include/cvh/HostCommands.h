#pragma once

// The host's own commands, in the command group "CVHOST": LINE, PLINE, ARC, CIRCLE, ELLIPSE,
// ERASE, LIST, U, QUIT, OPEN, SAVE, SAVEAS, NEW, PROJECT, COMPONENT, FLOOR, PICTURE,
// EXPORTPLAIN, AXISGRID and TIMING.

#include "corvane_export.h"

namespace cvh {

inline constexpr const wchar_t* kHostCommandGroup = L"CVHOST";

CV_EXPORT void RegisterHostCommands();
CV_EXPORT void RemoveHostCommands();

// Set by QUIT; the command loop ends after the command.
CV_EXPORT bool QuitRequested();
CV_EXPORT void ClearQuitRequest();

// Commands that run outside the undo marks (U itself, QUIT and the drawing-file commands).
CV_EXPORT bool RunsOutsideUndoMarks(const wchar_t* commandName);
// Commands that leave the drawing as it is (the project commands, pictures, the plain export,
// the timing sums);
// they run outside the undo marks too, so U never names them.
CV_EXPORT bool LeavesDrawingAlone(const wchar_t* commandName);

// The names of the commands that ran between undo marks, for U to say what it takes back.
CV_EXPORT void NoteMarkedCommand(const wchar_t* commandName);
CV_EXPORT void ForgetMarkedCommands();

namespace detail {
void RegisterDrawingFileCommands();
void RegisterPictureCommands();
void RegisterAxisGridCommand();
void RegisterTimingCommand();
void RequestQuit();
}  // namespace detail

}  // namespace cvh
