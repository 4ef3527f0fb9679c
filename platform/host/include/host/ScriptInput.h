#pragma once

// Where dialog and message-box answers of a script wait. Lines "dialog <id> ..." and
// "msgbox <answer>" never answer a prompt: the input reader keeps them here for the next dialog
// of that id or the next message box. A "dialog <id> ..." line for a modeless dialog that is
// shown goes to that dialog at once.

#include <functional>
#include <string>

#include "corvane_export.h"

namespace cvhost {

// Keeps a line "dialog <id> <rest>" (rest without the id) for the next dialog of that id.
CV_EXPORT void KeepDialogLine(int id, const std::wstring& rest);
// Takes the oldest kept line for dialog id; false when there is none.
CV_EXPORT bool TakeDialogLine(int id, std::wstring& rest);
// Keeps a line "msgbox <answer>".
CV_EXPORT void KeepMessageBoxAnswer(const std::wstring& answer);
// Takes the oldest kept message-box answer; false when there is none.
CV_EXPORT bool TakeMessageBoxAnswer(std::wstring& answer);

// A shown modeless dialog registers itself here; the reader hands it its lines at once.
// The handler answers true when it took the line.
using ModelessHandler = std::function<bool(const std::wstring& rest)>;
CV_EXPORT void SetModelessHandler(int id, ModelessHandler handler);  // empty handler removes
CV_EXPORT bool DispatchToModeless(int id, const std::wstring& rest);

// Drops everything kept (a new script, a test's start).
CV_EXPORT void ClearKeptAnswers();

}  // namespace cvhost
