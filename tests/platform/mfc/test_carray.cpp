#include <gtest/gtest.h>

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
    copy.RemoveAt(2, many - 4);
    copy.FreeExtra();
    ASSERT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy[1].x[0], 1.0);
    EXPECT_EQ(copy[2].x[1], -double(many - 2));
    for (int i = 0; i < many; ++i) ASSERT_EQ(borders[i].x[0], double(i));
    static_assert(sizeof(CArray<Border>) == sizeof(std::vector<Border>));
}

TEST(CArrayMemory, PooledBuffersOfEverySizeAreAlignedAndApart) {
    struct Lent { unsigned char* at; std::size_t bytes; };
    std::vector<Lent> lent;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t bytes = 1; bytes <= cvmfc::kPooledArrayBytes; bytes += 7)
            for (int copy = 0; copy < 40; ++copy) {
                auto* at = static_cast<unsigned char*>(cvmfc::TakePooledBuffer(bytes));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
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

}  // namespace
