/*
 * Answers message boxes without opening a window: the text is printed, a button is picked and a
 * record goes into a process-wide log. The pick is the box's default button unless the host's hook
 * supplies an answer that names one of its buttons.
 */
#include "mfc/MessageBox.h"

#include <algorithm>
#include <cwctype>

#include "mfc/CString.h"
#include "mfc/HostHooks.h"

namespace cvmfc {

namespace {

std::vector<MessageBoxRecord>& Log() {
    static std::vector<MessageBoxRecord> log;
    return log;
}

// The order counts, since the default button is given as a position in this list. Unlisted types
// get a single OK.
std::vector<int> Buttons(UINT flags) {
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
    }
}

// The id a script answer names; 0 when it names none.
int AnswerId(std::wstring answer) {
    CString a(answer);
    a.Trim();
    a.MakeLower();
    const std::pair<const wchar_t*, int> words[] = {{L"ok", IDOK},       {L"cancel", IDCANCEL}, {L"abort", IDABORT},
                                                     {L"retry", IDRETRY}, {L"ignore", IDIGNORE}, {L"yes", IDYES},
                                                     {L"no", IDNO},       {L"tryagain", IDTRYAGAIN},
                                                     {L"continue", IDCONTINUE}};
    for (const auto& [word, id] : words)
        if (a == word) return id;
    // A plain number is taken as the button id itself, so " 6 " gives 6 after trimming, the same
    // as "yes".
    if (!a.IsEmpty() && a.SpanIncluding(L"0123456789").GetLength() == a.GetLength()) return _wtoi(a);
    return 0;
}

}  // namespace

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) {
    MessageBoxRecord record;
    record.text = text ? text : L"";
    record.caption = caption ? caption : L"";
    record.flags = flags;
    PrintLine(L"\n" + record.text);

    const std::vector<int> buttons = Buttons(flags);
    // The default button's index sits in the third hex digit: MB_YESNO with MB_DEFBUTTON2 (0x100)
    // gives 1, so IDNO. An index past the last button falls back to the first.
    const size_t def = (flags & 0xF00) >> 8;
    record.answer = def < buttons.size() ? buttons[def] : buttons.front();
    std::wstring answer;
    const HostHooks& hooks = GetHostHooks();
    if (hooks.takeMessageBoxAnswer && hooks.takeMessageBoxAnswer(answer)) {
        const int id = AnswerId(answer);
        // Also catches the 0 that AnswerId gives for an unknown word, as no button has that id.
        if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) {
            record.answer = id;
            record.scripted = true;
        } else {
            PrintLine(L"\nmsgbox " + answer + L": not a button of this box; its default button is taken");
        }
    }
    Log().push_back(record);
    return record.answer;
}

const std::vector<MessageBoxRecord>& MessageBoxLog() { return Log(); }

void ClearMessageBoxLog() { Log().clear(); }

}  // namespace cvmfc

int AfxMessageBox(LPCTSTR text, UINT flags, UINT) { return cvmfc::ShowMessageBox(text, L"", flags); }

int AfxMessageBox(UINT promptId, UINT flags, UINT) {
    CString text;
    // An unknown id leaves the text empty, and the box is still answered and logged.
    text.LoadString(promptId);
    return cvmfc::ShowMessageBox(text, L"", flags);
}
