#pragma once

// The left-width dialog (202), kept open beside the drawing while walls and strip footings are
// drawn freely: its combo box holds the left width typed or chosen ("居中" at first), and every
// change goes at once to the line jig's update service, also while the jig runs.

#include "host/AcUiDialog.h"

class CDlgLeftWidth : public CAcUiDialog {
public:
    enum { IDD = 202, IDC_LEFT_WIDTH = 200 };

    explicit CDlgLeftWidth(CWnd* parent = nullptr);

    // The combo box's text, taken into the member first.
    CString GetLeftWidth();

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void HandToJig() const;

    CComboBox m_combo;
    CString m_leftWidth = L"居中";
};
