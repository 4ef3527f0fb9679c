/*
 * Keeps menus as trees of owned items in memory and opens no window for them. LoadMenu builds a
 * tree from a registered template, and a menu's handle is its own object's address, non-null while
 * the menu exists. TrackPopupMenu takes the oldest entry of a process-wide answer queue as the
 * user's choice, so an answer has to be queued before the menu is tracked.
 */
#include <deque>

#include "WindowState.h"
#include "mfc/CMenu.h"
#include "mfc/HostHooks.h"
#include "mfc/Resources.h"

// A popup has sub set and its id left at 0, which is why lookups test sub before they compare ids.
struct CMenu::Item {
    UINT id = 0;
    std::wstring text;
    UINT flags = 0;
    std::unique_ptr<CMenu> sub;
};

namespace cvmfc {

namespace {
std::deque<UINT>& Answers() {
    static std::deque<UINT> answers;
    return answers;
}
}  // namespace

void QueueMenuAnswer(UINT id) { Answers().push_back(id); }

// Answers leave in the order they were queued. On an empty queue id keeps the caller's value.
bool TakeMenuAnswer(UINT& id) {
    if (Answers().empty()) return false;
    id = Answers().front();
    Answers().pop_front();
    return true;
}

size_t MenuAnswersQueued() { return Answers().size(); }

// Removes the newest answers first until at most keep remain; fewer than keep is left as it is.
void DropMenuAnswers(size_t keep) {
    while (Answers().size() > keep) Answers().pop_back();
}

}  // namespace cvmfc

namespace {

void Fill(CMenu& menu, const std::vector<cvmfc::MenuItem>& items) {
    for (const cvmfc::MenuItem& item : items) {
        if (item.separator) {
            menu.AppendMenu(MF_SEPARATOR);
        } else if (item.popup) {
            auto sub = std::make_unique<CMenu>();
            sub->CreatePopupMenu();
            Fill(*sub, item.items);
            // release() gives the submenu up to AppendMenu, which puts it under the new item's
            // ownership. This relies on the parent's handle being set already.
            menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.release()), item.text.c_str());
        } else {
            menu.AppendMenu(MF_STRING, static_cast<UINT_PTR>(item.id), item.text.c_str());
        }
    }
}

}  // namespace

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT id) {
    const cvmfc::MenuTemplate* menu = cvmfc::FindMenuTemplate(static_cast<int>(id));
    // An unknown id returns before DestroyMenu, so the present items survive a failed load.
    if (!menu) return FALSE;
    DestroyMenu();
    // Must come before Fill, because AppendMenu refuses items while the handle is null.
    m_hMenu = reinterpret_cast<HMENU>(this);
    Fill(*this, menu->items);
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    DestroyMenu();
    m_hMenu = reinterpret_cast<HMENU>(this);
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    const BOOL had = m_hMenu != nullptr;
    // Frees the whole tree, so pointers from GetSubMenu end here.
    m_items.clear();
    m_hMenu = nullptr;
    return had;
}

// With MF_POPUP the id is a CMenu made with new, which this menu then owns.
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    if (!m_hMenu) return FALSE;
    auto item = std::make_unique<Item>();
    item->flags = flags;
    item->text = text ? text : L"";
    if (flags & MF_POPUP) item->sub.reset(reinterpret_cast<CMenu*>(id));
    else item->id = static_cast<UINT>(id);
    m_items.push_back(std::move(item));
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (position < 0 || position >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<size_t>(position)]->sub.get();
}

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(m_items.size()); }

// A popup and a position out of range both give -1 as an unsigned value; a separator gives its
// stored id.
UINT CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= static_cast<int>(m_items.size())) return static_cast<UINT>(-1);
    const Item& item = *m_items[static_cast<size_t>(position)];
    return item.sub ? static_cast<UINT>(-1) : item.id;
}

// By position, just this menu's own entries count. By command the search goes depth first into the
// submenus, and popups and separators themselves do not match, so the first plain item with the id
// wins.
CMenu::Item* CMenu::Find(UINT item, UINT flags) const {
    if (flags & MF_BYPOSITION)
        return item < m_items.size() ? m_items[item].get() : nullptr;
    for (const auto& i : m_items) {
        if (i->sub) {
            if (Item* found = i->sub->Find(item, flags)) return found;
        } else if (!(i->flags & MF_SEPARATOR) && i->id == item) {
            return i.get();
        }
    }
    return nullptr;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    const Item* found = Find(item, flags);
    text = found ? found->text : std::wstring();
    return text.GetLength();
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    Item* found = Find(item, enable & MF_BYPOSITION);
    if (!found) return static_cast<UINT>(-1);
    const UINT old = found->flags & (MF_GRAYED | MF_DISABLED);
    // Replaces both state bits together and keeps the rest, such as MF_CHECKED. Passing
    // MF_ENABLED, which is 0, clears both.
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    Item* found = Find(item, check & MF_BYPOSITION);
    if (!found) return static_cast<UINT>(-1);
    const UINT old = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

// No queued answer, or a queued 0, means the menu was dismissed. An answer that is not in this
// menu or is greyed is reported and then treated as a dismissal.
BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, LPCRECT) {
    UINT answer = 0;
    cvmfc::TakeMenuAnswer(answer);
    if (answer != 0) {
        const Item* item = Find(answer, MF_BYCOMMAND);
        if (!item || (item->flags & (MF_GRAYED | MF_DISABLED))) {
            cvmfc::PrintLine(L"\nmenu item " + std::to_wstring(answer) + L" is not an enabled item of this menu");
            answer = 0;
        }
    }
    // With TPM_RETURNCMD the caller gets the id itself and no WM_COMMAND is sent; otherwise the
    // owner gets the command and the result just tells whether something was chosen.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(answer);
    if (answer != 0 && owner) owner->SendMessage(WM_COMMAND, MAKEWPARAM(answer, 0), 0);
    return answer != 0;
}
