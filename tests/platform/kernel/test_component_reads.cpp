// Insertion points, widths and layer styles of components; centre-line vertices and chains.
#include <gtest/gtest.h>

#include "ComponentFixtures.h"
#include "LineFixtures.h"
#include "host/AcDbLine.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/ComAct.h"
#include "projectdb/CComsService.h"

namespace {

using ComponentReads = Components;

TEST_F(ComponentReads, InsertPointAndWidth) {
    const AcDbObjectId column = Column(300, 400), wall = Wall(1, 100, 0, 1000, 0),
                       slab = Slab(-50, -60, 100, 100, 3000),
                       line = Append(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(9, 5, 0)));
    EXPECT_TRUE(ComAct::GetInsertPt(column).isEqualTo(AcGePoint3d(300, 400, 0)));
    EXPECT_TRUE(ComAct::GetInsertPt(wall).isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(ComAct::GetInsertPt(slab).isEqualTo(AcGePoint3d(-50, -60, 0)));
    // The plain line starts at (5, 5) yet yields the origin, so the origin is the answer for an
    // entity that is no component.
    EXPECT_TRUE(ComAct::GetInsertPt(line).isEqualTo(AcGePoint3d()));

    double width = -1;
    EXPECT_EQ(ComAct::GetWidth(wall, width), 1);
    EXPECT_EQ(width, 200);
    // Preset again so that the check after the refused column shows the caller's value was left
    // alone.
    width = -1;
    EXPECT_EQ(ComAct::GetWidth(column, width), 0);
    EXPECT_EQ(width, -1);

    AcGePoint3dArray vertices;
    // The return value is the vertex count: two ends for a wall or a plain line, 0 for a column,
    // which has no centre line.
    EXPECT_EQ(CGeLineOpr::Instance()->GetVertexs(wall, vertices), 2);
    EXPECT_TRUE(vertices[1].isEqualTo(AcGePoint3d(1000, 0, 0)));
    EXPECT_EQ(CGeLineOpr::Instance()->GetVertexs(line, vertices), 2);
    EXPECT_EQ(CGeLineOpr::Instance()->GetVertexs(column, vertices), 0);
}

TEST_F(ComponentReads, LayerTakesTheStyleOfTheComponentType) {
    const AcDbObjectId wall = Wall(1, 0, 0, 1000, 0);
    const CString layer = ComAct::GetComLayer(1, L"QD_墙", db());
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, wall, AcDb::kForWrite), AcDb::eOk);
    // UpdateLayer is given just the entity id, so the wall has to sit on the layer before the
    // call.
    ent->setLayer(layer.GetString());
    ent->close();
    AcDbLayerInfo info;
    ASSERT_TRUE(db()->getLayer(layer.GetString(), info));
    // Gives the layer a colour and line type of its own, so that UpdateLayer has something to put
    // back. The info is a local copy and takes effect through setLayer.
    info.color = AcCmColor::fromIndex(250);
    info.linetype = L"DASHED";
    db()->setLayer(info);

    EXPECT_EQ(ComAct::UpdateLayer(wall), 1);
    NQPubCls::GjLayerParam_T param;
    // Component 1 is of type 302. The expected style is read from the project service instead of
    // being written out here.
    ASSERT_EQ(CComsService::Instance()->GetGjLayerParamByComType(302, param), 1);
    ASSERT_TRUE(db()->getLayer(layer.GetString(), info));
    EXPECT_EQ(info.color.colorIndex(), param.style.color.colorIndex());
    EXPECT_EQ(info.linetype, std::wstring(param.style.lineType.GetString()));
    EXPECT_EQ(ComAct::UpdateLayer(Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)))), 0);
}

TEST_F(ComponentReads, ChainJoinsIntoOnePolyline) {
    // The second piece runs backwards and is turned; the arc keeps its bulge.
    const CArray<CGeBorder> chain =
        Borders({Seg(0, 0, 100, 0), Seg(100, 100, 100, 0), Seg(100, 100, 0, 100, 0, 0.5)});
    AcDbPolyline pl;
    ASSERT_EQ(CGeLineOpr::Instance()->JoinToPolyline(chain, pl), 1);
    // Three joined pieces share their inner ends, which leaves (0,0), (100,0), (100,100) and
    // (0,100). The last point does not meet the first, so the polyline stays open.
    ASSERT_EQ(pl.numVerts(), 4u);
    EXPECT_FALSE(pl.isClosed());
    AcGePoint2d p;
    pl.getPointAt(2, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint2d(100, 100)));
    double bulge = 0;
    // A polyline keeps a segment's bulge at the segment's start vertex, so the arc from vertex 2
    // to vertex 3 is read at index 2.
    pl.getBulgeAt(2, bulge);
    EXPECT_EQ(bulge, 0.5);

    // The gap from x = 100 to x = 300 breaks the chain. The join must fail before it changes the
    // polyline of the earlier call.
    EXPECT_EQ(CGeLineOpr::Instance()->JoinToPolyline(Borders({Seg(0, 0, 100, 0), Seg(300, 0, 400, 0)}), pl), 0);
    EXPECT_EQ(pl.numVerts(), 4u);  // untouched
    EXPECT_EQ(CGeLineOpr::Instance()->JoinToPolyline(CArray<CGeBorder>(), pl), 0);
}

}  // namespace
