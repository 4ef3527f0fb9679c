#pragma once

// The host's dialog classes. A dialog steps aside while the user works in the drawing:
// BeginEditorCommand hides it, CompleteEditorCommand and CancelEditorCommand bring it back.
// Script lines for a modeless dialog that arrive while it is hidden are kept and taken when it
// comes back, after the line that started the work.

#include "mfc/CDialog.h"
#include "mfc/Module.h"

#define WM_ACAD_KEEPFOCUS 0x7101

class CV_EXPORT CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)
public:
    // With a resource instance, the template is looked up there first.
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

    INT_PTR DoModal() override;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    void CancelEditorCommand();
    bool InEditorCommand() const { return m_inEditor; }

    // The dialog's background brush; the text colour stays as the caller sets it.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;

private:
    void ComeBack(BOOL show);

    HINSTANCE m_resources;
    bool m_inEditor = false;
    bool m_wasVisible = false;
};
