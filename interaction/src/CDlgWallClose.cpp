/*
 * Copies the edit field's text into m_limit on every change and answers the host's keep-focus
 * message by testing the cursor against the window, both in screen coordinates.
 */
#include "interaction/CDlgWallClose.h"

#include "mfc/Cursor.h"

CDlgWallClose::CDlgWallClose(CWnd* parent) : CAcUiDialog(IDD, parent) {
    OnCommandFrom(IDC_EXTEND_LIMIT, EN_CHANGE, [this] { m_edit.GetWindowText(m_limit); });
    OnMessage(WM_ACAD_KEEPFOCUS, [this](WPARAM, LPARAM) -> LRESULT {
        POINT cursor{};
        CRect window;
        GetCursorPos(&cursor);
        GetWindowRect(&window);
        return window.PtInRect(cursor) ? TRUE : FALSE;
    });
}

void CDlgWallClose::DoDataExchange(CDataExchange* dx) {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EXTEND_LIMIT, m_edit);
}

BOOL CDlgWallClose::OnInitDialog() {
    const BOOL result = CAcUiDialog::OnInitDialog();
    // Must follow the base call, whose data exchange attaches m_edit to its control.
    m_edit.SetWindowText(m_limit);
    return result;
}
