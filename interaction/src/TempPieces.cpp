#include "TempPieces.h"

#include <cmath>

#include "dbaccess/CDrawTempLayer.h"
#include "dbaccess/QdFun.h"
#include "geometry/CQDGeoOpr.h"
#include "host/AcDbArc.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"

namespace cvinter {

namespace {

constexpr int kEllipsePieces = 10;

AcDbCurve* CurveAlong(const CGeBorder& border) {
    AcGePoint3d centre;
    if (!border.IsArc() || !border.GetPointCent(centre))
        return new AcDbLine(border.GetPointBegin(), border.GetPointEnd());
    // Arcs run counterclockwise; a clockwise border gives the same arc from its end.
    AcGePoint3d from = border.GetPointBegin(), to = border.GetPointEnd();
    if (border.GetBulge() < 0.0) std::swap(from, to);
    return new AcDbArc(centre, border.GetRadius(), std::atan2(from.y - centre.y, from.x - centre.x),
                       std::atan2(to.y - centre.y, to.x - centre.x));
}

int EllipseBorders(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
    int made = 0;
    if (const AcDbEllipse* ellipse = AcDbEllipse::cast(ent)) {
        double start = 0.0, end = 0.0;
        ellipse->getStartParam(start);
        ellipse->getEndParam(end);
        made = CQDGeoOpr::ExplodeEllipse(ellipse->center(), ellipse->majorAxis(), ellipse->radiusRatio(), start, end,
                                         kEllipsePieces, borders);
    }
    ent->close();
    return made;
}

}  // namespace

int AppendTempPiece(const CGeBorder& border, AcDbObjectIdArray& ids) {
    if (border.IsNull()) return 0;
    AcDbObjectId id;
    if (!AppendOnTempLayer(CurveAlong(border), id)) return 0;
    ids.append(id);
    return 1;
}

int BreakCurveToPieces(const AcDbObjectId& curve, AcDbObjectIdArray& pieces) {
    CArray<CGeBorder> borders;
    if (!QdFun::GetBorderFrom(curve, borders) && !EllipseBorders(curve, borders)) return 0;
    for (int i = 0; i < borders.GetSize(); ++i) AppendTempPiece(borders[i], pieces);
    return 1;
}

}  // namespace cvinter
