#pragma once

// Hash tables for the analysis' per-wall lookups: open addressing with linear probing in one
// array, so a lookup among a whole floor's walls costs about one cache miss instead of the bucket
// and node chain of a node-based map, and filling one allocates only when it grows. Entries are
// never removed one by one.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "host/AcDbObjectId.h"

// Values under non-zero 64-bit keys.
template <class V>
class KeyTable {
public:
    using Key = std::uint64_t;

    V* Find(Key key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(Key key) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key) return &slot.value;
            if (slot.key == kEmpty) return nullptr;
        }
    }
    // The value under the key, value-initialised when the key is new (second true).
    std::pair<V*, bool> Insert(Key key) {
        if (2 * (m_size + 1) > m_slots.size()) Rehash(std::max<std::size_t>(16, 2 * m_slots.size()));
        for (std::size_t i = Home(key);; i = (i + 1) & m_mask) {
            Slot& slot = m_slots[i];
            if (slot.key == key) return {&slot.value, false};
            if (slot.key == kEmpty) {
                slot.key = key;
                ++m_size;
                return {&slot.value, true};
            }
        }
    }
    // Room for count keys without growing.
    void Reserve(std::size_t count) {
        if (2 * count > m_slots.size()) Rehash(std::bit_ceil(std::max<std::size_t>(16, 2 * count)));
    }
    std::size_t Size() const { return m_size; }
    void Clear() {
        m_slots.clear();
        m_size = 0;
    }

private:
    static constexpr Key kEmpty = 0;
    struct Slot {
        Key key = kEmpty;
        V value{};
    };

    // Fibonacci hashing: the top bits of the key times the golden ratio.
    std::size_t Home(Key key) const { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift); }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(capacity));
        m_mask = capacity - 1;
        m_shift = 64 - std::countr_zero(capacity);
        for (Slot& from : old) {
            if (from.key == kEmpty) continue;
            std::size_t i = Home(from.key);
            while (m_slots[i].key != kEmpty) i = (i + 1) & m_mask;
            m_slots[i] = std::move(from);
        }
    }

    std::vector<Slot> m_slots;  // a power of two in size, at most half full
    std::size_t m_size = 0;
    std::size_t m_mask = 0;
    int m_shift = 64;
};

// Values under object ids, the null id among them.
template <class V>
class IdTable {
public:
    IdTable() = default;
    IdTable(std::initializer_list<std::pair<AcDbObjectId, V>> entries) {
        for (const auto& [id, value] : entries) (*this)[id] = value;
    }

    V* Find(const AcDbObjectId& id) { return m_table.Find(KeyOf(id)); }
    const V* Find(const AcDbObjectId& id) const { return m_table.Find(KeyOf(id)); }
    bool Contains(const AcDbObjectId& id) const { return Find(id) != nullptr; }
    V& operator[](const AcDbObjectId& id) { return *m_table.Insert(KeyOf(id)).first; }
    // True when the id was not in the table before.
    bool Add(const AcDbObjectId& id) { return m_table.Insert(KeyOf(id)).second; }
    void Reserve(std::size_t count) { m_table.Reserve(count); }
    std::size_t Size() const { return m_table.Size(); }
    void Clear() { m_table.Clear(); }

private:
    // The complement of the entry's address: never 0, as no entry lives at the top address.
    static std::uint64_t KeyOf(const AcDbObjectId& id) { return ~reinterpret_cast<std::uintptr_t>(id.stub()); }

    KeyTable<V> m_table;
};

// A set of object ids.
using IdSet = IdTable<bool>;
