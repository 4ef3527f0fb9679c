/*
 * Typing, choosing from the list and the theme notification all refresh m_leftWidth and then pass
 * it to the jig's shared update object through HandToJig.
 */
#include "interaction/CDlgLeftWidth.h"

#include "kernel/CQdEntJig.h"

CDlgLeftWidth::CDlgLeftWidth(CWnd* parent) : CAcUiDialog(IDD, parent) {
    OnCommandFrom(IDC_LEFT_WIDTH, CBN_EDITCHANGE, [this] {
        UpdateData(TRUE);
        HandToJig();
    });
    OnCommandFrom(IDC_LEFT_WIDTH, CBN_SELCHANGE, [this] {
        const int index = m_combo.GetCurSel();
        if (index < 0) return;
        // At CBN_SELCHANGE the edit part does not show the new choice yet, so the text is taken
        // from the list instead of through UpdateData.
        m_combo.GetLBText(index, m_leftWidth);
        HandToJig();
    });
    OnNotifyFrom(IDC_LEFT_WIDTH, NM_THEMECHANGED, [this](NMHDR*, LRESULT* result) {
        UpdateData(TRUE);
        HandToJig();
        if (result) *result = 0;
    });
}

void CDlgLeftWidth::DoDataExchange(CDataExchange* dx) {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEFT_WIDTH, m_combo);
    DDX_CBString(dx, IDC_LEFT_WIDTH, m_leftWidth);
}

CString CDlgLeftWidth::GetLeftWidth() {
    UpdateData(TRUE);
    return m_leftWidth;
}

void CDlgLeftWidth::HandToJig() const { CQdEntJig::CUpdate::Instance()->SetLeftDist(m_leftWidth); }
