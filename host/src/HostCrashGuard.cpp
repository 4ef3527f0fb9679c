// The crash guard wired to the host.
#include "cvh/HostCrashGuard.h"

#include "base/CQDTryCatch.h"
#include "cvh/CommandLoop.h"
#include "cvh/HostProject.h"
#include "cvh/HostServices.h"
#include "dbaccess/CGUtilDb.h"
#include "dbaccess/CGUtilDbSave.h"
#include "host/CommandLine.h"

namespace cvh {
namespace {

// Connects the shared CQDTryCatch guard to the host's command line, undo and recovery places, and
// disconnects it again. g_active links the two functions: the signal callback stays registered
// after removal but then saves nothing.
bool g_active = false;  // a fatal signal outside a run saves nothing

}  // namespace

void InstallCrashGuard() {
    CQDTryCatch* guard = CQDTryCatch::Instance();
    guard->SetPrinter([](const CString& line) { acutPrintf(L"%s", line); });
    guard->SetTakeBack(TakeBackRunningCommand);
    cvrecovery::SetRecoveryPlaces([] { return CurrentDrawingPath(); }, DataFolder);
    g_active = true;
    // The static initialiser runs once per process, so installing again after a removal renews the
    // hooks above without registering a second signal callback.
    static const bool installed = CQDTryCatch::InstallFatalSignalGuard([] {
        if (g_active) CGUtilDb::SaveCurDb();
    });
    (void)installed;
}

void RemoveCrashGuard() {
    CQDTryCatch* guard = CQDTryCatch::Instance();
    guard->SetPrinter({});
    guard->SetTakeBack({});
    cvrecovery::SetRecoveryPlaces({}, {});
    g_active = false;
}

}  // namespace cvh
