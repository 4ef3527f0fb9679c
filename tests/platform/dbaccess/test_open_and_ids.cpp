/*
 * Checks how objects are opened, closed, appended, erased, copied and sorted through their ids.
 * Most steps rest on the host's open rules: an object held open for write refuses a second open,
 * so a successful reopen proves that the earlier holder let go. The tests add walls to the
 * fixture's drawing and pass the ids to CQdAcDbOpenAction, CGUtilDb and the QdFun::ent helpers.
 * One test makes an append fail on purpose to see who deletes the entity.
 */
#include <gtest/gtest.h>

#include "dbaccess/CGUtilDb.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbLine.h"
#include "host/aced.h"
#include "support/Fixture.h"

namespace {

class DbAccess : public cvt::ProjectDrawingTest {
protected:
    // Walls are 1000 long and 200 wide along X; callers pass different x values to keep them
    // apart.
    AcDbObjectId AddWall(double x = 0) {
        AcDbObjectId id;
        EXPECT_EQ(CGUtilDb::append(new CQdAcWall(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1000, 0, 0), 0, 200), id), 1);
        return id;
    }
};

// The action keeps the object open until it closes it (or ends); failures leave the out
// pointer alone; closing twice is harmless.
TEST_F(DbAccess, OpenActionHoldsTheObjectUntilClosed) {
    const AcDbObjectId id = AddWall();
    {
        CQdAcDbOpenAction action;
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(action.OpenEntity(ent, id, AcDb::kForWrite, false, L"unit.cpp", 42), AcDb::eOk);
        EXPECT_STREQ(action.GetFile(), L"unit.cpp");
        EXPECT_EQ(action.GetLine(), 42);
        CQdAcDbOpenAction second;
        // A made-up address that is never dereferenced; it only shows whether a failed open wrote
        // to the pointer.
        AcDbObject* sentinel = reinterpret_cast<AcDbObject*>(0x1);
        EXPECT_EQ(second.OpenObject(sentinel, id, AcDb::kForRead), AcDb::eWasOpenForWrite);
        EXPECT_EQ(sentinel, reinterpret_cast<AcDbObject*>(0x1));
        action.CloseAction();
        action.CloseAction();
        // The action that failed before can be used again, and opening for write succeeds only
        // because the first action has closed the object.
        EXPECT_EQ(second.OpenObject(sentinel, id, AcDb::kForWrite), AcDb::eOk);
    }
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), AcDb::eOk);  // the destructor closed it
    obj->close();
}

TEST_F(DbAccess, OpenEntityRefusesOtherObjects) {
    AcDbObjectId dictId;
    auto* dict = new AcDbDictionary();
    ASSERT_EQ(db()->addAcDbObject(dict, dictId), AcDb::eOk);
    // The dictionary is still open after being added and has to be closed before it can be opened
    // by id.
    dict->close();
    CQdAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(action.OpenEntity(ent, dictId, AcDb::kForRead), AcDb::eNotThatKindOfClass);
    EXPECT_EQ(ent, nullptr);
    // After a refusal the action holds nothing, so it has nothing to close later.
    EXPECT_EQ(action.GetObject(), nullptr);
    EXPECT_EQ(action.OpenEntity(ent, AcDbObjectId(), AcDb::kForRead), AcDb::eNullObjectId);
}

// Erased objects stay valid ids but are not valid objects; erasing again changes nothing.
TEST_F(DbAccess, ValidityAndErase) {
    const AcDbObjectId a = AddWall(), b = AddWall(2000), c = AddWall(4000);
    EXPECT_EQ(QdFun::ent::Erase(b, true), 1);
    // Only a is counted: b was erased by the line before, and the null id is passed over without
    // failing the call.
    EXPECT_EQ(QdFun::ent::Erase(AcDbObjectIdArray{a, b, AcDbObjectId()}, true), 1);  // b already erased
    EXPECT_TRUE(b.isValid());
    EXPECT_FALSE(QdFun::ent::IsObjectValid(b));
    EXPECT_TRUE(QdFun::ent::IsObjectValid(c));
    // Starts with c in it to show that valid ids are added behind what is there, without a check
    // for repeats, hence c twice.
    AcDbObjectIdArray valid{c};
    EXPECT_EQ(QdFun::ent::GetObjectValid(AcDbObjectIdArray{a, c, b}, valid), 1);
    EXPECT_EQ(valid, (AcDbObjectIdArray{c, c}));
    EXPECT_EQ(QdFun::ent::GetDbFromId(c), db());
    EXPECT_EQ(QdFun::ent::GetDbFromId(AcDbObjectId()), nullptr);
    // Passing false brings the erased object back under the same id.
    EXPECT_EQ(QdFun::ent::Erase(b, false), 1);
    EXPECT_TRUE(QdFun::ent::IsObjectValid(b));
}

TEST_F(DbAccess, ClassTests) {
    const AcDbObjectId wall = AddWall();
    AcDbObjectId line;
    ASSERT_EQ(CGUtilDb::append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), line), 1);
    // The test follows the class chain, so a wall also counts as its base class, but not as a
    // sibling class.
    EXPECT_TRUE(QdFun::ent::IsKindOf(wall, CQdAcTrimableEnt::desc()));
    EXPECT_TRUE(QdFun::ent::IsKindOf(wall, CQdAcWall::desc()));
    EXPECT_FALSE(QdFun::ent::IsKindOf(wall, CQdAcTiaoJi::desc()));
    EXPECT_FALSE(QdFun::ent::IsKindOf(line, CQdAcEntity::desc()));
    EXPECT_FALSE(QdFun::ent::IsKindOf(AcDbObjectId(), AcDbEntity::desc()));
}

TEST_F(DbAccess, IdListOperations) {
    const AcDbObjectId a = AddWall(), b = AddWall(2000), c = AddWall(4000);
    AcDbObjectIdArray ids{b, a, b, c, a};
    // The first occurrence of each id stays in place: b, a, b, c, a becomes b, a, c.
    QdFun::ent::RemoveSameObjs(ids);
    EXPECT_EQ(ids, (AcDbObjectIdArray{b, a, c}));
    QdFun::ent::RemoveObjIdArray(ids, AcDbObjectIdArray{a});
    EXPECT_EQ(ids, (AcDbObjectIdArray{b, c}));
    AcDbObjectIdArray same;
    // The result follows the order of the first list, so c comes before b although the second list
    // has them the other way round.
    QdFun::ent::GetObjIdSame(AcDbObjectIdArray{c, a, b}, AcDbObjectIdArray{b, c}, same);
    EXPECT_EQ(same, (AcDbObjectIdArray{c, b}));
}

TEST_F(DbAccess, PointLists) {
    // The points 5,0,0 and 0,5,0 are equally far from the origin, so they show whether the sort is
    // stable.
    AcGePoint3dArray pts{{5, 0, 0}, {1, 0, 0}, {0, 5, 0}, {3, 0, 0}};
    QdFun::ent::SortByDist(pts, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(pts, (AcGePoint3dArray{{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {0, 5, 0}}));  // ties keep their order
    // Points are ordered by how far they lie along the direction. Along (0, -1, 0) the point 0,5,0
    // measures -5 and the others 0, so it comes first.
    QdFun::ent::SortPoints(pts, AcGeVector3d(0, -1, 0));
    EXPECT_EQ(pts[0], AcGePoint3d(0, 5, 0));
    AcGePoint3dArray close{{0, 0, 0}, {0.5, 0, 0}, {2, 0, 0}, {0, 0.9, 0}};
    // Within a distance of 1.0, the points at 0.5 and 0.9 merge into the first one, which is kept;
    // the point at 2 stays.
    QdFun::ent::MoveSamePoints(close, 1.0);
    EXPECT_EQ(close, (AcGePoint3dArray{{0, 0, 0}, {2, 0, 0}}));
}

// Appending owns the entity: on failure it is deleted, and the caller's id is untouched.
TEST_F(DbAccess, AppendOwnsTheEntityOnFailure) {
    // Static because a local class cannot use the function's ordinary local variables; it is set
    // back to 0 below so that a repeated run starts clean.
    static int destroyed = 0;
    struct Counted : CQdAcWall {
        ~Counted() override { ++destroyed; }
    };
    destroyed = 0;
    // Makes the next append fail. The fault is cleared before the second append, which has to
    // succeed.
    cvhost::FailNthAppend(1);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(new Counted(), id), 0);
    cvhost::ClearFaults();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(id.isNull());
    // A null entity is refused with 0 like any other failure.
    EXPECT_EQ(CGUtilDb::append(nullptr, id), 0);

    ASSERT_EQ(CGUtilDb::append(new Counted(), id), 1);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), AcDb::eOk);  // left closed
    obj->close();
}

// Moving and copying: the copy keeps the fields and lies beside the source.
TEST_F(DbAccess, MoveAndClone) {
    const AcDbObjectId id = AddWall();
    // Moved before the copy is made, so the copy must begin at y = 500 and not at the place where
    // the wall was built.
    EXPECT_EQ(QdFun::ent::Move(AcDbObjectIdArray{id}, AcGeVector3d(0, 500, 0)), 1);
    AcDbObjectId copy;
    ASSERT_EQ(QdFun::ent::CloneObject(id, copy), RTNORM);
    EXPECT_NE(copy, id);
    CQdAcWall* wall = nullptr;
    ASSERT_EQ(acdbOpenObject(wall, copy, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(wall->GetBeginPoint(), AcGePoint3d(0, 500, 0));
    // The wall runs along X with its axis at y = 500; half the width of 200 puts the left border
    // at 600, which shows that the borders moved along with the axis.
    EXPECT_NEAR(wall->GetLeftBorder().GetPointBegin().y, 600, 1e-9);
    wall->close();
    EXPECT_NE(QdFun::ent::CloneObject(AcDbObjectId(), copy), RTNORM);
}

}  // namespace
