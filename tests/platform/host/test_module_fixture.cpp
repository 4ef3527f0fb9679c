// A tiny module for the loading tests: it notes each call from the host on the command line,
// registers a command, a class and a window class, and forgets one command at unload. Built
// three times: as it is, with a failing start-up (CV_FIXTURE_FAILS) and with a class whose name
// the test takes first (CV_FIXTURE_WIDGET).

#ifndef CV_FIXTURE_WIDGET
#define CV_FIXTURE_WIDGET CvTestWidget
#endif
#include <stdexcept>

#include "host/AcDbEntity.h"
#include "host/AcEdCommandStack.h"
#include "host/AcrxWindowClassRegistry.h"
#include "host/CommandLine.h"
#include "host/ModuleEntry.h"

namespace {

class CV_FIXTURE_WIDGET : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CV_FIXTURE_WIDGET);
};

HINSTANCE g_instance = nullptr;

void Note(const wchar_t* text) { cvhost::PrintToCommandLine(text); }
void Hello() { Note(L"[hello]"); }

void Init(void* packet) {
    Note(L"[init]");
    acrxDynamicLinker->unlockApplication(packet);
    acrxDynamicLinker->registerAppMDIAware(packet);
    acedRegCmds->addCommand(L"CVTESTMOD", L"HELLO", L"HELLO", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, Hello);
    acedRegCmds->addCommand(L"CVTESTMOD_KEPT", L"FORGOTTEN", L"FORGOTTEN", 0, Hello);
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = g_instance;
    wc.lpszClassName = L"CVectorView";
    AfxRegisterClass(&wc);
#ifdef CV_FIXTURE_FAILS
    throw std::runtime_error("start-up broke");
#endif
}

}  // namespace

ACRX_DEFINE_MEMBERS(CV_FIXTURE_WIDGET, AcDbEntity, L"");

extern "C" CV_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        Note(L"[attach]");
    } else if (reason == DLL_PROCESS_DETACH) {
        Note(L"[detach]");
    }
    return TRUE;
}

extern "C" CV_EXPORT int acrxGetApiVersion() {
    Note(L"[version]");
    return CV_ACRX_API_VERSION;
}

extern "C" CV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet) {
    if (message == AcRx::kInitAppMsg) Init(packet);
    if (message == AcRx::kUnloadAppMsg) {
        Note(L"[unload]");
        acedRegCmds->removeGroup(L"CVTESTMOD");
    }
    return AcRx::kRetOK;
}
