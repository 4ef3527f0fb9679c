#pragma once

// The close-limit dialog (207), kept open beside the drawing while walls are closed inside a
// window: its edit field holds the extension limit as text ("300" at first), kept as typed.
// It keeps the focus while the cursor lies over it.

#include "host/AcUiDialog.h"

class CDlgWallClose : public CAcUiDialog {
public:
    enum { IDD = 207, IDC_EXTEND_LIMIT = 212 };

    explicit CDlgWallClose(CWnd* parent = nullptr);

    // The limit text as last copied from the edit field.
    CString GetExtendLimit() const { return m_limit; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CEdit m_edit;
    CString m_limit = L"300";
};
