// Choosing, resetting and grouping what a re-analysis trims again.

#include <gtest/gtest.h>

#include <vector>

#include "LogicTest.h"
#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcTrimableEnt.h"
#include "host/CommandLine.h"
#include "logic/CWallLogic.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

using logictest::LogicTest;

class AnalyseTest : public LogicTest {
protected:
    static void OpenEnd(const AcDbObjectId& id) {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        ASSERT_EQ(guard.Open(ent, id, AcDb::kForWrite), AcDb::eOk);
        ent->SetBeginClose(0);
        ent->SetEndClose(0);
    }
    // Whether the end away from any junction is closed: the begin of a, the end of the others.
    static int FreeEndClosed(const AcDbObjectId& id, bool atBegin = false) {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return -1;
        return atBegin ? ent->IsBeginClose() : ent->IsEndClose();
    }
    // Moves the left side of the wall 300 off its centre line, as an outline left stale.
    static void ShiftLeftSide(const AcDbObjectId& id) {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        ASSERT_EQ(guard.Open(ent, id, AcDb::kForWrite), AcDb::eOk);
        CGeBorder left = ent->GetLeftBorder();
        const AcGeVector3d off(0, 300, 0);
        left.Set(left.GetPointBegin() + off, left.GetPointEnd() + off, left.GetBulge());
        ent->SetLeftBorder(left);
    }
    CWallLogic& logic = *CWallLogic::Instance();
};

TEST_F(AnalyseTest, FlagsChooseWhatIsReset) {
    // a and b meet at an L; c stands apart, of a type that is never analysed.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}},
                            {302, 200, 100, {2000, 0, 0}, {2000, 2000, 0}},
                            {301, 200, 100, {0, 5000, 0}, {2000, 5000, 0}}});
    for (const AcDbObjectId& id : ids) OpenEnd(id);
    const AcDbObjectIdArray a{ids[0]};

    CMapWall map;
    map.AddWalls(ids, AcDbObjectIdArray());
    map.BuildMap(5.0);
    logic.Lgc_AnalyseByMap(db(), ids, ids, map, 0);
    EXPECT_EQ(FreeEndClosed(ids[0], true), 0);
    EXPECT_EQ(FreeEndClosed(ids[1]), 0);

    logic.Lgc_AnalyseNearWall(db(), a, 5.0);  // only b: a is left out, c touches nothing
    EXPECT_EQ(FreeEndClosed(ids[0], true), 0);
    EXPECT_EQ(FreeEndClosed(ids[1]), 1);
    EXPECT_EQ(FreeEndClosed(ids[2]), 0);

    logic.Lgc_AnalyseWall(db(), 0, AcDbObjectIdArray{ids[0], ids[2]}, 5.0);
    EXPECT_EQ(FreeEndClosed(ids[0], true), 1);
    EXPECT_EQ(FreeEndClosed(ids[2]), 1);  // reset, though never trimmed
}

// A re-analysis looks near the ids only, but two touches deep: b, touching the id a, is trimmed
// again against c, which touches b alone; d, far off, is left as it was.
TEST_F(AnalyseTest, ReanalysisReachesWhatTouchesTheTouchingWalls) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}},
                            {302, 200, 100, {2000, 0, 0}, {2000, 2000, 0}},
                            {302, 200, 100, {2000, 2000, 0}, {4000, 2000, 0}},
                            {302, 200, 100, {9000, 0, 0}, {11000, 0, 0}}});
    for (const AcDbObjectId& id : ids) OpenEnd(id);
    logic.Lgc_AnalyseWall(db(), 0, AcDbObjectIdArray{ids[0]}, 5.0);
    EXPECT_EQ(FreeEndClosed(ids[0], true), 1);
    EXPECT_EQ(FreeEndClosed(ids[1]), 0);  // its end meets c
    EXPECT_EQ(FreeEndClosed(ids[1], true), 0);
    EXPECT_EQ(FreeEndClosed(ids[3]), 0);
}

// A wall the analysis resets is solved from its new outline, not from the one the map read before
// the reset: the re-analysis that builds its own map trims a stale wall as one given a map does.
TEST_F(AnalyseTest, ResetWallsAreSolvedFromTheirNewOutlines) {
    const std::vector<cvt::WallRow> rows{{302, 200, 100, {0, 0, 0}, {2000, 0, 0}},
                                         {302, 200, 100, {2000, 0, 0}, {2000, 2000, 0}}};
    std::vector<std::vector<double>> outcomes;
    for (bool ownMap : {true, false}) {
        const auto ids = Build(rows);
        ShiftLeftSide(ids[0]);
        if (ownMap) {
            logic.Lgc_AnalyseWall(db(), 0, AcDbObjectIdArray{ids[0]}, 5.0);
        } else {
            CMapWall map;
            map.AddWalls(AcDbObjectIdArray{ids[0]}, ids);
            map.BuildMap(5.0);
            logic.Lgc_AnalyseByMap(db(), AcDbObjectIdArray{ids[0]}, ids, map, 3);
        }
        std::vector<double> sides;
        for (const AcDbObjectId& id : ids) {
            TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
            CQdAcTrimableEnt* ent = nullptr;
            ASSERT_EQ(guard.Open(ent, id, AcDb::kForRead), AcDb::eOk);
            for (const CGeBorder& side : {ent->GetLeftBorder(), ent->GetRightBorder()})
                for (const AcGePoint3d& pt : {side.GetPointBegin(), side.GetPointEnd()}) {
                    sides.push_back(pt.x);
                    sides.push_back(pt.y);
                }
        }
        EXPECT_DOUBLE_EQ(sides[1], 100.0);  // the stale left side is put back on its line
        outcomes.push_back(sides);
        QdFun::ent::Erase(ids);
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(AnalyseTest, ComponentThatCannotBeResetStopsTheRun) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}}, {302, 200, 100, {0, 3000, 0}, {2000, 3000, 0}}});
    OpenEnd(ids[1]);
    QdFun::ent::Erase(ids[0]);
    cvhost::ClearCommandLog();
    CMapWall map;
    map.AddWalls(ids, AcDbObjectIdArray());
    map.BuildMap(5.0);
    logic.Lgc_AnalyseByMap(db(), ids, AcDbObjectIdArray(), map, 1);
    EXPECT_NE(cvhost::CommandLog().find(L"墙异常Id:"), std::wstring::npos);
    EXPECT_EQ(FreeEndClosed(ids[1]), 0);
}

TEST_F(AnalyseTest, NearWallInLooksOnlyAmongTheCandidates) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}},
                            {302, 200, 100, {2000, 0, 0}, {2000, 2000, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 2000, 0}}});
    for (const AcDbObjectId& id : ids) OpenEnd(id);
    logic.Lgc_AnalyseNearWallIn(db(), AcDbObjectIdArray{ids[0]}, AcDbObjectIdArray{ids[0], ids[1]}, 5.0);
    EXPECT_EQ(FreeEndClosed(ids[0], true), 0);
    EXPECT_EQ(FreeEndClosed(ids[1]), 1);
    EXPECT_EQ(FreeEndClosed(ids[2]), 0);
}

}  // namespace
