#pragma once

// Where the class library's arrays keep their items. A floor's records take and give back
// thousands of small arrays in a burst, which the general heap serves slowly once its per-size
// caches run dry, so buffers of up to kPooledArrayBytes come from per-size pools kept for the
// whole process; larger ones, and items aligned beyond the heap's own alignment, come from the
// general heap. The sanitized build takes every buffer from the general heap, so the address
// checker sees each one.

#include <cstddef>
#include <memory>

#include "corvane_export.h"

namespace cvmfc {

inline constexpr std::size_t kPooledArrayBytes = 512;

namespace detail {
// Sizes are pooled in steps of the heap's alignment, so every buffer of a pool stays aligned.
inline constexpr std::size_t kPooledStep = alignof(std::max_align_t);
// The buffers given back, a list for each pooled size, each buffer holding the next one's
// address; taken again first, last given first, before the pool of their size lends new ones.
CV_EXPORT extern void* g_givenBuffers[kPooledArrayBytes / kPooledStep];
// A buffer the pool of the size lends when none of the size has been given back.
CV_EXPORT void* TakeNewPooledBuffer(std::size_t bytes);
}  // namespace detail

// A buffer of the given size (1 to kPooledArrayBytes), aligned for any scalar, from the pool of
// its size; given back to that pool with the same size. Inline, as a floor's records take
// them by the ten thousand.
inline void* TakePooledBuffer(std::size_t bytes) {
    void*& given = detail::g_givenBuffers[(bytes - 1) / detail::kPooledStep];
    void* buffer = given;
    if (buffer == nullptr) [[unlikely]] return detail::TakeNewPooledBuffer(bytes);
    given = *static_cast<void**>(buffer);
    return buffer;
}
inline void GivePooledBuffer(void* buffer, std::size_t bytes) noexcept {
    void*& given = detail::g_givenBuffers[(bytes - 1) / detail::kPooledStep];
    *static_cast<void**>(buffer) = given;
    given = buffer;
}

#ifdef CORVANE_HEAP_ARRAYS
template <typename T>
using ArrayAllocator = std::allocator<T>;
#else
template <typename T>
struct ArrayAllocator {
    using value_type = T;

    ArrayAllocator() = default;
    template <typename U>
    ArrayAllocator(const ArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (pooled(n)) return static_cast<T*>(TakePooledBuffer(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (pooled(n)) GivePooledBuffer(p, n * sizeof(T));
        else std::allocator<T>().deallocate(p, n);
    }

    friend bool operator==(const ArrayAllocator&, const ArrayAllocator&) { return true; }

private:
    // From 1 up to the pooled size; a count of 0 wraps round and goes to the general heap.
    static bool pooled(std::size_t n) {
        return alignof(T) <= alignof(std::max_align_t) && n - 1 < kPooledArrayBytes / sizeof(T);
    }
};
#endif

}  // namespace cvmfc
