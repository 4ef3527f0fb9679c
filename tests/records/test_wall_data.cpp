/*
 * Checks how CWallData travels between memory and an entity: elevations and mode bits, the
 * eccentric flag, the older named record and the answers when something cannot be read or written.
 * The tests write with one object and read with another, so that a value seen afterwards came
 * through the entity.
 */
#include <gtest/gtest.h>

#include "dbaccess/CDataOP.h"
#include "entities/CQdAcWall.h"
#include "records/WallData.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

class WallDataTest : public cvt::ProjectDrawingTest {
protected:
    // Reads the mode from the entity itself, bypassing CWallData, so the bit order stored there
    // can be compared with the record's.
    int EntityMode(const AcDbObjectId& id) {
        CQdAcTrimableEnt* ent = nullptr;
        EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), AcDb::eOk);
        const int mode = ent->GetBGMode();
        ent->close();
        return mode;
    }
    AcDbObjectId wall() { return cvt::AppendWall(db(), {cvt::kWall200, {0, 0, 0}, {3000, 0, 0}}); }
};

TEST_F(WallDataTest, ModeBitsSwapBetweenRecordAndEntity) {
    // Bits 1 and 2 trade places on the way to the entity and back again on reading, so 0 and 3
    // look the same on both sides. The elevations are kept in every row, even with mode 0.
    const struct { int record, entity; } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
    const AcDbObjectId id = wall();
    for (const auto& c : cases) {
        CWallData data;
        data.SetBGMode(c.record);
        data.SetStartDingbg(3100);
        data.SetEndDibg(-50);
        ASSERT_EQ(data.WriteToEnt(id), 1);
        EXPECT_EQ(EntityMode(id), c.entity) << c.record;
        CWallData back;
        ASSERT_EQ(back.ReadFromEnt(id), 1);
        EXPECT_EQ(back.GetBGMode(), c.record);
        EXPECT_EQ(back.GetStartDingbg(), 3100);
        EXPECT_EQ(back.GetEndDibg(), -50);
    }
}

TEST_F(WallDataTest, EccentricFlagBelongsToStripFootingsOnly) {
    const AcDbObjectId w = wall();
    const AcDbObjectId footing = cvt::AppendFooting(db(), {cvt::kFooting501, {0, 0, 0}, {3000, 0, 0}});
    CWallData data;
    data.SetPianXiang(1);
    data.WriteToEnt(w);
    data.WriteToEnt(footing);
    CWallData fromWall, fromFooting;
    // The preset 7 shows that reading a wall does not touch the flag; a read that stored anything
    // else would replace it.
    fromWall.SetPianXiang(7);
    fromWall.ReadFromEnt(w);
    fromFooting.ReadFromEnt(footing);
    EXPECT_EQ(fromWall.IsPianXiang(), 7);
    EXPECT_EQ(fromFooting.IsPianXiang(), 1);
}

TEST_F(WallDataTest, WritesKeepLegacyValuesOfTheNamedRecord) {
    const AcDbObjectId id = wall();
    QDData_Im::CDataOP legacy(kWallDataRecordName, db());
    // Slots 0, 1, 4 and 5 come back below as mode, start of top, end of bottom and eccentric flag.
    // Unlike the CWallData calls, SetDataToObj answers 0 for success.
    legacy.SetInt(0, 1);
    legacy.SetDouble(1, 2800.0);
    legacy.SetDouble(4, -300.0);
    legacy.SetInt(5, 1);
    ASSERT_EQ(legacy.SetDataToObj(id), 0);

    CWallData data;
    data.SetExtValue(0);
    data.WriteToEnt(id);
    CWallData old;
    ASSERT_EQ(old.ReadOldData(id), 1);
    EXPECT_EQ(old.GetBGMode(), 1);
    EXPECT_EQ(old.GetStartDingbg(), 2800.0);
    EXPECT_EQ(old.GetEndDibg(), -300.0);
    EXPECT_EQ(old.IsPianXiang(), 1);
    EXPECT_EQ(old.GetExtValue(), 0);
}

TEST_F(WallDataTest, MissingRecordAndUnopenableEntity) {
    const AcDbObjectId id = wall();
    CWallData data;
    data.SetStartDibg(-77);
    EXPECT_EQ(data.ReadOldData(id), 0);
    EXPECT_EQ(data.ReadFromData(id), 0);
    EXPECT_EQ(data.GetStartDibg(), -77);

    // A valid id whose entity cannot be opened: the read answers 1 and changes nothing.
    CQdAcWall* open = nullptr;
    // The wall stays open for write until the checks are done, which makes the opens inside them
    // fail. An answer of 1 from ReadFromEnt therefore does not prove that anything was read,
    // whereas WriteBGToEnt answers 0.
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), AcDb::eOk);
    CWallData fresh;
    EXPECT_EQ(fresh.ReadFromEnt(id), 1);
    EXPECT_EQ(fresh.GetBGMode(), 0);
    EXPECT_EQ(fresh.WriteBGToEnt(id), 0);
    open->close();

    EXPECT_EQ(fresh.ReadFromEnt(AcDbObjectId()), 0);
    EXPECT_EQ(fresh.WriteToEnt(AcDbObjectId()), 0);
}

}  // namespace
