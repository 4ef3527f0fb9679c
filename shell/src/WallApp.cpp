#include "shell/WallApp.h"

#include "base/CModuleTracker.h"
#include "framework/WallOpRegist.h"
#include "host/AcUiDialog.h"
#include "interaction/CManageDlgWall.h"
#include "interaction/CWallHIM.h"
#include "logic/CWallLogic.h"
#include "host/CommandLine.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"
#include "records/WallModule.h"
#include "shell/WallCmdTable.h"
#include "shell/WallWindowClasses.h"

const char* WallResourceScript();

namespace {

HINSTANCE g_moduleHandle = nullptr;

// Codes the module tracker is opened with at shut-down and at detach.
constexpr int kTrackUnload = 1001;
constexpr int kTrackDetach = 2002;

void RegisterCommands() {
    for (const WallCommandRow& row : WallCommandTable())
        AddCommand(kWallCommandGroup, row.name, row.name, kWallCommandFlags, row.entry, -1);
}

// One operation object per component kind, with the operation registry and the delete command.
// The kinds 79, -8, -9, 80, 88, 89 and 73 follow 0 and 3, in that order, as their operations
// land; shut-down withdraws them in the same order.
void RegisterOperations() {
    WallOp::RegistWallOp();
    WallOp::RegistTJOp();
}

void WithdrawOperations() {
    WallOp::UnRegistWallOp();
    WallOp::UnRegistTJOp();
}

}  // namespace

HINSTANCE WallModuleHandle() { return g_moduleHandle; }

void AttachWallModule(HINSTANCE instance) {
    g_moduleHandle = instance;
    std::wstring error;
    if (!cvmfc::RegisterResources(instance, WallResourceScript(), &error)) acutPrintf(L"\n%s", error);
    AFX_EXTENSION_MODULE& extension = WallExtensionModule();
    if (!extension.bInitialized && AfxInitExtensionModule(extension, instance))
        new CDynLinkLibrary(extension);  // the resource chain owns it
    InitAcUiDLL();
}

void DetachWallModule(HINSTANCE instance) {
    const qdcommon::CModuleTracker track(instance, kTrackDetach);
    AFX_EXTENSION_MODULE& extension = WallExtensionModule();
    if (extension.bInitialized) AfxTermExtensionModule(extension);
    cvmfc::UnregisterResources(instance);
}

AcRx::AppRetCode WallEntryPoint(AcRx::AppMsgCode message, void* appPacket) {
    switch (message) {
    case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(appPacket);
        acrxDynamicLinker->registerAppMDIAware(appPacket);
        InitApplication();
        break;
    case AcRx::kUnloadAppMsg:
        UnloadApplication();
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                AcRxFunctionPtr function, int resourceId) {
    wchar_t loaded[64] = {};
    if (resourceId != -1) {
        LoadString(g_moduleHandle, static_cast<UINT>(resourceId), loaded, 64);
        localName = loaded;
    }
    AcEdCommandStack* stack = AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK));
    if (stack) stack->addCommand(group, globalName, localName, flags, function, nullptr, -1, nullptr, nullptr);
}

void InitApplication() {
    RegisterCommands();
    RegisterOperations();
    // The generic commands, the selection and property-transport objects and the arrow preview
    // class register here, in that order, as their libraries land.
    RegisterWindowClasses();
}

void UnloadApplication() {
    const qdcommon::CModuleTracker track(g_moduleHandle, kTrackUnload);
    acedRegCmds->removeGroup(kWallCommandGroup);
    WithdrawOperations();
    CManageDlgWall::Release();  // destroys the modeless dialogs it made
    // The interaction and logic objects hold nothing; they go too, since nothing may stay
    // allocated by code that is about to be unmapped.
    CWallHIM::Release();
    CWallLogic::Release();
    UnregisterWindowClasses();
}
