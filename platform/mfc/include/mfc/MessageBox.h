#pragma once

// The message box. It records text, caption and flags, prints the text on the command line and
// takes its answer from the script ("msgbox ok|yes|no|cancel|abort|retry|ignore|<number>");
// without an answer, or with one that is not a button of the box, it takes the box's default
// button (MB_DEFBUTTON1..4 of its buttons).

#include <string>
#include <vector>

#include "corvane_export.h"
#include "mfc/WinMessages.h"

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_CANCELTRYCONTINUE 0x0006
#define MB_ICONHAND 0x0010
#define MB_ICONERROR 0x0010
#define MB_ICONSTOP 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONWARNING 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION 0x0040
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFBUTTON4 0x0300
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_TOPMOST 0x40000

namespace cvmfc {

struct MessageBoxRecord {
    std::wstring text;
    std::wstring caption;
    UINT flags = 0;
    int answer = 0;
    bool scripted = false;  // the answer came from the script
};

CV_EXPORT int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags);
CV_EXPORT const std::vector<MessageBoxRecord>& MessageBoxLog();
CV_EXPORT void ClearMessageBoxLog();

}  // namespace cvmfc

CV_EXPORT int AfxMessageBox(LPCTSTR text, UINT flags = MB_OK, UINT helpId = 0);
// The prompt is the string of that id along the resource search order.
CV_EXPORT int AfxMessageBox(UINT promptId, UINT flags = MB_OK, UINT helpId = static_cast<UINT>(-1));
