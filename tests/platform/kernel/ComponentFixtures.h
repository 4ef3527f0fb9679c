#pragma once

// Component entities of the sample project appended to the fixture's drawing.

#include <gtest/gtest.h>

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcWall.h"
#include "support/Fixture.h"

class Components : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Append(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db()->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    // A 200 wide wall of the component from (x1, y1) to (x2, y2).
    AcDbObjectId Wall(int comId, double x1, double y1, double x2, double y2) {
        auto* wall = new CQdAcWall();
        wall->SetComId(comId);
        wall->setWidth(200);
        wall->SetLCent(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), 0.0);
        wall->UpdateEdgeByLCent();
        return Append(wall);
    }
    // A slab (component 22) over the rectangle, its top given at the first corner (x1, y1)
    // and rising by the slopes.
    AcDbObjectId Slab(double x1, double y1, double x2, double y2, double top, double perX = 0, double perY = 0) {
        auto* slab = new CQdAcBan();
        slab->SetComId(22);
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(x1, y1));
        outline.addVertexAt(1, AcGePoint2d(x2, y1));
        outline.addVertexAt(2, AcGePoint2d(x2, y2));
        outline.addVertexAt(3, AcGePoint2d(x1, y2));
        slab->SetOutline(outline);
        slab->SetThickness(120);
        slab->SetTop(top);
        slab->SetSlope(perX, perY);
        return Append(slab);
    }
    // A 500 x 500 column of component 19 at the point.
    AcDbObjectId Column(double x, double y) {
        auto* column = new CQdAcPole();
        column->SetComId(19);
        column->SetInsertPt(AcGePoint3d(x, y, 0));
        column->UpdateFromDb();
        return Append(column);
    }
};
