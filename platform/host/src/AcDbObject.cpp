/*
 * Implements the life of a database object: opening by id, changing its open state, erasing,
 * cloning, handing its database entry to a replacement, and filing its common fields. The stub is
 * the entry that owns the object and holds its erased flag and database; an object without a stub
 * is in no database. The reader and notifier counts and the writer flag sit in the object itself,
 * and the open functions and upgradeOpen set them. A move to write state is recorded with the
 * database before the writer flag goes up.
 */
#include "host/AcDbObject.h"

#include "AcDbStub.h"
#include "FilingHelpers.h"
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

std::uint64_t cvhost::detail::gObjectWrites = 0;

std::uint64_t acdbObjectWrites() { return cvhost::detail::gObjectWrites; }

AcDbObjectId AcDbObject::objectId() const { return m_stub ? AcDbObjectId(m_stub) : AcDbObjectId::kNull; }

AcDbDatabase* AcDbObject::database() const { return m_stub ? m_stub->database : nullptr; }

AcDb::ErrorStatus AcDbObject::setOwnerId(const AcDbObjectId& owner) {
    assertWriteEnabled();
    m_owner = owner;
    return AcDb::eOk;
}

bool AcDbObject::isErased() const { return m_stub != nullptr && m_stub->erased; }

void AcDbObject::throwNotOpen(bool forWrite) const {
    throw AcDbOpenStateError(describe(*this) + (forWrite ? " is changed while not open for write" : " is read while not open"));
}

// Turns a sole reader into the writer. An object already open for write counts as success, while a
// second reader blocks the upgrade. The counts change last, so an exception from the fault hook
// leaves the object open for read as it was.
AcDb::ErrorStatus AcDbObject::upgradeOpen() {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (m_writer) return AcDb::eOk;
    if (m_readers == 0) return AcDb::eWasNotOpen;
    if (m_readers > 1) return AcDb::eWasOpenForRead;
    if (cvhost::detail::TakeOpenForWriteFault()) throw cvhost::AcDbInjectedFault("open for write refused by the fault hook");
    ++cvhost::detail::gObjectWrites;
    m_stub->database->recordOpenForWrite(m_stub);
    m_readers = 0;
    m_writer = true;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbObject::downgradeOpen() {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (!m_writer) return AcDb::eNotOpenForWrite;
    m_writer = false;
    m_readers = 1;
    return AcDb::eOk;
}

// Erasing sets a flag on the stub and leaves the object in place, so erase(false) can bring it
// back. Asking for the state already in force is an error in both directions.
AcDb::ErrorStatus AcDbObject::erase(bool erasing) {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (!m_writer) return AcDb::eNotOpenForWrite;
    if (m_stub->erased == erasing) return erasing ? AcDb::eWasErased : AcDb::eNotApplicable;
    m_stub->erased = erasing;
    return AcDb::eOk;
}

// Copies by filing: a new object of the same class reads back what this one writes to memory. The
// copy filer carries no owner or extension dictionary, which dwgOutFields below writes for undo
// alone. The caller owns the result, and null means that no such object could be made or that
// reading it back failed.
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
    if (copy->dwgInFields(&filer) != AcDb::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// Puts newObject into this object's database entry, so ids that refer to the stub now reach
// newObject, which is left open for write. Success is reported as eObjectToBeDeleted, not eOk, and
// from then on the entry owns newObject.
AcDb::ErrorStatus AcDbObject::handOverTo(AcDbObject* newObject, bool keepXData, bool keepExtDict) {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (!m_writer) return AcDb::eNotOpenForWrite;
    if (newObject == nullptr || newObject == this) return AcDb::eInvalidInput;
    if (newObject->m_stub != nullptr || newObject->m_handedOver) return AcDb::eAlreadyInDb;
    AcDbStub* stub = m_stub;
    newObject->m_owner = m_owner;
    // The extension dictionary passes over by id and is not copied. Without keepExtDict the new
    // object loses any it had, whereas without keepXData it keeps its own extended data.
    newObject->m_extDict = keepExtDict ? m_extDict : AcDbObjectId::kNull;
    if (keepXData) newObject->m_xdata = m_xdata;
    newObject->m_readers = 0;
    newObject->m_notifiers = 0;
    newObject->m_writer = true;
    // This object is moved out of the stub first; a reset while the stub still owned it would
    // delete it in the middle of its own method.
    std::unique_ptr<AcDbObject> old = std::move(stub->object);
    stub->object.reset(newObject);
    newObject->m_stub = stub;
    m_stub = nullptr;
    m_writer = false;
    m_readers = 0;
    m_notifiers = 0;
    // An object handed over has no stub, so this flag is what bars it from serving as a
    // replacement later.
    m_handedOver = true;
    stub->database->keepHandedOver(std::move(old));
    return AcDb::eObjectToBeDeleted;
}

AcDb::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (!m_writer) return AcDb::eNotOpenForWrite;
    if (m_extDict.isValid()) return AcDb::eAlreadyInDb;
    auto* dict = new AcDbDictionary();
    AcDbObjectId id;
    const AcDb::ErrorStatus es = m_stub->database->addAcDbObject(dict, id);
    if (es != AcDb::eOk) {
        delete dict;
        return es;
    }
    // setOwnerId needs write state, so it comes before the close.
    dict->setOwnerId(objectId());
    dict->close();
    m_extDict = id;
    return AcDb::eOk;
}

// Copies the records of the source's extension dictionary into this object's, creating one if
// needed. A source without one is a success that changes nothing. A record that cannot be opened
// or cloned is skipped, but a failed setAt ends the copying and its status is returned, with the
// records already set left in place.
AcDb::ErrorStatus AcDbObject::copyExtensionDictionaryFrom(const AcDbObject& source) {
    if (m_stub == nullptr) return AcDb::eNotInDatabase;
    if (!m_writer) return AcDb::eNotOpenForWrite;
    if (!source.m_extDict.isValid()) return AcDb::eOk;
    AcDbDictionary* from = nullptr;
    AcDb::ErrorStatus es = acdbOpenObject(from, source.m_extDict, AcDb::kForRead);
    if (es != AcDb::eOk) return es;
    if (!m_extDict.isValid() && (es = createExtensionDictionary()) != AcDb::eOk) {
        from->close();
        return es;
    }
    AcDbDictionary* to = nullptr;
    // If this open fails, the check at the head of the loop leaves before the target is used, and
    // the source is still closed below.
    es = acdbOpenObject(to, m_extDict, AcDb::kForWrite);
    for (const std::wstring& name : from->names()) {
        if (es != AcDb::eOk) break;
        AcDbObject* record = nullptr;
        if (from->getAt(name.c_str(), record, AcDb::kForRead) != AcDb::eOk) continue;
        AcDbObject* copy = AcDbObject::cast(record->clone());
        record->close();
        if (copy == nullptr) continue;
        AcDbObjectId copyId;
        es = to->setAt(name.c_str(), copy, copyId);
        if (es == AcDb::eOk) copy->close();
        else delete copy;
    }
    if (to != nullptr) to->close();
    from->close();
    return es;
}

AcDb::ErrorStatus AcDbObject::setXData(AcDbTypedValueList values) {
    assertWriteEnabled();
    m_xdata = std::move(values);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    const auto write = [this](auto* f) {
        cvhost::detail::writeTypedValues(f, m_xdata);
        if (f->filerType() == AcDb::kUndoFiler) {
            f->writeObjectId(m_owner);
            f->writeObjectId(m_extDict);
        }
    };
    // The memory filer (copies, undo snapshots) written inline, any other through its calls; an
    // undo snapshot of an object without extended data with one check of the room, and by a
    // packed filer, of one without an owner or extension dictionary too, as a zero run.
    if (AcDbMemoryFiler* memory = filer->asMemoryFiler()) {
        if (filesFieldsAsZeros(*memory)) {
            memory->writeRun(kFieldsAsZeros);
        } else if (m_xdata.empty() && memory->filerType() == AcDb::kUndoFiler) {
            // The leading 32-bit zero takes the place of the empty value list; the owner and the
            // dictionary follow in the order dwgInFields reads them.
            memory->writeRun(std::int32_t{0}, m_owner, m_extDict);
        } else {
            write(memory);
        }
    } else {
        write(filer);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    filer->readTypedValues(&m_xdata);
    if (filer->filerType() == AcDb::kUndoFiler) {
        filer->readObjectId(&m_owner);
        filer->readObjectId(&m_extDict);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const { return filer->filerStatus(); }

AcDb::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    return filer->filerStatus();
}

void AcDbObject::list() const {
    acutPrintf(L"\n%s  handle %s", isA()->name(), cvFromUtf8(getHandle().toHex()).c_str());
}

namespace {

using cvhost::detail::StubBlock;
using cvhost::detail::StubBlocks;

// The open for write of a live entry's object, which tells the database before it is open.
[[gnu::noinline]] AcDb::ErrorStatus openForWrite(AcDbObject*& obj, AcDbStub* stub) {
    AcDbObject& o = *stub->object;
    if (AcDbStubAccess::writer(o)) return AcDb::eWasOpenForWrite;
    if (AcDbStubAccess::readers(o) > 0) return AcDb::eWasOpenForRead;
    if (cvhost::detail::TakeOpenForWriteFault()) throw cvhost::AcDbInjectedFault("open for write refused by the fault hook");
    ++cvhost::detail::gObjectWrites;
    // An exception here or from the fault hook leaves the writer flag down and obj null, as
    // acdbOpenObject set it.
    stub->database->recordOpenForWrite(stub);
    AcDbStubAccess::writer(o) = true;
    obj = &o;
    return AcDb::eOk;
}

// The open of an entry found in its block (null when it lies in none), by the rules in force.
// The calls it makes are its last, so a read open saves no registers.
inline AcDb::ErrorStatus openIn(const StubBlock* block, AcDbObject*& obj, AcDbStub* stub, AcDb::OpenMode mode,
                                bool openErased) {
    if (block == nullptr) return AcDb::eUnknownHandle;
    const long slot = block->slotOf(stub);
    // The order of these tests matters: the slot must be in range before live is indexed, and live
    // before the stub's object is read.
    if (slot < 0 || !block->live[slot] || !stub->object) return AcDb::eUnknownHandle;  // as !id.isValid()
    if (stub->erased && !openErased) return AcDb::eWasErased;
    AcDbObject& o = *stub->object;
    switch (mode) {
    case AcDb::kForRead:
        if (AcDbStubAccess::writer(o)) return AcDb::eWasOpenForWrite;
        // Read opens add up and are blocked by a writer alone; the notify open below is granted
        // whatever the readers and writer.
        ++AcDbStubAccess::readers(o);
        break;
    case AcDb::kForWrite:
        return openForWrite(obj, stub);
    case AcDb::kForNotify:
        ++AcDbStubAccess::notifiers(o);
        break;
    default:
        return AcDb::eInvalidInput;
    }
    obj = &o;
    return AcDb::eOk;
}

// The open of an entry whose block is not among the recent ones.
[[gnu::noinline]] AcDb::ErrorStatus openLookedUp(AcDbObject*& obj, AcDbStub* stub, AcDb::OpenMode mode, bool openErased) {
    const StubBlock* block = cvhost::detail::gStubBlocks.blocks.lookUp(StubBlocks::baseOf(stub));
    return openIn(block, obj, stub, mode, openErased);
}

}  // namespace

AcDb::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    obj = nullptr;
    if (id.isNull()) return AcDb::eNullObjectId;
    AcDbStub* stub = id.stub();
    StubBlock* const base = StubBlocks::baseOf(stub);
    // base is an address worked out from the stub's, so it is not dereferenced until the recent
    // blocks or the full lookup confirm it as a block.
    if (base != cvhost::detail::gStubBlocks.blocks.recentFor(base)) return openLookedUp(obj, stub, mode, openErased);
    return openIn(base, obj, stub, mode, openErased);
}
