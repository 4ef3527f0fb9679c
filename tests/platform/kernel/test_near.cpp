// Neighbourhoods from the drawing's region index: what lies near a few walls, found by outline
// or centre line, kept current by the drawing.
#include <gtest/gtest.h>

#include "ComponentFixtures.h"
#include "dbaccess/QdFun.h"
#include "host/AcDbLine.h"
#include "host/AcDbText.h"
#include "kernel/NQPubFun.h"

namespace {

class NearTest : public Components {
protected:
    // A wall with its corner points at its centre line's ends, so its outline is its band.
    AcDbObjectId Band(double x1, double y1, double x2, double y2) {
        const AcDbObjectId id = Wall(5, x1, y1, x2, y2);
        CQdAcWall* wall = nullptr;
        EXPECT_EQ(acdbOpenObject(wall, id, AcDb::kForWrite), AcDb::eOk);
        wall->SetCornerBegin(AcGePoint3d(x1, y1, 0));
        wall->SetCornerEnd(AcGePoint3d(x2, y2, 0));
        wall->close();
        return id;
    }
    AcDbObjectIdArray Near(const AcDbObjectIdArray& ids, double margin) {
        AcDbObjectIdArray found;
        const int n = NQPubFun::GetObjsNear(db(), CQdAcWall::desc(), ids, margin, found);
        EXPECT_EQ(n, found.length());
        return found;
    }
};

// A key wall left of a long wall whose outline is trimmed back to x = 500 while its centre
// line starts at 0: 100 from the key by its centre line, 600 by its outline.
TEST_F(NearTest, WallsAreNearByOutlineOrCentreLine) {
    const AcDbObjectId trimmed = Band(0, 0, 4000, 0);
    {
        CQdAcWall* wall = nullptr;
        ASSERT_EQ(acdbOpenObject(wall, trimmed, AcDb::kForWrite), AcDb::eOk);
        wall->SetLeftBorder(CGeBorder(AcGePoint3d(500, 100, 0), AcGePoint3d(4000, 100, 0)));
        wall->SetRightBorder(CGeBorder(AcGePoint3d(500, -100, 0), AcGePoint3d(4000, -100, 0)));
        wall->SetCornerBegin(AcGePoint3d(500, 0, 0));
        wall->close();
    }
    const AcDbObjectId far = Band(10000, 0, 12000, 0);
    const AcDbObjectId key = Band(-300, -1000, -300, 1000);  // its outline from x = -300 to -100
    Append(new AcDbLine(AcGePoint3d(-90, 0, 0), AcGePoint3d(-80, 0, 0)));  // near, but not a wall
    const AcDbObjectId beside = Band(-500, -1000, -500, 1000);  // touching the key

    EXPECT_EQ(Near({key}, 50), (AcDbObjectIdArray{key, beside}));
    EXPECT_EQ(Near({key}, 150), (AcDbObjectIdArray{trimmed, key, beside}));
    EXPECT_EQ(Near({far, key}, 0), (AcDbObjectIdArray{far, key, beside}));
}

TEST_F(NearTest, FollowsEditsAndUndo) {
    const AcDbObjectId key = Band(0, 0, 1000, 0);
    const AcDbObjectId other = Band(5000, 0, 6000, 0);
    EXPECT_EQ(Near({key}, 10), (AcDbObjectIdArray{key}));
    db()->beginCommandMark();
    ASSERT_EQ(QdFun::ent::Move(other, AcGeVector3d(-4000, 0, 0)), 1);
    const AcDbObjectId added = Band(500, -1000, 500, 0);
    db()->endCommandMark();
    EXPECT_EQ(Near({key}, 10), (AcDbObjectIdArray{key, other, added}));
    ASSERT_EQ(QdFun::ent::Erase(other), 1);
    EXPECT_EQ(Near({key}, 10), (AcDbObjectIdArray{key, added}));
    ASSERT_EQ(db()->undoLastMark(), AcDb::eOk);
    EXPECT_EQ(Near({key}, 10), (AcDbObjectIdArray{key}));
    EXPECT_EQ(Near({other}, 10), (AcDbObjectIdArray{other}));
}

// A text has neither outline nor centre line: its drawn extents place it.
TEST_F(NearTest, OtherEntitiesArePlacedByTheirExtents) {
    const AcDbObjectId key = Band(0, 0, 1000, 0);
    const AcDbObjectId close = Append(new AcDbText(AcGePoint3d(500, -100, 0), L"A", 100));
    Append(new AcDbText(AcGePoint3d(500, 5000, 0), L"B", 100));
    AcDbObjectIdArray found;
    NQPubFun::GetObjsNear(db(), AcDbEntity::desc(), {key}, 10, found);
    EXPECT_EQ(found, (AcDbObjectIdArray{key, close}));
}

// A wall without centre line has no box: it cannot be told apart, so every wall is near it.
TEST_F(NearTest, AnIdWithoutBoxMakesEveryWallNear) {
    const AcDbObjectId a = Band(0, 0, 1000, 0);
    const AcDbObjectId bare = Append(new CQdAcWall());
    const AcDbObjectId b = Band(9000, 0, 10000, 0);
    EXPECT_EQ(Near({a}, 10), (AcDbObjectIdArray{a, bare}));  // bare meets every box
    EXPECT_EQ(Near({bare}, 10), (AcDbObjectIdArray{a, bare, b}));
}

}  // namespace
