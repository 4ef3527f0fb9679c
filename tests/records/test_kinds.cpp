/*
 * Checks the queries that sort drawing entities by kind and find what belongs to a wall: concrete
 * and masonry walls, footings, finishes, infills, openings and columns. The tests build entities
 * from sample components, call WallComn with ids or id arrays, and compare the result with ids in
 * a fixed order. The output arrays are usually filled beforehand, because some calls empty them
 * first and others append, and callers depend on the difference. OpeningOp stands in for the
 * operation object that the search for attached objects asks about hosts.
 */
#include <gtest/gtest.h>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbLine.h"
#include "kernel/CGjOp.h"
#include "kernel/CRegistOpSingle.h"
#include "records/WallComnKind.h"
#include "records/WallReDe.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kInfill120 = 7;
constexpr int kColumn500 = 19;

class Kinds : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) { return cvt::AppendEntity(db(), new AcDbLine(a, b)); }
    AcDbObjectId Column(AcGePoint3d at) {
        auto* column = new CQdAcPole();
        EXPECT_EQ(column->SetComId(kColumn500), 1);
        column->SetInsertPt(at);
        column->UpdateFromDb();
        return cvt::AppendEntity(db(), column);
    }
    AcDbObjectId Infill(AcGePoint3d a, AcGePoint3d b) {
        auto* infill = new CQdAcTcq(a, b, 0.0, 120.0);
        EXPECT_EQ(infill->SetComId(kInfill120), 1);
        return cvt::AppendEntity(db(), infill);
    }
    // Sets the link from the opening to its wall only. The wall's own list of openings is a
    // separate record, filled with AppendDWH where a test needs it.
    AcDbObjectId Opening(AcGePoint3d at, const AcDbObjectId& wall) {
        auto* opening = new CQdAcDwhEnt();
        opening->SetInsertPt(at);
        opening->SetSize(900.0, 200.0);
        opening->SetWallId(wall);
        return cvt::AppendEntity(db(), opening);
    }
    AcDbObjectId Wall(AcGePoint3d a, AcGePoint3d b, int comId = cvt::kWall200) {
        return cvt::AppendWall(db(), {comId, a, b});
    }
};

TEST_F(Kinds, ConcreteAndMasonryByTypeCode) {
    // The last five rows belong to neither group: a wall of another type, a footing, a plain line
    // and a null id all have to answer 0 to both questions, without an error.
    const struct {
        AcDbObjectId id;
        int concrete, masonry;
    } cases[] = {
        {Wall(P(0, 0), P(1000, 0), cvt::kWall200), 1, 0},   // 302
        {Wall(P(0, 0), P(1000, 0), 9), 1, 0},                // 308
        {Wall(P(0, 0), P(1000, 0), cvt::kBrick240), 0, 1},   // 304
        {Wall(P(0, 0), P(1000, 0), 6), 0, 1},                // 305
        {Wall(P(0, 0), P(1000, 0), 3), 0, 0},                // 301
        {cvt::AppendFooting(db(), {cvt::kFooting501, P(0, 0), P(1000, 0)}), 0, 0},
        {Line(P(0, 0), P(1000, 0)), 0, 0},
        {AcDbObjectId(), 0, 0},
    };
    // Takes all the rows, the null id and the line included, so the filters below must pass over
    // entries that are no walls. The expected lists keep the row order.
    AcDbObjectIdArray all;
    AcDbObjectIdArray concrete, masonry;
    for (const auto& c : cases) {
        EXPECT_EQ(WallComn::IsConcreteWall(c.id), c.concrete);
        EXPECT_EQ(WallComn::IsMasonryWall(c.id), c.masonry);
        all.append(c.id);
        if (c.concrete) concrete.append(c.id);
        if (c.masonry) masonry.append(c.id);
    }
    // Holds the line beforehand; the comparison fails unless the call empties the array first.
    AcDbObjectIdArray out{cases[6].id};
    WallComn::GetConcreteWalls(all, out);
    EXPECT_EQ(out, concrete);
    WallComn::GetMasonryWalls(all, out);
    EXPECT_EQ(out, masonry);
    WallComn::GetMasonryWalls(AcDbObjectIdArray{cases[0].id}, out);
    EXPECT_TRUE(out.isEmpty()) << "emptied also when nothing matches";
}

TEST_F(Kinds, ComponentQueriesWriteOnlyWhenThereIsAComponent) {
    const AcDbObjectId footing = cvt::AppendFooting(db(), {cvt::kFooting502, P(0, 0), P(1000, 0)});
    // -7 marks an output as untouched. The failing calls further down must leave it there, so
    // callers can keep a preset value when an entity has no component.
    int type = -7, comId = -7;
    ASSERT_EQ(WallComn::GetComTypeFromObjId(footing, type), 1);
    EXPECT_EQ(type, 502);
    ASSERT_EQ(WallComn::GetComIdFromObjId(footing, comId), 1);
    EXPECT_EQ(comId, cvt::kFooting502);
    type = comId = -7;
    EXPECT_EQ(WallComn::GetComTypeFromObjId(Line(P(0, 0), P(1, 0)), type), 0);
    // A finish can carry a component but this one was never given any, so the result is 0 just as
    // for the line.
    EXPECT_EQ(WallComn::GetComIdFromObjId(cvt::AppendEntity(db(), new CQdAcBwc()), comId), 0);
    EXPECT_EQ(type, -7);
    EXPECT_EQ(comId, -7);
    EXPECT_EQ(WallComn::IsWall(footing), 0);
    EXPECT_EQ(WallComn::IsTJ(footing), 1);
}

// The flag starts at 0 and is read from the entity after the write has been closed. A wall answers
// 0 because it is no strip footing, so 0 alone does not say that a footing is an inner one.
TEST_F(Kinds, OuterFlagOfStripFootingsOnly) {
    const AcDbObjectId footing = cvt::AppendFooting(db(), {cvt::kFooting501, P(0, 0), P(1000, 0)});
    EXPECT_EQ(WallComn::IsOutterTJ(footing), 0);
    CQdAcTiaoJi* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, footing, AcDb::kForWrite), AcDb::eOk);
    ent->SetOutter(1);
    ent->close();
    EXPECT_EQ(WallComn::IsOutterTJ(footing), 1);
    EXPECT_EQ(WallComn::IsOutterTJ(Wall(P(0, 0), P(1000, 0))), 0);
}

TEST_F(Kinds, RefreshFromTheComponentForWallsAndStripFootingsOnly) {
    const AcDbObjectId wall = Wall(P(0, 0), P(1000, 0));
    {
        // The block keeps this pointer apart from the one of the same name used for reading below.
        CQdAcWall* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForWrite), AcDb::eOk);
        // Name and width are made to differ from the component, so the values 砼墙200 and 200 below
        // can only come from the refresh.
        ent->SetName(L"old");
        ent->setWidth(50.0);
        ent->close();
    }
    ASSERT_EQ(WallComn::UpdateEntFromDb(wall), 1);
    CQdAcWall* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->GetName(), CString(L"砼墙200"));
    EXPECT_EQ(ent->GetWidth(), 200.0);
    ent->close();
    // The column and the infill do have components; 0 here means that their kind is not handled,
    // and in the third check that a wall has no component to refresh from.
    EXPECT_EQ(WallComn::UpdateEntFromDb(Column(P(0, 0))), 0);
    EXPECT_EQ(WallComn::UpdateEntFromDb(Infill(P(0, 0), P(100, 0))), 0);
    EXPECT_EQ(WallComn::UpdateEntFromDb(cvt::AppendEntity(db(), new CQdAcWall(P(0, 0), P(9, 0), 0, 1))), 0)
        << "a wall without component";
}

TEST_F(Kinds, FinishesOfAWallFollowDecorationsThroughTheirFinish) {
    const AcDbObjectId wall = Wall(P(0, 0), P(3000, 0));
    const AcDbObjectId other = Wall(P(0, 2000), P(3000, 2000));
    const AcDbObjectId bwc = cvt::AppendEntity(db(), new CQdAcBwc());
    // Hangs on the finish, not on the wall, and so is found only by following two links:
    // decoration to finish, finish to wall.
    const AcDbObjectId onBwc = cvt::AppendEntity(db(), new CQdAcWallDerocate());
    const AcDbObjectId onWall = cvt::AppendEntity(db(), new CQdAcWallDerocate());
    const AcDbObjectId onOther = cvt::AppendEntity(db(), new CQdAcWallDerocate());
    // Has no host record at all and must be left out, as must the decoration on the other wall.
    const AcDbObjectId bare = cvt::AppendEntity(db(), new CQdAcWallDerocate());
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(onBwc, bwc), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(onWall, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(onOther, other), 1);
    AcDbObjectIdArray out{other};
    // The wall itself is among the candidates but is not returned. Unlike the concrete and masonry
    // lists, this call keeps what the array already held.
    EXPECT_EQ(WallComn::GetBwcAndDeOfWall(wall, {bwc, onBwc, onWall, onOther, bare, wall}, out), 1);
    EXPECT_EQ(out, (AcDbObjectIdArray{other, bwc, onBwc, onWall})) << "appended after what was there";
}

TEST_F(Kinds, ObjectsInTheBoundRectangleNeedTheirWholeCentreLineInside) {
    const AcDbObjectId wall = Wall(P(0, 0), P(3000, 0));
    const AcDbObjectId inside = Infill(P(500, 0), P(1500, 0));
    // Starts inside the wall's length but ends at x 4000, beyond the wall's end at 3000. A partial
    // overlap is not enough.
    const AcDbObjectId runsOut = Infill(P(2500, 0), P(4000, 0));
    const AcDbObjectId away = Infill(P(500, 5000), P(1500, 5000));
    AcDbObjectIdArray out;
    ASSERT_EQ(WallComn::GetObjsInBoundRect(wall, {inside, runsOut, away}, out), 1);
    EXPECT_EQ(out, (AcDbObjectIdArray{inside}));
    // A plain line has no bound rectangle to offer as host, so the call fails instead of returning
    // an empty success.
    EXPECT_EQ(WallComn::GetObjsInBoundRect(Line(P(0, 0), P(10, 0)), {inside}, out), 0);
}

TEST_F(Kinds, OpeningsMovedOffAWallLeaveIt) {
    const AcDbObjectId wall = Wall(P(0, 0), P(3000, 0));
    const AcDbObjectId stays = Opening(P(1000, 0), wall);
    const AcDbObjectId moved = Opening(P(2000, 0), wall);
    {
        CQdAcWall* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForWrite), AcDb::eOk);
        // Both openings are entered on the wall first; otherwise the list would have nothing to
        // drop.
        ent->AppendDWH(stays);
        ent->AppendDWH(moved);
        ent->close();
    }
    // Shifts the opening 4000 across a wall that is 200 wide, so it no longer touches it, though
    // it still names the wall.
    ASSERT_EQ(QdFun::ent::Move(moved, AcGeVector3d(0, 4000, 0)), 1);
    // Returns nothing, which is why the wall is opened again and its list read back.
    WallComn::UpdateDwhOn(wall);
    CQdAcWall* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForRead), AcDb::eOk);
    AcDbObjectIdArray openings;
    ent->GetDWHs(openings);
    ent->close();
    EXPECT_EQ(openings, (AcDbObjectIdArray{stays}));
}

// Openings name the wall they sit in.
class OpeningOp : public CGjOp {
public:
    int IsMyEntity(const AcDbObjectId& id) override { return QdFun::ent::IsKindOf(id, CQdAcDwhEnt::desc()); }
    // Takes any component type; the choice is made by entity kind alone.
    int IsMyComType(int) override { return 1; }
    int GetFilter(resbuf*& filter) override {
        // The pointer is cleared so the caller never sees an unset filter, and 0 says that there
        // is none.
        filter = nullptr;
        return 0;
    }
    // Reports the host of the opening: the wall id is appended, and 0 is returned when the entity
    // cannot be opened as an opening.
    int GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) override {
        CQdAcDwhEnt* opening = nullptr;
        if (acdbOpenObject(opening, id, AcDb::kForRead) != AcDb::eOk) return 0;
        attached.append(opening->GetWallId());
        opening->close();
        return 1;
    }
};

TEST_F(Kinds, AttachedObjectsAreThoseTouchingThatNameTheHost) {
    // Lives on the stack and is registered by address, so it must be taken out of the registry
    // before the test returns.
    OpeningOp op;
    ASSERT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::kOpening, &op), 1);
    const AcDbObjectId wall = Wall(P(0, 0), P(3000, 0));
    const AcDbObjectId other = Wall(P(0, 500), P(3000, 500));
    const AcDbObjectId mine = Opening(P(1000, 0), wall);
    // Stands on the first wall but names the other one. The next opening is the reverse case,
    // naming the wall from 5000 away; both touching and naming are required.
    const AcDbObjectId namesOther = Opening(P(2000, 0), other);
    const AcDbObjectId away = Opening(P(1000, 5000), wall);
    // Touches the wall along its whole length, but the registered operation does not accept lines.
    const AcDbObjectId noOperation = Line(P(0, 0), P(3000, 0));
    AcDbObjectIdArray out{other};
    // EXPECT and not ASSERT, so that a failure still reaches the unregistering below.
    EXPECT_EQ(WallComn::GetObjsAttachedTo(wall, {noOperation, namesOther, away, mine}, out), 1);
    CRegistOpSingle::UnRegistMe(CRegistOpSingle::kOpening, &op);
    EXPECT_EQ(out, (AcDbObjectIdArray{other, mine}));
}

TEST_F(Kinds, ContactMapListsBothArraysWithoutRepeats) {
    const AcDbObjectId a = Wall(P(0, 0), P(3000, 0));
    const AcDbObjectId b = Wall(P(3000, 0), P(3000, 3000));
    const AcDbObjectId c = Wall(P(0, 3000), P(3000, 3000));
    WallComn::ContactMap map;
    // Wall b is in both arrays but must appear once. Keys come from the first array, contacts from
    // both: b meets a at (3000, 0) and c at (3000, 3000), while c, given only in the second array,
    // gets no key.
    WallComn::GetObjInMap({a, b}, {b, c}, map);
    ASSERT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.GetKeyAt(0), a);
    EXPECT_EQ(*map.GetValueAt(0), (AcDbObjectIdArray{b}));
    EXPECT_EQ(map.GetKeyAt(1), b);
    EXPECT_EQ(*map.GetValueAt(1), (AcDbObjectIdArray{a, c}));
}

TEST_F(Kinds, WallsMeetingColumnsByContactOrByCentreLine) {
    // The id is not used, since GetWallsMeetPole receives only walls and has to find the column in
    // the drawing itself.
    Column(P(3000, 0));
    const AcDbObjectId through = Wall(P(0, 0), P(3000, 0));
    // Being 200 wide, this wall covers y 200 to 400. The column reaches into that strip but not as
    // far as the centre line at 300, so the two modes below disagree on it.
    const AcDbObjectId besideOverlapping = Wall(P(0, 300), P(3000, 300));  // outline overlaps, centre outside
    const AcDbObjectId away = Wall(P(0, 3000), P(3000, 3000));
    AcDbObjectIdArray out{away};
    WallComn::GetWallsMeetPole({through, besideOverlapping, away}, out, 0);
    EXPECT_EQ(out, (AcDbObjectIdArray{through, besideOverlapping}));
    // With 1 as the last argument the centre line has to meet the column; with 0 contact of the
    // outlines is enough.
    WallComn::GetWallsMeetPole({through, besideOverlapping, away}, out, 1);
    EXPECT_EQ(out, (AcDbObjectIdArray{through}));
}

}  // namespace
