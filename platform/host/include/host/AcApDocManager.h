#pragma once

// The document manager: the current document and its database, document locks and the stack of
// resource handles a module pushes while it shows its dialogs.

#include <vector>

#include "corvane_export.h"
#include "host/AcDbStatus.h"
#include "mfc/WinTypes.h"

class AcDbDatabase;

namespace AcAp {
enum DocLockMode { kNone = 0, kAutoWrite = 1, kNotLocked = 2, kWrite = 4, kProtectedAutoWrite = 20, kRead = 32, kXWrite = 64 };
}

class CV_EXPORT AcApDocument {
public:
    // The working database of the host.
    AcDbDatabase* database() const;
    int lockDepth() const { return m_locks; }

private:
    friend class AcApDocManager;
    int m_locks = 0;
};

class CV_EXPORT AcApDocManager {
public:
    AcApDocument* curDocument() { return &m_document; }
    AcApDocument* mdiActiveDocument() { return &m_document; }
    // A null document means the current one.
    AcDb::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const wchar_t* globalCmdName = nullptr, const wchar_t* localCmdName = nullptr,
                                   bool prompt = true);
    // eNotApplicable when the document is not locked.
    AcDb::ErrorStatus unlockDocument(AcApDocument* doc);

    // Makes the handle the current resource handle; pop puts back the one before. A pop without a
    // push changes nothing, answers false and is counted.
    bool pushResourceHandle(HINSTANCE handle);
    bool pushHostResourceHandle();  // the host program's own resources
    bool popResourceHandle();
    int resourceDepth() const { return static_cast<int>(m_saved.size()); }
    int unmatchedPops() const { return m_unmatchedPops; }
    void resetCounters();  // for tests

private:
    AcApDocument m_document;
    std::vector<HINSTANCE> m_saved;
    int m_unmatchedPops = 0;
};

CV_EXPORT AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// Scope lock of the current document.
class CV_EXPORT AcAxDocLock {
public:
    AcAxDocLock() : m_status(acDocManagerPtr()->lockDocument(nullptr)) {}
    ~AcAxDocLock() {
        if (m_status == AcDb::eOk) acDocManagerPtr()->unlockDocument(nullptr);
    }
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;
    AcDb::ErrorStatus lockStatus() const { return m_status; }

private:
    AcDb::ErrorStatus m_status;
};
