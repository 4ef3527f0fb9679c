#pragma once

// Popup menus from MENU resources or built in code. TrackPopupMenu does not wait for a click:
// it takes the answer queued for it (cvmfc::QueueMenuAnswer, or a script's "rclick" action);
// without one, or with an id that is not an enabled item of the menu, the menu is dismissed.

#include <memory>
#include <vector>

#include "mfc/CWnd.h"

#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_SEPARATOR 0x0800
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define TPM_LEFTALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

class CV_EXPORT CMenu : public CObject {
public:
    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    BOOL LoadMenu(UINT id);
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    CMenu* GetSubMenu(int position) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;  // 0 for a separator, -1 for a popup or bad position
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    UINT EnableMenuItem(UINT item, UINT enable);  // the previous state, -1 when absent
    UINT CheckMenuItem(UINT item, UINT check);

    // With TPM_RETURNCMD the chosen id (0 dismissed); otherwise TRUE when an item was chosen,
    // which is then sent to owner as WM_COMMAND.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

    struct Item;

private:
    Item* Find(UINT item, UINT flags) const;
    std::vector<std::unique_ptr<Item>> m_items;
};

namespace cvmfc {
// The answer of the next TrackPopupMenu (0: dismiss).
CV_EXPORT void QueueMenuAnswer(UINT id);
}  // namespace cvmfc
