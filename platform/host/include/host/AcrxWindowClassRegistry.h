#pragma once

// Window classes, registered by name under an instance. Tests can make registration refuse.

#include <string>
#include <vector>

#include "corvane_export.h"
#include "mfc/WinTypes.h"

struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HICON__;
using HICON = HICON__*;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_SAVEBITS 0x0800
#define COLOR_MENU 4
#define COLOR_INFOBK 24

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};

// Fills the class registered under the instance and name; FALSE when there is none. The name
// pointer filled in stays valid while the class is registered.
CV_EXPORT BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* info);
// FALSE when the name is already registered under the instance, or when refusing.
CV_EXPORT BOOL AfxRegisterClass(WNDCLASS* info);
CV_EXPORT BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance);
CV_EXPORT LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace cvhost {

// Makes every later registration fail (true) or work again (false).
CV_EXPORT void RefuseWindowClasses(bool refuse);
// Every class registered, in registration order.
CV_EXPORT std::vector<WNDCLASS> RegisteredWindowClasses();
// Drops every class registered under the instance (its module goes away).
CV_EXPORT void UnregisterWindowClassesOf(HINSTANCE instance);

}  // namespace cvhost
