// The wall and strip-footing operation objects: which entities and types they serve, their
// outlines, and their registration.

#include <gtest/gtest.h>

#include <memory>

#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "framework/CWallOp.h"
#include "framework/WallOpRegist.h"
#include "host/AcDbDatabase.h"
#include "host/resbuf.h"
#include "host/AcDbPolyline.h"
#include "kernel/CRegistOpSingle.h"
#include "kernel/NQPubFun.h"
#include "support/Scenario.h"

namespace {

// One expected outline vertex. The bulge belongs to the segment from this vertex to the next: 0 is
// straight, 1 a half circle turning counterclockwise, -1 a half circle turning clockwise.
struct Vertex {
    double x, y, bulge;
};

class WallOpsTest : public cvt::ProjectDrawingTest {
protected:
    // Once appended, the entity belongs to the database but is still open from its creation;
    // closing it lets the operations open it again through the returned id.
    AcDbObjectId Add(CQdAcEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db()->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    // The left width has to be set before Add, which closes the entity. It is the part of the
    // width lying left of the direction b to e, and the rest lies on the right.
    AcDbObjectId AddWall(AcGePoint3d b, AcGePoint3d e, double bulge, double width, double leftWidth) {
        auto* wall = new CQdAcWall(b, e, bulge, width);
        wall->SetLeftWidth(leftWidth);
        return Add(wall);
    }
    // Compares vertex by vertex, so the starting corner and the direction of travel matter as well
    // as the shape.
    static void ExpectOutline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                              const std::vector<Vertex>& expected) {
        // A failed ASSERT returns from this helper only, here before the loop could index past the
        // shorter array; the calling test goes on.
        ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
        ASSERT_EQ(bulges.length(), static_cast<int>(expected.size()));
        for (int i = 0; i < points.length(); ++i) {
            const Vertex& v = expected[static_cast<size_t>(i)];
            EXPECT_NEAR(points[i].x, v.x, 1e-6) << "vertex " << i;
            EXPECT_NEAR(points[i].y, v.y, 1e-6) << "vertex " << i;
            EXPECT_NEAR(bulges[i], v.bulge, 1e-6) << "vertex " << i;
        }
    }
};

TEST_F(WallOpsTest, ComponentTypesOfEachKind) {
    CObjTrimableOp base;
    CWallOp wall;
    CTJOp footing;
    // The rows lie on and beside the edges of each range: 300 and 310 enclose the wall types,
    // among which 306 is refused, and 500 and 503 enclose the footing types 501 and 502.
    const struct {
        int type, wall, footing;
    } cases[] = {{300, 0, 0}, {301, 1, 0}, {305, 1, 0}, {306, 0, 0}, {307, 1, 0}, {309, 1, 0},
                 {310, 0, 0}, {500, 0, 0}, {501, 0, 1}, {502, 0, 1}, {503, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(wall.IsMyComType(c.type), c.wall) << c.type;
        EXPECT_EQ(footing.IsMyComType(c.type), c.footing) << c.type;
        EXPECT_EQ(base.IsMyComType(c.type), 0) << c.type;
    }
}

TEST_F(WallOpsTest, EntityClassesOfEachKind) {
    const AcDbObjectId wall = AddWall({0, 0, 0}, {1000, 0, 0}, 0.0, 200, 100);
    const AcDbObjectId footing = Add(new CQdAcTiaoJi({0, 0, 0}, {1000, 0, 0}, 0.0, 800));
    const AcDbObjectId infill = Add(new CQdAcTcq({0, 0, 0}, {1000, 0, 0}, 0.0, 120));
    CObjTrimableOp base;
    CWallOp wallOp;
    CTJOp footingOp;
    EXPECT_EQ(wallOp.IsMyEntity(wall), 1);
    EXPECT_EQ(wallOp.IsMyEntity(footing), 0);
    EXPECT_EQ(wallOp.IsMyEntity(infill), 0);
    EXPECT_EQ(footingOp.IsMyEntity(footing), 1);
    EXPECT_EQ(footingOp.IsMyEntity(wall), 0);
    // By class the base operation takes walls and footings alike, although it answers 0 for every
    // component type in the test above. An infill and a null id are refused here too.
    EXPECT_EQ(base.IsMyEntity(wall), 1);
    EXPECT_EQ(base.IsMyEntity(footing), 1);
    EXPECT_EQ(base.IsMyEntity(infill), 0);
    EXPECT_EQ(base.IsMyEntity(AcDbObjectId()), 0);
}

TEST_F(WallOpsTest, FiltersSelectTheirClassOnly) {
    resbuf* filter = nullptr;
    // The base operation has no filter to give and must leave the pointer null, so a caller can
    // tell that there is nothing to release.
    EXPECT_EQ(CObjTrimableOp().GetFilter(filter), 0);
    EXPECT_EQ(filter, nullptr);
    // The casts give both elements the one type a braced list needs. The owner then deletes each
    // operation through its base pointer, even when the ASSERT leaves the test early.
    for (CObjTrimableOp* op : {static_cast<CObjTrimableOp*>(new CWallOp), static_cast<CObjTrimableOp*>(new CTJOp)}) {
        std::unique_ptr<CObjTrimableOp> owner(op);
        filter = nullptr;
        EXPECT_EQ(op->GetFilter(filter), 1);
        ASSERT_NE(filter, nullptr);
        // The filter chain is handed to the caller, who has to release it.
        acutRelRb(filter);
    }
}

TEST_F(WallOpsTest, BoundaryOfAWallWithWidthIsItsBoundRectangle) {
    // An eccentric straight wall and a centred arc wall (centre (500, 0), radius 500, the arc
    // running below the chord).
    const AcDbObjectId straight = AddWall({0, 0, 0}, {1000, 0, 0}, 0.0, 200, 50);
    const AcDbObjectId arc = AddWall({0, 0, 0}, {1000, 0, 0}, 1.0, 200, 100);
    CWallOp op;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ASSERT_EQ(op.GetBoundary(straight, points, bulges), 1);
    // The outline goes along the left side from start to end, then back along the right side: y =
    // 50 from the left width, y = 50 - 200 = -150 opposite.
    ExpectOutline(points, bulges, {{0, 50, 0}, {1000, 50, 0}, {1000, -150, 0}, {0, -150, 0}});
    points.setLogicalLength(0);
    bulges.setLogicalLength(0);
    ASSERT_EQ(op.GetBoundary(arc, points, bulges), 1);
    // The left side faces the centre, so its radius is 500 - 100 = 400, from x = 100 to 900. The
    // right side has radius 600, from 1100 back to -100, and its bulge is -1 because it is walked
    // in reverse.
    ExpectOutline(points, bulges, {{100, 0, 1}, {900, 0, 0}, {1100, 0, -1}, {-100, 0, 0}});
}

TEST_F(WallOpsTest, BoundaryOfAComponentWithoutWidthIsABand) {
    const AcDbObjectId straight = AddWall({0, 0, 0}, {0, 1000, 0}, 0.0, 0, 0);
    const AcDbObjectId arc = Add(new CQdAcTiaoJi({0, 0, 0}, {1000, 0, 0}, 1.0, 0));
    CTJOp footingOp;
    CWallOp wallOp;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ASSERT_EQ(wallOp.GetBoundary(straight, points, bulges), 1);
    // This wall runs along +y, so its left is -x. Without a width the band reaches 20 to either
    // side of the centre line.
    ExpectOutline(points, bulges, {{-20, 0, 0}, {-20, 1000, 0}, {20, 1000, 0}, {20, 0, 0}});
    points.setLogicalLength(0);
    bulges.setLogicalLength(0);
    // The band of an arc is concentric: radius 480 on the left (towards the centre), 520 right.
    ASSERT_EQ(footingOp.GetBoundary(arc, points, bulges), 1);
    // Around the centre at x = 500, radius 480 gives 20 and 980, and radius 520 gives 1020 and
    // -20.
    ExpectOutline(points, bulges, {{20, 0, 1}, {980, 0, 0}, {1020, 0, -1}, {-20, 0, 0}});
}

TEST_F(WallOpsTest, BoundaryBoxIsTheExtentsOfTheOutlinePolyline) {
    struct Case {
        const char* name;
        AcDbObjectId id;
    };
    // The checks after the loop pick cases 2, 5 and 6 by position, so a new case belongs at the
    // end.
    const Case cases[] = {
        {"eccentric straight", AddWall({0, 0, 0}, {1000, 0, 0}, 0.0, 200, 50)},
        {"slanted straight", AddWall({13.7, -4.1, 0}, {1003.3, 731.9, 0}, 0.0, 120, 60)},
        {"arc", AddWall({0, 0, 0}, {1000, 0, 0}, 1.0, 200, 100)},
        {"shallow eccentric arc", AddWall({-250.5, 10, 0}, {3750.5, 10, 0}, -0.05, 120, 36)},
        {"without width", AddWall({0, 0, 0}, {0, 1000, 0}, 0.0, 0, 0)},
        {"null centre line", AddWall({5, 5, 0}, {5, 5, 0}, 0.0, 200, 100)},
        {"infill", Add(new CQdAcTcq({0, 0, 0}, {1000, 0, 0}, 0.0, 120))},
        {"no object", AcDbObjectId()},
    };
    CWallOp op;
    for (const Case& c : cases) {
        AcDbExtents box, viaPolyline;
        const int answer = op.GetBoundaryBox(c.id, box);
        // The qualified name suppresses virtual dispatch and runs CGjOp's own version. Both must
        // agree on success as well as on the box.
        ASSERT_EQ(answer, op.CGjOp::GetBoundaryBox(c.id, viaPolyline)) << c.name;
        if (answer == 0) continue;
        // The corners are compared for exact equality, so a change that only alters rounding in
        // one of the two ways already fails here.
        EXPECT_EQ(box.minPoint().x, viaPolyline.minPoint().x) << c.name;
        EXPECT_EQ(box.minPoint().y, viaPolyline.minPoint().y) << c.name;
        EXPECT_EQ(box.maxPoint().x, viaPolyline.maxPoint().x) << c.name;
        EXPECT_EQ(box.maxPoint().y, viaPolyline.maxPoint().y) << c.name;
    }
    // A null centre line and an entity of another kind have no box.
    AcDbExtents arc;
    EXPECT_EQ(op.GetBoundaryBox(cases[5].id, arc), 0);
    EXPECT_EQ(op.GetBoundaryBox(cases[6].id, arc), 0);
    // The arc wall's outer side is a half circle of radius 600 below the chord.
    ASSERT_EQ(op.GetBoundaryBox(cases[2].id, arc), 1);
    // Around the centre (500, 0), x spans 500 - 600 to 500 + 600 and y goes down to -600. The top
    // is 0, since the arc's ends lie on the chord.
    EXPECT_NEAR(arc.minPoint().x, -100, 1e-6);
    EXPECT_NEAR(arc.minPoint().y, -600, 1e-6);
    EXPECT_NEAR(arc.maxPoint().x, 1100, 1e-6);
    EXPECT_NEAR(arc.maxPoint().y, 0, 1e-6);
}

TEST_F(WallOpsTest, BoundaryOfAnotherEntityLeavesTheOutputs) {
    const AcDbObjectId infill = Add(new CQdAcTcq({0, 0, 0}, {1000, 0, 0}, 0.0, 120));
    CWallOp op;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    // The point put in beforehand shows that a refused call neither clears the arrays nor adds to
    // them.
    points.append(AcGePoint3d(7, 7, 0));
    EXPECT_EQ(op.GetBoundary(infill, points, bulges), 0);
    EXPECT_EQ(op.GetBoundary(AcDbObjectId(), points, bulges), 0);
    EXPECT_EQ(points.length(), 1);
    EXPECT_TRUE(bulges.isEmpty());
}

TEST(WallOpRegistration, RegistersOnceAndWithdraws) {
    const struct {
        CGjOp* (*regist)();
        void (*unregist)();
        int kind;
    } kinds[] = {{WallOp::RegistWallOp, WallOp::UnRegistWallOp, CRegistOpSingle::kWall},
                 {WallOp::RegistTJOp, WallOp::UnRegistTJOp, CRegistOpSingle::kStripFooting}};
    for (const auto& k : kinds) {
        CGjOp* op = k.regist();
        ASSERT_NE(op, nullptr);
        // A second registration must hand back the operation already registered, not create
        // another.
        EXPECT_EQ(k.regist(), op);
        CGjOp* found = nullptr;
        EXPECT_EQ(CRegistOpSingle::GetMe(k.kind, found), 1);
        EXPECT_EQ(found, op);
        EXPECT_TRUE(CRegisterForCmd::IsRegisteredForDelete(op));
        k.unregist();
        // A failed lookup also has to reset the pointer, which still holds the operation from the
        // lookup before.
        EXPECT_EQ(CRegistOpSingle::GetMe(k.kind, found), 0);
        EXPECT_EQ(found, nullptr);
        // From here on op serves only as an address to look up; it must not be dereferenced after
        // the withdrawal.
        EXPECT_FALSE(CRegisterForCmd::IsRegisteredForDelete(op));
        k.unregist();  // nothing registered: harmless
        // Registering works again after a withdrawal, and the last call leaves nothing registered
        // for later tests.
        EXPECT_NE(k.regist(), nullptr);
        k.unregist();
    }
}

// What the kernel's dispatch finds once the two kinds are registered.
class RegisteredOpsTest : public cvt::ScenarioTest {
protected:
    // Registrations outlive a single test, so TearDown withdraws them, in reverse order and before
    // the base fixture goes.
    void SetUp() override {
        cvt::ScenarioTest::SetUp();
        m_wall = WallOp::RegistWallOp();
        m_footing = WallOp::RegistTJOp();
    }
    void TearDown() override {
        WallOp::UnRegistTJOp();
        WallOp::UnRegistWallOp();
        cvt::ScenarioTest::TearDown();
    }
    // Kept only to compare with what the kernel finds; the fixture does not delete them.
    CGjOp* m_wall = nullptr;
    CGjOp* m_footing = nullptr;
};

TEST_F(RegisteredOpsTest, KernelFindsTheOperationOfEachComponent) {
    // A concrete wall, a wall entity on an infill-wall component and a strip footing.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {306, 120, 60, {0, 1000, 0}, {1000, 1000, 0}},
                            {501, 800, 400, {0, 2000, 0}, {1000, 2000, 0}}});
    AcDbObjectIdArray walls;
    // The second entity is a wall by class, but its component type 306 is not one the wall
    // operation serves, so only the first is selected.
    NQPubFun::GetObjsSuitGjOp(ids, CRegistOpSingle::kWall, walls);
    ASSERT_EQ(walls.length(), 1);
    EXPECT_EQ(walls[0], ids[0]);
    EXPECT_EQ(NQPubFun::GetGJOpSuitable(ids[0]), m_wall);
    EXPECT_EQ(NQPubFun::GetGJOpSuitable(ids[2]), m_footing);

    // The public outline entry closes the polyline of the footing's bound rectangle.
    AcDbPolyline outline;
    ASSERT_EQ(m_footing->GetBoundary(ids[2], outline), 1);
    EXPECT_TRUE(outline.isClosed());
    ASSERT_EQ(outline.numVerts(), 4u);
    AcGePoint3d first;
    outline.getPointAt(0, first);
    // The footing's centre line lies at y = 2000 with a left width of 400, and the outline starts
    // on the left at the start point: 2000 + 400 = 2400.
    EXPECT_TRUE(first.isEqualTo(AcGePoint3d(0, 2400, 0)));
}

}  // namespace
