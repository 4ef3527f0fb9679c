// Placement of database entries: fixed blocks aligned to their size, filled slot by slot and
// never refilled, freed when every slot has been used and freed again. An entry is live when its
// block is registered and its slot is taken, which needs no look-up in a set of every entry.
#include <algorithm>
#include <functional>
#include <new>

#include "AcDbStub.h"

namespace cvhost::detail {

constinit StubBlocksHolder gStubBlocks;

StubBlock* StubBlocks::lookUp(StubBlock* base) {
    const auto it = std::lower_bound(live.begin(), live.end(), base, std::less<>());
    if (it == live.end() || *it != base) return nullptr;
    return recentFor(base) = base;
}

}  // namespace cvhost::detail

namespace {

using cvhost::detail::StubBlock;
using cvhost::detail::StubBlocks;

StubBlock* fresh(StubBlocks& all) {
    auto* block = new (::operator new(cvhost::detail::kStubBlockBytes, std::align_val_t(cvhost::detail::kStubBlockBytes))) StubBlock;
    all.live.insert(std::upper_bound(all.live.begin(), all.live.end(), block, std::less<>()), block);
    return block;
}

void release(StubBlocks& all, StubBlock* block) {
    all.live.erase(std::lower_bound(all.live.begin(), all.live.end(), block, std::less<>()));
    if (all.filling == block) all.filling = nullptr;
    if (StubBlock*& found = all.recentFor(block); found == block) found = nullptr;
    block->~StubBlock();
    ::operator delete(block, std::align_val_t(cvhost::detail::kStubBlockBytes));
}

}  // namespace

void* AcDbStub::operator new(std::size_t size) {
    if (size != sizeof(AcDbStub)) throw std::bad_alloc();
    StubBlocks& all = cvhost::detail::gStubBlocks.blocks;
    if (all.filling == nullptr || all.filling->taken == StubBlock::kSlots) all.filling = fresh(all);
    StubBlock& block = *all.filling;
    block.live[block.taken] = true;
    return block.slots[block.taken++];
}

void AcDbStub::operator delete(void* p) {
    if (p == nullptr) return;
    StubBlocks& all = cvhost::detail::gStubBlocks.blocks;
    StubBlock* block = all.containing(p);
    block->live[block->slotOf(p)] = false;
    if (++block->freed == StubBlock::kSlots) release(all, block);
}
