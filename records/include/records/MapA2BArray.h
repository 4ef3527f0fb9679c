#pragma once

// The associative array shared with the kernel: key-value pairs in insertion order, searched
// linearly from the first item. SetAt keeps keys unique; Add appends without looking, and a key
// added twice is then seen by every search at its first occurrence only. Users iterate by index
// in insertion order.

#include <type_traits>
#include <utility>

#include "base/QdCast.h"
#include "mfc/CArray.h"
#include "mfc/CException.h"

template <typename K, typename V>
struct CMapItem {
    K key{};
    V value{};
};

template <typename K, typename V>
class CMapA2BArray {
public:
    using Item = CMapItem<K, V>;

    // The index of the first item whose key equals key; -1 when there is none.
    int Find(const K& key) const {
        const int count = GetCount();
        for (int i = 0; i < count; ++i)
            if (m_items.GetAt(i).key == key) return i;
        return -1;
    }
    // 1 with the value of the first item of the key; 0 with value untouched.
    int Lookup(const K& key, V& value) const {
        const int i = Find(key);
        if (i < 0) return 0;
        value = m_items.GetAt(i).value;
        return 1;
    }
    // Replaces the value of the key's first item, or appends the pair; always 1.
    int SetAt(const K& key, const V& value) {
        const int i = Find(key);
        if (i < 0)
            Add(key, value);
        else
            m_items.GetAt(i).value = value;
        return 1;
    }
    // Room for count items in all, so that adding up to them moves no item.
    void Reserve(int count) { m_items.Reserve(count); }
    // The pair is made in the map's own room, a value given as a temporary moved there.
    void Add(const K& key, const V& value) { m_items.Emplace(Item{key, value}); }
    void Add(const K& key, V&& value) { m_items.Emplace(Item{key, std::move(value)}); }

    // Index access; an index outside 0..count-1 throws the invalid-argument exception.
    K GetKeyAt(int i) const { return m_items.GetAt(i).key; }
    V GetValueAt(int i) const { return m_items.GetAt(i).value; }
    void SetValueAt(int i, const V& value) { m_items.GetAt(i).value = value; }
    Item GetAt(int i) const { return m_items.GetAt(i); }

    int GetCount() const { return QdCast::ToInt(m_items.GetSize()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_items.IsEmpty(); }
    void RemoveAt(int i, int count = 1) { m_items.RemoveAt(i, count); }
    void RemoveAll() { m_items.RemoveAll(); }

    // For pointer values: deletes every non-null value, then empties the map and frees its
    // storage.
    void RemoveAllDelete() {
        static_assert(std::is_pointer_v<V>, "RemoveAllDelete needs pointer values");
        const int count = GetCount();
        for (int i = 0; i < count; ++i) delete m_items.GetAt(i).value;
        m_items.RemoveAll();
        m_items.FreeExtra();
    }

private:
    CArray<Item, Item&> m_items;
};
