/*
 * Checks the services that read and change one entity through its id: width, centre line, side
 * borders, corners and the removal of short walls. The fixture's drawing receives new entities in
 * each test, and the services open and close them on their own, so a test must close whatever it
 * opened before calling the next one. Objects of the wrong kind are passed in on purpose, to show
 * that they answer 0 and leave the caller's values alone.
 */
#include <gtest/gtest.h>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbLine.h"
#include "records/WallComnLine.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

void ExpectSameBorder(const CGeBorder& actual, const CGeBorder& expected) {
    EXPECT_EQ(actual.GetPointBegin(), expected.GetPointBegin());
    EXPECT_EQ(actual.GetPointEnd(), expected.GetPointEnd());
    EXPECT_EQ(actual.GetBulge(), expected.GetBulge());
}

class Accessors : public cvt::ProjectDrawingTest {
protected:
    // A plain line serves as the entity that is neither wall nor footing. Each call appends
    // another one, as wall() does.
    AcDbObjectId Line() {
        AcDbObjectId id;
        auto* line = new AcDbLine(P(0, 0), P(100, 0));
        EXPECT_EQ(db()->appendToModelSpace(line, id), AcDb::eOk);
        line->close();
        return id;
    }
    AcDbObjectId wall() { return cvt::AppendWall(db(), {cvt::kWall200, P(0, 0), P(3000, 0)}); }
};

TEST_F(Accessors, WidthOfLineEntitiesOnlyAndPresetKeptOtherwise) {
    double width = -1.0;
    // The preset -1 has to survive the refusal; the same variable then receives the 200 of the
    // wall's component.
    EXPECT_EQ(WallComn::GetWidth(Line(), width), 0);
    EXPECT_EQ(width, -1.0);
    EXPECT_EQ(WallComn::GetWidth(wall(), width), 1);
    EXPECT_DOUBLE_EQ(width, 200.0);
    EXPECT_EQ(WallComn::IsQHZero(cvt::AppendFooting(db(), {cvt::kFooting501, P(0, 0), P(100, 0)})), 0);
}

// A centre line is read from a trimmable entity or a haunch; any other object, entity or not,
// erased or missing, has none and leaves the border as it was.
TEST_F(Accessors, CentreLineOnlyOfTrimmableEntitiesAndHaunches) {
    // No field of the preset has a default value, so a service that cleared the border before
    // failing would be noticed.
    const CGeBorder preset(P(1, 2), P(3, 4), 0.5);
    const AcDbObjectId erased = wall();
    ASSERT_EQ(QdFun::ent::Erase(erased, true), 1);
    // In turn: an entity of the wrong class, a layer record that is no entity at all, an erased
    // wall and the null id.
    for (const AcDbObjectId& id : {Line(), db()->layerId(L"0"), erased, AcDbObjectId()}) {
        CGeBorder centre = preset;
        EXPECT_EQ(WallComn::GetLCent(id, centre), 0);
        ExpectSameBorder(centre, preset);
    }
    CGeBorder centre;
    ASSERT_EQ(WallComn::GetLCent(wall(), centre), 1);
    ExpectSameBorder(centre, CGeBorder(P(0, 0), P(3000, 0)));

    auto* haunch = new CQdAcJiaYe_QQ();
    // Read before appending, because AppendEntity closes the haunch and the pointer must not be
    // used after that.
    const CGeBorder mid = haunch->GetMidBorder();
    const AcDbObjectId haunchId = cvt::AppendEntity(db(), haunch);
    centre = preset;
    ASSERT_EQ(WallComn::GetLCent(haunchId, centre), 1);
    ExpectSameBorder(centre, mid);
}

TEST_F(Accessors, CentreLineWritesAndNullBorder) {
    const AcDbObjectId id = wall();
    // A null border is refused even for a proper wall, so a centre line cannot be wiped out this
    // way.
    EXPECT_EQ(WallComn::SetLCent(id, CGeBorder(), 1), 0);
    EXPECT_EQ(WallComn::SetLCent(Line(), CGeBorder(P(0, 0), P(1, 1)), 1), 0);

    // whichEnd 2 moves the end only, any other value neither end; the bulge is always taken.
    ASSERT_EQ(WallComn::SetLCentEnd(id, CGeBorder(P(-5, -5), P(2000, 0), 0.1), 2, 1), 1);
    CGeBorder centre;
    ASSERT_EQ(WallComn::GetLCent(id, centre), 1);
    // The begin stays at the origin although the border passed in starts at (-5, -5).
    ExpectPoint(centre.GetPointBegin(), P(0, 0));
    ExpectPoint(centre.GetPointEnd(), P(2000, 0));
    // With 0 neither end follows the new border, but its bulge of 0 replaces the 0.1 set before,
    // which makes the wall straight again.
    ASSERT_EQ(WallComn::SetLCentEnd(id, CGeBorder(P(7, 7), P(8, 8), 0.0), 0, 1), 1);
    WallComn::GetLCent(id, centre);
    ExpectPoint(centre.GetPointEnd(), P(2000, 0));
    EXPECT_EQ(centre.GetBulge(), 0.0);

    ASSERT_EQ(WallComn::SetLCent(id, CGeBorder(P(0, 0), P(1000, 0)), 1), 1);
    CGeBorder left, right;
    // The sides must follow a changed centre line without a further call: both are read right
    // after SetLCent and lie 200 apart, the width of the wall.
    ASSERT_EQ(WallComn::GetSideBorders(id, left, right), 1);
    EXPECT_NEAR(left.GetPointEnd().x, 1000.0, 1e-6);
    // Left minus right is positive because the wall runs along +x, which puts its left side at the
    // greater y.
    EXPECT_NEAR(left.GetPointEnd().y - right.GetPointEnd().y, 200.0, 1e-6);
}

TEST_F(Accessors, ReverseTwiceRestoresAndResetPutsCornersOnTheEnds) {
    const AcDbObjectId id = cvt::AppendFooting(db(), {cvt::kFooting501, P(0, 0), P(3000, 0), 0.2});
    // The last argument picks the corner, 1 for the begin and 0 for the end, as the checks further
    // down confirm.
    WallComn::SetCorner(id, P(-100, 50), 1);
    WallComn::SetCorner(id, P(3100, 50), 0);
    ASSERT_EQ(WallComn::ReverseLCent(id), 1);
    CGeBorder centre;
    WallComn::GetLCent(id, centre);
    ExpectPoint(centre.GetPointBegin(), P(3000, 0));
    // The same arc walked from its other end bends the other way, so the bulge changes sign along
    // with the swapped ends.
    EXPECT_DOUBLE_EQ(centre.GetBulge(), -0.2);
    ASSERT_EQ(WallComn::ReverseLCent(id), 1);
    WallComn::GetLCent(id, centre);
    ExpectPoint(centre.GetPointBegin(), P(0, 0));
    EXPECT_DOUBLE_EQ(centre.GetBulge(), 0.2);
    {
        // The block closes the entity before ResetEnds has to open it again; an object open for
        // write cannot be opened a second time.
        CQdAcTrimableEnt* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), AcDb::eOk);
        ExpectPoint(ent->GetCornerBegin(), P(-100, 50));
        ExpectPoint(ent->GetCornerEnd(), P(3100, 50));
        // Opens the begin so that ResetEnds has something to restore; it is expected to be closed
        // again afterwards.
        ent->SetBeginClose(0);
        ent->close();
    }
    ASSERT_EQ(WallComn::ResetEnds(id), 1);
    CQdAcTrimableEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->IsBeginClose(), 1);
    ExpectPoint(ent->GetCornerBegin(), P(0, 0));
    ExpectPoint(ent->GetCornerEnd(), P(3000, 0));
    ent->close();
}

TEST_F(Accessors, RemoveShortWallsKeepsThoseAsLongAsThick) {
    // The brick wall is 240 thick. A length of 240 is just long enough, 239 is not.
    const AcDbObjectId equal = cvt::AppendWall(db(), {cvt::kBrick240, P(0, 0), P(240, 0)});
    const AcDbObjectId shorter = cvt::AppendWall(db(), {cvt::kBrick240, P(0, 500), P(239, 500)});
    const AcDbObjectId notWall = Line();
    AcDbObjectIdArray ids{equal, shorter, notWall};
    WallComn::RemoveShortWalls(ids, 1);
    // Both the short wall and the plain line leave the list, and the checks below show that they
    // are erased from the drawing as well.
    EXPECT_EQ(ids, (AcDbObjectIdArray{equal}));
    EXPECT_FALSE(QdFun::ent::IsObjectValid(shorter));
    EXPECT_FALSE(QdFun::ent::IsObjectValid(notWall));
    EXPECT_TRUE(QdFun::ent::IsObjectValid(equal));
}

}  // namespace
