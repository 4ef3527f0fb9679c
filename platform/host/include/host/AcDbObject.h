#pragma once

// Database objects and the open rules. An object in a database is reached by opening its id:
// any number of readers or one writer at a time; an erased object opens only when asked for;
// every open is ended by close(). Changing an object in a database that is not open for write
// throws AcDbNotOpenForWrite before anything changes. An object outside any database (new, not
// yet appended) may be read and changed freely.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "corvane_export.h"
#include "host/AcDbFiler.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbStatus.h"
#include "host/AcDbTypedValue.h"
#include "host/AcRxObject.h"

class AcDbDatabase;
class AcDbEntity;

// Thrown when an object in a database is changed without being open for write, or read
// without being open.
class CV_EXPORT AcDbOpenStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class CV_EXPORT AcDbObject : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    AcDbObject() = default;
    ~AcDbObject() override = default;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const;
    AcDbHandle getHandle() const { return objectId().handle(); }
    AcDbDatabase* database() const;
    bool isDatabaseResident() const { return m_stub != nullptr; }
    AcDbObjectId ownerId() const { return m_owner; }
    AcDb::ErrorStatus setOwnerId(const AcDbObjectId& owner);

    // Open state. close() is inline, as every open guard ends with it.
    AcDb::ErrorStatus close() {
        if (m_stub == nullptr) return m_handedOver ? AcDb::eOk : AcDb::eNotInDatabase;
        if (m_writer) m_writer = false;
        else if (m_readers > 0) --m_readers;
        else if (m_notifiers > 0) --m_notifiers;
        else return AcDb::eWasNotOpen;
        return AcDb::eOk;
    }
    AcDb::ErrorStatus upgradeOpen();    // the only reader becomes the writer
    AcDb::ErrorStatus downgradeOpen();  // the writer becomes a reader
    // Open in any mode (open for write), or outside a database. Inline, as every field getter
    // and setter of an entity asks.
    bool isReadEnabled() const { return m_stub == nullptr || m_writer || m_readers > 0 || m_notifiers > 0; }
    bool isWriteEnabled() const { return m_stub == nullptr || m_writer; }
    bool isNotifyEnabled() const { return m_notifiers > 0; }
    int openReaders() const { return m_readers; }
    // Throw AcDbOpenStateError when not open (not open for write).
    void assertReadEnabled() const {
        if (!isReadEnabled()) throwNotOpen(false);
    }
    void assertWriteEnabled() const {
        if (!isWriteEnabled()) throwNotOpen(true);
    }
    // True after handOverTo gave this object's place to another: it is out of the database
    // and close() does nothing.
    bool wasHandedOver() const { return m_handedOver; }

    bool isErased() const;
    // Erases (true) or unerases (false); the object must be open for write. The model space
    // keeps its place, so unerase puts it back where it was.
    AcDb::ErrorStatus erase(bool erasing = true);

    // A copy outside any database: the fields and the extended data, not the extension
    // dictionary. The caller owns it.
    AcRxObject* clone() const override;
    // Puts newObject in this object's place: same id and handle, open for write as this one is,
    // with this object's extended data (keepXData) and extension dictionary (keepExtDict). This
    // object leaves the database, which frees it later; close() on it does nothing. Answers
    // eObjectToBeDeleted on success.
    AcDb::ErrorStatus handOverTo(AcDbObject* newObject, bool keepXData = true, bool keepExtDict = true);

    // Extension dictionary: a dictionary of named records owned by this object.
    AcDbObjectId extensionDictionary() const { return m_extDict; }
    AcDb::ErrorStatus createExtensionDictionary();  // eAlreadyInDb when it has one
    // Gives this object (open for write, in a database) copies of the named records of the
    // source's extension dictionary; records of the same name are replaced.
    AcDb::ErrorStatus copyExtensionDictionaryFrom(const AcDbObject& source);

    // Extended data: typed values, kept with the object.
    const AcDbTypedValueList& xData() const { return m_xdata; }
    AcDb::ErrorStatus setXData(AcDbTypedValueList values);

    // Filing: each class files its own fields after its parent's.
    virtual AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
    virtual AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer);

    // Prints the object's class, handle and fields on the command line.
    virtual void list() const;

protected:
    // Reads the items of one subclass section, after its marker, until the next marker or the
    // end; each item goes to take(), which answers false for codes the class does not know
    // (those are skipped).
    template <typename Take>
    static AcDb::ErrorStatus readSection(AcDbDxfFiler* filer, const wchar_t* marker, Take take);
    // Whether the filer is a packed undo filer and the object has no extended data, owner or
    // extension dictionary: its fields then go as one zero run (kFieldsAsZeros), which a derived
    // class may file in a run of its own.
    bool filesFieldsAsZeros(const AcDbMemoryFiler& memory) const {
        return memory.packed() && memory.filerType() == AcDb::kUndoFiler && m_xdata.empty() && m_owner.isNull() &&
               m_extDict.isNull();
    }
    static constexpr AcDbMemoryFiler::Zeros kFieldsAsZeros{AcDbMemoryFiler::placedCount<std::int32_t>() +
                                                           2 * AcDbMemoryFiler::placedCount<AcDbObjectId>()};

private:
    [[noreturn]] void throwNotOpen(bool forWrite) const;

    friend class AcDbDatabase;
    friend class AcDbStubAccess;

    AcDbStub* m_stub = nullptr;
    AcDbObjectId m_owner;
    AcDbObjectId m_extDict;
    AcDbTypedValueList m_xdata;
    int m_readers = 0;
    int m_notifiers = 0;
    bool m_writer = false;
    bool m_handedOver = false;
};

template <typename Take>
AcDb::ErrorStatus AcDbObject::readSection(AcDbDxfFiler* filer, const wchar_t* marker, Take take) {
    if (!filer->atSubclassData(marker)) return AcDb::eBadDxfSequence;
    AcDbTypedValue item;
    while (filer->readItem(item) == AcDb::eOk) {
        if (item.code() == 100 || item.code() == 0) {
            filer->pushBackItem();
            break;
        }
        take(item);
    }
    return filer->filerStatus();
}

// Opens the object of an id. Answers eNullObjectId for a null id, eUnknownHandle for an id no
// database knows, eWasErased for an erased object unless openErased, eWasOpenForWrite or
// eWasOpenForRead when the mode conflicts with the opens in force.
CV_EXPORT AcDb::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                           bool openErased = false);
// How many times, since the process began, an object of any database was opened for write (or
// upgraded to it), put back by undo or taken out by the undo of its append, or a database was
// destroyed: while the count stays, no object has changed, gone, been erased or unerased, but
// for one open for write when the count was read (as an appended object is until closed).
CV_EXPORT std::uint64_t acdbObjectWrites();
inline AcDb::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false) {
    return acdbOpenObject(obj, id, mode, openErased);
}

// The class-checked open: eNotThatKindOfClass (46) when the object is not a T, and nothing
// stays open.
template <typename T>
AcDb::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    obj = nullptr;
    AcDbObject* raw = nullptr;
    const AcDb::ErrorStatus es = acdbOpenObject(raw, id, mode, openErased);
    if (es != AcDb::eOk) return es;
    T* typed = T::cast(raw);
    if (typed == nullptr) {
        raw->close();
        return AcDb::eNotThatKindOfClass;
    }
    obj = typed;
    return AcDb::eOk;
}
template <typename T>
AcDb::ErrorStatus acdbOpenAcDbObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    return acdbOpenObject<T>(obj, id, mode, openErased);
}
