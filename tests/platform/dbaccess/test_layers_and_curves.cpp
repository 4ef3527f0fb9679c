/*
 * Checks layer creation and assignment, the scope objects that undo or erase at their end, and the
 * helpers that read borders, lengths, handles and section outlines. Entities are appended to the
 * fixture's drawing through CGUtilDb, and the calls then work on their ids. Creation calls answer
 * 1 or 0, while the border reader returns how many borders it added to the list. The scope tests
 * use inner braces, because the effect under test happens in a destructor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dbaccess/CGUtilDb.h"
#include "dbaccess/CreateEntityPubFun.h"
#include "dbaccess/QdFun.h"
#include "dbaccess/QdLayer.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "support/Fixture.h"

namespace {

class LayersAndCurves : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Add(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(CGUtilDb::append(ent, id), 1);
        return id;
    }
};

TEST_F(LayersAndCurves, LayersAreMadeWithTheirStyle) {
    QdCls::cad::LayerParam_T style;
    style.color = AcCmColor::fromIndex(3);
    style.lineType = L"DASHED";
    EXPECT_FALSE(QdLayer::HasLayer(L"QD_外墙外边线"));
    EXPECT_EQ(QdLayer::CreateNewLayer(L"QD_外墙外边线", style), 1);
    // An existing layer gives 0, and so does the bad name below, so the result alone does not tell
    // the two apart.
    EXPECT_EQ(QdLayer::CreateNewLayer(L"QD_外墙外边线", style), 0);
    EXPECT_EQ(QdLayer::CreateNewLayer(L"bad|name", style), 0);
    AcDbLayerInfo info;
    ASSERT_TRUE(db()->getLayer(L"QD_外墙外边线", info));
    EXPECT_EQ(info.color.colorIndex(), 3);
    EXPECT_EQ(info.linetype, L"DASHED");

    // Putting an entity on a missing layer makes it first, colour 7 and "CONTINUOUS".
    const AcDbObjectId wall = Add(new CQdAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0, 200));
    // The layer did not exist before this call, so both creating it and moving the wall onto it
    // are tested here.
    EXPECT_EQ(QdLayer::SetLayer(wall, L"QD_墙_砼墙200"), 1);
    ASSERT_TRUE(db()->getLayer(L"QD_墙_砼墙200", info));
    EXPECT_EQ(info.color.colorIndex(), 7);
    EXPECT_EQ(info.linetype, L"CONTINUOUS");
    CString layer;
    EXPECT_EQ(QdLayer::GetEntLayer(wall, layer), 1);
    EXPECT_EQ(layer, CString(L"QD_墙_砼墙200"));
}

// The layer scope makes its layer current (creating it) and gives the old one back at its end.
TEST_F(LayersAndCurves, LayerScopeRestoresTheCurrentLayer) {
    db()->addLayer(AcDbLayerInfo{L"Work"});
    // Makes a known layer current first, so that the restore at the end of the scope can be told
    // from the drawing's default.
    db()->setClayer(L"Work");
    {
        NQPubCls::GjLayerParam_T param;
        param.layerName = L"tempLayerName";
        NQPubCls::CSetMyLayer scope(param);
        EXPECT_EQ(CString(db()->clayer().c_str()), CString(L"tempLayerName"));
    }
    EXPECT_EQ(db()->clayer(), L"Work");
    // The scope gives back the current layer but leaves the one it made in the drawing.
    EXPECT_TRUE(db()->hasLayer(L"tempLayerName"));
}

TEST_F(LayersAndCurves, ScopedEraserErasesAtItsEnd) {
    const AcDbObjectId a = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId b = Add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
    {
        CEraseEnt one(a);
        // The id a is held by both erasers. They end in reverse order, so many erases a first and
        // one then meets an object that is already erased.
        CEraseEnt many(AcDbObjectIdArray{a, b});
        EXPECT_TRUE(QdFun::ent::IsObjectValid(a));
    }
    EXPECT_FALSE(QdFun::ent::IsObjectValid(a));
    EXPECT_FALSE(QdFun::ent::IsObjectValid(b));
}

// Picked curves become borders in running order, each with the curve attached.
TEST_F(LayersAndCurves, BordersOfPickedCurves) {
    // The list is shared by the calls below and keeps growing: index 0 is the line, 1 the arc, 2
    // to 4 the polyline, 5 and 6 the circle.
    CArray<CGeBorder> borders;
    const AcDbObjectId line = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    EXPECT_EQ(QdFun::GetBorderFrom(line, borders), 1);
    EXPECT_EQ(borders[0].GetAttachObj(), line);

    const AcDbObjectId arc = Add(new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, M_PI / 2));
    EXPECT_EQ(QdFun::GetBorderFrom(arc, borders), 1);
    // A quarter circle sweeps π/2, and a quarter of that is π/8, so its bulge is tan(π/8), about
    // 0.414.
    EXPECT_TRUE(borders[1].IsEqual(CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), std::tan(M_PI / 8)), 1e-6));

    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(1000, 0), 0.5);
    pl->addVertexAt(2, AcGePoint2d(2000, 0));
    pl->addVertexAt(3, AcGePoint2d(2000, 0));  // a null segment is dropped
    pl->addVertexAt(4, AcGePoint2d(2000, 1000));
    const AcDbObjectId poly = Add(pl);
    // Five vertices of an open polyline make four segments; the one between the two equal points
    // has no length, which leaves three.
    EXPECT_EQ(QdFun::GetBorderFrom(poly, borders), 3);
    // A vertex's bulge belongs to the segment that starts there, so the 0.5 given at 1000,0 shows
    // up in the polyline's second border.
    EXPECT_DOUBLE_EQ(borders[3].GetBulge(), 0.5);

    const AcDbObjectId circle = Add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 500));
    EXPECT_EQ(QdFun::GetBorderFrom(circle, borders), 2);
    EXPECT_EQ(borders.GetSize(), 7);
    // The circle is split into two borders because one arc with equal ends has no usable chord;
    // together they must give the full circumference.
    EXPECT_NEAR(borders[5].GetLength() + borders[6].GetLength(), 2 * M_PI * 500, 1e-6);

    double len = -1;
    EXPECT_EQ(QdFun::geo::GetLenth(arc, len), 1);
    EXPECT_NEAR(len, M_PI * 500, 1e-6);
    // A wall 3000 across and 4000 up is 5000 long, measured from begin to end point.
    const AcDbObjectId wall = Add(new CQdAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 4000, 0), 0, 200));
    EXPECT_EQ(QdFun::geo::GetLenth(wall, len), 1);
    EXPECT_NEAR(len, 5000, 1e-9);
    // A wall has a length but is no plain curve here, so it yields no border.
    EXPECT_EQ(QdFun::GetBorderFrom(wall, borders), 0);
}

TEST_F(LayersAndCurves, HandlesResolveInTheirDatabase) {
    const AcDbObjectId line = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // Starts out as a valid id, but the failed lookup below must still set it to null rather than
    // leave the old one standing.
    AcDbObjectId id = line;
    EXPECT_EQ(QdFun::cad::Handle2Id(db(), line.handle(), id), 1);
    EXPECT_EQ(id, line);
    EXPECT_EQ(QdFun::cad::Handle2Id(db(), AcDbHandle(0xFFFFFF), id), 0);
    EXPECT_TRUE(id.isNull());
    // A handle has meaning only within its own database, so the same number finds nothing in this
    // new one.
    AcDbDatabase other;
    EXPECT_EQ(QdFun::cad::Handle2Id(&other, line.handle(), id), 0);
}

// Sections: the footing's outline about its centre line; no section for a wall.
TEST_F(LayersAndCurves, SectionOutlines) {
    AcDbPolyline pl;
    ASSERT_EQ(CreateEntityPubFun::GetSectionPolyLine(13, pl), 1);
    EXPECT_TRUE(pl.isClosed());
    EXPECT_EQ(pl.numVerts(), 4u);
    AcDbExtents ext;
    pl.getGeomExtents(ext);
    // The outline reaches 200 to one side of x = 0 and 600 to the other, 800 in total, so it is
    // not symmetric.
    EXPECT_DOUBLE_EQ(ext.minPoint().x, -200);
    EXPECT_DOUBLE_EQ(ext.maxPoint().x, 600);
    // The failing call gets the filled polyline, so the four vertices checked next show that it
    // was not cleared.
    EXPECT_EQ(CreateEntityPubFun::GetSectionPolyLine(1, pl), 0);
    EXPECT_EQ(pl.numVerts(), 4u);  // untouched
}

}  // namespace
