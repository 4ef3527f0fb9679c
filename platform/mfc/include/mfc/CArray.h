#pragma once

// The class library's growable array. Indexing outside the bounds throws the invalid-argument
// exception instead of reading past the end. Small arrays keep their items in pooled buffers
// (mfc/ArrayMemory.h).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "mfc/ArrayMemory.h"
#include "mfc/CException.h"

template <typename T, typename ARG = const T&>
class CArray {
public:
    CArray() = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    void SetSize(int n, int /*growBy*/ = -1) { m_items.resize(static_cast<size_t>(std::max(0, n))); }
    // Room for n items in all, so that adding up to them moves no item; the items stay as they are.
    void Reserve(int n) { m_items.reserve(static_cast<size_t>(std::max(0, n))); }

    const T& GetAt(int i) const { return m_items[checked(i)]; }
    T& GetAt(int i) { return m_items[checked(i)]; }
    T& ElementAt(int i) { return m_items[checked(i)]; }
    const T& ElementAt(int i) const { return m_items[checked(i)]; }
    const T& operator[](int i) const { return GetAt(i); }
    T& operator[](int i) { return GetAt(i); }
    void SetAt(int i, ARG v) { m_items[checked(i)] = v; }
    void SetAtGrow(int i, ARG v) {
        if (i < 0) AfxThrowInvalidArgException();
        if (i >= GetSize()) SetSize(i + 1);
        m_items[static_cast<size_t>(i)] = v;
    }
    const T* GetData() const { return m_items.data(); }
    T* GetData() { return m_items.data(); }

    int Add(ARG v) { m_items.push_back(v); return GetSize() - 1; }
    // An item made at the end from args, in its own room; its index.
    template <typename... Args>
    int Emplace(Args&&... args) {
        m_items.emplace_back(std::forward<Args>(args)...);
        return GetSize() - 1;
    }
    int Append(const CArray& other) {
        const int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }
    // The items from first up to last, in place of the array's own, taking room for them once.
    void SetFrom(const T* first, const T* last) { m_items.assign(first, last); }
    // The n items make(0), make(1) ... in place of the array's own, each made in the room taken
    // for them once.
    template <typename Make>
    void SetMade(int n, const Make& make) {
        m_items.assign(Made<Make>{&make, 0}, Made<Make>{&make, std::max(0, n)});
    }
    void InsertAt(int i, ARG v, int count = 1) {
        if (i < 0 || count < 0) AfxThrowInvalidArgException();
        if (i > GetSize()) SetSize(i);
        m_items.insert(m_items.begin() + i, static_cast<size_t>(count), v);
    }
    void RemoveAt(int i, int count = 1) {
        if (count < 0 || i < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
        m_items.erase(m_items.begin() + i, m_items.begin() + i + count);
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // Walks the items make gives for the indices from i on.
    template <typename Make>
    struct Made {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;
        const Make* make;
        int i;
        T operator*() const { return (*make)(i); }
        Made& operator++() {
            ++i;
            return *this;
        }
        Made operator++(int) {
            Made before = *this;
            ++i;
            return before;
        }
        bool operator==(const Made& other) const { return i == other.i; }
    };
    size_t checked(int i) const {
        if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(i);
    }
    std::vector<T, cvmfc::ArrayAllocator<T>> m_items;
};
