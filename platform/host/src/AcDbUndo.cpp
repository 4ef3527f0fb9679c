// Command-mark undo and the fault hook.

#include <algorithm>

#include "AcDbStub.h"
#include "RegionIndex.h"
#include "host/AcDbDatabase.h"

AcDbDatabase::Mark* AcDbDatabase::currentMark() { return m_markDepth > 0 ? m_marks.back().get() : nullptr; }

void AcDbDatabase::beginCommandMark() {
    if (m_markDepth++ > 0) return;
    auto mark = std::make_unique<Mark>();
    if (++m_markCount == 0) {  // the count wrapped: no entry may keep an old serial
        for (auto& [handle, stub] : m_stubs) stub->snapshotMark = 0;
        m_markCount = 1;
    }
    mark->serial = m_markCount;
    mark->modelSpace = m_modelSpace;
    mark->layers = m_layers;
    mark->clayer = m_clayer;
    mark->nextHandle = m_nextHandle;
    m_marks.push_back(std::move(mark));
}

void AcDbDatabase::endCommandMark() {
    if (m_markDepth > 0) --m_markDepth;
}

void AcDbDatabase::clearUndo() {
    m_markDepth = 0;
    m_marks.clear();
}

void AcDbDatabase::recordOpenForWrite(AcDbStub* stub) {
    m_regionIndex->touch(stub);
    Mark* mark = currentMark();
    if (mark == nullptr || stub->snapshotMark == mark->serial) return;
    stub->snapshotMark = mark->serial;
    AcDbObject& obj = *stub->object;
    AcDbMemoryFiler& filer = mark->filer;
    filer.startRecord();
    {
        AcDbInternalOpen open(obj, false);
        obj.dwgOutFields(&filer);
    }
    mark->snapshots.push_back({stub, obj.isA(), filer.record(), stub->erased});
}

// An object taken out of the drawing by undo is kept (not freed) until the database goes, so a
// pointer still held by an open guard stays harmless: its close does nothing.
void AcDbDatabase::forget(AcDbStub* stub) {
    if (stub->object) {
        ++cvhost::detail::gObjectWrites;  // the object is no longer valid
        AcDbObject& obj = *stub->object;
        AcDbStubAccess::stub(obj) = nullptr;
        AcDbStubAccess::resetOpenState(obj);
        AcDbStubAccess::handedOver(obj) = true;
        m_handedOver.push_back(std::move(stub->object));
    }
}

void AcDbDatabase::restore(const Snapshot& snap) {
    AcDbStub* stub = snap.stub;
    if (!stub->object) return;
    if (stub->object->isA() != snap.cls) {
        AcDbObject* made = AcDbObject::cast(snap.cls->create());
        if (made == nullptr) return;  // an abstract class cannot be brought back
        std::unique_ptr<AcDbObject> replaced = std::move(stub->object);
        AcDbStubAccess::stub(*replaced) = nullptr;
        AcDbStubAccess::resetOpenState(*replaced);
        AcDbStubAccess::handedOver(*replaced) = true;
        m_handedOver.push_back(std::move(replaced));
        stub->object.reset(made);
        AcDbStubAccess::stub(*made) = stub;
    }
    AcDbObject& obj = *stub->object;
    AcDbMemoryFiler filer(AcDb::kUndoFiler);
    filer.setBuffer(snap.fields);
    {
        AcDbInternalOpen open(obj, true);
        obj.dwgInFields(&filer);
    }
    stub->erased = snap.erased;
}

AcDb::ErrorStatus AcDbDatabase::undoLastMark() {
    if (m_marks.empty()) return AcDb::eNotApplicable;
    m_markDepth = 0;
    std::unique_ptr<Mark> mark = std::move(m_marks.back());
    m_marks.pop_back();
    for (auto it = mark->appended.rbegin(); it != mark->appended.rend(); ++it) {
        AcDbStub* stub = *it;
        m_regionIndex->touch(stub);
        forget(stub);
        const auto found = m_stubs.find(stub->handle.value());
        if (found != m_stubs.end() && found->second.get() == stub) {
            // The entry stays allocated so an old id never names a later object.
            m_deadStubs.push_back(std::move(found->second));
            m_stubs.erase(found);
        }
    }
    for (const Snapshot& snap : mark->snapshots) {
        restore(snap);
        m_regionIndex->touch(snap.stub);
    }
    m_modelSpace = std::move(mark->modelSpace);
    m_layers = std::move(mark->layers);
    m_clayer = std::move(mark->clayer);
    m_nextHandle = mark->nextHandle;
    return AcDb::eOk;
}

std::vector<std::uint8_t> AcDbDatabase::dump() const {
    AcDbMemoryFiler filer(AcDb::kUndoFiler);
    filer.writeInt64(static_cast<std::int64_t>(m_nextHandle));
    for (const auto& [handle, stub] : m_stubs) {
        if (!stub->object) continue;
        filer.writeInt64(static_cast<std::int64_t>(handle));
        filer.writeString(stub->object->isA()->name());
        filer.writeBool(stub->erased);
        AcDbInternalOpen open(*stub->object, false);
        stub->object->dwgOutFields(&filer);
    }
    filer.writeInt32(static_cast<std::int32_t>(m_modelSpace.size()));
    // Handles rather than ids, so dumps of the same drawing made by two runs compare equal.
    for (const AcDbObjectId& id : m_modelSpace) filer.writeInt64(static_cast<std::int64_t>(id.handle().value()));
    for (const auto& [key, id] : m_layers) {
        filer.writeString(key);
        filer.writeInt64(static_cast<std::int64_t>(id.handle().value()));
    }
    filer.writeString(m_clayer);
    return filer.buffer();
}

namespace cvhost {
namespace detail {
int gAppendFaultCountdown = 0;
int gOpenForWriteFaultCountdown = 0;
}  // namespace detail
void FailNthAppend(int n) { detail::gAppendFaultCountdown = std::max(0, n); }
void ThrowOnNthOpenForWrite(int n) { detail::gOpenForWriteFaultCountdown = std::max(0, n); }
void ClearFaults() { detail::gAppendFaultCountdown = detail::gOpenForWriteFaultCountdown = 0; }
}  // namespace cvhost
