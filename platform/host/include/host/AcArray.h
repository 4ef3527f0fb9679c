/*
 * Wraps a std::vector in an interface of int indices, where a bad index throws std::out_of_range
 * instead of reaching the vector. Element access and removal by index pass through checked, while
 * insertAt makes its own test because it also takes the position just past the end. Searches by
 * value share one find, which needs only operator== of the element type. Growth may move the
 * elements, so pointers, references and iterators taken earlier must not be kept across it.
 */
#pragma once

// The host's growable arrays of ids, points, ints and doubles.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/AcGe.h"

template <typename T>
class AcArray {
public:
    AcArray() = default;
    // Only reserves room: the array starts empty, so at(0) throws until something is appended. The
    // growth step is ignored.
    explicit AcArray(int physicalLength, int /*growLength*/ = 8) { m_items.reserve(std::max(0, physicalLength)); }
    AcArray(std::initializer_list<T> items) : m_items(items) {}

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_items.empty(); }
    bool isValid(int i) const { return i >= 0 && i < length(); }

    const T& at(int i) const { return m_items.at(checked(i)); }
    T& at(int i) { return m_items.at(checked(i)); }
    const T& operator[](int i) const { return at(i); }
    T& operator[](int i) { return at(i); }
    const T& first() const { return at(0); }
    // On an empty array this asks for index -1 and so throws; first, removeFirst and removeLast
    // throw on it too.
    const T& last() const { return at(length() - 1); }
    T& first() { return at(0); }
    T& last() { return at(length() - 1); }

    // Answers the index of the new element, 0 for the first one.
    int append(const T& v) { m_items.push_back(v); return length() - 1; }
    AcArray& append(const AcArray& other) {
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return *this;
    }
    AcArray& insertAt(int i, const T& v) {
        if (i < 0 || i > length()) outOfRange(i);
        m_items.insert(m_items.begin() + i, v);
        return *this;
    }
    AcArray& setAt(int i, const T& v) { at(i) = v; return *this; }
    AcArray& removeAt(int i) { checked(i); m_items.erase(m_items.begin() + i); return *this; }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    // Removes just the first match at or after start; later duplicates stay.
    bool remove(const T& v, int start = 0) {
        int i = 0;
        if (!find(v, i, start)) return false;
        removeAt(i);
        return true;
    }
    AcArray& removeAll() { m_items.clear(); return *this; }
    // Shrinking drops the tail; growing adds value-initialised elements, zeros for int and double.
    // A negative length empties the array.
    AcArray& setLogicalLength(int n) { m_items.resize(static_cast<size_t>(std::max(0, n))); return *this; }
    AcArray& setPhysicalLength(int n) { m_items.reserve(static_cast<size_t>(std::max(0, n))); return *this; }
    AcArray& reverse() { std::reverse(m_items.begin(), m_items.end()); return *this; }

    bool contains(const T& v, int start = 0) const { int i = 0; return find(v, i, start); }
    // Leaves index untouched when nothing matches; the one-argument find relies on this to answer
    // -1.
    bool find(const T& v, int& index, int start = 0) const {
        for (int i = std::max(0, start); i < length(); ++i)
            if (m_items[static_cast<size_t>(i)] == v) { index = i; return true; }
        return false;
    }
    int find(const T& v) const { int i = -1; find(v, i); return i; }

    const T* asArrayPtr() const { return m_items.data(); }
    T* asArrayPtr() { return m_items.data(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const AcArray& o) const { return m_items == o.m_items; }

private:
    // The test runs on the int, before the cast would turn a negative index into a huge size_t.
    size_t checked(int i) const {
        if (!isValid(i)) outOfRange(i);
        return static_cast<size_t>(i);
    }
    [[noreturn]] void outOfRange(int i) const {
        throw std::out_of_range("AcArray index " + std::to_string(i) + " outside 0.." +
                                std::to_string(length() - 1));
    }
    std::vector<T> m_items;
};

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
