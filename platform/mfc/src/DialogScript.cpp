// A script line acting on a dialog as a user would: "set", "check", "select", "press" and
// "rclick" actions (docs/dialogs.md).

#include <cwctype>
#include <optional>
#include <stdexcept>

#include "WindowState.h"
#include "mfc/CDialog.h"
#include "mfc/CMenu.h"
#include "mfc/HostHooks.h"

using cvmfc::WindowState;

namespace {

// Carries the wide text that ApplyOneLine prints; what() holds just a fixed narrow string, so a
// handler that reads what() loses the reason.
struct ScriptFault : std::runtime_error {
    explicit ScriptFault(std::wstring m) : std::runtime_error("dialog script"), message(std::move(m)) {}
    std::wstring message;
};

// Splits the whole line before the first action runs, so an unclosed quote stops the line while
// the dialog is still untouched. Inside quotes a backslash takes the next character as it is: set
// 5 "a \"b" gives the tokens set, 5 and a "b. An empty pair of quotes gives an empty token, which
// is how a script clears a field.
std::vector<std::wstring> Tokens(const std::wstring& line) {
    std::vector<std::wstring> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (std::iswspace(static_cast<wint_t>(line[i]))) { ++i; continue; }
        std::wstring token;
        if (line[i] == L'"') {
            for (++i;; ++i) {
                if (i >= line.size()) throw ScriptFault(L"a text without its closing quote");
                if (line[i] == L'"') { ++i; break; }
                if (line[i] == L'\\' && i + 1 < line.size()) ++i;
                token += line[i];
            }
        } else {
            while (i < line.size() && !std::iswspace(static_cast<wint_t>(line[i]))) token += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts the text when std::stoi used all of it: "12" gives 12, while "12x" stops at used 2 of 3
// characters and gives nothing. Text without digits and values beyond int throw inside stoi and
// end as nothing too.
std::optional<int> Integer(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        const int v = std::stoi(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Walks the tokens once from left to right. Each action method takes its own arguments through
// Next or Id, so m_next stands at the following action when the method returns.
class Actor {
public:
    Actor(CDialog& dialog, std::vector<std::wstring> tokens) : m_dialog(dialog), m_tokens(std::move(tokens)) {}

    // One line may hold several actions. A fault stops the line at that point; what earlier
    // actions did to the dialog stays done.
    void Run() {
        while (m_next < m_tokens.size()) {
            // Tested before each action, because the one before may have pressed a button that
            // ended or hid the dialog.
            if (m_dialog.m_hWnd == nullptr || m_dialog.HasEnded() || !m_dialog.IsWindowVisible())
                throw ScriptFault(L"the dialog is closed; \"" + m_tokens[m_next] + L"\" and what follows are ignored");
            const std::wstring action = Next(L"an action");
            if (action == L"set") Set();
            else if (action == L"check") Check();
            else if (action == L"select") Select();
            else if (action == L"press") Press();
            else if (action == L"rclick") RightClick();
            else throw ScriptFault(L"unknown action \"" + action + L"\"");
        }
    }

private:
    // The argument names the expected value for the fault message, for example "a control id is
    // missing".
    std::wstring Next(const wchar_t* what) {
        if (m_next >= m_tokens.size()) throw ScriptFault(std::wstring(what) + L" is missing");
        return m_tokens[m_next++];
    }

    int Id() {
        const std::wstring text = Next(L"a control id");
        const auto id = Integer(text);
        if (!id) throw ScriptFault(L"\"" + text + L"\" is not a control id");
        return *id;
    }

    // The control a user can reach: it exists, is shown and is enabled.
    CWnd* Reachable(int id) {
        // The tests go from existence to visibility to enabling, so the message names the first
        // obstacle and a null control is not dereferenced.
        CWnd* control = m_dialog.GetDlgItem(id);
        if (!control) throw ScriptFault(L"no control " + std::to_wstring(id));
        if (!control->IsWindowVisible()) throw ScriptFault(L"control " + std::to_wstring(id) + L" is hidden");
        if (!control->IsWindowEnabled()) throw ScriptFault(L"control " + std::to_wstring(id) + L" is disabled");
        return control;
    }

    // Focus the control, type the text, move on (the edit loses the focus).
    void Set() {
        const int id = Id();
        // Both arguments are read before the control is looked up, so a line cut short faults
        // before anything changes.
        std::wstring text = Next(L"a text");
        CWnd* control = Reachable(id);
        WindowState* s = control->State();
        if (s->Is(L"EDIT")) {
            if (s->Has(L"READONLY")) throw ScriptFault(L"edit " + std::to_wstring(id) + L" is read-only");
            // The whole text is refused if one character is not a digit, so "-5" and "1.5" both
            // fault.
            if (s->Has(L"NUMBER") && text.find_first_not_of(L"0123456789") != std::wstring::npos)
                throw ScriptFault(L"edit " + std::to_wstring(id) + L" takes digits only");
            if (s->Has(L"UPPERCASE")) text = CString(text).MakeUpper().str();
            // A limit of 0 means no limit. Longer text is cut rather than refused: with a limit of
            // 3, "abcd" becomes "abc".
            if (s->limit > 0 && text.size() > s->limit) text.resize(s->limit);
            control->SetFocus();
            control->SetWindowText(text.c_str());
        } else if (s->Is(L"COMBOBOX")) {
            if (s->Has(L"DROPDOWNLIST")) throw ScriptFault(L"combo box " + std::to_wstring(id) + L" has no edit field; use select");
            control->SetFocus();
            auto* combo = static_cast<CComboBox*>(s->Wrapper());
            s->text = text;
            // Typing in the edit field can match a list entry exactly; curSel then follows the
            // text, so both agree before the parent hears of the edit.
            s->curSel = combo->FindStringExact(-1, text.c_str());
            s->Object()->Invalidate();
            NotifyParent(s, CBN_EDITCHANGE);
        } else {
            throw ScriptFault(L"control " + std::to_wstring(id) + L" takes no text");
        }
        // Moving the focus to the dialog is what makes the edit lose it. The handle is tested
        // first, since a handler run by the change may have closed the dialog.
        if (m_dialog.m_hWnd) m_dialog.SetFocus();
    }

    void Check() {
        const int id = Id();
        const std::wstring value = Next(L"0 or 1");
        // Compared as text, so "01" or "true" is refused although a looser reading could accept
        // it.
        if (value != L"0" && value != L"1") throw ScriptFault(L"check takes 0 or 1, not \"" + value + L"\"");
        CWnd* control = Reachable(id);
        WindowState* s = control->State();
        if (!s->Is(L"CHECKBOX") && !s->Is(L"RADIOBUTTON"))
            throw ScriptFault(L"control " + std::to_wstring(id) + L" is not a check box or radio button");
        auto* button = static_cast<CButton*>(s->Wrapper());
        const int want = value == L"1" ? BST_CHECKED : BST_UNCHECKED;
        if (s->Is(L"CHECKBOX")) {
            // A click toggles the box and runs its handler, so a box that already has the wanted
            // state is left alone.
            if (button->GetCheck() != want) button->Click();
        } else {
            if (want == BST_UNCHECKED) throw ScriptFault(L"radio button " + std::to_wstring(id) + L" is cleared by checking another");
            // Unlike a check box, a radio button is clicked even when it is already checked.
            button->Click();
        }
    }

    void Select() {
        const int id = Id();
        const std::wstring item = Next(L"an item");
        CWnd* control = Reachable(id);
        WindowState* s = control->State();
        if (!s->Is(L"COMBOBOX") && !s->Is(L"LISTBOX")) throw ScriptFault(L"control " + std::to_wstring(id) + L" has no list");
        // The item's text is tried before its position, and the first equal text wins. With the
        // items "10", "20" and "0", the script value 0 picks index 2 by its text; the value 1
        // matches no text and picks index 1, "20".
        int index = -1;
        for (size_t i = 0; i < s->items.size() && index < 0; ++i)
            if (s->items[i] == item) index = static_cast<int>(i);
        if (index < 0) {
            const auto n = Integer(item);
            if (n && *n >= 0 && *n < static_cast<int>(s->items.size())) index = *n;
        }
        if (index < 0) throw ScriptFault(L"control " + std::to_wstring(id) + L" has no item \"" + item + L"\"");
        control->SetFocus();
        // Set before the notification, so that a handler asking for the selection gets the new
        // one.
        s->curSel = index;
        // The list notifies first; a combo's edit field takes the item's text afterwards.
        NotifyParent(s, s->Is(L"COMBOBOX") ? CBN_SELCHANGE : LBN_SELCHANGE);
        // The handler may have selected something else meanwhile; the text is copied only while
        // curSel is still the index chosen here.
        if (cvmfc::LiveState(s->Handle()) && s->Is(L"COMBOBOX") && s->curSel == index) {
            s->text = s->items[static_cast<size_t>(index)];
            s->Object()->Invalidate();
        }
    }

    void Press() {
        const int id = Id();
        CWnd* control = m_dialog.GetDlgItem(id);
        // OK and Cancel work without a button of that id: the command goes straight to the dialog.
        // If the control exists, it must be reachable like the others.
        if (!control && (id == IDOK || id == IDCANCEL)) {  // Enter and Esc
            m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            return;
        }
        control = Reachable(id);
        if (!control->State()->IsButton()) throw ScriptFault(L"control " + std::to_wstring(id) + L" is not a button");
        static_cast<CButton*>(control->State()->Wrapper())->Click();
    }

    // A right click on the control; the menu it opens answers with the given item (none: 0).
    void RightClick() {
        const int id = Id();
        UINT item = 0;
        // Looks at the next token without taking it. In "rclick 7 42" the 42 is consumed as the
        // menu item; in "rclick 7 press 1" the word press stays for Run and the item is 0.
        if (m_next < m_tokens.size()) {
            if (auto n = Integer(m_tokens[m_next]); n && *n > 0) {
                item = static_cast<UINT>(*n);
                ++m_next;
            }
        }
        CWnd* control = Reachable(id);
        // The answer must be queued before the click, because the menu asks for it while
        // SendMessage runs. If the queue was empty and no menu opens, the size goes from 0 to 1
        // and the drop brings it back to 0, so the answer cannot reach a later menu.
        const size_t before = cvmfc::MenuAnswersQueued();
        cvmfc::QueueMenuAnswer(item);
        control->SendMessage(WM_RBUTTONDOWN, 0, 0);
        cvmfc::DropMenuAnswers(before);
    }

    void NotifyParent(WindowState* s, UINT code) {
        // Packs the message as a control does: id in the low word, notification code in the high
        // word, control handle in lParam. A control without a parent notifies nobody.
        if (s->parent) s->parent->Object()->SendMessage(WM_COMMAND, MAKEWPARAM(s->id, code), reinterpret_cast<LPARAM>(s->Handle()));
    }

    CDialog& m_dialog;
    std::vector<std::wstring> m_tokens;
    // Index of the first token not yet consumed.
    size_t m_next = 0;
};

}  // namespace

// The result is that of this line alone; kept lines that run afterwards do not change it. With a
// script line still running further out, or in a modal dialog, the kept lines are not taken here.
bool CDialog::ApplyScriptLine(const std::wstring& line) {
    const bool ok = ApplyOneLine(line);
    // Lines kept while this one ran (a handler working in the drawing) come after it.
    if (m_scriptDepth == 0 && !m_modal) TakeKeptLines();
    return ok;
}

bool CDialog::ApplyOneLine(const std::wstring& line) {
    // Counts the nested script lines. The destructor lowers the count on return and on exceptions
    // alike; a count left too high would keep ApplyScriptLine from ever taking the kept lines.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_scriptDepth);
    // Script faults become a printed line and false. Other exceptions, such as one from a dialog
    // handler, pass through to the caller.
    try {
        Actor(*this, Tokens(line)).Run();
        return true;
    } catch (const ScriptFault& fault) {
        cvmfc::PrintLine(L"\ndialog " + std::to_wstring(m_templateId) + L": " + fault.message);
        return false;
    }
}
