/*
 * Registers the module's three window classes at start-up and withdraws them at shut-down. Each
 * registration function fills a WNDCLASS and passes it to RegisterOnce, and RegisterWindowClasses
 * notes in one static record which calls really registered something. UnregisterWindowClasses
 * works from that record, so it has an effect after RegisterWindowClasses has run.
 */
#include "shell/WallWindowClasses.h"

#include <cstdint>

#include "host/AcrxWindowClassRegistry.h"
#include "mfc/CException.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"
#include "shell/WallApp.h"

namespace {

// Which classes start-up registered itself, so shut-down withdraws those and no others.
struct Registered {
    bool vectorView = false;
    bool gridCtrl = false;
    bool titleTip = false;
};

Registered& Mine() {
    static Registered registered;
    return registered;
}

// Windows takes a system colour index plus one in place of a brush handle, so that index 0 does
// not look like a null brush.
HBRUSH SystemColourBrush(int colour) { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(colour + 1)); }

// False when the class is already registered under its instance; throws when the system refuses it.
bool RegisterOnce(WNDCLASS& wc) {
    if (GetClassInfo(wc.hInstance, wc.lpszClassName, nullptr)) return false;
    wc.lpfnWndProc = DefWindowProc;
    if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
    return true;
}

bool RegisterControlClass(const wchar_t* name) {
    WNDCLASS wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.hInstance = WallModuleHandle();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = SystemColourBrush(COLOR_MENU);
    wc.lpszClassName = name;
    return RegisterOnce(wc);
}

void Withdraw(bool& mine, const wchar_t* name, HINSTANCE instance) {
    if (mine) UnregisterClass(name, instance);
    // Clearing the flag makes a second withdrawal do nothing.
    mine = false;
}

}  // namespace

bool RegisterVectorViewClass() { return RegisterControlClass(kVectorViewClass); }

bool RegisterGridCtrlClass() { return RegisterControlClass(kGridCtrlClass); }

bool RegisterTitleTipClass() {
    WNDCLASS wc;
    wc.style = CS_SAVEBITS;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursor(wc.hInstance, MAKEINTRESOURCE(0x7F00));
    wc.hbrBackground = SystemColourBrush(COLOR_INFOBK);
    wc.lpszClassName = kTitleTipClass;
    return RegisterOnce(wc);
}

void RegisterWindowClasses() {
    // A second start-up finds its own classes registered and keeps them as its own.
    Mine().vectorView = RegisterVectorViewClass() || Mine().vectorView;
    // The registration stands left of the || on purpose: with the flag first, a set flag would
    // skip the call.
    Mine().gridCtrl = RegisterGridCtrlClass() || Mine().gridCtrl;
    Mine().titleTip = RegisterTitleTipClass() || Mine().titleTip;
}

void UnregisterWindowClasses() {
    Withdraw(Mine().vectorView, kVectorViewClass, WallModuleHandle());
    Withdraw(Mine().gridCtrl, kGridCtrlClass, WallModuleHandle());
    // The instance has to match the one used at registration, which for this class is
    // AfxGetInstanceHandle.
    Withdraw(Mine().titleTip, kTitleTipClass, AfxGetInstanceHandle());
}
