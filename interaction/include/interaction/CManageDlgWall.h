#pragma once

// The holder of the module's modeless dialogs: each is made once, on its first show, with the
// module's resources current, then only shown and hidden; one is visible at a time. The holder
// destroys them when it is released (module unload).

#include <memory>

class CDlgLeftWidth;
class CDlgWallClose;

class CManageDlgWall {
public:
    static CManageDlgWall* Instance();
    // Deletes the holder and its dialogs; the next Instance makes an empty one.
    static void Release();
    virtual ~CManageDlgWall();

    // Hides the others, makes the dialog when it does not exist yet and shows it. Null when its
    // window cannot be made (no template): the slot stays empty, so later steps go on without it.
    CDlgLeftWidth* ShowDlgLeftWidth();
    CDlgWallClose* ShowDlgWallClose();
    void HideAll();
    // The dialog, or null when it was never shown; these never make it.
    CDlgLeftWidth* GetDlgLeftWidth() const { return m_leftWidth.get(); }
    CDlgWallClose* GetDlgWallClose() const { return m_wallClose.get(); }

private:
    template <typename Dialog>
    Dialog* Show(std::unique_ptr<Dialog>& slot);

    std::unique_ptr<CDlgLeftWidth> m_leftWidth;
    std::unique_ptr<CDlgWallClose> m_wallClose;
};
