/*
 * Tests how bottom and top elevations are stored on walls and related entities and how they are
 * read back. A mode says for each face whether the entity has its own value or follows the
 * component default from the open project: 0 follows for both faces and 3 owns both. Setting one
 * face must leave the other's flag alone, and a change of project must change the answers of walls
 * that follow the defaults. Infill walls and door frame walls go through the same calls but keep
 * less, so they have tests of their own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "host/AcDbLine.h"
#include "projectdb/ProjectDb.h"
#include "records/TcqOp.h"
#include "records/WallComnBG.h"
#include "records/WallData.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kInfill120 = 7;  // infill wall component of the sample project

class Elevations : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Append(AcDbEntity* ent) {
        AcDbObjectId id;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(db()->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    AcDbObjectId Infill() {
        auto* infill = new CQdAcTcq(P(0, 0), P(3000, 0), 0.0, 120.0);
        infill->SetComId(kInfill120);
        return Append(infill);
    }
    AcDbObjectId wall() { return cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(3000, 0)}); }
    int Mode(const AcDbObjectId& id) {
        CWallData data;
        data.ReadFromEnt(id);
        return data.GetBGMode();
    }
    // Reads the whole record before changing the mode, so the write puts back the other values as
    // they were.
    void SetMode(const AcDbObjectId& id, int mode) {
        CWallData data;
        data.ReadFromEnt(id);
        data.SetBGMode(mode);
        data.WriteToEnt(id);
    }
};

TEST_F(Elevations, SettingOneFaceKeepsTheOthersFlag) {
    // The flags combine as bits: setting the bottom of a wall that already owns its top gives 3,
    // and from 0 it gives the bottom flag alone. The top behaves likewise.
    const struct { int before; bool bottom; int after; } cases[] = {
        {CWallData::kOwnTop, true, 3}, {0, true, CWallData::kOwnBottom},
        {CWallData::kOwnBottom, false, 3}, {0, false, CWallData::kOwnTop}};
    for (const auto& c : cases) {
        const AcDbObjectId id = wall();
        SetMode(id, c.before);
        if (c.bottom)
            EXPECT_EQ(WallComn::SetDiBG(id, -100, -200), 1);
        else
            EXPECT_EQ(WallComn::SetDingBG(id, 2800, 2900), 1);
        EXPECT_EQ(Mode(id), c.after) << c.before << (c.bottom ? " bottom" : " top");
    }
    // From mode 0 the top still follows the default after the bottom was set.
    const AcDbObjectId id = wall();
    WallComn::SetDiBG(id, -100, -200);
    double bs = 0, be = 0, ts = 0, te = 0;
    ASSERT_EQ(WallComn::GetBG(id, bs, be, ts, te), 1);
    EXPECT_EQ(bs, -100);
    EXPECT_EQ(be, -200);
    EXPECT_EQ(ts, 3000);
    EXPECT_EQ(te, 3000);
}

// A wall answers its elevations only when it opens for read: another reader does not stand in
// the way, a wall held open for write or erased answers 0 and leaves the outputs alone.
TEST_F(Elevations, OnlyAWallThatOpensForReadAnswersElevations) {
    const AcDbObjectId id = wall();
    WallComn::SetBG(id, 0, -100, -200, 2800, 2900);
    // Four different presets, so each output must really be written, and to its own place, for the
    // checks below to pass.
    double e[4] = {1, 2, 3, 4};
    AcDbObject* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, id, AcDb::kForRead), AcDb::eOk);
    ASSERT_EQ(WallComn::GetBG(id, e[0], e[1], e[2], e[3]), 1);
    EXPECT_EQ(e[0], -100);
    EXPECT_EQ(e[1], -200);
    EXPECT_EQ(e[2], 2800);
    EXPECT_EQ(e[3], 2900);
    held->close();

    const auto unread = [&](const char* why) {
        double u[4] = {1, 2, 3, 4};
        EXPECT_EQ(WallComn::GetBG(id, u[0], u[1], u[2], u[3]), 0) << why;
        // The presets add up to 10, so one sum covers all four outputs staying untouched.
        EXPECT_EQ(u[0] + u[1] + u[2] + u[3], 10) << why;
        int b = 0, t = 0, differs = 0;
        EXPECT_EQ(WallComn::GetBGInfo(id, b, t, differs), 0) << why;
    };
    ASSERT_EQ(acdbOpenObject(held, id, AcDb::kForWrite), AcDb::eOk);
    unread("open for write");
    // The write hold has to be released first, so that the erase can open the wall itself.
    held->close();
    ASSERT_EQ(QdFun::ent::Erase(id, true), 1);
    unread("erased");
}

TEST_F(Elevations, SetBGMakesBothFacesOwnOrBothDefault) {
    const AcDbObjectId id = wall();
    EXPECT_EQ(WallComn::SetBG(id, 0, 0, 0, 3000, 3000), 1);  // equal to the defaults
    EXPECT_EQ(Mode(id), 3);
    // With 1 as the second argument the wall goes back to the defaults, mode 0, despite the
    // numbers passed with it.
    EXPECT_EQ(WallComn::SetBG(id, 1, 5, 5, 5, 5), 1);
    EXPECT_EQ(Mode(id), 0);
    // Takes one bottom and one top for the whole wall, so the ends agree and differs comes out 0.
    WallComn::SetBGLevel(id, 0, -50, 2950);
    int b = 0, t = 0, differs = -1;
    ASSERT_EQ(WallComn::GetBGInfo(id, b, t, differs), 1);
    EXPECT_EQ(b, -50);
    EXPECT_EQ(t, 2950);
    EXPECT_EQ(differs, 0);
}

TEST_F(Elevations, ElevationKeyRoundsAndFlagsDifferingEnds) {
    // Values go to the nearest integer and are not cut off: -0.6 becomes -1, where cutting would
    // give 0, and 2999.6 becomes 3000. When the ends differ, the start is reported: tops of 3000
    // and 3600 give 3000 with differs at 1. A difference in either face is enough to set the flag.
    const struct {
        double bs, be, ts, te;
        int bottom, top, differs;
    } cases[] = {
        {-0.4, -0.4, 2999.6, 2999.6, 0, 3000, 0},
        {-0.6, -0.6, 2999.4, 2999.4, -1, 2999, 0},
        {0, 0, 3000, 3600, 0, 3000, 1},
        {0, -100, 3000, 3000, 0, 3000, 1},
    };
    for (const auto& c : cases) {
        const AcDbObjectId id = wall();
        WallComn::SetBG(id, 0, c.bs, c.be, c.ts, c.te);
        int b = 0, t = 0, differs = -1;
        ASSERT_EQ(WallComn::GetBGInfo(id, b, t, differs), 1);
        EXPECT_EQ(b, c.bottom) << c.bs;
        EXPECT_EQ(t, c.top) << c.ts;
        EXPECT_EQ(differs, c.differs) << c.bs << " " << c.be;
        int near[4] = {};
        ASSERT_EQ(WallComn::GetBGNear(id, near[0], near[1], near[2], near[3]), 1);
        EXPECT_EQ(near[2], c.top);
    }
}

TEST_F(Elevations, InfillWallComparesItsTopsOnlyAndKeepsOneBottom) {
    const AcDbObjectId infill = Infill();
    // An infill wall has one bottom for both ends: the start value of -100 is stored twice and the
    // -300 is dropped.
    EXPECT_EQ(WallComn::SetDiBG(infill, -100, -300), 1);
    {
        CQdAcTcq* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, infill, AcDb::kForRead), AcDb::eOk);
        EXPECT_EQ(ent->GetStartDibg(), -100);
        EXPECT_EQ(ent->GetEndDibg(), -100);
        ent->close();
    }

    // Unequal bottoms with equal tops: differs must stay 0 for this class, though the same numbers
    // would set it for an ordinary wall.
    TcqOp::SetDibg(infill, -100, -300);
    TcqOp::SetDingbg(infill, 3000, 3000);
    {
        CQdAcTcq* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, infill, AcDb::kForWrite), AcDb::eOk);
        // Mode 3 makes the stored elevations count; with mode 0 the component's defaults would be
        // answered instead.
        ent->SetBGMode(3);
        ent->close();
    }
    int b = 0, t = 0, differs = -1;
    ASSERT_EQ(WallComn::GetBGInfo(infill, b, t, differs), 1);
    EXPECT_EQ(differs, 0);
    EXPECT_EQ(b, -100);
}

TEST_F(Elevations, InfillWallFollowingTheDefaultsGetsTheComponentsDefault) {
    const AcDbObjectId infill = Infill();
    double s = 1, e = 1;
    int isDefault = 0;
    ASSERT_EQ(TcqOp::GetDingbg(infill, s, e, isDefault), 1);
    EXPECT_EQ(isDefault, 1);
    EXPECT_EQ(s, 3000);
    EXPECT_EQ(e, 3000);
    // Preset so that the failing call can be seen to leave its output alone.
    s = e = 7;
    EXPECT_EQ(TcqOp::GetDibg(AcDbObjectId(), s, e, isDefault), 0);  // component -1 has none
    EXPECT_EQ(s, 7);
}

TEST_F(Elevations, UnhandledClassesAndDoorFrameWalls) {
    AcDbObjectId line = Append(new AcDbLine(P(0, 0), P(100, 0)));
    int b = 11, t = 22, differs = 33;
    EXPECT_EQ(WallComn::GetBGInfo(line, b, t, differs), 0);
    EXPECT_EQ(b, 11);
    EXPECT_EQ(t, 22);
    EXPECT_EQ(differs, 33);
    // A plain line answers 1 here, so this result does not by itself mean that a bottom was
    // stored.
    EXPECT_EQ(WallComn::SetDiBG(line, 1, 2), 1);

    const AcDbObjectId door = Append(new CQdAcMKQ());
    // A door frame wall refuses a top but accepts a bottom, of which the start value, -250, is
    // kept.
    EXPECT_EQ(WallComn::SetDingBG(door, 100, 100), 0);
    EXPECT_EQ(WallComn::SetDiBG(door, -250, 0), 1);
    double bottom = 0;
    ASSERT_EQ(WallData::GetEntDiBG(door, bottom), 1);
    EXPECT_EQ(bottom, -250);
    double bs = 0, be = 0, ts = 0, te = 0;
    // With no top to give, the call for all four elevations fails as a whole, although the bottom
    // can be read through WallData.
    EXPECT_EQ(WallComn::GetBG(door, bs, be, ts, te), 0);
}

// Defaults kept from a project are not answered once it is closed, nor after another project
// with other defaults for the same component is opened.
TEST_F(Elevations, DefaultsFollowTheOpenProject) {
    const AcDbObjectId id = wall();
    double bs = 0, be = 0, ts = 0, te = 0;
    ASSERT_EQ(WallComn::GetBG(id, bs, be, ts, te), 1);
    // The expected values are taken from the project itself, so the checks hold whatever defaults
    // it carries.
    const double sampleBottom = bs, sampleTop = ts;

    const CString samplePath = CProjectDb::GetProjectPath();
    const std::filesystem::path other = m_dir / "other.cvproj";
    // The wall follows its defaults, so with no project open there is nothing to answer and the
    // next call must return 0, not the values from before.
    CProjectDb::CloseProject();
    EXPECT_EQ(WallComn::GetBG(id, bs, be, ts, te), 0);
    // The defaults are altered in a copy, so the sample project is unchanged when it is opened
    // again below.
    std::filesystem::copy_file(samplePath.ToUtf8(), other);
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(other.string().c_str(), &file), SQLITE_OK);
    // The bottom and top move by different amounts, 450 down and 250 up, so mixing up the two
    // faces would show.
    const char* raise = "UPDATE component_types SET bottom = bottom - 450, top = top + 250 WHERE type = 302";
    EXPECT_EQ(sqlite3_exec(file, raise, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);

    CString error;
    ASSERT_EQ(CProjectDb::OpenProject(CString(other.string().c_str()), error), 1) << error.ToUtf8();
    ASSERT_EQ(WallComn::GetBG(id, bs, be, ts, te), 1);
    EXPECT_EQ(bs, sampleBottom - 450);
    EXPECT_EQ(ts, sampleTop + 250);
    // Going back must bring the first values again, which catches defaults still held from the
    // second project.
    ASSERT_EQ(CProjectDb::OpenProject(samplePath, error), 1) << error.ToUtf8();
    ASSERT_EQ(WallComn::GetBG(id, bs, be, ts, te), 1);
    EXPECT_EQ(bs, sampleBottom);
    EXPECT_EQ(ts, sampleTop);
}

}  // namespace
