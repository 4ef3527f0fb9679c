// Line operations and queries on the product's wall entities.
#include <gtest/gtest.h>

#include "entities/CQdAcWall.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"
#include "support/Fixture.h"
#include "LineFixtures.h"

#include <utility>
#include <vector>

namespace {

// Receives the pairs through Add and keeps them in call order, so items[0] belongs to the first
// line searched.
struct PairList {
    std::vector<std::pair<int, boost::shared_ptr<AcDbObjectIdArray>>> items;
    void Add(const int& key, const boost::shared_ptr<AcDbObjectIdArray>& value) { items.emplace_back(key, value); }
};

class Walls : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Wall(int comId, double x1, double y1, double x2, double y2) {
        auto* wall = new CQdAcWall();
        wall->SetComId(comId);
        wall->setWidth(200);
        wall->SetLCent(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), 0.0);
        // The edges are updated once the width and centre line are set, and before the wall goes
        // into the drawing.
        wall->UpdateEdgeByLCent();
        AcDbObjectId id;
        EXPECT_EQ(db()->appendToModelSpace(wall, id), AcDb::eOk);
        // The drawing owns the wall after the append. Closing it lets the calls under test open it
        // by id.
        wall->close();
        return id;
    }
};

TEST_F(Walls, ConcreteWallAcrossMasonryWall) {
    const AcDbObjectId masonry = Wall(5, 0, 0, 1000, 0), concrete = Wall(1, 400, -500, 400, 500);
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(masonry);
    EXPECT_EQ(centre.GetAttachObj(), masonry);
    EXPECT_NEAR(centre.GetLength(), 1000, 1e-9);

    AcDbObjectIdArray broken;
    CArray<CGeBorder> pieces;
    // The masonry wall is also among the cutters but must not cut itself. The concrete wall
    // crosses at x = 400, which leaves pieces of 400 and 600 that both stay attached to the
    // masonry wall.
    CGeLineOpr::Instance()->Break(AcDbObjectIdArray{masonry}, AcDbObjectIdArray{concrete, masonry}, broken, pieces);
    EXPECT_EQ(broken, (AcDbObjectIdArray{masonry}));
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_NEAR(pieces[0].GetLength(), 400, 1e-9);
    EXPECT_EQ(pieces[1].GetAttachObj(), masonry);

    // The walls' outlines touch: each lists the other, never itself; a far wall is not listed.
    const AcDbObjectId far = Wall(5, 0, 800, 1000, 800);
    AcDbObjectIdArray found;
    EXPECT_EQ(NQPubFun::GetObjIn(masonry, AcDbObjectIdArray{masonry, far, concrete}, found), 1);
    EXPECT_EQ(found, (AcDbObjectIdArray{concrete}));

    // Candidates near a line by their outline boxes.
    PairList near;
    // With a width of 200 the concrete outline spans x 300 to 500 and y -500 to 500, so the line
    // at y = 200 crosses it. The masonry outline ends at y = 100, far beyond the reach of 1.0. The
    // line at y = 1200 is near neither wall and still gets an entry with an empty list.
    CGeLineOpr::Instance()->GetBorderInPerhaps(Borders({Seg(0, 200, 1000, 200), Seg(0, 1200, 1000, 1200)}),
                                               AcDbObjectIdArray{masonry, concrete}, near, 1.0);
    ASSERT_EQ(near.items.size(), 2u);
    EXPECT_EQ(*near.items[0].second, (AcDbObjectIdArray{concrete}));
    EXPECT_TRUE(near.items[1].second->isEmpty());
}

}  // namespace
