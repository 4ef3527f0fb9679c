#include "host/AdUiBaseDialog.h"

#include "host/AcUiDialog.h"
#include "host/CommandLine.h"
#include "host/ScriptInput.h"
#include "mfc/HostHooks.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

namespace {

// Dialogs and message boxes take their script answers and print through this host.
[[maybe_unused]] const bool kHooksInstalled = [] {
    cvmfc::HostHooks hooks;
    hooks.takeDialogLine = cvhost::TakeDialogLine;
    hooks.setModelessHandler = [](int id, std::function<bool(const std::wstring&)> handler) {
        cvhost::SetModelessHandler(id, std::move(handler));
    };
    hooks.takeMessageBoxAnswer = cvhost::TakeMessageBoxAnswer;
    hooks.print = cvhost::PrintToCommandLine;
    cvmfc::SetHostHooks(std::move(hooks));
    return true;
}();

// Makes an instance the current resource handle for a scope.
class ResourceScope {
public:
    explicit ResourceScope(HINSTANCE h) : m_old(AfxGetResourceHandle()), m_set(h != nullptr) {
        if (m_set) AfxSetResourceHandle(h);
    }
    ~ResourceScope() {
        if (m_set) AfxSetResourceHandle(m_old);
    }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_old;
    bool m_set;
};

}  // namespace

void InitAcUiDLL() {}

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CDialog(templateId, parent), m_resources(resources) {}

INT_PTR CAdUiBaseDialog::DoModal() {
    ResourceScope scope(m_resources);
    return CDialog::DoModal();
}

BOOL CAdUiBaseDialog::Create(UINT templateId, CWnd* parent) {
    ResourceScope scope(m_resources);
    return CDialog::Create(templateId, parent);
}

void CAdUiBaseDialog::BeginEditorCommand() {
    if (m_inEditor || !m_hWnd) return;
    m_inEditor = true;
    m_wasVisible = IsWindowVisible();
    ShowWindow(SW_HIDE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) { ComeBack(restoreDialogs); }

void CAdUiBaseDialog::CancelEditorCommand() { ComeBack(TRUE); }

void CAdUiBaseDialog::ComeBack(BOOL show) {
    if (!m_inEditor) return;
    m_inEditor = false;
    if (show && m_wasVisible && m_hWnd) ShowWindow(SW_SHOW);
}

HBRUSH CAdUiBaseDialog::OnCtlColor(CDC*, CWnd*, UINT) {
    static char dialogBrush;
    return reinterpret_cast<HBRUSH>(&dialogBrush);
}
