/*
 * Answers whether an id is a trimmable line entity and gives its plan outline, either as four
 * vertices with bulges or as a box. Both outline methods open the entity for reading and branch on
 * its width: with one they use the entity's own sides, without one a band around the centre line.
 * The component type and filter queries answer 0 here, and the derived operations override them.
 */
#include "framework/CObjTrimableOp.h"

#include "base/qdcommon.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcTrimableEnt.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbPolyline.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

// Half the width of the band that stands for a component without width.
constexpr double kZeroWidthHalfBand = 20.0;

void AppendBand(const CGeBorder& centre, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    const AcGeVector3d d = centre.GetVectorLCent();
    // The direction turned a quarter counterclockwise, so (1, 0) gives (0, 1), the left side.
    const AcGeVector3d n(-d.y, d.x, 0.0);
    CGeBorder left = centre;
    CGeBorder right = centre;
    left.MoveByZoom(n, kZeroWidthHalfBand);
    right.MoveByZoom(-n, kZeroWidthHalfBand);
    points.append(left.GetPointBegin());
    bulges.append(centre.GetBulge());
    points.append(left.GetPointEnd());
    bulges.append(0.0);
    points.append(right.GetPointEnd());
    // The outline runs back along the right side from end to begin, which turns the sign of its
    // bulge. The two end caps are straight.
    bulges.append(-right.GetBulge());
    points.append(right.GetPointBegin());
    bulges.append(0.0);
}

}  // namespace

int CObjTrimableOp::IsMyEntity(const AcDbObjectId& id) {
    return QdFun::ent::IsKindOf(id, CQdAcTrimableEnt::desc()) ? 1 : 0;
}

int CObjTrimableOp::IsMyComType(int) { return 0; }

int CObjTrimableOp::GetFilter(resbuf*&) { return 0; }

int CObjTrimableOp::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    if (qdcommon::CompareDbl(ent->GetWidth(), 0.0) != 0) {
        AcDbPolyline rect;
        ent->GetBoundRect(rect);
        QdPoly::GetPlPtAndBugle(&rect, points, bulges);
    } else {
        AppendBand(ent->GetLCent(), points, bulges);
    }
    return 1;
}

int CObjTrimableOp::GetBoundaryBox(const AcDbObjectId& id, AcDbExtents& box) {
    {
        // The enclosing block ends this guard before the base class is called at the bottom.
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
        if (qdcommon::CompareDbl(ent->GetWidth(), 0.0) != 0) {
            if (ent->GetLCent().IsNull()) return 0;
            const CGeBorder l = ent->GetLeftBorder(), r = ent->GetRightBorder();
            // A bulged side can reach beyond its end points, so the four vertices are enough only
            // when both sides are straight.
            if (l.GetBulge() == 0.0 && r.GetBulge() == 0.0) {
                // What the polyline's extents are for four straight segments: its vertices.
                box = AcDbExtents();
                for (const AcGePoint3d& p : {l.GetPointBegin(), l.GetPointEnd(), r.GetPointEnd(), r.GetPointBegin()})
                    box.addPoint(AcGePoint3d(p.x, p.y, 0.0));
                return 1;
            }
            // The entity's bound rectangle from the sides already read.
            AcDbPolyline rect;
            rect.addVertexAt(0, l.GetPointBegin().convert2d(), l.GetBulge());
            rect.addVertexAt(1, l.GetPointEnd().convert2d(), 0.0);
            // A vertex's bulge shapes the segment that leaves it. This one runs from end to begin,
            // so a right side of 0.4 goes in as -0.4.
            rect.addVertexAt(2, r.GetPointEnd().convert2d(), -r.GetBulge());
            rect.addVertexAt(3, r.GetPointBegin().convert2d(), 0.0);
            rect.setClosed(true);
            return rect.getGeomExtents(box) == AcDb::eOk ? 1 : 0;
        }
    }
    // The band of a component without width.
    return CGjOp::GetBoundaryBox(id, box);
}
