#pragma once

// Hash tables for the analysis' per-wall lookups: flat tables (open addressing in one array), so
// a lookup among a whole floor's walls costs about one cache miss instead of the bucket and node
// chain of a node-based map. Like any flat table they move their values when they grow: hold no
// pointer into one across an insertion.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <absl/container/flat_hash_map.h>

#include "host/AcDbObjectId.h"

// Values under 64-bit keys.
template <class V>
class KeyTable {
public:
    using Key = std::uint64_t;

    V* Find(Key key) {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    const V* Find(Key key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    // The value under the key, value-initialised when the key is new (second true).
    std::pair<V*, bool> Insert(Key key) {
        auto [it, added] = m_map.try_emplace(key);
        return {&it->second, added};
    }
    // Starts fetching what a lookup of the key reads, so that a lookup soon after finds it near.
    void Prefetch(Key key) const { m_map.prefetch(key); }
    // Room for count keys without growing.
    void Reserve(std::size_t count) { m_map.reserve(count); }
    std::size_t Size() const { return m_map.size(); }
    void Clear() { m_map.clear(); }

private:
    absl::flat_hash_map<Key, V> m_map;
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
    void Prefetch(const AcDbObjectId& id) const { m_table.Prefetch(KeyOf(id)); }
    void Reserve(std::size_t count) { m_table.Reserve(count); }
    std::size_t Size() const { return m_table.Size(); }
    void Clear() { m_table.Clear(); }

private:
    static std::uint64_t KeyOf(const AcDbObjectId& id) { return reinterpret_cast<std::uintptr_t>(id.stub()); }

    KeyTable<V> m_table;
};

// A set of object ids.
using IdSet = IdTable<bool>;
