// Placement of database entries: fixed blocks aligned to their size, filled slot by slot and
// never refilled, freed when every slot has been used and freed again. An entry is live when its
// block is registered and its slot is taken, which needs no look-up in a set of every entry.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "AcDbStub.h"

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

struct StubBlock {
    static constexpr std::size_t kSlots = (kBlockBytes - 2 * sizeof(std::size_t)) / (sizeof(AcDbStub) + 1) - 1;
    std::size_t taken = 0;  // slots handed out, in order
    std::size_t freed = 0;
    bool live[kSlots] = {};
    alignas(AcDbStub) unsigned char slots[kSlots][sizeof(AcDbStub)];
};
static_assert(sizeof(StubBlock) <= kBlockBytes);

// Blocks holding live entries, by address, the one being filled and the blocks found lately, one
// per few address bits of the block (a floor's ids come from a few blocks, in no order).
struct Blocks {
    static constexpr std::size_t kRecent = 16;

    std::vector<StubBlock*> live;
    StubBlock* filling = nullptr;
    StubBlock* recent[kRecent] = {};

    StubBlock*& recentFor(const StubBlock* base) {
        return recent[reinterpret_cast<std::uintptr_t>(base) / kBlockBytes % kRecent];
    }
    StubBlock* containing(const void* p) {
        const auto base = reinterpret_cast<StubBlock*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBlockBytes - 1));
        StubBlock*& found = recentFor(base);
        if (base == found) return base;
        const auto it = std::lower_bound(live.begin(), live.end(), base, std::less<>());
        if (it == live.end() || *it != base) return nullptr;
        return found = base;
    }
    StubBlock* fresh() {
        auto* block = new (::operator new(kBlockBytes, std::align_val_t(kBlockBytes))) StubBlock;
        live.insert(std::upper_bound(live.begin(), live.end(), block, std::less<>()), block);
        return block;
    }
    void release(StubBlock* block) {
        live.erase(std::lower_bound(live.begin(), live.end(), block, std::less<>()));
        if (filling == block) filling = nullptr;
        if (StubBlock*& found = recentFor(block); found == block) found = nullptr;
        block->~StubBlock();
        ::operator delete(block, std::align_val_t(kBlockBytes));
    }
};

// Never destroyed: databases held by other statics free their entries at exit, in any order.
Blocks& blocks() {
    static Blocks* const all = new Blocks;
    return *all;
}

// The slot of p in its block, or -1 when p is no slot's start.
long slotOf(const StubBlock& block, const void* p) {
    const auto offset = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(block.slots);
    if (reinterpret_cast<std::uintptr_t>(p) < reinterpret_cast<std::uintptr_t>(block.slots) ||
        offset % sizeof(AcDbStub) != 0 || offset / sizeof(AcDbStub) >= block.taken)
        return -1;
    return static_cast<long>(offset / sizeof(AcDbStub));
}

}  // namespace

void* AcDbStub::operator new(std::size_t size) {
    if (size != sizeof(AcDbStub)) throw std::bad_alloc();
    Blocks& all = blocks();
    if (all.filling == nullptr || all.filling->taken == StubBlock::kSlots) all.filling = all.fresh();
    StubBlock& block = *all.filling;
    block.live[block.taken] = true;
    return block.slots[block.taken++];
}

void AcDbStub::operator delete(void* p) {
    if (p == nullptr) return;
    Blocks& all = blocks();
    StubBlock* block = all.containing(p);
    block->live[slotOf(*block, p)] = false;
    if (++block->freed == StubBlock::kSlots) all.release(block);
}

bool AcDbStub::isLive(const AcDbStub* stub) {
    if (stub == nullptr) return false;
    const StubBlock* block = blocks().containing(stub);
    if (block == nullptr) return false;
    const long slot = slotOf(*block, stub);
    return slot >= 0 && block->live[slot];
}
