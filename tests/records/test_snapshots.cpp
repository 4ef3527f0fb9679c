/*
 * Checks which bottom and top elevations the component snapshots answer for walls and strip
 * footings: the values in the entity's record where its mode makes them own, the project's
 * defaults otherwise. The fixture writes a CWallData record onto an entity and reads the entity
 * back through the snapshot class given as template argument. The tests of faces capture the
 * defaults with mode 0 first and build later expectations from them. The remaining tests cover the
 * classes a snapshot accepts, the elevation kind and copying onto another wall.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "entities/CQdAcWall.h"
#include "records/GjData.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallData.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

struct Pair {
    double start, end;
};

class Snapshots : public cvt::ProjectDrawingTest {
protected:
    // A failing ASSERT leaves only this helper, not the test that called it. It also needs a void
    // function, which is why the helpers below hand results back through references.
    void SetRecord(const AcDbObjectId& id, int mode, Pair bottom, Pair top) {
        CWallData data;
        data.SetBGMode(mode);
        data.SetStartDibg(bottom.start);
        data.SetEndDibg(bottom.end);
        data.SetStartDingbg(top.start);
        data.SetEndDingbg(top.end);
        ASSERT_EQ(data.WriteToEnt(id), 1);
    }
    // The project's own defaults of a component, read through a record that follows them.
    template <typename Snapshot>
    void Defaults(const AcDbObjectId& id, Pair& bottom, Pair& top) {
        // This replaces the entity's record with zeros and mode 0, so call it before writing own
        // faces, not after.
        SetRecord(id, 0, {}, {});
        Snapshot s;
        ASSERT_EQ(s.ReadFromEnt(id), 1);
        s.GetDiBG(bottom.start, bottom.end);
        s.GetDingBG(top.start, top.end);
    }
    template <typename Snapshot>
    void Expect(const AcDbObjectId& id, Pair bottom, Pair top) {
        Snapshot s;
        ASSERT_EQ(s.ReadFromEnt(id), 1);
        Pair b{}, t{};
        s.GetDiBG(b.start, b.end);
        s.GetDingBG(t.start, t.end);
        EXPECT_DOUBLE_EQ(b.start, bottom.start);
        EXPECT_DOUBLE_EQ(b.end, bottom.end);
        EXPECT_DOUBLE_EQ(t.start, top.start);
        EXPECT_DOUBLE_EQ(t.end, top.end);
        // Only wall snapshots take this branch. Each alternative read starts from fresh variables
        // and must equal the first read exactly, without the rounding allowance used against the
        // expected values.
        if constexpr (std::is_same_v<Snapshot, CWallGJData>) {
            // The elevation-only read of a wall answers the same faces.
            CWallGJData light;
            ASSERT_EQ(light.ReadElevationsFromEnt(id), 1);
            Pair lb{}, lt{};
            light.GetDiBG(lb.start, lb.end);
            light.GetDingBG(lt.start, lt.end);
            EXPECT_EQ(lb.start, b.start);
            EXPECT_EQ(lb.end, b.end);
            EXPECT_EQ(lt.start, t.start);
            EXPECT_EQ(lt.end, t.end);
            // So does the read of the wall held open.
            TQdAcDbOpenAcTion<CQdAcWall> guard;
            CQdAcWall* wall = nullptr;
            ASSERT_EQ(guard.Open(wall, id, AcDb::kForRead), AcDb::eOk);
            Pair ob{}, ot{};
            ASSERT_EQ(CWallGJData::ReadElevationsOf(*wall, ob.start, ob.end, ot.start, ot.end), 1);
            EXPECT_EQ(std::vector<double>({ob.start, ob.end, ot.start, ot.end}),
                      std::vector<double>({b.start, b.end, t.start, t.end}));
        }
    }
};

TEST_F(Snapshots, WallFacesAreOwnOrProjectDefaults) {
    const AcDbObjectId id = cvt::AppendWall(db(), {cvt::kWall200, {0, 0, 0}, {3000, 0, 0}});
    Pair defBottom{}, defTop{};
    Defaults<CWallGJData>(id, defBottom, defTop);
    EXPECT_DOUBLE_EQ(defBottom.start, 0.0);
    EXPECT_DOUBLE_EQ(defTop.start, 3000.0);

    // Only the top is own here, so -10 and -20 stay in the record but the snapshot answers the
    // default bottom.
    SetRecord(id, CWallData::kOwnTop, {-10, -20}, {3000, 3600});
    Expect<CWallGJData>(id, defBottom, {3000, 3600});
    SetRecord(id, CWallData::kOwnBottom, {-10, -20}, {3000, 3600});
    Expect<CWallGJData>(id, {-10, -20}, defTop);
    // Mode 0 hides both pairs. The top of 3100 differs from the default 3000, so a read that
    // ignored the mode would show.
    SetRecord(id, 0, {-10, -20}, {3100, 3600});
    Expect<CWallGJData>(id, defBottom, defTop);
}

TEST_F(Snapshots, StripFootingKeepsTheFaceOfItsType) {
    // 501 keeps its bottom (height 600), 502 its top (height 500).
    const AcDbObjectId keepsBottom = cvt::AppendFooting(db(), {cvt::kFooting501, {0, 0, 0}, {3000, 0, 0}});
    const AcDbObjectId keepsTop = cvt::AppendFooting(db(), {cvt::kFooting502, {0, 500, 0}, {3000, 500, 0}});
    Pair bottom501{}, top501{}, bottom502{}, top502{};
    Defaults<CTJGJData>(keepsBottom, bottom501, top501);
    Defaults<CTJGJData>(keepsTop, bottom502, top502);
    // The project gives the bottom of 501 and the top of 502; the other face is one height away.
    EXPECT_DOUBLE_EQ(top501.start - bottom501.start, 600.0);
    EXPECT_DOUBLE_EQ(top502.start - bottom502.start, 500.0);

    // The bottom is own and the top follows from the height: -1500 + 600 = -900. The 9s must not
    // appear in the result.
    SetRecord(keepsBottom, CWallData::kOwnBottom, {-1500, -1500}, {9, 9});
    Expect<CTJGJData>(keepsBottom, {-1500, -1500}, {-900, -900});
    SetRecord(keepsTop, CWallData::kOwnBottom, {-1500, -1500}, {9, 9});  // 502 tests the own top
    Expect<CTJGJData>(keepsTop, bottom502, top502);
    // Each end is derived separately from the own top: -1200 - 500 = -1700 and -1000 - 500 =
    // -1500.
    SetRecord(keepsTop, CWallData::kOwnTop, {9, 9}, {-1200, -1000});
    Expect<CTJGJData>(keepsTop, {-1700, -1500}, {-1200, -1000});
}

TEST_F(Snapshots, ReadsOnlyTheirOwnClassAndTellTheElevationKind) {
    const AcDbObjectId footing = cvt::AppendFooting(db(), {cvt::kFooting501, {0, 0, 0}, {3000, 0, 0}});
    const AcDbObjectId straight = cvt::AppendWall(db(), {cvt::kWall200, {0, 0, 0}, {3000, 0, 0}});
    // It differs from the straight wall only in the trailing 0.5, which is what turns kind 0 into
    // kind 2 when the project's defaults apply.
    const AcDbObjectId arc = cvt::AppendWall(db(), {cvt::kWall200, {0, 0, 0}, {3000, 0, 0}, 0.5});
    CWallGJData wall;
    EXPECT_EQ(wall.ReadFromEnt(footing), 0);
    EXPECT_EQ(wall.ReadElevationsFromEnt(footing), 0);
    CTJGJData tj;
    EXPECT_EQ(tj.ReadFromEnt(straight), 0);

    // Either own bit gives kind 1, for the arc as well, so the shape counts only in mode 0. The
    // two walls are reused, each row overwriting the mode of the row before.
    const struct { AcDbObjectId id; int mode, kind; } cases[] = {
        {straight, 0, 0}, {arc, 0, 2}, {straight, 1, 1}, {arc, 2, 1}};
    for (const auto& c : cases) {
        SetRecord(c.id, c.mode, {}, {});
        CWallGJData s;
        ASSERT_EQ(s.ReadFromEnt(c.id), 1);
        EXPECT_EQ(s.GetBGKind(), c.kind);
        EXPECT_EQ(s.IsUseDefaultBG(), c.mode == 0 ? 1 : 0);
    }
}

TEST_F(Snapshots, WriteCopiesAWallAndStopsAtARefusedComponent) {
    const AcDbObjectId source = cvt::AppendWall(db(), {cvt::kWall200, {0, 0, 0}, {3000, 0, 0}});
    // The target differs from the source in component, place and length, so the equalities below
    // can only come from the copy.
    const AcDbObjectId target = cvt::AppendWall(db(), {cvt::kBrick240, {0, 900, 0}, {100, 900, 0}});
    SetRecord(source, CWallData::kOwnTop, {}, {2500, 2500});
    CWallGJData s;
    ASSERT_EQ(s.ReadFromEnt(source), 1);
    ASSERT_EQ(s.WriteToEnt(target), 1);
    CWallGJData copy;
    ASSERT_EQ(copy.ReadFromEnt(target), 1);
    int comId = 0;
    copy.GetComId(comId);
    EXPECT_EQ(comId, cvt::kWall200);
    EXPECT_TRUE(copy.GetBorder().IsEqual(s.GetBorder(), 1e-9));
    Pair top{};
    copy.GetDingBG(top.start, top.end);
    EXPECT_DOUBLE_EQ(top.start, 2500.0);

    // Component -1 makes the write answer 0. The record read afterwards still carries the own-top
    // mode that the first write gave the target.
    s.SetComId(-1);
    EXPECT_EQ(s.WriteToEnt(target), 0);
    CWallData kept;
    kept.ReadFromEnt(target);
    EXPECT_EQ(kept.GetBGMode(), CWallData::kOwnTop);
}

}  // namespace
