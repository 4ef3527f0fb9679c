/*
 * Checks that the data records and relation records attached to drawing entities keep their values
 * through rewriting, copying, DXF save and load, and undo. Each test adds entities to the
 * fixture's drawing, fills a CDataOP or CGjRelate in memory, writes it to an entity by id, then
 * reads it through a fresh object opened under the same record name, so the values compared come
 * from the drawing and not from the writer. Success codes differ: SetDataToObj returns 0, while
 * GetDataFromObj, SetDataTo and GetDataFrom return 1.
 */
#include <gtest/gtest.h>

#include "dbaccess/CDataOP.h"
#include "dbaccess/CGUtilDb.h"
#include "dbaccess/CGjRelate.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "host/DxfFile.h"
#include "host/aced.h"
#include "support/Fixture.h"

namespace {

class Records : public cvt::ProjectDrawingTest {
protected:
    // Returns the id under which the drawing now holds the entity. The check is EXPECT because
    // GoogleTest's ASSERT macros need a function returning void, so after a failed append the test
    // still runs on with the id it got.
    AcDbObjectId Add(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(CGUtilDb::append(ent, id), 1);
        return id;
    }
    // Repeated calls give walls with identical geometry, so tests can tell them apart by id only.
    AcDbObjectId AddWall() { return Add(new CQdAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200)); }
};

// Writing merges the values set into the record: values at other indices stay, any int is an
// index, and getters leave their target alone for a missing value or one of another kind.
TEST_F(Records, DataRecordsMergeIntoTheStoredRecord) {
    const AcDbObjectId wall = AddWall(), other = AddWall();
    QDData_Im::CDataOP legacy(L"CusWallOfGjModel", db());
    EXPECT_EQ(legacy.GetDataFromObj(wall), 0);
    legacy.SetInt(0, 1);
    legacy.SetDouble(1, 3000.5);
    legacy.SetInt(-1, 7);
    legacy.SetObjId(5, other);
    ASSERT_EQ(legacy.SetDataToObj(wall), 0);

    // Filled without reading the stored record first, so indices 1, 5 and -1 can survive only if
    // the write itself merges. Index 0 is in both records and must go from 1 to 2.
    QDData_Im::CDataOP extra(L"CusWallOfGjModel", db());
    extra.SetInt(6, 42);
    extra.SetInt(0, 2);
    ASSERT_EQ(extra.SetDataToObj(wall), 0);

    QDData_Im::CDataOP read(L"CusWallOfGjModel", db());
    ASSERT_EQ(read.GetDataFromObj(wall), 1);
    // The starting values differ from everything stored, so a getter that returns 1 without
    // writing its target is caught.
    int i = -99;
    double d = -99;
    AcDbObjectId id;
    EXPECT_EQ(read.GetInt(6, i, false), 1);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(read.GetInt(0, i, false), 1);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(read.GetInt(-1, i, false), 1);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(read.GetDouble(1, d, false), 1);
    EXPECT_EQ(d, 3000.5);
    EXPECT_EQ(read.GetObjId(5, id, false), 1);
    EXPECT_EQ(id, other);

    // Reset because i still holds 7 from index -1. Index 3 was never set and index 1 holds a
    // double, so both calls must leave -99 in place.
    i = -99;
    EXPECT_EQ(read.GetInt(3, i, false), 0);
    EXPECT_EQ(read.GetInt(1, i, false), 0);  // a double, not an int
    EXPECT_EQ(i, -99);

    QDData_Im::CDataOP otherName(L"AnotherRecord", db());
    EXPECT_EQ(otherName.GetDataFromObj(wall), 0);
    // Writing to a null id must report a failure, which for this call is any nonzero result.
    EXPECT_NE(QDData_Im::CDataOP(L"CusWallOfGjModel", db()).SetDataToObj(AcDbObjectId()), 0);
}

// Records travel with copies of their object.
TEST_F(Records, DataRecordsFollowCopies) {
    const AcDbObjectId wall = AddWall();
    QDData_Im::CDataOP op(L"CusWallOfGjModel", db());
    op.SetInt(6, 5);
    ASSERT_EQ(op.SetDataToObj(wall), 0);
    AcDbObjectId copy;
    ASSERT_EQ(QdFun::ent::CloneObject(wall, copy), RTNORM);
    QDData_Im::CDataOP read(L"CusWallOfGjModel", db());
    ASSERT_EQ(read.GetDataFromObj(copy), 1);
    int v = 0;
    EXPECT_EQ(read.GetInt(6, v), 1);
    EXPECT_EQ(v, 5);
}

// A relation record is written whole; a missing slot reads as the null id; the listing finds
// the objects that carry the sort.
TEST_F(Records, RelationsReplaceAndList) {
    const AcDbObjectId wall = AddWall(), wall2 = AddWall();
    const AcDbObjectId bwc = Add(new CQdAcBwc()), deco = Add(new CQdAcWallDerocate());
    CGjRelate write(L"BwcOfRelation", db());
    write.SetObjId(0, wall);
    write.SetObjId(1, wall2);
    ASSERT_EQ(write.SetDataTo(bwc), 1);

    // Holds slot 0 only. If the write merged as CDataOP does, slot 1 would still give wall2 below.
    CGjRelate fresh(L"BwcOfRelation", db());
    fresh.SetObjId(0, wall2);
    ASSERT_EQ(fresh.SetDataTo(bwc), 1);

    CGjRelate read(L"BwcOfRelation", db());
    ASSERT_EQ(read.GetDataFrom(bwc), 1);
    // Starts as a valid id that neither slot should return, so both reads must change it: slot 0
    // to wall2, the missing slot 1 to null. This differs from the CDataOP getters, which leave the
    // target untouched.
    AcDbObjectId host = wall;
    EXPECT_EQ(read.GetObjId(0, host), 1);
    EXPECT_EQ(host, wall2);
    EXPECT_EQ(read.GetObjId(1, host), 0);
    EXPECT_TRUE(host.isNull());
    EXPECT_EQ(read.GetDataFrom(deco), 0);

    // Gives deco a relation of another sort, so the listing has to filter by name and not just by
    // the presence of a relation.
    CGjRelate keep(L"WallDeOfRelation", db());
    keep.SetObjId(0, bwc);
    ASSERT_EQ(keep.SetDataTo(deco), 1);
    // Starts non-empty to show that the listing appends: {wall} becomes {wall, bwc}.
    AcDbObjectIdArray found{wall};
    EXPECT_EQ(CGjRelate::SelByRelateSort(L"BwcOfRelation", found), 1);
    EXPECT_EQ(found, (AcDbObjectIdArray{wall, bwc}));

    QdFun::ent::Erase(bwc, true);
    // Needed because the listing appends; the ids found earlier would otherwise hide whether the
    // erased object is still reported.
    found.removeAll();
    CGjRelate::SelByRelateSort(L"BwcOfRelation", found);
    EXPECT_TRUE(found.isEmpty());
}

// A relation survives the object's copy through the binary filer: the copy names the same host.
TEST_F(Records, RelationSurvivesBinaryFiling) {
    const AcDbObjectId wall = AddWall(), bwc = Add(new CQdAcBwc());
    CGjRelate write(L"BwcOfRelation", db());
    write.SetObjId(0, wall);
    ASSERT_EQ(write.SetDataTo(bwc), 1);
    AcDbObjectId copy;
    ASSERT_EQ(QdFun::ent::CloneObject(bwc, copy), RTNORM);
    CGjRelate read(L"BwcOfRelation", db());
    ASSERT_EQ(read.GetDataFrom(copy), 1);
    AcDbObjectId host;
    EXPECT_EQ(read.GetObjId(0, host), 1);
    EXPECT_EQ(host, wall);
    // The host erased: the slot no longer names a valid object.
    QdFun::ent::Erase(wall, true);
    EXPECT_FALSE(QdFun::ent::IsObjectValid(host));
}

// A relation, a data record and the entity's fields survive saving the drawing as DXF and
// reading it back: the slot names the host of the new drawing.
TEST_F(Records, RelationSurvivesDxfSaveAndOpen) {
    auto* source = new CQdAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.2, 240);
    source->SetComId(3);
    source->SetName(L"外墙240");
    source->SetEndClose(0);
    source->SetCornerEnd(AcGePoint3d(3100, 10, 0));
    source->SetBGMode(2);
    source->SetDingbg(2800, 3300);
    // The fields are all set before the entity is added; from here on it is reached by id.
    const AcDbObjectId wall = Add(source);
    const AcDbObjectId bwc = Add(new CQdAcBwc());
    CGjRelate write(L"BwcOfRelation", db());
    write.SetObjId(0, wall);
    ASSERT_EQ(write.SetDataTo(bwc), 1);
    QDData_Im::CDataOP data(L"CusWallOfGjModel", db());
    data.SetInt(6, 3);
    data.SetDouble(1, 2999.5);
    ASSERT_EQ(data.SetDataToObj(wall), 0);

    std::string text;
    std::wstring error;
    // The wide message is narrowed character by character for the test log, so text outside ASCII
    // does not come through intact.
    ASSERT_TRUE(cvhost::WriteDxfText(*db(), text, error)) << std::string(error.begin(), error.end());
    AcDbDatabase reopened;
    ASSERT_TRUE(cvhost::ReadDxfText(text, reopened, error)) << std::string(error.begin(), error.end());

    // Object ids belong to one database, but handles are kept in the DXF text, so the counterparts
    // are looked up by the old handles. The relation must then name wall2, the wall of the
    // reopened drawing, and not wall.
    AcDbObjectId wall2, bwc2;
    ASSERT_EQ(reopened.getAcDbObjectId(wall2, wall.handle()), AcDb::eOk);
    ASSERT_EQ(reopened.getAcDbObjectId(bwc2, bwc.handle()), AcDb::eOk);
    CGjRelate read(L"BwcOfRelation", &reopened);
    ASSERT_EQ(read.GetDataFrom(bwc2), 1);
    AcDbObjectId host;
    EXPECT_EQ(read.GetObjId(0, host), 1);
    EXPECT_EQ(host, wall2);

    QDData_Im::CDataOP readData(L"CusWallOfGjModel", &reopened);
    ASSERT_EQ(readData.GetDataFromObj(wall2), 1);
    int extra = 0;
    double top = 0;
    EXPECT_EQ(readData.GetInt(6, extra), 1);
    EXPECT_EQ(extra, 3);
    EXPECT_EQ(readData.GetDouble(1, top), 1);
    EXPECT_EQ(top, 2999.5);

    CQdAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, wall2, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(w->GetComId(), 3);
    EXPECT_EQ(w->GetName(), CString(L"外墙240"));
    EXPECT_EQ(w->IsEndClose(), 0);
    EXPECT_EQ(w->GetCornerEnd(), AcGePoint3d(3100, 10, 0));
    EXPECT_EQ(w->GetEndDingbg(), 3300);
    EXPECT_DOUBLE_EQ(w->GetBulge(), 0.2);
    // The outline is computed from the wall's fields, so comparing it also covers geometry that
    // the getters above do not check one by one.
    AcDbPolyline before, after;
    w->GetBoundActual(after);
    w->close();
    CQdAcWall* original = nullptr;
    ASSERT_EQ(acdbOpenObject(original, wall, AcDb::kForRead), AcDb::eOk);
    original->GetBoundActual(before);
    original->close();
    // Fatal on a mismatch, since the loop uses the count of the first outline to index both.
    ASSERT_EQ(before.numVerts(), after.numVerts());
    for (unsigned int i = 0; i < before.numVerts(); ++i) {
        AcGePoint2d a, b;
        before.getPointAt(i, a);
        after.getPointAt(i, b);
        EXPECT_NEAR(a.distanceTo(b), 0, 1e-9);
    }
}

// Undo of the command that wrote a record takes the record back.
TEST_F(Records, UndoTakesRecordsBack) {
    // Added before the mark opens, so the undo covers the record and not the wall that carries it.
    const AcDbObjectId wall = AddWall();
    db()->beginCommandMark();
    QDData_Im::CDataOP op(L"CusWallOfGjModel", db());
    op.SetInt(6, 9);
    ASSERT_EQ(op.SetDataToObj(wall), 0);
    db()->endCommandMark();
    ASSERT_EQ(db()->undoLastMark(), AcDb::eOk);
    // Read through a new object, because op still holds the value 9 in memory whatever the drawing
    // contains.
    EXPECT_EQ(QDData_Im::CDataOP(L"CusWallOfGjModel", db()).GetDataFromObj(wall), 0);
}

}  // namespace
