#pragma once

// The record behind a window handle; private to the stand-in.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mfc/CWnd.h"

namespace cvmfc {

struct WindowState {
    WindowState();
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    bool Has(const wchar_t* style) const { return styles.count(style) != 0; }
    bool Is(const wchar_t* k) const { return kind == k; }
    bool IsButton() const;
    HWND Handle() { return reinterpret_cast<HWND>(this); }
    // The object standing for the window, made on demand.
    CWnd* Object();
    // The object of the control's own class that the window keeps.
    CWnd* Wrapper();

    int id = 0;
    std::wstring kind;  // DIALOG or a control kind of the template
    std::wstring text;
    std::set<std::wstring> styles;
    bool enabled = true;
    bool visible = true;
    CRect rect;  // screen for top-level windows, parent client for children
    int group = 0;
    WindowState* parent = nullptr;
    std::vector<WindowState*> children;
    CWnd* attached = nullptr;
    std::unique_ptr<CWnd> wrapper;
    COLORREF painted = 0;

    int check = 0;
    std::vector<std::wstring> items;
    std::vector<DWORD_PTR> itemData;
    int curSel = -1;
    UINT limit = 0;
    int selStart = 0, selEnd = 0;
    int lower = 0, upper = 100, pos = 0;
    WindowState* buddy = nullptr;
};

WindowState* LiveState(HWND handle);

// Menu answers queued for TrackPopupMenu.
bool TakeMenuAnswer(UINT& id);
void DropMenuAnswers(size_t keep);
size_t MenuAnswersQueued();

}  // namespace cvmfc
