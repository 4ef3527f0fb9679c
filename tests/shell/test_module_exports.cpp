// The relation store is part of the module's interface to sibling modules: this program links
// the module library itself (not the static records layer), so it only builds and passes when
// the module exports the class.
#include <gtest/gtest.h>

#include "entities/CQdAcLineKinds.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "records/WallReDe.h"

namespace {

AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
    ent->close();
    return id;
}

TEST(ModuleExports, RelationStoreWorksThroughTheModuleLibrary) {
    AcDbDatabase db;
    AcDbDatabase* before = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId host = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)));
    const AcDbObjectId bwc = Append(db, new CQdAcBwc());
    const AcDbObjectId decoration = Append(db, new CQdAcWallDerocate());

    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, host), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(decoration, bwc), 1);
    AcDbObjectId found;
    ASSERT_EQ(CWallReDe::GetZxIdFromBwc(bwc, found), 1);
    EXPECT_EQ(found, host);
    ASSERT_EQ(CWallReDe::GetZxIdFromWallDe(decoration, found), 1);
    EXPECT_EQ(found, bwc);
    AcDbObjectIdArray carriers;
    ASSERT_EQ(CWallReDe::GetAllBwcHasRelate(carriers), 1);
    EXPECT_EQ(carriers.length(), 1);
    acdbHostApplicationServices()->setWorkingDatabase(before);
}

}  // namespace
