/*
 * Implements button, edit, combo, list and spin controls as operations on a WindowState record.
 * Methods fetch the record through State() and fall back to a neutral or error result when there
 * is none. Combo and list boxes wrap it in a temporary ListOps, which keeps the items, their data
 * and the selection in step; a combo also copies the selected item into its own text.
 * CButton::Click updates the check state before it notifies the parent, so handlers read the new
 * value.
 */
#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "WindowState.h"
#include "mfc/Controls.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

using cvmfc::WindowState;

namespace {

int NoCaseCompare(const std::wstring& a, const std::wstring& b) { return CString(a).CompareNoCase(b.c_str()); }

bool StartsNoCase(const std::wstring& text, const std::wstring& prefix) {
    return text.size() >= prefix.size() && NoCaseCompare(text.substr(0, prefix.size()), prefix) == 0;
}

// Shared list operations of combo and list boxes; err is CB_ERR or LB_ERR (both -1).
struct ListOps {
    // Borrowed, and may be null. items and itemData run parallel, one data value per item, and
    // curSel is a valid index or -1, so a change to one has to be carried over to the others.
    WindowState* s;

    int Count() const { return s ? static_cast<int>(s->items.size()) : 0; }
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    int Insert(int index, LPCTSTR text) {
        if (!s) return -1;
        if (index < 0) index = Count();
        if (index > Count()) return -1;
        s->items.insert(s->items.begin() + index, text ? text : L"");
        s->itemData.insert(s->itemData.begin() + index, 0);
        // Keeps the same item selected: with curSel 2, an insert at 1 moves it to 3. A curSel of
        // -1 stays, as index is at least 0 here.
        if (s->curSel >= index) ++s->curSel;
        return index;
    }
    int Add(LPCTSTR text) {
        if (!s) return -1;
        int at = Count();
        if (s->Has(L"SORT")) {
            const std::wstring value = text ? text : L"";
            // This is a binary search, so the items must already be in case-blind order.
            // upper_bound places a new entry behind its equals: "pear" added to "apple", "Pear"
            // goes to index 2.
            at = static_cast<int>(std::upper_bound(s->items.begin(), s->items.end(), value,
                                                   [](const std::wstring& a, const std::wstring& b) {
                                                       return NoCaseCompare(a, b) < 0;
                                                   }) - s->items.begin());
        }
        return Insert(at, text);
    }
    int Delete(UINT index) {
        // A UINT too large for int turns negative here and fails Valid.
        const int i = static_cast<int>(index);
        if (!Valid(i)) return -1;
        s->items.erase(s->items.begin() + i);
        s->itemData.erase(s->itemData.begin() + i);
        // Deleting the selected item clears the selection; deleting one before it shifts curSel
        // down so that it still points at the same item.
        if (s->curSel == i) s->curSel = -1;
        else if (s->curSel > i) --s->curSel;
        return Count();
    }
    void Reset() {
        if (!s) return;
        s->items.clear();
        s->itemData.clear();
        s->curSel = -1;
    }
    // Searches in a circle from the item after startAfter and ends with startAfter itself: with 4
    // items and startAfter 2 the order is 3, 0, 1, 2. A negative startAfter begins at 0. An empty
    // list skips the loop, so the modulo never sees an n of 0.
    template <typename Match>
    int Find(int startAfter, Match match) const {
        const int n = Count();
        for (int k = 1; k <= n; ++k) {
            const int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
            if (match(s->items[static_cast<size_t>(i)])) return i;
        }
        return -1;
    }
    int FindPrefix(int startAfter, LPCTSTR prefix) const {
        const std::wstring p = prefix ? prefix : L"";
        return Find(startAfter, [&](const std::wstring& t) { return StartsNoCase(t, p); });
    }
    int FindExact(int startAfter, LPCTSTR text) const {
        const std::wstring v = text ? text : L"";
        return Find(startAfter, [&](const std::wstring& t) { return NoCaseCompare(t, v) == 0; });
    }
    std::wstring Text(int i) const { return Valid(i) ? s->items[static_cast<size_t>(i)] : std::wstring(); }
    int SetData(int i, DWORD_PTR data) {
        if (!Valid(i)) return -1;
        s->itemData[static_cast<size_t>(i)] = data;
        return 0;
    }
    DWORD_PTR Data(int i) const { return Valid(i) ? s->itemData[static_cast<size_t>(i)] : static_cast<DWORD_PTR>(-1); }
};

}  // namespace

// Buttons.
int CButton::GetCheck() const { return State() ? State()->check : 0; }

void CButton::SetCheck(int check) {
    if (WindowState* s = State()) s->check = check;
    Invalidate();
}

void CButton::Click() {
    WindowState* s = State();
    if (!s || !s->enabled || !IsWindowVisible()) return;
    if (s->Is(L"CHECKBOX")) {
        s->check = s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    } else if (s->Is(L"RADIOBUTTON")) {
        // Only radio buttons with the same parent and group number are cleared, so separate groups
        // in one dialog stay independent.
        if (s->parent)
            for (WindowState* other : s->parent->children)
                if (other != s && other->Is(L"RADIOBUTTON") && other->group == s->group) other->check = BST_UNCHECKED;
        s->check = BST_CHECKED;
    }
    SetFocus();
    Invalidate();
    NotifyParent(BN_CLICKED);
}

// Edits.
void CEdit::SetLimitText(UINT max) {
    if (WindowState* s = State()) s->limit = max;
}

UINT CEdit::GetLimitText() const { return State() ? State()->limit : 0; }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    WindowState* s = State();
    if (!s) return FALSE;
    if (readOnly) s->styles.insert(L"READONLY");
    else s->styles.erase(L"READONLY");
    return TRUE;
}

// Leaves 0 <= selStart <= selEnd <= text size, which ReplaceSel relies on. For five characters,
// (0, -1) selects 0 to 5, (-1, 2) puts the caret at 5, and (4, 2) is swapped to 2 to 4.
void CEdit::SetSel(int start, int end, BOOL) {
    WindowState* s = State();
    if (!s) return;
    const int n = static_cast<int>(s->text.size());
    if (start < 0) { start = n; end = n; }  // -1 removes the selection
    if (end < 0 || end > n) end = n;
    start = std::min(start, n);
    s->selStart = std::min(start, end);
    s->selEnd = std::max(start, end);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    WindowState* s = State();
    if (!s) return;
    const std::wstring insert = text ? text : L"";
    std::wstring value = s->text;
    // Works on a copy and leaves the actual change to SetWindowText. Replacing 1 to 3 of "abcdef"
    // with "X" gives "aXdef" and caret 2.
    value.replace(static_cast<size_t>(s->selStart), static_cast<size_t>(s->selEnd - s->selStart), insert);
    const int caret = s->selStart + static_cast<int>(insert.size());
    SetWindowText(value.c_str());
    // The state is fetched again, not reused, in case the control has lost it during
    // SetWindowText.
    if (WindowState* still = State()) still->selStart = still->selEnd = caret;
}

// Combo boxes.
int CComboBox::AddString(LPCTSTR text) { return ListOps{State()}.Add(text); }
int CComboBox::InsertString(int index, LPCTSTR text) { return ListOps{State()}.Insert(index, text); }
int CComboBox::DeleteString(UINT index) { return ListOps{State()}.Delete(index); }

void CComboBox::ResetContent() {
    ListOps{State()}.Reset();
    // A combo's text is stored apart from its items and would otherwise keep showing a removed
    // entry.
    if (WindowState* s = State()) s->text.clear();
}

int CComboBox::GetCount() const { return ListOps{State()}.Count(); }
int CComboBox::GetCurSel() const { return State() ? State()->curSel : CB_ERR; }

// An index out of range, -1 included, clears both the selection and the text and returns CB_ERR.
int CComboBox::SetCurSel(int index) {
    WindowState* s = State();
    if (!s) return CB_ERR;
    const ListOps ops{s};
    s->curSel = ops.Valid(index) ? index : -1;
    s->text = ops.Text(s->curSel);
    Invalidate();
    return ops.Valid(index) ? index : CB_ERR;
}

void CComboBox::GetLBText(int index, CString& text) const { text = ListOps{State()}.Text(index); }

int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    const ListOps ops{State()};
    if (!ops.Valid(index) || !buffer) return CB_ERR;
    const std::wstring t = ops.Text(index);
    // Copies the terminator too, so buffer needs room for GetLBTextLen(index) + 1 units.
    std::wmemcpy(buffer, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

int CComboBox::GetLBTextLen(int index) const {
    const ListOps ops{State()};
    return ops.Valid(index) ? static_cast<int>(ops.Text(index).size()) : CB_ERR;
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const { return ListOps{State()}.FindPrefix(startAfter, prefix); }
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const { return ListOps{State()}.FindExact(startAfter, text); }

int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    const int i = FindString(startAfter, prefix);
    return i < 0 ? CB_ERR : SetCurSel(i);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) { return ListOps{State()}.SetData(index, data); }
DWORD_PTR CComboBox::GetItemData(int index) const { return ListOps{State()}.Data(index); }

// List boxes.
int CListBox::AddString(LPCTSTR text) { return ListOps{State()}.Add(text); }
int CListBox::InsertString(int index, LPCTSTR text) { return ListOps{State()}.Insert(index, text); }
int CListBox::DeleteString(UINT index) { return ListOps{State()}.Delete(index); }
void CListBox::ResetContent() { ListOps{State()}.Reset(); }
int CListBox::GetCount() const { return ListOps{State()}.Count(); }
int CListBox::GetCurSel() const { return State() ? State()->curSel : LB_ERR; }

int CListBox::SetCurSel(int index) {
    WindowState* s = State();
    if (!s) return LB_ERR;
    const ListOps ops{s};
    s->curSel = ops.Valid(index) ? index : -1;
    return ops.Valid(index) || index == -1 ? s->curSel : LB_ERR;
}

// With an invalid index, such as the -1 of no selection, text becomes empty; DDX_LBString gets its
// empty value this way.
void CListBox::GetText(int index, CString& text) const { text = ListOps{State()}.Text(index); }

int CListBox::GetTextLen(int index) const {
    const ListOps ops{State()};
    return ops.Valid(index) ? static_cast<int>(ops.Text(index).size()) : LB_ERR;
}

int CListBox::FindString(int startAfter, LPCTSTR prefix) const { return ListOps{State()}.FindPrefix(startAfter, prefix); }
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const { return ListOps{State()}.FindExact(startAfter, text); }
int CListBox::SetItemData(int index, DWORD_PTR data) { return ListOps{State()}.SetData(index, data); }
DWORD_PTR CListBox::GetItemData(int index) const { return ListOps{State()}.Data(index); }

// Spin buttons.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (WindowState* s = State()) {
        s->lower = lower;
        s->upper = upper;
        // Passes the old position through SetPos to pull it into the new range: 80 becomes 50 when
        // the range is set to 0 to 50. Both limits must be stored by then.
        SetPos(s->pos);
    }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    WindowState* s = State();
    lower = s ? s->lower : 0;
    upper = s ? s->upper : 0;
}

int CSpinButtonCtrl::SetPos(int pos) {
    WindowState* s = State();
    if (!s) return 0;
    const int old = s->pos;
    // lower may be greater than upper, but std::clamp needs its bounds in order, hence min and
    // max. A range of 100 to 0 with pos 120 gives 100.
    s->pos = std::clamp(pos, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
    return old;
}

int CSpinButtonCtrl::GetPos() const { return State() ? State()->pos : 0; }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    WindowState* s = State();
    if (!s) return nullptr;
    CWnd* old = GetBuddy();
    s->buddy = buddy ? buddy->State() : nullptr;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    WindowState* s = State();
    return s && s->buddy && cvmfc::LiveState(s->buddy->Handle()) ? s->buddy->Object() : nullptr;
}
