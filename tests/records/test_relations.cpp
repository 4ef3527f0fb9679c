/*
 * Checks the records that tie a finish or a wall decoration to its host. Finishes and decorations
 * use separate record sorts, and a decoration may sit on a wall or on a finish, which makes chains
 * possible. The tests write hosts through CWallReDe and read them back directly, through CGjRelate
 * slots, after erasing the host and after a round trip through DXF text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dbaccess/CGjRelate.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "host/DxfFile.h"
#include "records/WallReDe.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

class RelationStore : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        // The base class comes first, since the entities below are appended to the drawing it
        // provides.
        cvt::ProjectDrawingTest::SetUp();
        wall = cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(3000, 0)});
        otherWall = cvt::AppendWall(db(), {cvt::kWall200, P(0, 2000), P(3000, 2000)});
        bwc = cvt::AppendEntity(db(), new CQdAcBwc());
        decoration = cvt::AppendEntity(db(), new CQdAcWallDerocate());
    }
    AcDbObjectId wall, otherWall, bwc, decoration;
};

TEST_F(RelationStore, HostsAreWrittenAndReadBySort) {
    AcDbObjectId host;
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(bwc, host), 0) << "no record yet";
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(decoration, bwc), 1);
    ASSERT_EQ(CWallReDe::GetZxIdFromBwc(bwc, host), 1);
    EXPECT_EQ(host, wall);
    ASSERT_EQ(CWallReDe::GetZxIdFromWallDe(decoration, host), 1);
    EXPECT_EQ(host, bwc);
    // The finish does have a host record, but of the other sort, so asking for it as a decoration
    // finds nothing.
    EXPECT_EQ(CWallReDe::GetZxIdFromWallDe(bwc, host), 0) << "the sorts are apart";
}

TEST_F(RelationStore, FinishWritesAFreshRecordDecorationKeepsItsOtherSlots) {
    for (const AcDbObjectId& id : {bwc, decoration}) {
        CGjRelate relate(id == bwc ? L"BwcOfRelation" : L"WallDeOfRelation");
        // Both slots hold the other wall beforehand, so the checks below can tell a replaced slot
        // from a kept or dropped one.
        relate.SetObjId(0, otherWall);
        relate.SetObjId(1, otherWall);
        ASSERT_EQ(relate.SetDataTo(id), 1);
    }
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(decoration, wall), 1);
    // Slot 0 holds the host and changes in both cases. Writing a finish's host drops slot 1, while
    // a decoration's record is updated in place and keeps it.
    const struct {
        AcDbObjectId id;
        const wchar_t* sort;
        bool keepsSlot1;
    } cases[] = {{bwc, L"BwcOfRelation", false}, {decoration, L"WallDeOfRelation", true}};
    for (const auto& c : cases) {
        CGjRelate relate(c.sort);
        ASSERT_EQ(relate.GetDataFrom(c.id), 1);
        AcDbObjectId slot0, slot1;
        relate.GetObjId(0, slot0);
        EXPECT_EQ(slot0, wall) << c.sort;
        EXPECT_EQ(relate.GetObjId(1, slot1), c.keepsSlot1 ? 1 : 0) << c.sort;
    }
}

TEST_F(RelationStore, InvalidIdsWriteNothing) {
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    EXPECT_EQ(CWallReDe::SetZxIdFromBwc(bwc, AcDbObjectId()), 0);
    EXPECT_EQ(CWallReDe::SetZxIdFromWallDe(AcDbObjectId(), wall), 0);
    // Preset to a wrong wall, so that the right host can only come from the record.
    AcDbObjectId host = otherWall;
    ASSERT_EQ(CWallReDe::GetZxIdFromBwc(bwc, host), 1);
    EXPECT_EQ(host, wall) << "the record stays";
    host = otherWall;
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(AcDbObjectId(), host), 0);
    EXPECT_EQ(host, otherWall) << "an invalid finish id leaves the output";
}

TEST_F(RelationStore, HostThatIsGoneReadsAsNoHostAndKeepsTheRecord) {
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    // true erases and false brings the entity back under the same id, which lets the end of the
    // test show that the record was never removed.
    ASSERT_EQ(QdFun::ent::Erase(wall, true), 1);
    AcDbObjectId host = otherWall;
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(bwc, host), 0);
    // A lost host sets the output to null, unlike an invalid finish id, which leaves the output
    // alone.
    EXPECT_TRUE(host.isNull());
    ASSERT_EQ(QdFun::ent::Erase(wall, false), 1);
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(bwc, host), 1);
    EXPECT_EQ(host, wall);
}

TEST_F(RelationStore, ListingEmptiesFirstAndFindsTheCarriers) {
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    // Two stray ids show that the listing empties the array before filling it.
    AcDbObjectIdArray ids{wall, wall};
    ASSERT_EQ(CWallReDe::GetAllBwcHasRelate(ids), 1);
    EXPECT_EQ(ids, (AcDbObjectIdArray{bwc}));
    // The decoration has no record yet, so the list is empty, and that is still a success.
    ASSERT_EQ(CWallReDe::GetAllWallDeHasRelate(ids), 1);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(RelationStore, HostsSurviveSavingAndOpeningTheDrawing) {
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(decoration, bwc), 1);
    std::string text;
    std::wstring error;
    ASSERT_TRUE(cvhost::WriteDxfText(*db(), text, error));
    auto reopened = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(cvhost::ReadDxfText(text, *reopened, error));
    // The listing calls take no database and search the working one, so the reopened drawing has
    // to be made current first.
    acdbHostApplicationServices()->setWorkingDatabase(reopened.get());

    AcDbObjectIdArray bwcs, decorations;
    ASSERT_EQ(CWallReDe::GetAllBwcHasRelate(bwcs), 1);
    ASSERT_EQ(CWallReDe::GetAllWallDeHasRelate(decorations), 1);
    ASSERT_EQ(bwcs.length(), 1);
    ASSERT_EQ(decorations.length(), 1);
    AcDbObjectId host, decorationHost;
    ASSERT_EQ(CWallReDe::GetZxIdFromBwc(bwcs[0], host), 1);
    // Object ids belong to one database and cannot be compared across the two drawings; the handle
    // is what survives saving.
    EXPECT_EQ(host.handle(), wall.handle());
    EXPECT_EQ(host.database(), reopened.get());
    ASSERT_EQ(CWallReDe::GetZxIdFromWallDe(decorations[0], decorationHost), 1);
    // Both ids are from the reopened drawing here, so they can be compared directly.
    EXPECT_EQ(decorationHost, bwcs[0]);
    // Put back before the reopened database is destroyed at the end of the test, so the working
    // database does not point to one that is gone.
    acdbHostApplicationServices()->setWorkingDatabase(db());
}

}  // namespace
