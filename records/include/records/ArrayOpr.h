#pragma once

// Small operations on the host's arrays; elements are compared with ==.

#include <utility>

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

namespace ArrayOpr {

// Keeps the first occurrence of each value; the others keep their order.
template <typename T>
void RemoveSame(AcArray<T>& items) {
    for (int i = 0; i < items.length(); ++i)
        for (int j = items.length() - 1; j > i; --j)
            if (items[j] == items[i]) items.removeAt(j);
}

// Removes from a every element equal to an element of b.
template <typename T>
void RemoveIn(AcArray<T>& a, const AcArray<T>& b) {
    for (int k = 0; k < b.length(); ++k)
        for (int i = a.length() - 1; i >= 0; --i)
            if (a[i] == b[k]) a.removeAt(i);
}

// Sorts the values ascending, moving the ids at the same positions with them; equal values
// keep their order. The id array is at least as long as the value array.
inline void SortByValue(AcArray<double>& values, AcArray<AcDbObjectId>& ids) {
    const int n = values.length();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n - i; ++j)
            if (values[j] > values[j + 1]) {
                std::swap(values[j], values[j + 1]);
                std::swap(ids[j], ids[j + 1]);
            }
}

// Deletes every non-null owned pointer, then empties the array.
template <typename T>
void DeleteAll(AcArray<T*>& items) {
    for (T* item : items) delete item;
    items.setLogicalLength(0);
}

}  // namespace ArrayOpr
