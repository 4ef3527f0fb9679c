// The operations the kernel registers for the kinds of other modules: ownership, outlines and
// what goes along when the delete command erases.
#include <gtest/gtest.h>

#include <functional>

#include "ComponentFixtures.h"
#include "dbaccess/CDataOP.h"
#include "entities/CQdAcLineKinds.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "kernel/CGjOp.h"
#include "kernel/CRegistOpSingle.h"
#include "kernel/NQPubFun.h"

namespace {

// Checks the operations found for entities of several kinds: which one owns an entity, what
// outline it gives and what else goes or changes when the entity is deleted. The helpers build
// entities with the links the operations follow, and KindOfOwner turns the owner found into its
// kind number. The last test derives a small operation from the line-component base and works
// through the entity with it. Entities are appended first and linked by id or handle, since they
// have neither before that.
class StandIns : public Components {
protected:
    AcDbObjectId Raft() {
        auto* raft = new CQdAcMtjc();
        raft->SetComId(23);
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(0, 0));
        outline.addVertexAt(1, AcGePoint2d(5000, 0));
        outline.addVertexAt(2, AcGePoint2d(5000, 5000));
        raft->SetOutline(outline);
        return Append(raft);
    }
    AcDbObjectId Opening(const AcDbObjectId& wall) {
        auto* opening = new CQdAcDwhEnt();
        // The opening sits at the middle of the 1000 long wall the tests use.
        opening->SetInsertPt(AcGePoint3d(500, 0, 0));
        opening->SetSize(900, 200);
        opening->SetWallId(wall);
        const AcDbObjectId id = Append(opening);
        CQdAcWall* host = nullptr;
        EXPECT_EQ(acdbOpenObject(host, wall, AcDb::kForWrite), AcDb::eOk);
        // The link runs both ways: the opening stores its wall, and the wall lists the opening.
        // The second half needs the id that Append gives. The delete test relies on it, as it
        // checks that the wall's list is empty afterwards.
        host->AppendDWH(id);
        host->close();
        return id;
    }
    AcDbObjectId Haunch(const AcDbObjectId& slab) {
        auto* haunch = new CQdAcJiaYe_QB();
        // The haunch points to its slab by handle, and the slab holds nothing in return, so
        // GetAttachObjs has to find it from the haunch's side.
        haunch->SetBanHandle(slab.handle());
        return Append(haunch);
    }
    // A line or arc of an old drawing carrying the old wall record of the component.
    AcDbObjectId OldCurve(AcDbEntity* curve, int comId) {
        const AcDbObjectId id = Append(curve);
        QDData_Im::CDataOP record(L"ZxOfWallOfGjModel", db());
        record.SetInt(-1, comId);
        // Unlike the operations here, which answer 1 for success, this call answers 0.
        EXPECT_EQ(record.SetDataToObj(id), 0);
        return id;
    }
    static int KindOfOwner(const AcDbObjectId& id) {
        CGjOp* op = NQPubFun::GetGJOpSuitable(id);
        // This value stays when no operation owns the entity, or when the owner has no kind; the
        // table of cases uses it for "no owner".
        int kind = -1000;
        if (op) CRegistOpSingle::GetOpType(op, kind);
        return kind;
    }
};

TEST_F(StandIns, EachKindOwnsItsEntities) {
    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    const struct {
        AcDbObjectId id;
        int kind;
    } cases[] = {
        {Column(0, 0), CRegistOpSingle::kColumn},
        {Append(new CQdAcDotPolyEnt()), 2},
        {Append(new CQdAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0, 200)), 27},
        {Raft(), CRegistOpSingle::kRaft},
        {Slab(0, 0, 100, 100, 3000), CRegistOpSingle::kSlab},
        {Opening(wall), CRegistOpSingle::kOpening},
        {OldCurve(new AcDbArc(AcGePoint3d(0, 0, 0), 500, 0, 1), 12), CRegistOpSingle::kOldStripFooting},
        {OldCurve(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), 1), CRegistOpSingle::kOldWall},
        {Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))), -1000},  // no record: no owner
        {Append(new CQdAcJiaYe_QB()), -1000},  // another module's kind
    };
    // The old arc and the old line are plain curves made into components by their record: the same
    // kind of line without one has no owner. The haunch class has none either, although a slab's
    // deletion takes haunches along.
    for (const auto& c : cases) EXPECT_EQ(KindOfOwner(c.id), c.kind) << c.kind;

    AcDbObjectIdArray old;
    // Only the line with the wall record is found. The old arc, the line without a record and the
    // real wall entity are passed over. The rows of cases are used by index here and below, so a
    // new row belongs at the end.
    EXPECT_EQ(NQPubFun::GetObjsOfKey(db(), CRegistOpSingle::kOldWall, old), 1);
    EXPECT_EQ(old, (AcDbObjectIdArray{cases[7].id}));
    CGjOp* oldWalls = nullptr;
    ASSERT_EQ(CRegistOpSingle::GetMe(CRegistOpSingle::kOldWall, oldWalls), 1);
    AcDbObjectIdArray subIds;
    oldWalls->GetSubId(old[0], 6, subIds);
    EXPECT_TRUE(subIds.isEmpty());

    // The column's outline is its 500 x 500 section, closed.
    AcDbPolyline outline;
    ASSERT_EQ(NQPubFun::GetGJOpSuitable(cases[0].id)->GetBoundary(cases[0].id, outline), 1);
    EXPECT_TRUE(outline.isClosed());
    ASSERT_EQ(outline.numVerts(), 4u);
    AcGePoint2d corner;
    outline.getPointAt(0, corner);
    // Which corner comes first is left open, so only the size counts: half of 500 on either side
    // of the column's centre at the origin.
    EXPECT_NEAR(std::abs(corner.x), 250, 1e-9);
}

TEST_F(StandIns, DeleteCommandTakesWhatHangsOnTheErased) {
    const AcDbObjectId slab = Slab(0, 0, 1000, 1000, 3000), other = Slab(2000, 0, 3000, 1000, 3000);
    const AcDbObjectId onSlab = Haunch(slab), onOther = Haunch(other);
    AcDbObjectIdArray attached;
    NQPubFun::GetGJOpSuitable(slab)->GetAttachObjs(slab, attached);
    // The second slab and its haunch are there to show that the search goes by the slab asked for
    // and does not return every haunch.
    EXPECT_EQ(attached, (AcDbObjectIdArray{onSlab}));

    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    const AcDbObjectId opening = Opening(wall);
    // One call with two kinds: the slab takes its own haunch along, which was not in the list,
    // while the opening goes alone and its wall stays.
    EXPECT_EQ(CRegisterForCmd::DeleteObjs(AcDbObjectIdArray{slab, opening}), 1);
    EXPECT_TRUE(slab.isErased());
    EXPECT_TRUE(onSlab.isErased());
    EXPECT_FALSE(onOther.isErased());
    EXPECT_TRUE(opening.isErased());
    ASSERT_FALSE(wall.isErased());
    CQdAcWall* host = nullptr;
    ASSERT_EQ(acdbOpenObject(host, wall, AcDb::kForRead), AcDb::eOk);
    AcDbObjectIdArray openings;
    host->GetDWHs(openings);
    host->close();
    EXPECT_TRUE(openings.isEmpty());  // the wall lets go of its erased opening
}

// An infill-wall operation on the line-component base.
class InfillOp : public CCusLinetypeOpBase {
public:
    int IsMyEntity(const AcDbObjectId& id) override {
        CQdAcTcq* ent = nullptr;
        // Opening as the infill class is the type test, so any other entity, such as a wall,
        // answers 0. The entity is closed at once, because the base class opens it again to do its
        // work.
        if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
        ent->close();
        return 1;
    }
    int IsMyComType(int comType) override { return comType == 306; }
    int GetFilter(resbuf*&) override { return 0; }
};

TEST_F(StandIns, LineComponentBaseWorksThroughTheEntity) {
    InfillOp op;
    auto* infill = new CQdAcTcq(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 100);
    infill->SetComId(7);
    // A wrong name is planted so that the later check can tell whether UpDateFromDb wrote the one
    // belonging to component 7.
    infill->SetName(L"stale");
    const AcDbObjectId id = Append(infill), wall = Wall(1, 0, 0, 1000, 0);

    int comId = -1;
    EXPECT_EQ(op.GetComId(id, comId), 1);
    EXPECT_EQ(comId, 7);
    // A refused component leaves the entity as it was: it still has 7, and the update below takes
    // its name from that.
    EXPECT_EQ(op.SetComId(id, 999), 0);   // unknown to the project
    EXPECT_EQ(op.SetComId(wall, 7), 0);   // not this kind's entity
    EXPECT_EQ(op.UpDateFromDb(id, 0), 1);  // the single-id form re-reads the name
    CString name;
    ASSERT_EQ(op.GetGjNameByComId(7, name), 1);
    CQdAcTcq* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->GetName(), name);
    ent->close();
    EXPECT_EQ(op.GetGjNameByComId(999, name), 0);
}

}  // namespace
