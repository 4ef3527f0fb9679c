// Overlaps cut by type priority within one elevation group.

#include <gtest/gtest.h>

#include <optional>

#include "LogicTest.h"
#include "host/AcDbDatabase.h"
#include "logic/CWallLogic.h"

namespace {

using logictest::Line;
using logictest::LogicTest;
using LineSet = std::vector<Line>;

// One wall already in the drawing (old) meets one handed over as new (new). Both run along the x
// axis, so a pair of x values places each of them.
struct OverlapCase {
    const char* name;
    int oldType;
    double oldFrom, oldTo;
    int newType;
    double newFrom, newTo;
    LineSet after;  // every centre line left, sorted
    // Covers two things at once: whether the new wall's object still exists and whether its id is
    // still in the list.
    bool newStays;
    // Goes to the new wall only. The empty default lets a row leave it out.
    std::optional<cvt::OwnElevations> newOwn{};
};

class OverlapTest : public LogicTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, WeakerLosesTheCoveredPart) {
    const OverlapCase& c = GetParam();
    // Types above 500 are built 800 wide instead of 200, and the same flag tells AllLines which
    // kind to collect.
    const bool footings = c.oldType > 500;
    const double width = footings ? 800 : 200;
    const auto ids = Build({{c.oldType, width, width / 2, {c.oldFrom, 0, 0}, {c.oldTo, 0, 0}},
                            {c.newType, width, width / 2, {c.newFrom, 0, 0}, {c.newTo, 0, 0}, 0.0, c.newOwn}});
    // Only the second wall is listed as new, which makes the first one the existing wall. Where
    // the types do not decide, this is what settles which wall is cut.
    AcDbObjectIdArray newIds{ids[1]};
    ASSERT_EQ(CWallLogic::Instance()->Lgc_MergeNewWall(newIds, 0, 5.0), 1);
    EXPECT_EQ(AllLines(footings), c.after);
    EXPECT_EQ(Exists(ids[1]), c.newStays);
    EXPECT_EQ(newIds.contains(ids[1]), c.newStays);
    // Ids of erased walls must leave the list, and an id added for a remainder must name a real
    // wall.
    for (const AcDbObjectId& id : newIds) EXPECT_TRUE(Exists(id));
}

// Level, with other tops than the old wall, so the two are not compared although their plans
// overlap from 1000 to 2000.
const cvt::OwnElevations kLower{0, 0, 2800, 2800};
// The last two values differ, so the top slopes. Such a wall neither cuts nor is cut here.
const cvt::OwnElevations kSloped{0, 0, 2800, 3000};

// The weaker type gives up the shared stretch. With 304 on 0 to 2000 and a new 302 on 1000 to
// 3000, the old wall shrinks to 0 to 1000; with the types exchanged, the new wall shrinks to 2000
// to 3000. Equal types, or a pair without priority such as 301 and 306, leave the old wall whole
// and cut the new one. A weaker wall covered completely is erased.
INSTANTIATE_TEST_SUITE_P(
    Priority, OverlapTest,
    ::testing::Values(
        OverlapCase{"MasonryOnConcreteLosesOverlap", 302, 0, 2000, 304, 1000, 3000,
                    {{0, 0, 2000, 0}, {2000, 0, 3000, 0}}, true},
        OverlapCase{"MasonryWhollyOnConcreteGoes", 302, 0, 3000, 304, 1000, 2000, {{0, 0, 3000, 0}}, false},
        OverlapCase{"ConcreteOnMasonryCutsIt", 304, 0, 2000, 302, 1000, 3000,
                    {{0, 0, 1000, 0}, {1000, 0, 3000, 0}}, true},
        OverlapCase{"ConcreteOverWholeMasonryErasesIt", 304, 1000, 2000, 302, 0, 3000, {{0, 0, 3000, 0}}, true},
        OverlapCase{"ConcreteInsideMasonryKeepsBothRemainders", 304, 0, 3000, 302, 1000, 2000,
                    {{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {2000, 0, 3000, 0}}, true},
        OverlapCase{"SameTypeNewOneIsCut", 303, 0, 2000, 303, 1000, 3000,
                    {{0, 0, 2000, 0}, {2000, 0, 3000, 0}}, true},
        OverlapCase{"NoPriorityNewOneIsCut", 301, 0, 2000, 306, 1000, 3000,
                    {{0, 0, 2000, 0}, {2000, 0, 3000, 0}}, true},
        OverlapCase{"StripFootingOnStripFooting", 501, 0, 2000, 501, 1000, 3000,
                    {{0, 0, 2000, 0}, {2000, 0, 3000, 0}}, true},
        OverlapCase{"OtherTopsDoNotCut", 304, 0, 2000, 302, 1000, 3000, {{0, 0, 2000, 0}, {1000, 0, 3000, 0}},
                    true, kLower},
        OverlapCase{"SlopedDoesNotCut", 304, 0, 2000, 302, 1000, 3000, {{0, 0, 2000, 0}, {1000, 0, 3000, 0}},
                    true, kSloped}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// Both walls are listed as new, so there is no old wall to favour. 303 keeps 0 to 2000 and 305
// shrinks from 1000 to 3000 down to 2000 to 3000. The lines are read through the original ids, so
// both walls must live on under them.
TEST_F(LogicTest, OfTwoNewWallsTheWeakerLoses) {
    const auto ids = Build({{303, 200, 100, {0, 0, 0}, {2000, 0, 0}}, {305, 200, 100, {1000, 0, 0}, {3000, 0, 0}}});
    AcDbObjectIdArray newIds = ids;
    ASSERT_EQ(CWallLogic::Instance()->Lgc_MergeNewWall(newIds, 0, 5.0), 1);
    EXPECT_EQ(Lines(ids), (LineSet{{0, 0, 2000, 0}, {2000, 0, 3000, 0}}));
}

// The far remainder of a wall cut strictly inside is a new wall of its own: it is listed, and
// its corner with the wall beyond is trimmed like any other.
TEST_F(LogicTest, FarRemainderIsListedAndTrimmed) {
    // The new 302 lies strictly inside the first wall and splits it in two. The third wall starts
    // at (3000, 0) and turns upward, so the far remainder ends in a corner.
    const auto ids = Build({{304, 200, 100, {0, 0, 0}, {3000, 0, 0}},
                            {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}},
                            {304, 200, 100, {3000, 0, 0}, {3000, 2000, 0}}});
    AcDbObjectIdArray newIds{ids[1]};
    ASSERT_EQ(CWallLogic::Instance()->Lgc_MergeNewWall(newIds, 0, 5.0), 1);
    // Has to hold before newIds[1] is read below. The original object keeps the near part, 0 to
    // 1000, and the far part is appended to the list.
    ASSERT_EQ(Lines(newIds), (LineSet{{1000, 0, 2000, 0}, {2000, 0, 3000, 0}}));
    EXPECT_EQ(Lines({ids[0]}), (LineSet{{0, 0, 1000, 0}}));
    // The corner shows in the side lines: the inner one at y = 100 stops at 3000 - 100 = 2900, the
    // outer one at y = -100 runs on to 3000 + 100 = 3100. At x = 2000 both start square.
    EXPECT_TRUE(cvt::WallIs(newIds[1], {{{2000, 100, 0}, {2900, 100, 0}}, {{2000, -100, 0}, {3100, -100, 0}},
                                        {2000, 0, 0}, {3000, 0, 0}, 1, 0}));
}

TEST_F(LogicTest, WallStaysWholeWhenItsFarRemainderCannotBeMade) {
    const auto ids = Build({{304, 200, 100, {0, 0, 0}, {3000, 0, 0}}, {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}});
    // Armed after Build, so the two walls of the set-up are made first and the append that fails
    // is the one for the far remainder.
    cvhost::FailNthAppend(1);
    AcDbObjectIdArray newIds{ids[1]};
    ASSERT_EQ(CWallLogic::Instance()->Lgc_MergeNewWall(newIds, 0, 5.0), 1);
    EXPECT_EQ(newIds, (AcDbObjectIdArray{ids[1]}));
    // Shortening the old wall to 0 to 1000 without its far part would lose 2000 to 3000. The
    // overlap is left in place instead, and the call still answers 1.
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 3000, 0}, {1000, 0, 2000, 0}}));
}

// Whichever open for write throws, the cut wall is there whole or as both remainders, and
// newIds names only walls that exist.
class OverlapFaultTest : public LogicTest, public ::testing::WithParamInterface<int> {};

TEST_P(OverlapFaultTest, ExceptionLosesNoPart) {
    const auto ids = Build({{304, 200, 100, {0, 0, 0}, {3000, 0, 0}}, {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}});
    cvhost::ThrowOnNthOpenForWrite(GetParam());
    AcDbObjectIdArray newIds{ids[1]};
    // The status is not checked, since only the walls left behind matter here.
    CWallLogic::Instance()->Lgc_MergeNewWall(newIds, 0, 5.0);
    // A fault that has not fired yet must not hit the checks below.
    cvhost::ClearFaults();
    for (const AcDbObjectId& id : newIds) EXPECT_TRUE(Exists(id));
    const LineSet now = AllLines();
    // The new wall is whole in both accepted results. A list with 0 to 1000 but without 2000 to
    // 3000 fails.
    EXPECT_TRUE(now == (LineSet{{0, 0, 3000, 0}, {1000, 0, 2000, 0}}) ||
                now == (LineSet{{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {2000, 0, 3000, 0}}))
        << now.size() << " walls";
}

// Range leaves out its end, so the first to the sixth open for write throw in turn.
INSTANTIATE_TEST_SUITE_P(EachOpen, OverlapFaultTest, ::testing::Range(1, 7));

}  // namespace
