/*
 * Exercises the memory behind CArray at two levels: arrays of 64-byte records that grow past the
 * pooled sizes and shrink again, and the pool functions TakePooledBuffer and GivePooledBuffer
 * called directly. Item counts are derived from kPooledArrayBytes, so the arrays still cross that
 * limit if the constant changes. The pool is told the size on both calls, so a buffer goes back
 * with the byte count it was taken with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "mfc/ArrayMemory.h"
#include "mfc/CArray.h"

namespace {

struct Border { double x[8]; };

TEST(CArrayMemory, KeepsItemsWhileGrowingPastThePooledSizesAndShrinkingBack) {
    CArray<Border> borders;
    const int many = static_cast<int>(3 * cvmfc::kPooledArrayBytes / sizeof(Border));
    for (int i = 0; i < many; ++i) borders.Add(Border{{double(i), -double(i)}});
    CArray<Border> copy;
    copy.Copy(borders);
    // Removing many - 4 items from index 2 leaves the old items 0, 1, many - 2 and many - 1. That
    // is why copy[2] must hold -(many - 2) in x[1].
    copy.RemoveAt(2, many - 4);
    copy.FreeExtra();
    ASSERT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy[1].x[0], 1.0);
    EXPECT_EQ(copy[2].x[1], -double(many - 2));
    // The source is read after its copy has shrunk, which shows that the two arrays do not share a
    // buffer.
    for (int i = 0; i < many; ++i) ASSERT_EQ(borders[i].x[0], double(i));
    // Pooling may not add a field to the array: it must stay as large as a plain vector.
    static_assert(sizeof(CArray<Border>) == sizeof(std::vector<Border>));
}

TEST(CArrayMemory, SetMadeReplacesTheItemsWithThoseMadeForEachIndex) {
    const auto made = [](int i) { return Border{{double(i), double(i * i)}}; };
    const int many = static_cast<int>(2 * cvmfc::kPooledArrayBytes / sizeof(Border)) + 1;
    // Starting from six items, these counts shrink the array, grow it past the pool limit, and
    // empty it; a negative count gives an empty array just as 0 does.
    for (const int n : {4, 1, many, 0, -3}) {
        CArray<Border> borders;
        // No made value is -1, so an old item left in place would show up.
        for (int i = 0; i < 6; ++i) borders.Add(Border{{-1.0}});
        borders.SetMade(n, made);
        ASSERT_EQ(borders.GetSize(), std::max(n, 0)) << n;
        for (int i = 0; i < borders.GetSize(); ++i) {
            ASSERT_EQ(borders[i].x[0], double(i)) << n;
            ASSERT_EQ(borders[i].x[1], double(i * i)) << n;
        }
    }
}

TEST(CArrayMemory, PooledBuffersOfEverySizeAreAlignedAndApart) {
    struct Lent { unsigned char* at; std::size_t bytes; };
    std::vector<Lent> lent;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t bytes = 1; bytes <= cvmfc::kPooledArrayBytes; bytes += 7)
            for (int copy = 0; copy < 40; ++copy) {
                auto* at = static_cast<unsigned char*>(cvmfc::TakePooledBuffer(bytes));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
                // The pattern is the buffer's index modulo 251, which fits in a byte. The check
                // waits until all buffers are filled, so that a later buffer overlapping an
                // earlier one would have spoiled its bytes.
                std::memset(at, static_cast<int>(lent.size() % 251), bytes);
                lent.push_back({at, bytes});
            }
        for (std::size_t i = 0; i < lent.size(); ++i)
            for (std::size_t b = 0; b < lent[i].bytes; ++b)
                ASSERT_EQ(lent[i].at[b], i % 251) << "buffer " << i << " of " << lent[i].bytes << " bytes";
        // The second round takes the buffers given back.
        for (const Lent& l : lent) cvmfc::GivePooledBuffer(l.at, l.bytes);
        lent.clear();
    }
}

TEST(CArrayMemory, APooledBufferGivenBackIsTakenAgainOnlyForItsOwnSize) {
    const std::size_t step = alignof(std::max_align_t);
    for (const std::size_t bytes : {std::size_t{1}, step, step + 1, cvmfc::kPooledArrayBytes}) {
        // The neighbour is a step larger, except where that would exceed the pool limit; there it
        // is a step smaller. With a step of 16, 1 is paired with 17, and 17 with 33.
        const std::size_t otherBytes = bytes + step <= cvmfc::kPooledArrayBytes ? bytes + step : bytes - step;
        void* first = cvmfc::TakePooledBuffer(bytes);
        void* second = cvmfc::TakePooledBuffer(bytes);
        cvmfc::GivePooledBuffer(first, bytes);
        cvmfc::GivePooledBuffer(second, bytes);
        // A size a step apart takes neither; the size itself takes both, the last given first.
        void* other = cvmfc::TakePooledBuffer(otherBytes);
        EXPECT_NE(other, first) << bytes;
        EXPECT_NE(other, second) << bytes;
        EXPECT_EQ(cvmfc::TakePooledBuffer(bytes), second) << bytes;
        EXPECT_EQ(cvmfc::TakePooledBuffer(bytes), first) << bytes;
        cvmfc::GivePooledBuffer(other, otherBytes);
        cvmfc::GivePooledBuffer(first, bytes);
        cvmfc::GivePooledBuffer(second, bytes);
    }
}

}  // namespace
