// The system registry and the dynamic linker.
#include "host/AcrxSysRegistry.h"

#include "host/AcEdCommandStack.h"

ACRX_DEFINE_ABSTRACT_MEMBERS(AcRxDynamicLinker, AcRxObject);

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
    if (!key) return nullptr;
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object) {
    AcRxObject* previous = remove(key);
    if (key && object) m_entries[key] = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    if (!key) return nullptr;
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    AcRxObject* previous = found->second;
    m_entries.erase(found);
    return previous;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDynamicLinker linker;
    static AcRxDictionary registry = [] {
        AcRxDictionary entries;
        entries.atPut(ACRX_DYNAMIC_LINKER, &linker);
        entries.atPut(ACRX_COMMAND_DOCK, acedCommandStack());
        return entries;
    }();
    return &registry;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
    if (!appId) return false;
    m_apps[appId].locked = false;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
    if (!appId) return false;
    m_apps[appId].locked = true;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(void* appId) const {
    const auto found = m_apps.find(appId);
    return found == m_apps.end() || found->second.locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
    if (!appId) return false;
    m_apps[appId].mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
    if (!appId) return false;
    m_apps[appId].mdiAware = false;
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(void* appId) const {
    const auto found = m_apps.find(appId);
    return found != m_apps.end() && found->second.mdiAware;
}

void AcRxDynamicLinker::forget(void* appId) { m_apps.erase(appId); }
