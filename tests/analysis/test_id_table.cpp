// The analysis' id tables: every key stays findable through growth, the null id is a key like
// any other, and a new value starts value-initialised.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analysis/IdTable.h"

namespace {

// Ids at the stride of real entries, the pattern a weak hash would crowd together.
AcDbObjectId Id(std::intptr_t n) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(16 * (n + 1))); }

TEST(IdTableTest, KeepsEveryValueThroughGrowth) {
    constexpr int kCount = 5000;
    IdTable<int> table;
    for (int i = 0; i < kCount; ++i) table[Id(i)] = i;
    ASSERT_EQ(table.Size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        const int* found = table.Find(Id(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i);
    }
    EXPECT_EQ(table.Find(Id(kCount)), nullptr);
    EXPECT_EQ(table.Find(AcDbObjectId()), nullptr);
}

TEST(IdTableTest, NullIdAndRepeatedAdds) {
    IdSet set;
    EXPECT_FALSE(set.Contains(AcDbObjectId()));
    EXPECT_TRUE(set.Add(AcDbObjectId()));
    EXPECT_FALSE(set.Add(AcDbObjectId()));
    EXPECT_TRUE(set.Add(Id(0)));
    EXPECT_TRUE(set.Contains(AcDbObjectId()));
    EXPECT_EQ(set.Size(), 2u);

    set.Clear();
    EXPECT_FALSE(set.Contains(Id(0)));
    EXPECT_TRUE(set.Add(Id(0)));
}

TEST(IdTableTest, ListedValuesAndNewValues) {
    IdTable<std::vector<int>> table{{Id(1), {1, 2}}, {Id(2), {3}}};
    table.Reserve(1000);  // growth keeps what is there
    EXPECT_EQ(*table.Find(Id(1)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(table[Id(3)].empty());
    table[Id(2)].push_back(4);
    EXPECT_EQ(*table.Find(Id(2)), (std::vector<int>{3, 4}));
}

}  // namespace
