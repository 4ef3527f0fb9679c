#pragma once

// The database's entry for one object. It lives as long as its database. Entries are placed in
// process-wide blocks whose slots are never reused (AcDbStubBlocks.cpp): a block stays while any
// of its entries lives, so an id of a destroyed database (or a made-up one) is told apart from a
// real one by its block and slot, without touching freed memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/AcDbDatabase.h"
#include "host/AcDbFiler.h"
#include "host/AcDbObject.h"
#include "host/AcDbObjectId.h"

class AcDbStub {
public:
    AcDbStub(AcDbDatabase* db, AcDbHandle handle) : database(db), handle(handle) {}
    AcDbStub(const AcDbStub&) = delete;
    AcDbStub& operator=(const AcDbStub&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* p);
    static bool isLive(const AcDbStub* stub);

    AcDbDatabase* database;
    AcDbHandle handle;
    std::unique_ptr<AcDbObject> object;  // null after the append was undone
    bool erased = false;
    // Serial of the last mark that took a snapshot of the object; in the room after erased, so the
    // entry keeps its size.
    std::uint32_t snapshotMark = 0;
    long modelIndex = -1;  // place in model space (which only grows, undo cutting it back); -1 outside
};

namespace cvhost::detail {

// The count acdbObjectWrites answers.
extern std::uint64_t gObjectWrites;

constexpr std::size_t kStubBlockBytes = std::size_t{1} << 16;

struct StubBlock {
    static constexpr std::size_t kSlots = (kStubBlockBytes - 2 * sizeof(std::size_t)) / (sizeof(AcDbStub) + 1) - 1;
    std::size_t taken = 0;  // slots handed out, in order
    std::size_t freed = 0;
    bool live[kSlots] = {};
    alignas(AcDbStub) unsigned char slots[kSlots][sizeof(AcDbStub)];

    // The slot of p, or -1 when p is no taken slot's start.
    long slotOf(const void* p) const {
        const auto at = reinterpret_cast<std::uintptr_t>(p), first = reinterpret_cast<std::uintptr_t>(slots);
        const std::uintptr_t offset = at - first, slot = offset / sizeof(AcDbStub);
        if (at < first || slot * sizeof(AcDbStub) != offset || slot >= taken) return -1;
        return static_cast<long>(slot);
    }
};
static_assert(sizeof(StubBlock) <= kStubBlockBytes);

// Blocks holding live entries, by address, the one being filled and the blocks found lately, one
// per few address bits of the block (a floor's ids come from a few blocks, in no order).
struct StubBlocks {
    static constexpr std::size_t kRecent = 16;

    std::vector<StubBlock*> live;
    StubBlock* filling = nullptr;
    StubBlock* recent[kRecent] = {};

    static StubBlock* baseOf(const void* p) {
        return reinterpret_cast<StubBlock*>(reinterpret_cast<std::uintptr_t>(p) & ~(kStubBlockBytes - 1));
    }
    StubBlock*& recentFor(const StubBlock* base) {
        return recent[reinterpret_cast<std::uintptr_t>(base) / kStubBlockBytes % kRecent];
    }
    // The registered block p lies in, or null. Inline for the recent blocks, as every open and
    // every id check asks.
    StubBlock* containing(const void* p) {
        StubBlock* const base = baseOf(p);
        return base == recentFor(base) ? base : lookUp(base);
    }
    StubBlock* lookUp(StubBlock* base);  // through the sorted list, noting the block as recent
};

// The process's blocks; never destroyed, as databases held by other statics free their entries
// at exit, in any order. Constant-initialised, so they exist before any static asks for them.
union StubBlocksHolder {
    StubBlocks blocks;
    constexpr StubBlocksHolder() : blocks() {}
    ~StubBlocksHolder() {}
};
extern constinit StubBlocksHolder gStubBlocks;

}  // namespace cvhost::detail

inline bool AcDbStub::isLive(const AcDbStub* stub) {
    if (stub == nullptr) return false;
    const cvhost::detail::StubBlock* block = cvhost::detail::gStubBlocks.blocks.containing(stub);
    if (block == nullptr) return false;
    const long slot = block->slotOf(stub);
    return slot >= 0 && block->live[slot];
}

// Access to the private state of objects for the database and the open functions.
class AcDbStubAccess {
public:
    static AcDbStub*& stub(AcDbObject& o) { return o.m_stub; }
    static AcDbStub* stub(const AcDbObject& o) { return o.m_stub; }
    static AcDbObjectId& owner(AcDbObject& o) { return o.m_owner; }
    static AcDbObjectId& extDict(AcDbObject& o) { return o.m_extDict; }
    static AcDbTypedValueList& xdata(AcDbObject& o) { return o.m_xdata; }
    static int& readers(AcDbObject& o) { return o.m_readers; }
    static int& notifiers(AcDbObject& o) { return o.m_notifiers; }
    static bool& writer(AcDbObject& o) { return o.m_writer; }
    static bool& handedOver(AcDbObject& o) { return o.m_handedOver; }
    static void resetOpenState(AcDbObject& o) { o.m_readers = 0; o.m_notifiers = 0; o.m_writer = false; }
};

// Opens an object for the database's own filing (snapshots, dumps, restores) whatever its open
// state, and puts the state back afterwards.
class AcDbInternalOpen {
public:
    AcDbInternalOpen(AcDbObject& o, bool write) : m_obj(o), m_readers(o.openReaders()), m_writer(AcDbStubAccess::writer(o)) {
        if (write) ++cvhost::detail::gObjectWrites;
        AcDbStubAccess::writer(o) = write || AcDbStubAccess::writer(o);
        ++AcDbStubAccess::readers(o);
    }
    ~AcDbInternalOpen() {
        AcDbStubAccess::readers(m_obj) = m_readers;
        AcDbStubAccess::writer(m_obj) = m_writer;
    }
    AcDbInternalOpen(const AcDbInternalOpen&) = delete;
    AcDbInternalOpen& operator=(const AcDbInternalOpen&) = delete;

private:
    AcDbObject& m_obj;
    int m_readers;
    bool m_writer;
};

// Undo records of one command mark.
struct AcDbDatabase::Snapshot {
    AcDbStub* stub;
    AcRxClass* cls;
    std::span<const std::uint8_t> fields;  // a record of its mark's filer
    bool erased;
};

struct AcDbDatabase::Mark {
    std::uint32_t serial = 0;                // the database's count of marks begun, this one included
    // holds the snapshots' fields, a record each
    AcDbMemoryFiler filer{AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked};
    std::vector<Snapshot> snapshots;
    std::vector<AcDbStub*> appended;
    std::vector<AcDbObjectId> modelSpace;
    std::map<std::wstring, AcDbObjectId> layers;
    std::wstring clayer;
    std::uint64_t nextHandle = 1;
};

namespace cvhost::detail {
// The fault hook's countdowns: the n-th call from now is the one that fails, 0 when off. Read
// inline, so an open for write with the hook off costs a load and a test.
extern int gAppendFaultCountdown;
extern int gOpenForWriteFaultCountdown;
inline bool TakeFault(int& countdown) {
    if (countdown <= 0) return false;
    return --countdown == 0;
}
inline bool TakeAppendFault() { return TakeFault(gAppendFaultCountdown); }  // this append is to fail
inline bool TakeOpenForWriteFault() { return TakeFault(gOpenForWriteFaultCountdown); }  // this open is to throw
}  // namespace cvhost::detail
