#include "host/AcDbObject.h"

#include "AcDbStub.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbDictionary.h"
#include "host/CommandLine.h"
#include "mfc/Utf8.h"

ACRX_DEFINE_ABSTRACT_MEMBERS(AcDbObject, AcRxObject);

namespace {
std::string describe(const AcDbObject& o) {
    return cvToUtf8(o.isA()->name()) + " (handle " + o.getHandle().toHex() + ")";
}
}  // namespace

AcDbObjectId AcDbObject::objectId() const { return m_stub ? AcDbObjectId(m_stub) : AcDbObjectId::kNull; }

AcDbDatabase* AcDbObject::database() const { return m_stub ? m_stub->database : nullptr; }

Acad::ErrorStatus AcDbObject::setOwnerId(const AcDbObjectId& owner) {
    assertWriteEnabled();
    m_owner = owner;
    return Acad::eOk;
}

bool AcDbObject::isErased() const { return m_stub != nullptr && m_stub->erased; }

bool AcDbObject::isReadEnabled() const { return m_stub == nullptr || m_writer || m_readers > 0 || m_notifiers > 0; }

bool AcDbObject::isWriteEnabled() const { return m_stub == nullptr || m_writer; }

void AcDbObject::assertReadEnabled() const {
    if (!isReadEnabled()) throw AcDbOpenStateError(describe(*this) + " is read while not open");
}

void AcDbObject::assertWriteEnabled() const {
    if (!isWriteEnabled()) throw AcDbOpenStateError(describe(*this) + " is changed while not open for write");
}

Acad::ErrorStatus AcDbObject::close() {
    if (m_stub == nullptr) return m_handedOver ? Acad::eOk : Acad::eNotInDatabase;
    if (m_writer) m_writer = false;
    else if (m_readers > 0) --m_readers;
    else if (m_notifiers > 0) --m_notifiers;
    else return Acad::eWasNotOpen;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (m_writer) return Acad::eOk;
    if (m_readers == 0) return Acad::eWasNotOpen;
    if (m_readers > 1) return Acad::eWasOpenForRead;
    if (cvhost::detail::TakeOpenForWriteFault()) throw cvhost::AcDbInjectedFault("open for write refused by the fault hook");
    m_stub->database->recordOpenForWrite(m_stub);
    m_readers = 0;
    m_writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    m_writer = false;
    m_readers = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    if (m_stub->erased == erasing) return erasing ? Acad::eWasErased : Acad::eNotApplicable;
    m_stub->erased = erasing;
    return Acad::eOk;
}

AcRxObject* AcDbObject::clone() const {
    AcRxObject* made = isA()->create();
    AcDbObject* copy = AcDbObject::cast(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    AcDbMemoryFiler filer(AcDb::kCopyFiler);
    {
        AcDbInternalOpen open(const_cast<AcDbObject&>(*this), false);
        dwgOutFields(&filer);
    }
    filer.rewind();
    if (copy->dwgInFields(&filer) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcDbObject::handOverTo(AcDbObject* newObject, bool keepXData, bool keepExtDict) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    if (newObject == nullptr || newObject == this) return Acad::eInvalidInput;
    if (newObject->m_stub != nullptr || newObject->m_handedOver) return Acad::eAlreadyInDb;
    AcDbStub* stub = m_stub;
    newObject->m_owner = m_owner;
    newObject->m_extDict = keepExtDict ? m_extDict : AcDbObjectId::kNull;
    if (keepXData) newObject->m_xdata = m_xdata;
    newObject->m_readers = 0;
    newObject->m_notifiers = 0;
    newObject->m_writer = true;
    std::unique_ptr<AcDbObject> old = std::move(stub->object);
    stub->object.reset(newObject);
    newObject->m_stub = stub;
    m_stub = nullptr;
    m_writer = false;
    m_readers = 0;
    m_notifiers = 0;
    m_handedOver = true;
    stub->database->keepHandedOver(std::move(old));
    return Acad::eObjectToBeDeleted;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    if (m_extDict.isValid()) return Acad::eAlreadyInDb;
    auto* dict = new AcDbDictionary();
    AcDbObjectId id;
    const Acad::ErrorStatus es = m_stub->database->addAcDbObject(dict, id);
    if (es != Acad::eOk) {
        delete dict;
        return es;
    }
    dict->setOwnerId(objectId());
    dict->close();
    m_extDict = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::copyExtensionDictionaryFrom(const AcDbObject& source) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    if (!source.m_extDict.isValid()) return Acad::eOk;
    AcDbDictionary* from = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(from, source.m_extDict, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    if (!m_extDict.isValid() && (es = createExtensionDictionary()) != Acad::eOk) {
        from->close();
        return es;
    }
    AcDbDictionary* to = nullptr;
    es = acdbOpenObject(to, m_extDict, AcDb::kForWrite);
    for (const std::wstring& name : from->names()) {
        if (es != Acad::eOk) break;
        AcDbObject* record = nullptr;
        if (from->getAt(name.c_str(), record, AcDb::kForRead) != Acad::eOk) continue;
        AcDbObject* copy = AcDbObject::cast(record->clone());
        record->close();
        if (copy == nullptr) continue;
        AcDbObjectId copyId;
        es = to->setAt(name.c_str(), copy, copyId);
        if (es == Acad::eOk) copy->close();
        else delete copy;
    }
    if (to != nullptr) to->close();
    from->close();
    return es;
}

Acad::ErrorStatus AcDbObject::setXData(AcDbTypedValueList values) {
    assertWriteEnabled();
    m_xdata = std::move(values);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeTypedValues(m_xdata);
    if (filer->filerType() == AcDb::kUndoFiler) {
        filer->writeObjectId(m_owner);
        filer->writeObjectId(m_extDict);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    filer->readTypedValues(&m_xdata);
    if (filer->filerType() == AcDb::kUndoFiler) {
        filer->readObjectId(&m_owner);
        filer->readObjectId(&m_extDict);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const { return filer->filerStatus(); }

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    return filer->filerStatus();
}

void AcDbObject::list() const {
    acutPrintf(L"\n%s  handle %s", isA()->name(), cvFromUtf8(getHandle().toHex()).c_str());
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    obj = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eUnknownHandle;
    AcDbStub* stub = id.stub();
    if (stub->erased && !openErased) return Acad::eWasErased;
    AcDbObject& o = *stub->object;
    switch (mode) {
    case AcDb::kForRead:
        if (o.m_writer) return Acad::eWasOpenForWrite;
        ++o.m_readers;
        break;
    case AcDb::kForWrite:
        if (o.m_writer) return Acad::eWasOpenForWrite;
        if (o.m_readers > 0) return Acad::eWasOpenForRead;
        if (cvhost::detail::TakeOpenForWriteFault())
            throw cvhost::AcDbInjectedFault("open for write refused by the fault hook");
        stub->database->recordOpenForWrite(stub);
        o.m_writer = true;
        break;
    case AcDb::kForNotify:
        ++o.m_notifiers;
        break;
    default:
        return Acad::eInvalidInput;
    }
    obj = &o;
    return Acad::eOk;
}
