// Component ids and types of entities, elevation frames, and appending that owns the entity.
#include <gtest/gtest.h>

#include <memory>

#include "ComponentFixtures.h"
#include "host/AcDbLine.h"
#include "kernel/NQPubFun.h"

namespace {

// A line that reports its deletion; the flag is shared because a line the drawing keeps is
// deleted with the drawing, after the test body has returned.
struct ProbeLine : AcDbLine {
    explicit ProbeLine(std::shared_ptr<bool> deleted)
        : AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), m_deleted(std::move(deleted)) {}
    ~ProbeLine() override { *m_deleted = true; }
    std::shared_ptr<bool> m_deleted;
};

using ComponentQueries = Components;

TEST_F(ComponentQueries, IdAndTypeOfAnEntity) {
    const AcDbObjectId wall = Wall(5, 0, 0, 1000, 0);
    int comId = -7, type = -7;
    EXPECT_EQ(NQPubFun::GetComIdFromObjId(wall, comId), 1);
    EXPECT_EQ(NQPubFun::GetComTypeFromObjId(wall, type), 1);
    EXPECT_EQ(comId, 5);
    EXPECT_EQ(type, 304);

    // A plain line and a wall without component answer 0 and keep the presets.
    const AcDbObjectId line = Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId bare = Append(new CQdAcWall());
    for (const AcDbObjectId& id : {line, bare, AcDbObjectId()}) {
        comId = type = -7;
        EXPECT_EQ(NQPubFun::GetComIdFromObjId(id, comId), 0);
        EXPECT_EQ(NQPubFun::GetComTypeFromObjId(id, type), 0);
        EXPECT_EQ(comId, -7);
        EXPECT_EQ(type, -7);
    }
}

TEST_F(ComponentQueries, ObjectsOfComponentTypesAreAppendedInOrder) {
    const AcDbObjectId masonry = Wall(5, 0, 0, 1000, 0), concrete = Wall(1, 0, 500, 1000, 500),
                       other = Wall(6, 0, 900, 1000, 900), erased = Wall(5, 0, 1200, 1000, 1200);
    Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), AcDb::eOk);
    obj->erase();
    obj->close();

    AcDbObjectIdArray found{concrete};  // kept: the call appends
    EXPECT_EQ(NQPubFun::GetObjsOfComtype(db(), {305, 304}, found), 2);
    EXPECT_EQ(found, (AcDbObjectIdArray{concrete, masonry, other}));

    AcDbObjectIdArray picked;
    EXPECT_EQ(NQPubFun::GetObjsOfComtype(AcDbObjectIdArray{other, concrete, masonry}, {302}, picked), 1);
    EXPECT_EQ(picked, (AcDbObjectIdArray{concrete}));

    EXPECT_EQ(NQPubFun::GetCurDWGEntsBy(L"QDACWALL"), (AcDbObjectIdArray{masonry, concrete, other}));
    EXPECT_TRUE(NQPubFun::GetCurDWGEntsBy(L"NO_SUCH_CLASS").isEmpty());
}

TEST_F(ComponentQueries, ElevationFrameOfComponentsAndFloors) {
    // The sample project keeps every type relative to its floor; components lie on floor 2.
    int mode = -1;
    double base = -1;
    EXPECT_EQ(NQPubFun::GetBGModeFromComId(1, mode, base), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(base, 3000);
    EXPECT_EQ(NQPubFun::GetBGMode(501, 3, mode, base), 1);
    EXPECT_EQ(base, -1500);

    mode = -1, base = -1;
    EXPECT_EQ(NQPubFun::GetBGModeFromComId(999, mode, base), 0);
    EXPECT_EQ(NQPubFun::GetBGMode(302, 99, mode, base), 0);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(base, -1);
}

TEST_F(ComponentQueries, SetBGToDefaultClearsTheOwnFaces) {
    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    CQdAcWall* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForWrite), AcDb::eOk);
    ent->SetBGMode(3);
    ent->SetDingbg(2800, 2900);
    ent->close();

    EXPECT_EQ(NQPubFun::SetBGToDefault(wall), 1);
    ASSERT_EQ(acdbOpenObject(ent, wall, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->GetBGMode(), 0);
    ent->close();

    const AcDbObjectId line = Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_EQ(NQPubFun::SetBGToDefault(line), 0);
}

TEST_F(ComponentQueries, AppendPutsTheEntityOnItsLayerClosed) {
    const auto deleted = std::make_shared<bool>(false);
    AcDbObjectId id;
    ASSERT_NE(NQPubFun::AppendToDb(new ProbeLine(deleted), L"tempLayerName", id, db()), 0);
    EXPECT_FALSE(*deleted);
    EXPECT_TRUE(db()->hasLayer(L"tempLayerName"));
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), AcDb::eOk);  // closed by the call
    EXPECT_EQ(std::wstring(ent->layer()), L"tempLayerName");
    ent->close();

    // The working database is the default one.
    AcDbObjectId plain;
    EXPECT_NE(NQPubFun::AppendToDb(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)), plain), 0);
    EXPECT_EQ(db()->modelSpace().back(), plain);
}

TEST_F(ComponentQueries, AppendDeletesTheEntityWhenItFails) {
    const AcDbObjectId untouched;
    // The failing append is the entity's own (the second, after a new layer's) or none when
    // the layer name is refused; a layer made on the way stays.
    struct Case {
        const wchar_t* layer;
        int failAt, layersMade;
    } cases[] = {{L"", 1, 0}, {L"QD_墙", 2, 1}, {L"bad<name", 0, 0}};
    for (const Case& c : cases) {
        const auto deleted = std::make_shared<bool>(false);
        AcDbObjectId id;
        const int before = db()->numObjects();
        cvhost::FailNthAppend(c.failAt);
        EXPECT_EQ(NQPubFun::AppendToDb(new ProbeLine(deleted), c.layer, id, db()), 0) << c.layer;
        cvhost::ClearFaults();
        EXPECT_TRUE(*deleted) << c.layer;
        EXPECT_EQ(id, untouched);
        EXPECT_EQ(db()->numObjects(), before + c.layersMade) << c.layer;
    }

    // An entity a drawing already holds is refused and stays with that drawing.
    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    CQdAcWall* resident = nullptr;
    ASSERT_EQ(acdbOpenObject(resident, wall, AcDb::kForWrite), AcDb::eOk);
    AcDbObjectId id;
    EXPECT_EQ(NQPubFun::AppendToDb(resident, id, db()), 0);
    resident->close();
    EXPECT_TRUE(wall.isValid());
    EXPECT_EQ(NQPubFun::AppendToDb(nullptr, id, db()), 0);
}

}  // namespace
