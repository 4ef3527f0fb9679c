/*
 * Exercises the small helpers under the records: a map held as an ordered list of key and value
 * pairs, array functions that drop, free or sort elements, and a scope object that switches the
 * resource module. Ownership is watched through Counted, whose destructor raises an int belonging
 * to the test, so a missed delete shows as a wrong number. Sorting ids needs real entities and so
 * runs on the drawing fixture, while the other tests work on plain values or on the document
 * manager's counters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/AcDbLine.h"
#include "mfc/CString.h"
#include "records/ArrayOpr.h"
#include "records/DocResourceSwitch.h"
#include "records/MapA2BArray.h"
#include "support/Fixture.h"

namespace {

TEST(MapA2BArray, EmptyMapFindsNothingAndLeavesLookupOutput) {
    CMapA2BArray<int, double> map;
    EXPECT_EQ(map.Find(7), -1);
    // The preset 42.0 shows that a failed lookup returns 0 without writing, so a caller can load a
    // fallback value beforehand.
    double value = 42.0;
    EXPECT_EQ(map.Lookup(7, value), 0);
    EXPECT_EQ(value, 42.0);
}

TEST(MapA2BArray, DuplicateKeysAreSeenAtTheirFirstOccurrence) {
    CMapA2BArray<CString, int> map;
    map.Add(L"k", 1);
    // Add appends even when the key is present. Find, Lookup and SetAt then work on index 0, and
    // the second pair is reached by its index.
    map.Add(L"k", 2);
    ASSERT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.Find(L"k"), 0);
    int value = 0;
    EXPECT_EQ(map.Lookup(L"k", value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(map.SetAt(L"k", 3), 1);
    EXPECT_EQ(map.GetValueAt(0), 3);
    EXPECT_EQ(map.GetValueAt(1), 2);
}

TEST(MapA2BArray, SetAtAppendsNewKeysAndKeepsThePlaceOfPresentOnes) {
    CMapA2BArray<int, int> map;
    map.SetAt(5, 50);
    map.SetAt(3, 30);
    // Overwrites index 0 instead of appending, which is why the order ends as 5, 3, 9 and the
    // count as 3.
    map.SetAt(5, 55);
    map.SetAt(9, 90);
    ASSERT_EQ(map.GetCount(), 3);
    const int keys[] = {5, 3, 9};
    const int values[] = {55, 30, 90};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(map.GetKeyAt(i), keys[i]);
        EXPECT_EQ(map.GetAt(i).value, values[i]);
    }
    map.SetValueAt(1, 31);
    EXPECT_EQ(map.GetValueAt(1), 31);
}

TEST(MapA2BArray, ReservingKeepsTheItemsAndTheirCount) {
    CMapA2BArray<int, int> map;
    map.Add(1, 10);
    map.Add(2, 20);
    // 8 is more than the two items held and 1 is fewer; a smaller request must not cut items off.
    for (int count : {8, 1}) {
        map.Reserve(count);
        ASSERT_EQ(map.GetCount(), 2) << count;
        EXPECT_EQ(map.GetValueAt(1), 20) << count;
    }
    map.Add(3, 30);
    ASSERT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.Find(3), 2);
    EXPECT_EQ(map.GetValueAt(0), 10);
}

// MFC exceptions travel as pointers, so the catch takes the base pointer and dynamic_cast tells
// the class. Another kind of CException gives false, the same answer as no throw at all.
template <typename Call>
bool ThrowsInvalidArgument(Call call) {
    try {
        call();
    } catch (CException* e) {
        return dynamic_cast<CInvalidArgException*>(e) != nullptr;
    }
    return false;
}

TEST(MapA2BArray, IndexOutsideTheItemsThrowsInvalidArgument) {
    CMapA2BArray<int, int> map;
    map.Add(1, 10);
    // With one item held, index 0 is the sole valid one; 1 is the first past the end.
    EXPECT_TRUE(ThrowsInvalidArgument([&] { map.GetValueAt(1); }));
    EXPECT_TRUE(ThrowsInvalidArgument([&] { map.GetKeyAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArgument([&] { map.SetValueAt(1, 0); }));
    EXPECT_TRUE(ThrowsInvalidArgument([&] { map.GetAt(2); }));
    EXPECT_FALSE(ThrowsInvalidArgument([&] { map.GetValueAt(0); }));
}

// Keeps a reference to the counter, so the int has to outlive the objects that point to it.
struct Counted {
    explicit Counted(int& deaths) : deaths(deaths) {}
    ~Counted() { ++deaths; }
    int& deaths;
};

TEST(MapA2BArray, RemoveAllDeleteFreesEveryValueAndSkipsNulls) {
    int deaths = 0;
    CMapA2BArray<int, Counted*> map;
    map.Add(1, new Counted(deaths));
    // The null sits between two live pointers, so a walk that stopped at it would free one object
    // instead of two.
    map.Add(2, nullptr);
    map.Add(3, new Counted(deaths));
    map.RemoveAllDelete();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(map.GetCount(), 0);
}

TEST(ArrayOpr, RemoveSameKeepsFirstOccurrences) {
    AcArray<int> items{1, 2, 1, 3, 2};
    ArrayOpr::RemoveSame(items);
    EXPECT_EQ(items, (AcArray<int>{1, 2, 3}));
}

TEST(ArrayOpr, RemoveInDropsEveryEqualElement) {
    AcArray<int> items{7, 8, 7, 9};
    ArrayOpr::RemoveIn(items, AcArray<int>{7});
    EXPECT_EQ(items, (AcArray<int>{8, 9}));
}

TEST(ArrayOpr, DeleteAllFreesOwnedPointers) {
    int deaths = 0;
    AcArray<Counted*> items{new Counted(deaths), nullptr, new Counted(deaths)};
    ArrayOpr::DeleteAll(items);
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(items.isEmpty());
}

class ArrayOprIds : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Line(double x) {
        AcDbObjectId id;
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 100, 0));
        EXPECT_EQ(db()->appendToModelSpace(line, id), AcDb::eOk);
        // The appended entity is still open here and must be closed before others can open it
        // through its id.
        line->close();
        return id;
    }
};

TEST_F(ArrayOprIds, SortByValueMovesIdsWithTheirValuesAndIsStable) {
    const AcDbObjectId x = Line(0), y = Line(1), z = Line(2);
    AcArray<double> values{3, 1, 2};
    AcDbObjectIdArray ids{x, y, z};
    ArrayOpr::SortByValue(values, ids);
    EXPECT_EQ(values, (AcArray<double>{1, 2, 3}));
    EXPECT_EQ(ids, (AcDbObjectIdArray{y, z, x}));

    // The two 5s tie, so x must stay ahead of y, while z moves to the front with its 4.
    AcArray<double> equal{5, 5, 4};
    AcDbObjectIdArray same{x, y, z};
    ArrayOpr::SortByValue(equal, same);
    EXPECT_EQ(same, (AcDbObjectIdArray{z, x, y}));
}

TEST(DocResourceSwitch, PushesTheModuleHandleAndPopsOnEveryExit) {
    static char moduleTag;
    // Only the address matters: it serves as a distinct non-null handle. The setting is global, so
    // it is put back to null at the end.
    WallExtensionModule().hResource = reinterpret_cast<HMODULE>(&moduleTag);
    AcApDocManager* docs = acDocManagerPtr();
    docs->resetCounters();
    // Depths are compared with this starting value, so the check does not depend on the stack
    // being empty.
    const int depth = docs->resourceDepth();
    {
        CDocResourceSwitch resources;
        EXPECT_EQ(docs->resourceDepth(), depth + 1);
        EXPECT_EQ(AfxGetResourceHandle(), WallExtensionModule().hResource);
    }
    EXPECT_EQ(docs->resourceDepth(), depth);
    // Unwinding has to run the destructor as a normal exit does; the zero unmatched pops below
    // rule out popping twice.
    EXPECT_THROW(
        {
            CDocResourceSwitch resources;
            throw std::runtime_error("dialog creation failed");
        },
        std::runtime_error);
    EXPECT_EQ(docs->resourceDepth(), depth);
    EXPECT_EQ(docs->unmatchedPops(), 0);
    WallExtensionModule().hResource = nullptr;
}

}  // namespace
