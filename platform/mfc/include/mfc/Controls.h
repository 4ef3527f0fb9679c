#pragma once

// The dialog controls. Each works on the window record its dialog made from the template, so a
// control object reached by GetDlgItem and one bound by DDX_Control see the same state.
// Programmatic changes raise the notifications Windows raises (setting an edit's text raises
// EN_CHANGE; SetCurSel and SetCheck raise none); the user's actions (Click, and the dialog's
// script actions) raise the user's notifications.

#include "mfc/CWnd.h"

class CV_EXPORT CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const;
    void SetCheck(int check);
    // A user's click: a check box toggles, a radio button is checked and the other radio
    // buttons of its group cleared; then BN_CLICKED goes to the parent. Nothing happens when the
    // button is disabled.
    void Click();
};

class CV_EXPORT CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    void SetLimitText(UINT max);
    void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};

class CV_EXPORT CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
};

// A combo box: a list, the selected index (-1 none) and, unless DROPDOWNLIST, an edit text.
class CV_EXPORT CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    int AddString(LPCTSTR text);  // sorted place when SORT; the index
    int InsertString(int index, LPCTSTR text);  // -1 appends
    int DeleteString(UINT index);  // the count left, CB_ERR for a bad index
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // -1 clears; CB_ERR for a bad index; the text follows
    void GetLBText(int index, CString& text) const;  // empty for a bad index
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const;  // case-insensitive prefix
    int FindStringExact(int startAfter, LPCTSTR text) const;  // case-insensitive
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};

class CV_EXPORT CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};

class CV_EXPORT CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos);  // clamped to the range; the previous position
    int GetPos() const;
    int SetPos32(int pos) { return SetPos(pos); }
    int GetPos32() const { return GetPos(); }
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};
