/*
 * Checks the making of entities from outlines: a polyline is split into one line entity per
 * segment on a layer of the right kind, and two border legs become a triangular haunch. The line
 * entities go into the drawing and are returned as ids, whereas the haunch is handed back outside
 * any database. The tests read geometry, layer and component id from the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "host/AcDbPolyline.h"
#include "records/WallComnOutline.h"
#include "support/Fixture.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kHaunchQQ = 16;

class Outlines : public cvt::ProjectDrawingTest {};

// Lets one loop run both creation functions; cls is a function returning the class descriptor,
// called only when an entity is compared.
struct OutlineKind {
    int (*create)(const AcDbPolyline&, AcDbObjectIdArray&);
    AcRxClass* (*cls)();
    const wchar_t* layer;
    int colour;
};

TEST_F(Outlines, OneEntityPerSegmentInVertexOrderOnTheTypesLayer) {
    const OutlineKind kinds[] = {{WallComn::CreateWQWBXByPl, CQdAcWQWBX::desc, L"QD_外墙外边线", 2},
                                 {WallComn::CreateManPuByPl, CQdAcManPu::desc, L"QD_满铺线", 3}};
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    // A bulge belongs to the segment that starts at its vertex, so only the side from (6000, 0) to
    // (6000, 4000) is curved.
    outline.addVertexAt(1, AcGePoint2d(6000, 0), 0.4);
    outline.addVertexAt(2, AcGePoint2d(6000, 4000), 0.0);
    outline.addVertexAt(3, AcGePoint2d(0, 4000), 0.0);
    // Closing adds the fourth segment, from (0, 4000) back to the start. Without it there would be
    // three entities.
    outline.setClosed(true);
    for (const auto& kind : kinds) {
        // The layer must not exist yet, or the colour checked at the end could come from an
        // earlier layer and not from the creation.
        ASSERT_FALSE(db()->hasLayer(kind.layer));
        const AcDbObjectId before;
        AcDbObjectIdArray ids{before};
        ASSERT_EQ(kind.create(outline, ids), 1);
        ASSERT_EQ(ids.length(), 5) << "four appended after the id that was there";
        EXPECT_EQ(ids[0], before);
        const AcGePoint3d begins[] = {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)};
        const double bulges[] = {0.0, 0.4, 0.0, 0.0};
        for (int i = 0; i < 4; ++i) {
            CQdAcLineEnt* ent = nullptr;
            ASSERT_EQ(acdbOpenObject(ent, ids[i + 1], AcDb::kForRead), AcDb::eOk);
            EXPECT_TRUE(ent->isA()->isDerivedFrom(kind.cls()));
            EXPECT_EQ(CString(ent->layer()), CString(kind.layer));
            ASSERT_EQ(ent->numVerts(), 2u);
            AcGePoint3d begin;
            double bulge0 = -1, bulge1 = -1;
            // The start vertex carries the segment's bulge, and the end vertex has to be 0 because
            // nothing follows it.
            ent->getPointAt(0, begin);
            ent->getBulgeAt(0, bulge0);
            ent->getBulgeAt(1, bulge1);
            // -1 means that no component is assigned to these lines.
            EXPECT_EQ(ent->GetComId(), -1);
            ent->close();
            EXPECT_TRUE(begin.isEqualTo(begins[i])) << i;
            EXPECT_DOUBLE_EQ(bulge0, bulges[i]);
            EXPECT_EQ(bulge1, 0.0);
        }
        AcDbLayerInfo layer;
        ASSERT_TRUE(db()->getLayer(kind.layer, layer));
        EXPECT_EQ(layer.color.colorIndex(), kind.colour) << "made with the type's style";
    }
    AcDbObjectIdArray none;
    // An outline without vertices counts as success with nothing created, not as an error.
    EXPECT_EQ(WallComn::CreateWQWBXByPl(AcDbPolyline(), none), 1);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(Outlines, HaunchSectionIsTheTriangleOfItsTwoLegs) {
    // Both legs start at the corner (1000, 1000), 300 long in x and 200 long in y. The corner
    // becomes the insert point and the first vertex, followed by the two leg ends.
    const CGeBorder first(P(1000, 1000), P(1300, 1000), 0.0);
    const CGeBorder second(P(1000, 1000), P(1000, 1200), 0.0);
    // The entity is never appended to a drawing, so the caller owns it and must delete it.
    std::unique_ptr<CQdAcJiaYe_QQ> haunch(WallComn::NewJiaYeQQ(kHaunchQQ, first, second));
    ASSERT_NE(haunch, nullptr);
    EXPECT_FALSE(haunch->isDatabaseResident());
    EXPECT_EQ(haunch->GetComId(), kHaunchQQ);
    EXPECT_EQ(CString(haunch->layer()), CString(L"QD_墙墙加腋_墙墙加腋"));
    EXPECT_TRUE(haunch->GetInsertPt().isEqualTo(P(1000, 1000)));
    AcDbPolyline section;
    haunch->GetJmActual(section);
    ASSERT_EQ(section.numVerts(), 3u);
    const AcGePoint3d expected[] = {P(1000, 1000), P(1300, 1000), P(1000, 1200)};
    for (unsigned int i = 0; i < 3; ++i) {
        AcGePoint3d pt;
        section.getPointAt(i, pt);
        EXPECT_TRUE(pt.isEqualTo(expected[i])) << i;
    }
    // Without a valid component id no entity is made, so callers have to check for null.
    EXPECT_EQ(WallComn::NewJiaYeQQ(-1, first, second), nullptr);
}

}  // namespace
