// The merge hub end to end: concrete walls cut masonry walls they cross, emptied walls go,
// nothing of a wall is lost when one of its pieces cannot be made.

#include <gtest/gtest.h>

#include "LogicTest.h"
#include "dbaccess/QdFun.h"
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
    ASSERT_EQ(Lines(newIds), (LineSet{{0, 0, 1000, 0}, {1000, 0, 3000, 0}}));
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 1000, 0}, {1000, -1000, 1000, 1000}, {1000, 0, 3000, 0}}));
    // The pieces butt against the concrete wall's faces, which runs through untouched.
    EXPECT_TRUE(cvt::WallIs(newIds[0], {{{0, 100, 0}, {900, 100, 0}}, {{0, -100, 0}, {900, -100, 0}},
                                        {0, 0, 0}, {900, 0, 0}, 1, 0}));
    EXPECT_TRUE(cvt::WallIs(newIds[1], {{{1100, 100, 0}, {3000, 100, 0}}, {{1100, -100, 0}, {3000, -100, 0}},
                                        {1100, 0, 0}, {3000, 0, 0}, 0, 1}));
    EXPECT_TRUE(cvt::WallIs(ids[0], {{{900, -1000, 0}, {900, 1000, 0}}, {{1100, -1000, 0}, {1100, 1000, 0}},
                                     {1000, -1000, 0}, {1000, 1000, 0}, 1, 1}));
    Save("masonry_across_concrete");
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

// A concrete wall drawn across a closed masonry room, its ends on two of the room's walls:
// those two are cut at the T, the others and the new wall stay whole.
TEST_F(LogicTest, ConcreteWallIntoAClosedRoomCutsTheWallsItEndsOn) {
    const auto room = Build({{304, 200, 100, {0, 0, 0}, {4000, 0, 0}},
                             {304, 200, 100, {4000, 0, 0}, {4000, 3000, 0}},
                             {304, 200, 100, {4000, 3000, 0}, {0, 3000, 0}},
                             {304, 200, 100, {0, 3000, 0}, {0, 0, 0}}});
    const auto added = Build({{302, 200, 100, {2000, 0, 0}, {2000, 3000, 0}}});
    AcDbObjectIdArray newIds = added;
    ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, 1, 5.0), 1);
    EXPECT_FALSE(Exists(room[0]));
    EXPECT_TRUE(Exists(room[1]));
    EXPECT_FALSE(Exists(room[2]));
    EXPECT_TRUE(Exists(room[3]));
    EXPECT_EQ(newIds.length(), 5);
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 2000, 0},
                                   {0, 3000, 0, 0},
                                   {2000, 0, 2000, 3000},
                                   {2000, 0, 4000, 0},
                                   {2000, 3000, 0, 3000},
                                   {4000, 0, 4000, 3000},
                                   {4000, 3000, 2000, 3000}}));
    // The new wall reaches the room's outer faces; the room's corners are mitred.
    EXPECT_TRUE(cvt::WallIs(added[0], {{{1900, -100, 0}, {1900, 3100, 0}}, {{2100, -100, 0}, {2100, 3100, 0}},
                                       {2000, 0, 0}, {2000, 3000, 0}, 1, 1}));
    EXPECT_TRUE(cvt::WallIs(room[1], {{{3900, 100, 0}, {3900, 2900, 0}}, {{4100, -100, 0}, {4100, 3100, 0}},
                                      {4000, 0, 0}, {4000, 3000, 0}, 0, 0}));
    Save("concrete_into_room");
}

TEST_F(LogicTest, PieceShorterThanItsThicknessGoes) {
    const auto ids = Build({{302, 200, 100, {100, -1000, 0}, {100, 1000, 0}},
                            {304, 240, 120, {0, 0, 0}, {3000, 0, 0}}});
    AcDbObjectIdArray newIds{ids[1]};
    ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, 1, 5.0), 1);
    EXPECT_EQ(Lines(newIds), (LineSet{{100, 0, 3000, 0}}));
    EXPECT_EQ(AllLines(), (LineSet{{100, -1000, 100, 1000}, {100, 0, 3000, 0}}));
}

TEST_F(LogicTest, CrossingsOfOneKindAndBreakFlagZeroCutNothing) {
    struct Case {
        int a, b, breakFlag;
    };
    for (const Case c : {Case{304, 305, 1}, Case{302, 303, 1}, Case{302, 304, 0}}) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << " flag " << c.breakFlag);
        const auto ids = Build({{c.a, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}},
                                {c.b, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
        AcDbObjectIdArray newIds{ids[1]};
        ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, c.breakFlag, 5.0), 1);
        EXPECT_EQ(newIds, (AcDbObjectIdArray{ids[1]}));
        EXPECT_EQ(Lines(ids), (LineSet{{1000, -1000, 1000, 1000}, {0, 0, 3000, 0}}));
        QdFun::ent::Erase(ids);
    }
}

// The merge looks only near the new walls, through the drawing's region index: a concrete wall
// moved there since the last merge, or put back there by undo, still cuts.
TEST_F(LogicTest, MergeFindsWallsWhereEditsAndUndoLeftThem) {
    const auto concrete = Build({{302, 200, 100, {9000, -1000, 0}, {9000, 1000, 0}}});
    AcDbObjectIdArray first = concrete;
    ASSERT_EQ(Logic().Lgc_MergeNewWall(first, 1, 5.0), 1);
    ASSERT_EQ(QdFun::ent::Move(concrete[0], AcGeVector3d(-8000, 0, 0)), 1);
    AcDbObjectIdArray across = Build({{304, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
    ASSERT_EQ(Logic().Lgc_MergeNewWall(across, 1, 5.0), 1);
    EXPECT_EQ(Lines(across), (LineSet{{0, 0, 1000, 0}, {1000, 0, 3000, 0}}));

    db()->beginCommandMark();
    ASSERT_EQ(QdFun::ent::Move(concrete[0], AcGeVector3d(8000, 0, 0)), 1);
    db()->endCommandMark();
    ASSERT_EQ(db()->undoLastMark(), AcDb::eOk);
    AcDbObjectIdArray again = Build({{304, 200, 100, {0, 600, 0}, {3000, 600, 0}}});
    ASSERT_EQ(Logic().Lgc_MergeNewWall(again, 1, 5.0), 1);
    EXPECT_EQ(Lines(again), (LineSet{{0, 600, 1000, 600}, {1000, 600, 3000, 600}}));
}

// The second of three pieces cannot be made: the wall stays whole, the first piece goes again
// and newIds names the wall itself.
TEST_F(LogicTest, WallStaysWholeWhenOneOfItsPiecesCannotBeMade) {
    const auto ids = Build({{302, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {2000, -1000, 0}, {2000, 1000, 0}},
                            {304, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
    cvhost::FailNthAppend(2);
    AcDbObjectIdArray newIds{ids[2]};
    ASSERT_EQ(Logic().Lgc_MergeNewWall(newIds, 1, 5.0), 1);
    EXPECT_EQ(newIds, (AcDbObjectIdArray{ids[2]}));
    EXPECT_EQ(AllLines(), (LineSet{{0, 0, 3000, 0}, {1000, -1000, 1000, 1000}, {2000, -1000, 2000, 1000}}));
}

// Whichever open for write throws, the masonry wall is there whole or as all of its pieces,
// never both and never neither, and newIds names only walls that exist.
class MergeFaultTest : public LogicTest, public ::testing::WithParamInterface<int> {};

TEST_P(MergeFaultTest, ExceptionLosesNoWall) {
    const auto ids = Build({{302, 200, 100, {1000, -1000, 0}, {1000, 1000, 0}},
                            {304, 200, 100, {0, 0, 0}, {3000, 0, 0}}});
    cvhost::ThrowOnNthOpenForWrite(GetParam());
    AcDbObjectIdArray newIds{ids[1]};
    const int result = Logic().Lgc_MergeNewWall(newIds, 1, 5.0);
    cvhost::ClearFaults();
    EXPECT_GE(result, 0);
    for (const AcDbObjectId& id : newIds) EXPECT_TRUE(Exists(id));
    const LineSet whole{{0, 0, 3000, 0}, {1000, -1000, 1000, 1000}};
    const LineSet cut{{0, 0, 1000, 0}, {1000, -1000, 1000, 1000}, {1000, 0, 3000, 0}};
    const LineSet now = AllLines();
    EXPECT_TRUE(now == whole || now == cut) << now.size() << " walls";
}

INSTANTIATE_TEST_SUITE_P(EachOpen, MergeFaultTest, ::testing::Range(1, 9));

}  // namespace
