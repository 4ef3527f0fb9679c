#pragma once

// Windows without a screen. A window is a record (text, enabled and shown state, rectangle,
// children) addressed by an opaque handle that is non-null while the window exists. Messages go
// straight to the window procedure (PostMessage too). The message map is replaced by handlers
// a window registers for (control id, notification), (notification id, code) or a message;
// a later registration for the same key replaces an earlier one, so a derived class overrides
// its base.

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "corvane_export.h"
#include "mfc/CObject.h"
#include "mfc/CRect.h"
#include "mfc/CString.h"
#include "mfc/WinMessages.h"

namespace cvmfc {
struct WindowState;
}

struct HBRUSH__;
using HBRUSH = HBRUSH__*;

// A device context that only remembers the colours set on it.
class CV_EXPORT CDC {
public:
    COLORREF SetTextColor(COLORREF c) { return std::exchange(m_text, c); }
    COLORREF GetTextColor() const { return m_text; }
    COLORREF SetBkColor(COLORREF c) { return std::exchange(m_back, c); }
    int SetBkMode(int mode) { return std::exchange(m_mode, mode); }

private:
    COLORREF m_text = 0, m_back = RGB(255, 255, 255);
    int m_mode = 2;
};

// Whether a window handle names a window that exists.
CV_EXPORT BOOL IsWindow(HWND handle);

class CV_EXPORT CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object that stands for a window: the one attached to it, else a wrapper the window
    // keeps. Null for a handle that names no window.
    static CWnd* FromHandle(HWND handle);

    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* GetWindow(UINT cmd) const;  // GW_CHILD, GW_HWNDNEXT

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int size) const;
    int GetWindowTextLength() const;

    BOOL EnableWindow(BOOL enable = TRUE);  // answers whether it was disabled before
    BOOL IsWindowEnabled() const;
    virtual BOOL ShowWindow(int command);  // answers whether it was shown before
    BOOL IsWindowVisible() const;
    virtual BOOL DestroyWindow();

    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // A repaint: controls ask their parent for their colours (OnCtlColor).
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void RedrawWindow() { Invalidate(); }
    // The text colour the parent chose at the last repaint.
    COLORREF GetPaintedTextColor() const;

    CWnd* SetFocus();  // answers the window that had the focus
    static CWnd* GetFocus();

    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    // Handlers in place of a message map.
    using CommandHandler = std::function<void()>;
    using NotifyHandler = std::function<void(NMHDR*, LRESULT*)>;
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void OnCommandFrom(int id, UINT code, CommandHandler handler);
    void OnNotifyFrom(int id, UINT code, NotifyHandler handler);
    void OnMessage(UINT message, MessageHandler handler);
    void ClearHandlers();

    // The record behind a window, and binding this object to one (for the stand-in's own use:
    // dialogs and DDX_Control).
    cvmfc::WindowState* State() const;
    void Attach(cvmfc::WindowState* state);
    void Detach();

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Tells the parent about a notification of this control (WM_COMMAND).
    void NotifyParent(UINT code);

    friend struct cvmfc::WindowState;

private:
    std::map<std::pair<int, UINT>, CommandHandler> m_commands;
    std::map<std::pair<int, UINT>, NotifyHandler> m_notifies;
    std::map<UINT, MessageHandler> m_messages;
};
