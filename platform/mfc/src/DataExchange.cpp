/*
 * Copies values between a dialog's controls and its variables in the direction m_bSaveAndValidate
 * gives: true reads and checks the controls, false fills them. The DDX functions look the control
 * up with PrepareCtrl, and those that cast it to a control class check its kind with NeedKind.
 * Failures go through CDataExchange::Fail, which throws; CDialog::UpdateData catches that and
 * returns FALSE. The remaining exchanges are then skipped, while variables stored earlier in the
 * pass keep their new values.
 */
#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>

#include "WindowState.h"
#include "mfc/CDialog.h"
#include "mfc/HostHooks.h"
#include "mfc/MessageBox.h"

using cvmfc::WindowState;

namespace {

// The whole text, blanks around it aside, as a decimal integer.
bool ParseInteger(const CString& text, long long& value) {
    CString t(text);
    t.Trim();
    if (t.IsEmpty()) return false;
    wchar_t* end = nullptr;
    // wcstoll reports overflow through errno but never clears it, so it must be 0 beforehand. *end
    // == 0 demands that the whole text was read: "12a" stops at the a and fails.
    errno = 0;
    value = std::wcstoll(t, &end, 10);
    return errno == 0 && end && *end == 0;
}

// The whole text as a decimal number (no hexadecimal, "inf" or "nan").
bool ParseReal(const CString& text, double& value) {
    CString t(text);
    t.Trim();
    if (t.IsEmpty() || t.FindOneOf(L"xXiInN") >= 0) return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstod(t, &end);
    return errno == 0 && end && *end == 0 && std::isfinite(value);
}

// The range is checked as long long before the cast, so no digits are cut off: "-1" for a UINT
// fails against low 0. Fail throws, so a rejected text leaves value unchanged. format must fit T,
// as value goes through a variadic call.
template <typename T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long low, long long high, const wchar_t* format) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        CString text;
        control->GetWindowText(text);
        long long v = 0;
        if (!ParseInteger(text, v) || v < low || v > high) {
            AfxMessageBox(L"请输入一个整数。", MB_ICONEXCLAMATION);
            dx->Fail();
        }
        value = static_cast<T>(v);
    } else {
        CString text;
        text.Format(format, value);
        control->SetWindowText(text);
    }
}

template <typename T>
void ExchangeReal(CDataExchange* dx, int id, T& value, int digits) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        CString text;
        control->GetWindowText(text);
        double v = 0;
        if (!ParseReal(text, v)) {
            AfxMessageBox(L"请输入一个数字。", MB_ICONEXCLAMATION);
            dx->Fail();
        }
        value = static_cast<T>(v);
    } else {
        CString text;
        // digits keeps the output to what the type can hold: with 6, a float of 0.1 shows as "0.1"
        // rather than 0.100000001490116.
        text.Format(L"%.*g", digits, static_cast<double>(value));
        control->SetWindowText(text);
    }
}

// The cast is unchecked, so the control's kind must be established first, by NeedKind or by the
// filter in DDX_Radio.
template <typename Control>
Control* As(CWnd* control) {
    return static_cast<Control*>(control->State()->Wrapper());
}

void NeedKind(CDataExchange* dx, CWnd* control, std::initializer_list<const wchar_t*> kinds) {
    for (const wchar_t* k : kinds)
        if (control->State()->Is(k)) return;
    cvmfc::PrintLine(L"\ndialog data exchange: control " + std::to_wstring(control->GetDlgCtrlID()) +
                     L" is a " + control->State()->kind + L", not a " + kinds.begin()[0]);
    dx->Fail();
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int id) {
    // Set before the lookup, so it names the control even when that fails. Callers use the result
    // without a null test because Fail doesn't return.
    m_idLastControl = id;
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control) {
        cvmfc::PrintLine(L"\ndialog data exchange: no control " + std::to_wstring(id));
        Fail();
    }
    return control;
}

void CDataExchange::Fail() {
    // A static object is thrown by address, so handlers must catch CUserException*, not a
    // reference.
    static CUserException failure(false);
    throw &failure;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) control->GetWindowText(value);
    else control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, L"%d"); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInteger(dx, id, value, 0, UINT_MAX, L"%u"); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value, LONG_MIN, LONG_MAX, L"%ld"); }
void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeReal(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { ExchangeReal(dx, id, value, 6); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    NeedKind(dx, control, {L"CHECKBOX", L"RADIOBUTTON"});
    if (dx->m_bSaveAndValidate) value = As<CButton>(control)->GetCheck();
    else As<CButton>(control)->SetCheck(value);
}

// id names the first button of the group. value counts radio buttons only, from 0: a radio, a
// label and a checked radio give 1, and none checked gives -1.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx->PrepareCtrl(id);
    NeedKind(dx, first, {L"RADIOBUTTON"});
    WindowState* start = first->State();
    std::vector<WindowState*> group;
    bool in = false;
    // Siblings before start are passed over, and the walk ends at the first later one with another
    // group number.
    for (WindowState* c : start->parent->children) {
        if (c == start) in = true;
        else if (in && c->group != start->group) break;
        if (in && c->Is(L"RADIOBUTTON")) group.push_back(c);
    }
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->check == BST_CHECKED) value = static_cast<int>(i);
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            As<CButton>(group[i]->Object())->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    NeedKind(dx, control, {L"COMBOBOX"});
    if (dx->m_bSaveAndValidate) value = As<CComboBox>(control)->GetCurSel();
    else As<CComboBox>(control)->SetCurSel(value);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareCtrl(id);
    NeedKind(dx, control, {L"COMBOBOX"});
    auto* combo = As<CComboBox>(control);
    if (dx->m_bSaveAndValidate) {
        combo->GetWindowText(value);
        return;
    }
    // The match ignores case, and SetCurSel then shows the item's own spelling.
    const int index = combo->FindStringExact(-1, value);
    if (index >= 0) {
        combo->SetCurSel(index);
    } else if (!control->State()->Has(L"DROPDOWNLIST")) {
        // Must precede the assignment below, because SetCurSel(-1) clears the text.
        combo->SetCurSel(-1);
        control->State()->text = value.str();
        combo->Invalidate();
    } else {
        combo->SetCurSel(-1);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { DDX_CBString(dx, id, value); }

void DDX_LBIndex(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    NeedKind(dx, control, {L"LISTBOX"});
    if (dx->m_bSaveAndValidate) value = As<CListBox>(control)->GetCurSel();
    else As<CListBox>(control)->SetCurSel(value);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareCtrl(id);
    NeedKind(dx, control, {L"LISTBOX"});
    auto* list = As<CListBox>(control);
    if (dx->m_bSaveAndValidate) list->GetText(list->GetCurSel(), value);
    else list->SetCurSel(list->FindStringExact(-1, value));
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    CWnd* found = dx->PrepareCtrl(id);
    // UpdateData may run many times; a variable that already has a handle is left as it is.
    if (control.m_hWnd == nullptr) control.Attach(found->State());
}
