#pragma once

// The host's system registry, the dynamic linker of applications and the messages of the
// application entry.

#include <map>
#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcRxObject.h"

namespace AcRx {
enum AppMsgCode { kNullMsg = 0, kInitAppMsg = 1, kUnloadAppMsg = 2, kLoadDwgMsg = 3, kUnloadDwgMsg = 4 };
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

// Named host services: "DynamicLinker" and "ACAD_REGISTERED_COMMANDS" (the command stack).
class CV_EXPORT AcRxDictionary {
public:
    AcRxObject* at(const ACHAR* key) const;  // null when missing
    // Puts the object under the key and answers the one it replaces (the caller owns neither).
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return at(key) != nullptr; }

private:
    std::map<std::wstring, AcRxObject*> m_entries;
};

CV_EXPORT AcRxDictionary* acrxSysRegistry();

// Records what the applications ask of it, by application packet.
class CV_EXPORT AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

    // An application may be unloaded only when unlocked; this host unloads modules at exit only.
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(void* appId) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    bool isAppMDIAware(void* appId) const;
    // Forgets an application's records (it was unloaded).
    void forget(void* appId);

private:
    struct AppRecord {
        bool locked = true;
        bool mdiAware = false;
    };
    std::map<void*, AppRecord> m_apps;
};

#define acrxDynamicLinker (AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)))
