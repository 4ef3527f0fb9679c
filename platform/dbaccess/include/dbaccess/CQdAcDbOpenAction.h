#pragma once

// The open action: opens one object and keeps it open until CloseAction or the action's end.
// Each open names the source file and line of its caller, kept for diagnostics; the file name is
// kept as given, not copied, so it must outlive the action (callers pass literals).

#include "corvane_export.h"
#include "host/AcDbEntity.h"

class CV_EXPORT CQdAcDbOpenAction {
public:
    CQdAcDbOpenAction() = default;
    ~CQdAcDbOpenAction() { CloseAction(); }
    CQdAcDbOpenAction(const CQdAcDbOpenAction&) = delete;
    CQdAcDbOpenAction& operator=(const CQdAcDbOpenAction&) = delete;

    // The host's open status: 0 with obj set and the object kept open, otherwise obj untouched
    // (an object this action held is closed first in either case). Inline, as every entity
    // read and write opens through here.
    AcDb::ErrorStatus OpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                 bool openErased = false, const wchar_t* file = L"", int line = 0) {
        CloseAction();
        m_file = file != nullptr ? file : L"";
        m_line = line;
        AcDbObject* opened = nullptr;
        const AcDb::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
        if (es != AcDb::eOk) return es;
        m_obj = opened;
        obj = opened;
        return AcDb::eOk;
    }
    // The same for an entity; eNotThatKindOfClass (nothing left open) for another object.
    AcDb::ErrorStatus OpenEntity(AcDbEntity*& ent, const AcDbObjectId& id, AcDb::OpenMode mode,
                                 bool openErased = false, const wchar_t* file = L"", int line = 0);
    // Closes what the action holds; harmless when nothing is open.
    void CloseAction() {
        if (m_obj == nullptr) return;
        AcDbObject* obj = m_obj;
        m_obj = nullptr;
        obj->close();  // does nothing for an object that handed its place over
    }

    AcDbObject* GetObject() const { return m_obj; }
    const wchar_t* GetFile() const { return m_file; }
    int GetLine() const { return m_line; }

private:
    AcDbObject* m_obj = nullptr;
    const wchar_t* m_file = L"";
    int m_line = 0;
};
