#include "host/AcApDocManager.h"

#include "host/AcDbDatabase.h"
#include "mfc/Module.h"

AcDbDatabase* AcApDocument::database() const { return acdbHostApplicationServices()->workingDatabase(); }

AcDb::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode, const wchar_t*, const wchar_t*, bool) {
    if (doc != nullptr && doc != &m_document) return AcDb::eInvalidInput;
    ++m_document.m_locks;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
    if (doc != nullptr && doc != &m_document) return AcDb::eInvalidInput;
    if (m_document.m_locks == 0) return AcDb::eNotApplicable;
    --m_document.m_locks;
    return AcDb::eOk;
}

bool AcApDocManager::pushResourceHandle(HINSTANCE handle) {
    m_saved.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(handle);
    return true;
}

bool AcApDocManager::pushHostResourceHandle() { return pushResourceHandle(AfxGetInstanceHandle()); }

bool AcApDocManager::popResourceHandle() {
    if (m_saved.empty()) {
        ++m_unmatchedPops;
        return false;
    }
    AfxSetResourceHandle(m_saved.back());
    m_saved.pop_back();
    return true;
}

void AcApDocManager::resetCounters() {
    m_unmatchedPops = 0;
    m_document.m_locks = 0;
}

AcApDocManager* acDocManagerPtr() {
    static AcApDocManager manager;
    return &manager;
}
