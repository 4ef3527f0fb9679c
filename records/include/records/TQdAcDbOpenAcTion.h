#pragma once

// The typed open guard: opens a database object through the open action, checks that it is a
// T (its run-time class is T's or derived from it) and keeps it open until Close, the next
// Open or the end of the guard's scope, exceptions included. Not copied.

#include "dbaccess/CQdAcDbOpenAction.h"
#include "host/AcDbObject.h"
#include "host/AcDbStatus.h"

template <typename T>
class TQdAcDbOpenAcTion {
public:
    TQdAcDbOpenAcTion() = default;
    virtual ~TQdAcDbOpenAcTion() { Close(); }
    TQdAcDbOpenAcTion(const TQdAcDbOpenAcTion&) = delete;
    TQdAcDbOpenAcTion& operator=(const TQdAcDbOpenAcTion&) = delete;

    // The host's status: 0 with obj set, 46 for an object of another class (closed again),
    // otherwise the open's own status; obj is untouched on failure.
    AcDb::ErrorStatus Open(T*& obj, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false,
                           const wchar_t* file = L"", int line = 0) {
        Close();
        AcDbObject* raw = nullptr;
        const AcDb::ErrorStatus es = m_action.OpenObject(raw, id, mode, openErased, file, line);
        if (es != AcDb::eOk) return es;
        const AcRxClass* cls = raw->isA();
        if (cls == nullptr || !cls->isDerivedFrom(T::desc())) {
            Close();
            return AcDb::eNotThatKindOfClass;
        }
        obj = static_cast<T*>(raw);
        return AcDb::eOk;
    }
    void Close() { m_action.CloseAction(); }

private:
    CQdAcDbOpenAction m_action;
};
