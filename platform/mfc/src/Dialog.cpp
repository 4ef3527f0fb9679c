/*
 * Builds a dialog and its controls from a template and runs it modally or modelessly, driven by
 * script lines rather than by waiting for input. MakeWindow creates the state records, which the
 * dialog owns through m_self and m_controls. DoModal then initialises the dialog, applies waiting
 * lines, sends the default button's command if it is still open, and destroys everything before
 * returning. A modeless dialog registers a line handler while it is shown. EndDialog records the
 * result and, for a modeless dialog, hides it.
 */
#include <algorithm>

#include "WindowState.h"
#include "mfc/CDialog.h"
#include "mfc/HostHooks.h"
#include "mfc/Resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

using cvmfc::WindowState;

namespace {

// Dialog units to pixels, for a dialog font of average size.
CRect ToPixels(int x, int y, int cx, int cy) {
    // Edges are scaled, not sizes, so neighbours still meet after rounding: x 1 with cx 1 ends at
    // 3, where a control at x 2 begins.
    return CRect(x * 3 / 2, y * 13 / 8, (x + cx) * 3 / 2, (y + cy) * 13 / 8);
}

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() { CDialog::DestroyWindow(); }

bool CDialog::MakeWindow(UINT templateId) {
    // Must run before m_templateId changes, since the old script handler is removed under the old
    // id. It also means that an unknown template leaves the dialog without a window.
    DestroyWindow();
    const cvmfc::DialogTemplate* found = cvmfc::FindDialogTemplate(static_cast<int>(templateId));
    if (!found) return false;
    m_templateId = templateId;
    m_template = std::make_shared<const cvmfc::DialogTemplate>(*found);
    m_self = std::make_unique<WindowState>();
    WindowState& self = *m_self;
    self.id = static_cast<int>(templateId);
    self.kind = L"DIALOG";
    self.text = m_template->caption;
    self.styles = m_template->styles;
    self.visible = false;
    self.rect = ToPixels(m_template->x, m_template->y, m_template->cx, m_template->cy);
    if (m_parentWnd) {
        CRect parentRect;
        m_parentWnd->GetWindowRect(parentRect);
        self.rect.OffsetRect(parentRect.left, parentRect.top);
    }
    Attach(m_self.get());
    int group = 0;
    for (const cvmfc::ControlTemplate& c : m_template->controls) {
        auto state = std::make_unique<WindowState>();
        state->id = c.id;
        state->kind = c.kind;
        state->text = c.kind == L"COMBOBOX" || c.kind == L"LISTBOX" ? std::wstring() : c.text;
        state->styles = c.styles;
        state->enabled = !c.Has(L"DISABLED");
        state->visible = !c.Has(L"HIDDEN");
        state->rect = ToPixels(c.x, c.y, c.cx, c.cy);
        // GROUP starts a new number except on the first control: GROUP radio, radio, GROUP label
        // get 0, 0, 1. CButton::Click and DDX_Radio tell groups apart by these numbers.
        if (c.Has(L"GROUP") && !m_controls.empty()) ++group;
        state->group = group;
        state->parent = &self;
        self.children.push_back(state.get());
        m_controls.push_back(std::move(state));
        if (!c.items.empty()) {
            // state was moved from just above, so the record is reached through m_controls.
            auto* list = m_controls.back()->Object();
            for (const std::wstring& item : c.items) {
                if (auto* combo = dynamic_cast<CComboBox*>(list)) combo->AddString(item.c_str());
                else if (auto* box = dynamic_cast<CListBox*>(list)) box->AddString(item.c_str());
            }
        }
    }
    m_ended = false;
    m_result = 0;
    return true;
}

INT_PTR CDialog::DoModal() {
    if (!MakeWindow(m_templateId)) return -1;
    // Set before OnInitDialog so that a ShowWindow call made there doesn't register a script
    // handler.
    m_modal = true;
    m_self->visible = true;
    OnInitDialog();
    TakeKeptLines();
    if (!m_ended && State()) {
        const int def = DefaultButtonId();
        CWnd* button = GetDlgItem(def);
        SendMessage(WM_COMMAND, MAKEWPARAM(def, BN_CLICKED), reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
    }
    // Still open, for instance because OnOK failed its validation; cancelling lets DoModal return
    // with a result.
    if (!m_ended) {
        cvmfc::PrintLine(L"\ndialog " + std::to_wstring(m_templateId) + L" did not close; it is cancelled");
        EndDialog(IDCANCEL);
    }
    m_modal = false;
    const int result = m_result;
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_parentWnd = parent;
    if (!MakeWindow(templateId)) return FALSE;
    m_modal = false;
    OnInitDialog();
    // Comes after OnInitDialog, so script lines meet controls that are already filled.
    if (m_template && m_template->styles.count(L"VISIBLE")) ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::ShowWindow(int command) {
    const BOOL was = CWnd::ShowWindow(command);
    if (!State() || m_modal) return was;
    if (command == SW_HIDE) {
        ListenToScript(false);
    } else {
        // A dialog hidden by EndDialog can be shown again; without this reset TakeKeptLines would
        // take nothing.
        m_ended = false;
        ListenToScript(true);
        if (m_scriptDepth == 0) TakeKeptLines();
    }
    return was;
}

BOOL CDialog::DestroyWindow() {
    if (!m_self) return FALSE;
    ListenToScript(false);
    // children holds raw pointers to the records in m_controls, so it is emptied before they are
    // freed.
    m_self->children.clear();
    m_controls.clear();
    m_self.reset();
    m_hWnd = nullptr;
    m_template.reset();
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (!m_modal && State()) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

// Only CUserException*, the type CDataExchange::Fail throws, counts as a refused exchange; other
// exceptions pass through to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!State()) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

int CDialog::DefaultButtonId() const {
    if (m_template)
        for (const cvmfc::ControlTemplate& c : m_template->controls)
            if (c.kind == L"DEFPUSHBUTTON") return c.id;
    return IDOK;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        OnCancel();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a command it reports as handled, IDOK and IDCANCEL included,
    // doesn't reach OnOK or OnCancel.
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::ListenToScript(bool on) {
    if (on == m_listening) return;
    const cvmfc::HostHooks& hooks = cvmfc::GetHostHooks();
    if (!hooks.setModelessHandler) return;
    m_listening = on;
    if (on)
        hooks.setModelessHandler(static_cast<int>(m_templateId), [this](const std::wstring& line) {
            ApplyScriptLine(line);
            return true;
        });
    else
        hooks.setModelessHandler(static_cast<int>(m_templateId), nullptr);
}

void CDialog::TakeKeptLines() {
    const cvmfc::HostHooks& hooks = cvmfc::GetHostHooks();
    if (!hooks.takeDialogLine) return;
    std::wstring line;
    // Checked anew for each line, since a line may end, hide or destroy the dialog. takeDialogLine
    // stands last so that no line is taken from the host once the dialog can't apply it.
    while (State() && !m_ended && IsWindowVisible() && hooks.takeDialogLine(static_cast<int>(m_templateId), line))
        ApplyOneLine(line);
}
