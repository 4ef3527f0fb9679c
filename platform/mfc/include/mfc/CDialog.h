#pragma once

// Dialogs made from a template found along the resource search order. A modal dialog
// (DoModal) takes the script's kept lines for its id in order and acts on them as a user would;
// when they run out before it has ended it takes its default button (the template's
// DEFPUSHBUTTON, else IDOK), and if even that leaves it open it ends with IDCANCEL. A modeless
// dialog (Create) that is shown takes the kept lines for its id at once and, while shown, every
// new line for its id. The actions of a line are described in docs/dialogs.md.

#include <memory>
#include <string>
#include <vector>

#include "mfc/CException.h"
#include "mfc/Controls.h"
#include "mfc/CWnd.h"

namespace cvmfc {
struct DialogTemplate;
}

// Thrown by CDataExchange::Fail; UpdateData answers FALSE.
class CV_EXPORT CUserException : public CException {
public:
    using CException::CException;
    const wchar_t* message() const override { return L"data exchange failed"; }
};

class CV_EXPORT CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    // The control of this id; a missing one is reported and fails the exchange.
    CWnd* PrepareCtrl(int id);
    [[noreturn]] void Fail();
};

CV_EXPORT void DDX_Text(CDataExchange* dx, int id, CString& value);
CV_EXPORT void DDX_Text(CDataExchange* dx, int id, int& value);
CV_EXPORT void DDX_Text(CDataExchange* dx, int id, UINT& value);
CV_EXPORT void DDX_Text(CDataExchange* dx, int id, long& value);
CV_EXPORT void DDX_Text(CDataExchange* dx, int id, double& value);
CV_EXPORT void DDX_Text(CDataExchange* dx, int id, float& value);
CV_EXPORT void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio button in the group that starts at id (-1 none).
CV_EXPORT void DDX_Radio(CDataExchange* dx, int id, int& value);
CV_EXPORT void DDX_CBIndex(CDataExchange* dx, int id, int& value);
// Saving reads the combo's text; loading selects the item equal to the value (ignoring case),
// else sets the edit text to it.
CV_EXPORT void DDX_CBString(CDataExchange* dx, int id, CString& value);
CV_EXPORT void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
CV_EXPORT void DDX_LBIndex(CDataExchange* dx, int id, int& value);
CV_EXPORT void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Binds a control object to the control of this id (once; later calls do nothing).
CV_EXPORT void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CV_EXPORT CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // The modal run; -1 when the template is missing.
    virtual INT_PTR DoModal();
    // The modeless window; FALSE when the template is missing. Shown at once only when the
    // template has the style VISIBLE.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL DestroyWindow() override;
    // Showing a modeless dialog makes it take the script's lines for its id; hiding stops that.
    BOOL ShowWindow(int command) override;
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    UINT GetTemplateId() const { return m_templateId; }
    bool IsModalRunning() const { return m_modal && !m_ended; }
    bool HasEnded() const { return m_ended; }
    int GetResult() const { return m_result; }
    // The template the window was made from; null when none exists.
    const cvmfc::DialogTemplate* Template() const { return m_template.get(); }
    int DefaultButtonId() const;

    // Acts on one script line for this dialog as a user would; false with a message on the
    // command line when the line is at fault (its remaining actions are dropped).
    bool ApplyScriptLine(const std::wstring& line);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool MakeWindow(UINT templateId);
    bool ApplyOneLine(const std::wstring& line);
    void ListenToScript(bool on);
    void TakeKeptLines();

    UINT m_templateId = 0;
    CWnd* m_parentWnd = nullptr;
    std::shared_ptr<const cvmfc::DialogTemplate> m_template;
    std::vector<std::unique_ptr<cvmfc::WindowState>> m_controls;
    std::unique_ptr<cvmfc::WindowState> m_self;
    bool m_modal = false;
    bool m_ended = false;
    bool m_listening = false;
    int m_scriptDepth = 0;  // script lines being applied; kept lines wait until they finish
    int m_result = 0;
};
