// Type priority, sorting by it and the groupings by type, elevations and component.

#include <gtest/gtest.h>

#include "LogicTest.h"
#include "base/CTiming.h"
#include "logic/CWallLogic.h"
#include "records/WallComnKind.h"

namespace {

using logictest::LogicTest;

// Builds walls from a list of types and turns ids back into types, so that the expectations can be
// written as type numbers. Position i in the list of types is position i in the ids.
class GroupingTest : public LogicTest {
protected:
    // One short wall (or footing) per type, side by side.
    AcDbObjectIdArray OfTypes(std::initializer_list<int> types) {
        std::vector<cvt::WallRow> rows;
        double y = 0;
        for (int t : types) {
            rows.push_back({t, 200, 100, {0, y, 0}, {1000, y, 0}});
            // A step of 1000 against a width of 200 keeps the walls clear of each other.
            y += 1000;
        }
        return Build(rows);
    }
    static std::vector<int> Types(const AcDbObjectIdArray& ids) {
        std::vector<int> out;
        for (const AcDbObjectId& id : ids) {
            // Starts again at 0 for each id, so no type carries over from the id before.
            int type = 0;
            WallComn::GetComTypeFromObjId(id, type);
            out.push_back(type);
        }
        return out;
    }
    static std::vector<std::vector<int>> Types(const CIdGroups& groups) {
        std::vector<std::vector<int>> out;
        for (int i = 0; i < groups.GetSize(); ++i) out.push_back(Types(groups[i]));
        return out;
    }
    CWallLogic& logic = *CWallLogic::Instance();
};

// 1 means the first wall is stronger, -1 the second. 0 means equal types or that one side has no
// priority, as with 501. The order is not numeric: 309 beats 301, yet loses to 303.
TEST_F(GroupingTest, TypePriorityFollowsTheList) {
    const auto ids = OfTypes({302, 301, 501, 303, 309});
    struct Case {
        int a, b, expected;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 0, -1}, Case{0, 0, 0}, Case{0, 2, 0}, Case{2, 1, 0}, Case{3, 4, 1},
                         Case{4, 1, 1}}) {
        EXPECT_EQ(logic.TypePriority(ids[c.a], ids[c.b]), c.expected) << c.a << " vs " << c.b;
    }
}

// Mode 1 puts the weakest first and mode 0 the strongest first. The three types rank 302, 305, 301
// from strong to weak.
TEST_F(GroupingTest, SortIsStableBothWays) {
    const auto ids = OfTypes({301, 302, 501, 305, 308});
    AcDbObjectIdArray weakest = ids;
    logic.SortByPriority(weakest, 1);
    // 501 has no priority: it is never swapped, so it blocks moves across it.
    EXPECT_EQ(Types(weakest), (std::vector<int>{301, 302, 501, 305, 308}));
    const auto three = OfTypes({301, 302, 305});
    AcDbObjectIdArray sorted = three;
    logic.SortByPriority(sorted, 1);
    EXPECT_EQ(Types(sorted), (std::vector<int>{301, 305, 302}));
    logic.SortByPriority(sorted, 0);
    EXPECT_EQ(Types(sorted), (std::vector<int>{302, 305, 301}));
}

// 501 at position 2 splits the list into positions 0 to 1 and 3 to 6, and each run is sorted on
// its own. Weakest first, the second run 302, 304, 305, 304 becomes 305, 304, 304, 302. Ids are
// compared rather than types, because only they show that the two 304 walls, ids[4] and ids[6],
// keep their order.
TEST_F(GroupingTest, SortOrdersEachRunBetweenComponentsWithoutPriority) {
    const auto ids = OfTypes({302, 305, 501, 302, 304, 305, 304});
    AcDbObjectIdArray weakest = ids;
    logic.SortByPriority(weakest, 1);
    EXPECT_EQ(weakest, (AcDbObjectIdArray{ids[1], ids[0], ids[2], ids[5], ids[4], ids[6], ids[3]}));
    AcDbObjectIdArray strongest = ids;
    logic.SortByPriority(strongest, 0);
    EXPECT_EQ(strongest, (AcDbObjectIdArray{ids[0], ids[1], ids[2], ids[3], ids[4], ids[6], ids[5]}));
}

// Groups are appended in a fixed order that does not follow the input: 309 comes first in the
// input and last in the result. 302 and 501 share a group, while 301 and 306 end up in none.
TEST_F(GroupingTest, GroupByTypeKeepsTheAnalysisGroupsInOrder) {
    CIdGroups groups;
    groups.Add(AcDbObjectIdArray());  // the caller's earlier group stays first
    logic.GroupByType(OfTypes({309, 302, 502, 501, 301, 306, 307}), groups);
    EXPECT_EQ(Types(groups), (std::vector<std::vector<int>>{{}, {302, 501}, {502}, {307}, {309}}));
}

// 3000.4 and 2999.6 both round to 3000, so the first and third wall share a group although their
// values differ by 0.8. The last wall starts at 2800 like the second, but its top rises to 3000,
// so it goes to the sloped list and to no group.
TEST_F(GroupingTest, GroupByBGByRoundedStartElevationsSlopedApart) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}, 0.0, cvt::OwnElevations{0, 0, 3000.4, 3000.4}},
                            {302, 200, 100, {0, 1000, 0}, {1000, 1000, 0}, 0.0, cvt::OwnElevations{0, 0, 2800, 2800}},
                            {302, 200, 100, {0, 2000, 0}, {1000, 2000, 0}, 0.0, cvt::OwnElevations{0, 0, 2999.6, 2999.6}},
                            {302, 200, 100, {0, 3000, 0}, {1000, 3000, 0}, 0.0, cvt::OwnElevations{0, 0, 2800, 3000}}});
    // Clears earlier sums, so that the entry found below must come from this call.
    CTiming::ResetSums();
    CIdGroups groups;
    AcDbObjectIdArray sloped;
    logic.GroupByBG(ids, groups, sloped);
    ASSERT_EQ(groups.GetSize(), 2);
    EXPECT_EQ(groups[0], (AcDbObjectIdArray{ids[0], ids[2]}));
    EXPECT_EQ(groups[1], (AcDbObjectIdArray{ids[1]}));
    EXPECT_EQ(sloped, (AcDbObjectIdArray{ids[3]}));
    CTiming::Sum sum;
    // The call is timed under its full name, with the class as category.
    ASSERT_TRUE(CTiming::GetSum(L"CWallLogic::GroupByBG", sum));
    EXPECT_EQ(sum.category, CString(L"CWallLogic"));
}

// The two 304 walls have the same type and width and fall into one group, although the 302 stands
// between them.
TEST_F(GroupingTest, GroupByComIdInOrderOfFirstAppearance) {
    const auto ids = OfTypes({304, 302, 304});
    CIdGroups groups;
    // The null id at the end is kept in a group of its own instead of being dropped.
    logic.GroupByComId(AcDbObjectIdArray{ids[0], ids[1], ids[2], AcDbObjectId()}, groups);
    ASSERT_EQ(groups.GetSize(), 3);
    EXPECT_EQ(groups[0], (AcDbObjectIdArray{ids[0], ids[2]}));
    EXPECT_EQ(groups[1], (AcDbObjectIdArray{ids[1]}));
    EXPECT_EQ(groups[2].length(), 1);  // the id without component
}

}  // namespace
