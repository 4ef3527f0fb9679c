#pragma once

// What the merges of nodes and of item pairs share: wall ends as keys and the table numbering
// them, and the merge of made nodes in place.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "analysis/CInsectNode.h"

namespace NodeMerge::detail {

inline bool IsEndCode(int code) { return code == 1 || code == 3; }

// Nodes hold only end codes 1 and 3, told apart by the low bits; entry addresses leave the top
// bits free.
inline std::uint64_t KeyOf(const AcDbObjectId& wall, int code) {
    return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(wall.stub())) << 2) |
           static_cast<std::uint64_t>(code & 3);
}

// The runs of wall ends by key: open addressing over run numbers in one small array, the keys
// kept in run order apart from it. Four bytes a slot keep the table of a whole floor's ends in
// the cache, where a table of keys and values would spill from it. Room for the most keys it
// may get is made at once, so a key is kept with no check for room.
class RunTable {
public:
    RunTable(std::size_t expected, std::size_t most)
        : m_keys(std::make_unique_for_overwrite<std::uint64_t[]>(most)) {
        Resize(Capacity(expected));
    }

    // The run under the key; a new key gets the next run, in the free slot its search ended at.
    int Insert(std::uint64_t key) {
        std::size_t slot = SlotOf(key);
        for (;; slot = (slot + 1) & m_mask) {
            const std::uint32_t held = m_slots[slot];
            if (held == 0) break;
            if (m_keys[held - 1] == key) return static_cast<int>(held - 1);
        }
        const std::size_t run = m_count++;
        m_keys[run] = key;
        if (m_count > m_limit) {
            Resize(2 * m_slots.size());
            for (std::size_t held = 0; held < m_count; ++held) Place(m_keys[held], held);
        } else {
            m_slots[slot] = static_cast<std::uint32_t>(run + 1);
        }
        return static_cast<int>(run);
    }

    // The key of a run Insert gave.
    std::uint64_t Key(int run) const { return m_keys[static_cast<std::size_t>(run)]; }

private:
    // A power of two at least 8 that holds expected keys below the load limit.
    static std::size_t Capacity(std::size_t expected) {
        std::size_t capacity = 8;
        while (capacity * 7 / 10 < expected) capacity *= 2;
        return capacity;
    }
    void Resize(std::size_t capacity) {
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
        m_limit = capacity * 7 / 10;
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c /= 2) --m_shift;
    }
    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    void Place(std::uint64_t key, std::size_t run) {
        std::size_t slot = SlotOf(key);
        while (m_slots[slot] != 0) slot = (slot + 1) & m_mask;
        m_slots[slot] = static_cast<std::uint32_t>(run + 1);
    }

    std::vector<std::uint32_t> m_slots;  // run + 1, 0 for free
    std::unique_ptr<std::uint64_t[]> m_keys;
    std::size_t m_count = 0;
    std::size_t m_mask = 0;
    std::size_t m_limit = 0;  // keys held before the table doubles
    int m_shift = 64;
};

// Merges the nodes, of which none is null, as MergeSharedEnds does but leaves a null in place of
// each node taken.
void MergeInPlace(std::span<CInsectImpGroup*> all);

}  // namespace NodeMerge::detail
