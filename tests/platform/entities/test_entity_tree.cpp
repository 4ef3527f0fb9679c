/*
 * Checks the runtime class tree of the project's entities, the mode flags of the elevation
 * records, and how entities take their sizes from project components. The class tests run over one
 * table that pairs each concrete class with its bases, and need no drawing. The component tests
 * use the project fixture and follow a fixed order: SetComId links an entity to a component, then
 * UpdateFromDb copies that component's values into it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "support/Fixture.h"

namespace {

struct TreeCase {
    AcRxClass* cls;
    std::vector<AcRxClass*> kinds;  // bases it must be a kind of
};

// Each row names every project base of its class, nearest first: CQdAcWall goes through trim, one
// and line up to ent. No class with a row may be a base of another, because the test expects each
// object to be a kind of its own row only.
std::vector<TreeCase> Tree() {
    AcRxClass* ent = CQdAcEntity::desc();
    AcRxClass* line = CQdAcLineEnt::desc();
    AcRxClass* one = CQdAcOneLineEnt::desc();
    AcRxClass* trim = CQdAcTrimableEnt::desc();
    AcRxClass* dot = CQdAcDotEnt::desc();
    AcRxClass* dotPoly = CQdAcDotPolyEnt::desc();
    AcRxClass* area = CQdAcAreaEnt::desc();
    return {
        {CQdAcWall::desc(), {trim, one, line, ent}},      {CQdAcTiaoJi::desc(), {trim, one, line, ent}},
        {CQdAcTcq::desc(), {one, line, ent}},             {CQdAcLiang::desc(), {one, line, ent}},
        {CQdAcLiangZZ::desc(), {one, line, ent}},         {CQdAcWQWBX::desc(), {line, ent}},
        {CQdAcManPu::desc(), {line, ent}},                {CQdAcBwc::desc(), {line, ent}},
        {CQdAcWallDerocate::desc(), {line, ent}},         {CQdAcJiaYe_QB::desc(), {line, ent}},
        {CQdAcJiaYe_QQ::desc(), {dotPoly, dot, ent}},     {CQdAcPole::desc(), {dotPoly, dot, ent}},
        {CQdAcDwhEnt::desc(), {dot, ent}},                {CQdAcMKQ::desc(), {dot, ent}},
        {CQdAcQtjj_Zj::desc(), {dot, ent}},               {CQdAcBan::desc(), {area, ent}},
        {CQdAcMtjc::desc(), {area, ent}},
    };
}

// Every class is the kind of its bases and of no sibling branch; each has its own DXF name,
// by which the class dictionary finds it and makes an object of it.
TEST(EntityTree, ClassTestsAnswerOverTheTree) {
    const std::vector<TreeCase> tree = Tree();
    std::set<std::wstring> dxfNames;
    for (const TreeCase& c : tree) {
        SCOPED_TRACE(std::wstring(c.cls->name()));
        std::unique_ptr<AcRxObject> obj(c.cls->create());
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->isA(), c.cls);
        EXPECT_TRUE(obj->isKindOf(AcDbEntity::desc()));
        for (AcRxClass* base : c.kinds) EXPECT_TRUE(obj->isKindOf(base)) << std::wstring(base->name());
        // Compares every pair of rows, so a class registered under a wrong parent within the table
        // fails here even if its own bases are right.
        for (const TreeCase& other : tree) {
            const bool expected = other.cls == c.cls;
            EXPECT_EQ(obj->isKindOf(other.cls), expected) << std::wstring(other.cls->name());
        }
        // The insert reports false for a name already seen, which catches two classes sharing a
        // DXF name.
        EXPECT_TRUE(dxfNames.insert(c.cls->dxfName()).second);
        EXPECT_EQ(acrxClassDictionary()->atDxfName(c.cls->dxfName()), c.cls);
        EXPECT_EQ(acrxClassDictionary()->at(c.cls->name()), c.cls);
    }
    EXPECT_FALSE(CQdAcTiaoJi::desc()->isDerivedFrom(CQdAcWall::desc()));
    EXPECT_FALSE(CQdAcManPu::desc()->isDerivedFrom(CQdAcWQWBX::desc()));
}

TEST(EntityTree, ElevationRecordsKnowTheirClasses) {
    OdBGLine_JD jd;
    EXPECT_TRUE(jd.isKindOf(OdBGLine::desc()));
    EXPECT_TRUE(jd.isKindOf(OdBGData::desc()));
    EXPECT_FALSE(OdBGLine().isKindOf(OdBGLine_JD::desc()));
    // GetBG gives the first element, 3300. Setting elevations leaves the record at its default;
    // only the mode flags below change that.
    jd.SetDingBGArr(std::vector<double>{3300, 3200, 3100});
    EXPECT_EQ(jd.GetBG(), 3300);
    EXPECT_EQ(jd.GetDingBGArr().size(), 3u);
    EXPECT_TRUE(jd.IsDefault());
    // Flags accumulate and are removed singly, so taking away kOwnBottom must leave kOwnTop set.
    jd.AppendBGMode(OdBGData::kOwnTop);
    jd.AppendBGMode(OdBGData::kOwnBottom);
    jd.RemoveBGMode(OdBGData::kOwnBottom);
    EXPECT_EQ(jd.GetBGMode(), OdBGData::kOwnTop);
    EXPECT_FALSE(jd.IsDefault());
}

class EntityComponent : public cvt::ProjectDrawingTest {};

// Component ids: -1 and ids the project does not know are refused and change nothing.
TEST_F(EntityComponent, SetComIdRefusesUnknownIds) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200);
    // A valid id goes in first, so that a refused one can be seen to leave it in place.
    ASSERT_EQ(wall.SetComId(1), 1);
    for (int bad : {-1, 0, 9999}) {
        EXPECT_EQ(wall.SetComId(bad), 0) << bad;
        EXPECT_EQ(wall.GetComId(), 1);
    }
    EXPECT_EQ(wall.GetComtype(), 302);
    EXPECT_EQ(CQdAcBan().GetComtype(), -1);
}

// UpdateFromDb re-reads name and width from the entity's own component; a wall keeps the share
// of its width left of the centre line and its QH follows; a footing takes its section's left
// extent.
TEST_F(EntityComponent, UpdateFromDbReadsTheOwnComponent) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 100);
    wall.SetLeftWidth(25);  // a quarter left of the centre line
    wall.SetName(L"old name");
    ASSERT_EQ(wall.SetComId(3), 1);  // 外墙240
    // The argument does not choose the component: 12345 is passed, yet the values come from
    // component 3, set above.
    EXPECT_EQ(wall.UpdateFromDb(12345), 1);
    EXPECT_EQ(wall.GetName(), CString(L"外墙240"));
    EXPECT_DOUBLE_EQ(wall.GetWidth(), 240);
    EXPECT_DOUBLE_EQ(wall.GetQH(), 240);
    // The left share is 25 / 100, so the new left width is 240 * 0.25 = 60. The wall runs along
    // +X, which puts its left side at y = 60 and its right side at 60 - 240 = -180.
    EXPECT_DOUBLE_EQ(wall.GetLeftWidth(), 60);
    EXPECT_NEAR(wall.GetLeftBorder().GetPointBegin().y, 60, 1e-9);
    EXPECT_NEAR(wall.GetRightBorder().GetPointBegin().y, -180, 1e-9);

    // Both footings start out the same but end with different left shares, 500 of 1000 and 200 of
    // 800, so the left extent must come from the component and not from a kept share.
    for (const auto& [comId, width, left] : {std::tuple{12, 1000.0, 500.0}, std::tuple{13, 800.0, 200.0}}) {
        CQdAcTiaoJi tj(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 10);
        ASSERT_EQ(tj.SetComId(comId), 1);
        EXPECT_EQ(tj.UpdateFromDb(), 1);
        EXPECT_DOUBLE_EQ(tj.GetWidth(), width);
        EXPECT_DOUBLE_EQ(tj.GetLeftWidth(), left);
    }

    // No component was set, so the update returns 0 and the width stays as constructed.
    CQdAcWall orphan(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 100);
    EXPECT_EQ(orphan.UpdateFromDb(), 0);
    EXPECT_DOUBLE_EQ(orphan.GetWidth(), 100);
}

TEST_F(EntityComponent, ColumnSectionComesFromItsComponent) {
    CQdAcPole pole;
    pole.SetInsertPt(AcGePoint3d(1000, 1000, 0));
    ASSERT_EQ(pole.SetComId(21), 1);  // 200 x 400
    ASSERT_EQ(pole.UpdateFromDb(), 1);
    AcDbPolyline pl;
    ASSERT_EQ(pole.GetBound(pl), 1);
    AcDbExtents ext;
    pl.getGeomExtents(ext);
    // The section is centred on the insertion point: 1000 - 200 / 2 = 900 in x and 1000 + 400 / 2
    // = 1200 in y. Swapped dimensions would give 800 and 1100.
    EXPECT_NEAR(ext.minPoint().x, 900, 1e-9);
    EXPECT_NEAR(ext.maxPoint().y, 1200, 1e-9);
}

}  // namespace
