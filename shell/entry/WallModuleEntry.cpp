// The entries the host finds in the module library.
#include "host/ModuleEntry.h"
#include "shell/WallApp.h"

extern "C" CV_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) AttachWallModule(instance);
    if (reason == DLL_PROCESS_DETACH) DetachWallModule(instance);
    return TRUE;
}

extern "C" CV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appPacket) {
    return WallEntryPoint(message, appPacket);
}

CV_DEFINE_ACRX_API_VERSION()
