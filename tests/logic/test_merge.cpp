// The merge hub end to end: concrete walls cut masonry walls they cross, emptied walls go,
// nothing of a wall is lost when one of its pieces cannot be made.

#include <gtest/gtest.h>

#include "LogicTest.h"
#include "host/AcDbDatabase.h"
#include "logic/CWallLogic.h"

namespace {

using logictest::Line;
using logictest::LogicTest;
using LineSet = std::vector<Line>;

CWallLogic& Logic() { return *CWallLogic::Instance(); }

AcDbObjectIdArray Only(const AcDbObjectId& id) { return AcDbObjectIdArray{id}; }

TEST_F(LogicTest, EmptyListMergesNothing) {
    Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}});
    AcDbObjectIdArray none;
    EXPECT_EQ(Logic().Lgc_MergeNewWall(none, 1, 5.0), 0);
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 1000, 0}}));
}

// A new wall drawn across an old one, either way round: the masonry wall is replaced by its
// pieces on each side and newIds names them instead of the wall cut.
TEST_F(LogicTest, NewMasonryAcrossConcreteIsReplacedByItsPieces) {
    const auto ids = Build({{302, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}},
                            {304, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
    AcDbObjectIdArray newIds = Only(ids[1]);
    ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, 1, 5.0), 1);
    EXPECT_TRUE(Exists(ids[0]));
    EXPECT_FALSE(Exists(ids[1]));
    EXPECT_EQ(Lines(newIds), (LineSet{{0, 0, 1000, 0}, {1000, 0, 3000, 0}}));
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 1000, 0}, {1000, -1000, 1000, 1000}, {1000, 0, 3000, 0}}));
}

TEST_F(LogicTest, NewConcreteAcrossMasonryCutsTheOldWall) {
    const auto ids = Build({{304, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
    AcDbObjectIdArray newIds = Only(ids[1]);
    ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, 1, 5.0), 1);
    EXPECT_FALSE(Exists(ids[0]));
    EXPECT_EQ(Lines(newIds), (LineSet{{0, 0, 3000, 0}, {1000, -1000, 1000, 0}, {1000, 0, 1000, 1000}}));
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 3000, 0}, {1000, -1000, 1000, 0}, {1000, 0, 1000, 1000}}));
}

}  // namespace
