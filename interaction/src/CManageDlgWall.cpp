/*
 * A single holder, made on first use, owns both dialogs. Showing either one goes through the same
 * template, which hides both, creates the wanted one if its slot is empty, and shows it.
 */
#include "interaction/CManageDlgWall.h"

#include "interaction/CDlgLeftWidth.h"
#include "interaction/CDlgWallClose.h"
#include "records/DocResourceSwitch.h"

namespace {

CManageDlgWall*& Held() {
    static CManageDlgWall* held = nullptr;
    return held;
}

template <typename Dialog>
void Destroy(std::unique_ptr<Dialog>& slot) {
    // The window is destroyed while the dialog object still exists, so its last messages reach a
    // live object.
    if (slot && IsWindow(slot->m_hWnd)) slot->DestroyWindow();
    slot.reset();
}

}  // namespace

CManageDlgWall* CManageDlgWall::Instance() {
    if (!Held()) Held() = new CManageDlgWall();
    return Held();
}

void CManageDlgWall::Release() {
    delete Held();
    Held() = nullptr;
}

CManageDlgWall::~CManageDlgWall() {
    Destroy(m_leftWidth);
    Destroy(m_wallClose);
}

template <typename Dialog>
Dialog* CManageDlgWall::Show(std::unique_ptr<Dialog>& slot) {
    HideAll();
    if (!slot) {
        // The resource switch lasts only for this block, which covers the creation.
        CDocResourceSwitch resources;
        auto dialog = std::make_unique<Dialog>();
        if (!dialog->Create(Dialog::IDD, nullptr)) return nullptr;
        // The slot is filled only after Create succeeded, so a failed attempt is retried at the
        // next show.
        slot = std::move(dialog);
    }
    slot->ShowWindow(SW_SHOW);
    return slot.get();
}

CDlgLeftWidth* CManageDlgWall::ShowDlgLeftWidth() { return Show(m_leftWidth); }
CDlgWallClose* CManageDlgWall::ShowDlgWallClose() { return Show(m_wallClose); }

void CManageDlgWall::HideAll() {
    if (m_leftWidth) m_leftWidth->ShowWindow(SW_HIDE);
    if (m_wallClose) m_wallClose->ShowWindow(SW_HIDE);
}
