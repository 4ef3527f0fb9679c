/*
 * Checks how the bottom and top levels of haunches are found, for a haunch between two walls and
 * for one over a slab. The fixture builds the hosts and the haunch in a test drawing and ties them
 * by handle; the tests then change the hosts, the component attributes or the entity's own values
 * and read the levels back through WallData. Levels default to what the hosts give, a numeric
 * component attribute replaces that default, and values stored on the entity are read back instead
 * of the defaults.
 */
#include <gtest/gtest.h>

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/JiaYeBG.h"
#include "records/WallComnBG.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kHaunchQQ = 16;
constexpr int kHaunchQB = 17;  // section 31902, over a slab
constexpr int kSlab120 = 22;

class HaunchBG : public cvt::ProjectDrawingTest {
protected:
    // A wall along x from the origin with its own bottoms and tops.
    AcDbObjectId Wall(double y, double b1, double b2, double t1, double t2) {
        // b1 and t1 belong to the end at x 0, b2 and t2 to the end at x 3000, so unequal pairs
        // make a sloped wall.
        const AcDbObjectId id = cvt::AppendWall(db(), {cvt::kWall200, P(0, y), P(3000, y)});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(WallComn::SetBG(id, 0, b1, b2, t1, t2), 1);
        return id;
    }
    AcDbObjectId HaunchBetween(const AcDbObjectId& a, const AcDbObjectId& b, AcGePoint3d at) {
        auto* haunch = new CQdAcJiaYe_QQ();
        EXPECT_EQ(haunch->SetComId(kHaunchQQ), 1);
        haunch->SetInsertPt(at);
        haunch->SetWallHandle1(a.handle());
        haunch->SetWallHandle2(b.handle());
        return cvt::AppendEntity(db(), haunch);
    }
    AcDbObjectId SlabHaunch(int vertices, const AcDbObjectId& slab) {
        auto* haunch = new CQdAcJiaYe_QB();
        EXPECT_EQ(haunch->SetComId(kHaunchQB), 1);
        // The vertex count matters more than the shape here: the top levels are read and written
        // as one value per vertex.
        for (int i = 0; i < vertices; ++i) haunch->addVertexAt(i, AcGePoint2d(1000.0 * i, 0), 0.0);
        if (!slab.isNull()) haunch->SetBanHandle(slab.handle());
        return cvt::AppendEntity(db(), haunch);
    }
    AcDbObjectId Slab(double top) {
        auto* slab = new CQdAcBan();
        EXPECT_EQ(slab->SetComId(kSlab120), 1);
        AcDbPolyline outline;
        // A square of 6000 that covers the vertices of the haunches built above, which run along y
        // 0 from x 0.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {0.0, 6000.0}})
            outline.addVertexAt(outline.numVerts(), AcGePoint2d(x, y));
        slab->SetOutline(outline);
        slab->SetThickness(120.0);
        slab->SetTop(top);
        return cvt::AppendEntity(db(), slab);
    }
    void SetAttribute(int comId, const wchar_t* name, const wchar_t* value) {
        // A failing ASSERT leaves only this helper; the calling test carries on with the old
        // attribute.
        ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::NQ_ParmType, name, value), 1);
    }
};

TEST_F(HaunchBG, DefaultsFillTheHeightBothWallsShare) {
    const AcDbObjectId a = Wall(0, 0, 0, 3000, 3000);
    // The shared height runs from the higher bottom, max(0, 300) = 300, to the lower top,
    // min(3000, 2800) = 2800.
    const AcDbObjectId b = Wall(500, 300, 300, 2800, 2800);
    const AcDbObjectId haunch = HaunchBetween(a, b, P(3000, 0));
    double bottom = -1, top = -1;
    EXPECT_EQ(WallData::GetJiaYeQQBG(haunch, bottom, top), 1) << "the sample's texts are not numbers";
    EXPECT_EQ(bottom, 300.0);
    EXPECT_EQ(top, 2800.0);

    SetAttribute(kHaunchQQ, L"dibg", L"3000");
    // A bottom of 3000 lies above the default top of 2800. The call reports 0 but still writes
    // both levels, so a caller has to look at the result and not just at the outputs.
    EXPECT_EQ(WallData::GetJiaYeQQBG(haunch, bottom, top), 0) << "no height left";
    EXPECT_EQ(bottom, 3000.0);
    EXPECT_EQ(top, 2800.0);
    // The top attribute lifts the top to 3500, above the bottom of 3000 that is still set, and the
    // call succeeds again.
    SetAttribute(kHaunchQQ, L"dbg", L"3500");
    EXPECT_EQ(WallData::GetJiaYeQQBG(haunch, bottom, top), 1);
    EXPECT_EQ(top, 3500.0);
}

TEST_F(HaunchBG, SlopedWallContributesItsValueAtTheInsertPoint) {
    // The bottom rises from 0 to 600 over 3000, so halfway along, at x 1500, it is 300. The second
    // wall stays at 0 there, which makes the sloped one decide the shared bottom.
    const AcDbObjectId sloped = Wall(0, 0, 600, 3000, 3000);
    const AcDbObjectId low = Wall(0, 0, 0, 3000, 3000);
    double bottom = -1, top = -1;
    ASSERT_EQ(WallData::GetJiaYeQQBG(HaunchBetween(sloped, low, P(1500, 0)), bottom, top), 1);
    EXPECT_NEAR(bottom, 300.0, 1e-9);
}

TEST_F(HaunchBG, WithoutItsWallsTheHaunchTakesThePlainDefaults) {
    // Null ids give handles that lead to no wall, which leaves no shared height to work out.
    const AcDbObjectId haunch = HaunchBetween(AcDbObjectId(), AcDbObjectId(), P(0, 0));
    double bottom = -1, top = -1;
    ASSERT_EQ(WallData::GetJiaYeQQBG(haunch, bottom, top), 1);
    EXPECT_EQ(bottom, 0.0);
    EXPECT_EQ(top, 3000.0);
}

TEST_F(HaunchBG, OwnFacesAreKeptWhenTheOtherIsSet) {
    const AcDbObjectId haunch = HaunchBetween(AcDbObjectId(), AcDbObjectId(), P(0, 0));
    EXPECT_EQ(WallData::IsJiaYeQQDefaultBG(haunch), 1);
    ASSERT_EQ(WallData::SetJiaYeQQDiBG(haunch, 500), 1);
    // Set after the bottom on purpose: the second call has to add to the stored mode and not
    // replace it.
    ASSERT_EQ(WallData::SetJiaYeQQDingBG(haunch, 2500), 1);
    EXPECT_EQ(WallData::IsJiaYeQQDefaultBG(haunch), 0);
    CQdAcJiaYe_QQ* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, haunch, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->GetBGMode(), OdBGData::kOwnBoth) << "setting the top keeps the own bottom";
    ent->close();
    double bottom = -1, top = -1;
    ASSERT_EQ(WallData::GetJiaYeQQBG(haunch, bottom, top), 1);
    EXPECT_EQ(bottom, 500.0);
    EXPECT_EQ(top, 2500.0);
    double value = -1;
    // The getter clears its output to 0 even when it fails, while the null id still counts as
    // default in the last check.
    EXPECT_EQ(WallData::GetJiaYeQQDiBG(AcDbObjectId(), value), 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(WallData::SetJiaYeQQDingBG(AcDbObjectId(), 1), 0);
    EXPECT_EQ(WallData::IsJiaYeQQDefaultBG(AcDbObjectId()), 1);
}

TEST_F(HaunchBG, SlabHaunchDefaultsFollowTheSectionShape) {
    // The section height H is the 300 that raises the top for two of the shapes below.
    ASSERT_EQ(CNQComponentManager::Instance()->SetVectorParm(kHaunchQB, L"H", L"300"), 1);
    const AcDbObjectId haunch = SlabHaunch(3, Slab(3000));
    // With the slab's top at 3000 and its thickness at 120, the first two shapes give 3000 + 300 =
    // 3300, 31901 gives the underside 3000 - 120 = 2880, and an unlisted shape stays at 3000.
    const struct {
        const wchar_t* shape;
        double expected;
    } cases[] = {{L"31902", 3300}, {L"31903", 3300}, {L"31901", 2880}, {L"31999", 3000}};
    for (const auto& c : cases) {
        SetAttribute(kHaunchQB, CComParmsSet_ParmName::VectorID, c.shape);
        int mode = -1;
        // Starts with one stray value, so the check on three values also shows that the array is
        // replaced and not extended.
        AcGeDoubleArray tops{1.0};
        ASSERT_EQ(WallData::GetJiaYeQBDingBG(haunch, mode, tops), 1) << c.shape;
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(tops, (AcGeDoubleArray{c.expected, c.expected, c.expected})) << c.shape;
    }
    SetAttribute(kHaunchQB, CComParmsSet_ParmName::VectorID, L"31902");
    int mode = -1;
    AcGeDoubleArray tops;
    // Without a slab the section height is not added either: two vertices give two zeros although
    // H is still 300.
    ASSERT_EQ(WallData::GetJiaYeQBDingBG(SlabHaunch(2, AcDbObjectId()), mode, tops), 1);
    EXPECT_EQ(tops, (AcGeDoubleArray{0.0, 0.0})) << "no slab to stand on";
    // A numeric attribute overrides both slab and shape, and still answers with one value per
    // vertex.
    SetAttribute(kHaunchQB, L"dbg", L"2000");
    ASSERT_EQ(WallData::GetJiaYeQBDingBG(haunch, mode, tops), 1);
    EXPECT_EQ(tops, (AcGeDoubleArray{2000.0, 2000.0, 2000.0}));
}

TEST_F(HaunchBG, SlabHaunchOwnTopsNeedOneValuePerVertex) {
    const AcDbObjectId haunch = SlabHaunch(5, AcDbObjectId());
    // Four values for five vertices and an empty array are both refused before anything is stored.
    EXPECT_EQ(WallData::SetJiaYeQBDingBG(haunch, 0, AcGeDoubleArray{1, 2, 3, 4}), 0);
    EXPECT_EQ(WallData::SetJiaYeQBDingBG(haunch, 0, AcGeDoubleArray()), 0);
    EXPECT_EQ(WallData::IsJiaYeQBDefaultBG(haunch), 1) << "nothing stored";
    ASSERT_EQ(WallData::SetJiaYeQBDingBG(haunch, 0, AcGeDoubleArray{2600, 2700, 2800, 2900, 3000}), 1);
    EXPECT_EQ(WallData::IsJiaYeQBDefaultBG(haunch), 0);
    int mode = -1;
    AcGeDoubleArray tops;
    ASSERT_EQ(WallData::GetJiaYeQBDingBG(haunch, mode, tops), 1);
    EXPECT_EQ(tops, (AcGeDoubleArray{2600, 2600, 2600, 2600, 2600})) << "one value answers every vertex";
    // A wall is not a slab haunch and is refused, even with a value for each of its two ends.
    EXPECT_EQ(WallData::SetJiaYeQBDingBG(cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(1, 0)}), 0,
                                         AcGeDoubleArray{1, 2}),
              0);
}

}  // namespace
