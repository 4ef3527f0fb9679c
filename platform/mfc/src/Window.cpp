/*
 * Keeps windows as in-memory records and offers the usual CWnd calls on top of them, without
 * drawing. A handle is the record's address, and LiveState turns it back into the record, or null
 * once that is gone. Object goes from record to CWnd: the attached one, or a wrapper made on
 * demand. Controls report through NotifyParent, which runs the parent's SendMessage, WindowProc
 * and OnCommand down to the handler before it returns. Handlers may destroy windows, so records
 * must be looked up again after such a call.
 */
#include <algorithm>
#include <cwchar>
#include <unordered_set>

#include "WindowState.h"
#include "mfc/Controls.h"

namespace cvmfc {

namespace {

std::unordered_set<const WindowState*>& Live() {
    static std::unordered_set<const WindowState*> live;
    return live;
}

WindowState*& Focus() {
    static WindowState* focus = nullptr;
    return focus;
}

}  // namespace

WindowState::WindowState() { Live().insert(this); }

// Children become parentless rather than being destroyed, and the parent's list loses this entry.
// Dropping the wrapper runs its Detach, which looks this record up, so the removal from Live comes
// last. The attached object is not owned here; it lives on with a null handle.
WindowState::~WindowState() {
    if (Focus() == this) Focus() = nullptr;
    for (WindowState* child : children) child->parent = nullptr;
    if (parent && Live().count(parent)) std::erase(parent->children, this);
    wrapper.reset();
    if (attached) attached->m_hWnd = nullptr;
    Live().erase(this);
}

bool WindowState::IsButton() const {
    return kind == L"PUSHBUTTON" || kind == L"DEFPUSHBUTTON" || kind == L"CHECKBOX" || kind == L"RADIOBUTTON" ||
           kind == L"GROUPBOX";
}

CWnd* WindowState::Object() { return attached ? attached : Wrapper(); }

// Built once by kind and kept with the record. The handle is set directly rather than through
// Attach, so attached stays free for a caller's own object. A kind not listed here gets a plain
// CWnd.
CWnd* WindowState::Wrapper() {
    if (!wrapper) {
        std::unique_ptr<CWnd> made;
        if (IsButton()) made = std::make_unique<CButton>();
        else if (kind == L"EDIT") made = std::make_unique<CEdit>();
        else if (kind == L"STATIC") made = std::make_unique<CStatic>();
        else if (kind == L"COMBOBOX") made = std::make_unique<CComboBox>();
        else if (kind == L"LISTBOX") made = std::make_unique<CListBox>();
        else if (kind == L"SPIN") made = std::make_unique<CSpinButtonCtrl>();
        else made = std::make_unique<CWnd>();
        made->m_hWnd = Handle();
        wrapper = std::move(made);
    }
    return wrapper.get();
}

// Compares the address with the registry without reading through it, so a handle that is not
// registered gives null instead of a bad access.
WindowState* LiveState(HWND handle) {
    auto* state = reinterpret_cast<WindowState*>(handle);
    return state && Live().count(state) ? state : nullptr;
}

}  // namespace cvmfc

using cvmfc::WindowState;

namespace {
// The control object of the right class for a window: this one, else the window's own wrapper.
template <typename Control>
Control* As(WindowState* s, CWnd* self) {
    if (auto* c = dynamic_cast<Control*>(self)) return c;
    // Callers test the kind first, because this cast is unchecked and relies on Wrapper having
    // picked the matching class.
    return static_cast<Control*>(s->Wrapper());
}
}  // namespace

BOOL IsWindow(HWND handle) { return cvmfc::LiveState(handle) != nullptr; }

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd() { Detach(); }

WindowState* CWnd::State() const { return cvmfc::LiveState(m_hWnd); }

// state must not be null. Detaching first releases the window this object held before; done
// afterwards, it would undo the new link.
void CWnd::Attach(WindowState* state) {
    Detach();
    state->attached = this;
    m_hWnd = state->Handle();
}

void CWnd::Detach() {
    if (WindowState* s = State()) {
        // Another object may have attached to the window since; its link is left alone.
        if (s->attached == this) s->attached = nullptr;
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND handle) {
    WindowState* s = cvmfc::LiveState(handle);
    return s ? s->Object() : nullptr;
}

int CWnd::GetDlgCtrlID() const { return State() ? State()->id : 0; }

CWnd* CWnd::GetParent() const {
    WindowState* s = State();
    return s && s->parent ? s->parent->Object() : nullptr;
}

CWnd* CWnd::GetWindow(UINT cmd) const {
    WindowState* s = State();
    if (!s) return nullptr;
    if (cmd == GW_CHILD) return s->children.empty() ? nullptr : s->children.front()->Object();
    if (cmd == GW_HWNDNEXT && s->parent) {
        auto& siblings = s->parent->children;
        auto it = std::find(siblings.begin(), siblings.end(), s);
        if (it != siblings.end() && ++it != siblings.end()) return (*it)->Object();
    }
    return nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
    WindowState* s = State();
    if (!s) return;
    const std::wstring value = text ? text : L"";
    if (s->Is(L"COMBOBOX") && s->Has(L"DROPDOWNLIST")) {
        // A drop-down list takes only text equal to one of its items; otherwise text and selection
        // stay as they were and nothing repaints. Among equal items the first is selected.
        auto it = std::find(s->items.begin(), s->items.end(), value);
        if (it == s->items.end()) return;
        s->curSel = static_cast<int>(it - s->items.begin());
    }
    s->text = value;
    if (s->Is(L"EDIT")) {
        // The empty selection moves to the end before the parent hears EN_CHANGE, so a handler
        // sees the finished state. s is not touched after that call; Invalidate looks the record
        // up again.
        s->selStart = s->selEnd = static_cast<int>(value.size());
        NotifyParent(EN_CHANGE);
    }
    Invalidate();
}

void CWnd::GetWindowText(CString& text) const { text = State() ? State()->text : std::wstring(); }

// Copies at most size - 1 characters and terminates the buffer: hello into a size of 4 gives hel
// and answers 3. A null buffer or a size below 1 writes nothing.
int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    const std::wstring text = State() ? State()->text : std::wstring();
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::wmemcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

int CWnd::GetWindowTextLength() const { return State() ? static_cast<int>(State()->text.size()) : 0; }

// Answers the earlier state, TRUE if the window was disabled. Focus lost by disabling sends no
// kill-focus notification.
BOOL CWnd::EnableWindow(BOOL enable) {
    WindowState* s = State();
    if (!s) return FALSE;
    const BOOL wasDisabled = !s->enabled;
    s->enabled = enable != FALSE;
    if (!s->enabled && cvmfc::Focus() == s) cvmfc::Focus() = nullptr;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return State() && State()->enabled; }

BOOL CWnd::ShowWindow(int command) {
    WindowState* s = State();
    if (!s) return FALSE;
    const BOOL wasVisible = s->visible;
    s->visible = command != SW_HIDE;
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    for (WindowState* s = State(); s; s = s->parent)
        if (!s->visible) return FALSE;
    return State() != nullptr;
}

// A plain window object makes no window of its own; dialogs destroy theirs.
BOOL CWnd::DestroyWindow() { return FALSE; }

void CWnd::GetWindowRect(LPRECT rect) const {
    CRect r;
    if (WindowState* s = State()) {
        r = s->rect;
        // A child's rectangle is relative to its parent, so each ancestor's origin is added: (10,
        // 20) in a dialog at (100, 50) starts at (110, 70).
        for (WindowState* p = s->parent; p; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    }
    *rect = r;
}

void CWnd::GetClientRect(LPRECT rect) const {
    CRect r;
    if (WindowState* s = State()) r = CRect(0, 0, s->rect.Width(), s->rect.Height());
    *rect = r;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (WindowState* s = State()) s->rect = CRect(x, y, x + width, y + height);
    if (repaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Repainting means asking the parent's OnCtlColor and keeping the text colour it leaves in the DC,
// which GetPaintedTextColor reads back; the returned brush is ignored. A dialog passes the request
// on to its children, and a control without a parent does nothing.
void CWnd::Invalidate(BOOL) {
    WindowState* s = State();
    if (!s) return;
    if (s->Is(L"DIALOG")) {
        // Iterates over a copy, because an OnCtlColor override may change the children list
        // mid-loop; the live check skips records destroyed along the way.
        const std::vector<WindowState*> children = s->children;
        for (WindowState* child : children)
            if (cvmfc::LiveState(child->Handle())) child->Object()->Invalidate();
        return;
    }
    CWnd* parent = GetParent();
    if (!parent) return;
    CDC dc;
    const UINT kind = s->Is(L"EDIT") || s->Is(L"COMBOBOX") || s->Is(L"LISTBOX") ? CTLCOLOR_EDIT
                      : s->IsButton()                                         ? CTLCOLOR_BTN
                                                                              : CTLCOLOR_STATIC;
    parent->OnCtlColor(&dc, this, kind);
    if (WindowState* still = State()) still->painted = dc.GetTextColor();
}

void CWnd::UpdateWindow() { Invalidate(); }

COLORREF CWnd::GetPaintedTextColor() const { return State() ? State()->painted : 0; }

// Focus moves before anyone is told, so a kill-focus handler that calls GetFocus already gets the
// new window. Without a record, or when focus is already here, nothing changes and the current
// holder is answered.
CWnd* CWnd::SetFocus() {
    WindowState* s = State();
    WindowState* old = cvmfc::Focus();
    if (!s || old == s) return old ? old->Object() : nullptr;
    cvmfc::Focus() = s;
    if (cvmfc::LiveState(old ? old->Handle() : nullptr)) {
        CWnd* oldWnd = old->Object();
        if (old->Is(L"EDIT")) oldWnd->NotifyParent(EN_KILLFOCUS);
        else if (old->Is(L"COMBOBOX")) oldWnd->NotifyParent(CBN_KILLFOCUS);
    }
    // The kill-focus handler may have destroyed this window or moved the focus again; then the
    // set-focus notification is dropped.
    if (State() && cvmfc::Focus() == s) {
        if (s->Is(L"EDIT")) NotifyParent(EN_SETFOCUS);
        else if (s->Is(L"COMBOBOX")) NotifyParent(CBN_SETFOCUS);
    }
    return old && cvmfc::LiveState(old->Handle()) ? old->Object() : nullptr;
}

CWnd* CWnd::GetFocus() { return cvmfc::Focus() ? cvmfc::Focus()->Object() : nullptr; }

CWnd* CWnd::GetDlgItem(int id) const {
    WindowState* s = State();
    if (!s) return nullptr;
    for (WindowState* child : s->children)
        if (child->id == id) return child->Object();
    return nullptr;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString text;
    if (isSigned) text.Format(L"%d", static_cast<int>(value));
    else text.Format(L"%u", value);
    SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    wchar_t* end = nullptr;
    const long long v = std::wcstoll(text, &end, 10);
    // The whole trimmed text must be a number: 12a fails because end stops at the a. With
    // isSigned, -5 returns as 0xFFFFFFFB; without it, -5 fails. Failure answers 0, so only
    // translated tells it from a real 0.
    const bool ok = !text.IsEmpty() && end && *end == 0 && (isSigned || v >= 0) && v >= INT32_MIN &&
                    v <= static_cast<long long>(UINT32_MAX);
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id))) b->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
    return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

// The group is the radio buttons with ids from firstId to lastId inclusive. Checks are written
// straight to the records, so no handler runs and nothing repaints.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    WindowState* s = State();
    if (!s) return;
    for (WindowState* child : s->children)
        if (child->Is(L"RADIOBUTTON") && child->id >= firstId && child->id <= lastId)
            child->check = child->id == checkId ? BST_CHECKED : BST_UNCHECKED;
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    WindowState* s = State();
    if (!s) return 0;
    for (WindowState* child : s->children)
        if (child->Is(L"RADIOBUTTON") && child->id >= firstId && child->id <= lastId && child->check) return child->id;
    return 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!State()) return 0;
    return WindowProc(message, wParam, lParam);
}

// Dispatches at once rather than queueing, so handlers have already run when TRUE comes back;
// their result is dropped.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!State()) return FALSE;
    WindowProc(message, wParam, lParam);
    return TRUE;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }

void CWnd::OnCommandFrom(int id, UINT code, CommandHandler handler) { m_commands[{id, code}] = std::move(handler); }
void CWnd::OnNotifyFrom(int id, UINT code, NotifyHandler handler) { m_notifies[{id, code}] = std::move(handler); }
void CWnd::OnMessage(UINT message, MessageHandler handler) { m_messages[message] = std::move(handler); }

void CWnd::ClearHandlers() {
    m_commands.clear();
    m_notifies.clear();
    m_messages.clear();
}

// A handler registered for the message replaces the built-in handling, WM_COMMAND included.
// Otherwise text and notification messages are served whatever the kind, control messages by kind,
// and the rest answer 0.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto it = m_messages.find(message); it != m_messages.end()) {
        // Runs a copy, since the handler may call ClearHandlers or register anew, which would
        // destroy the stored function while it runs. OnCommand and OnNotify copy for the same
        // reason.
        const MessageHandler handler = it->second;
        return handler(wParam, lParam);
    }
    WindowState* s = State();
    switch (message) {
    case WM_SETTEXT: SetWindowText(reinterpret_cast<LPCTSTR>(lParam)); return TRUE;
    case WM_GETTEXT: return GetWindowText(reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return GetWindowTextLength();
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    default: break;
    }
    if (s && s->IsButton()) {
        auto* button = As<CButton>(s, this);
        if (message == BM_GETCHECK) return button->GetCheck();
        if (message == BM_SETCHECK) { button->SetCheck(static_cast<int>(wParam)); return 0; }
        if (message == BM_CLICK) { button->Click(); return 0; }
    }
    if (s && s->Is(L"COMBOBOX")) {
        auto* combo = As<CComboBox>(s, this);
        if (message == CB_ADDSTRING) return combo->AddString(reinterpret_cast<LPCTSTR>(lParam));
        if (message == CB_GETCOUNT) return combo->GetCount();
        if (message == CB_GETCURSEL) return combo->GetCurSel();
        if (message == CB_SETCURSEL) return combo->SetCurSel(static_cast<int>(wParam));
    }
    if (s && s->Is(L"LISTBOX")) {
        auto* list = As<CListBox>(s, this);
        if (message == LB_ADDSTRING) return list->AddString(reinterpret_cast<LPCTSTR>(lParam));
        if (message == LB_GETCOUNT) return list->GetCount();
        if (message == LB_GETCURSEL) return list->GetCurSel();
        if (message == LB_SETCURSEL) return list->SetCurSel(static_cast<int>(wParam));
    }
    return 0;
}

// The low word carries the control id and the high word the notification code, as NotifyParent
// packs them. FALSE means no handler is registered for that pair.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    auto it = m_commands.find({LOWORD(wParam), HIWORD(wParam)});
    if (it == m_commands.end()) return FALSE;
    const CommandHandler handler = it->second;
    handler();
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    auto it = m_notifies.find({static_cast<int>(header->idFrom), header->code});
    if (it == m_notifies.end()) return FALSE;
    const NotifyHandler handler = it->second;
    handler(reinterpret_cast<NMHDR*>(lParam), result);
    return TRUE;
}

// A window without a live record or a parent stays silent. The id travels in the low 16 bits of
// wParam, so it must lie in 0 to 65535 to match the id a handler was registered under.
void CWnd::NotifyParent(UINT code) {
    WindowState* s = State();
    if (!s || !s->parent) return;
    s->parent->Object()->SendMessage(WM_COMMAND, MAKEWPARAM(s->id, code), reinterpret_cast<LPARAM>(m_hWnd));
}
