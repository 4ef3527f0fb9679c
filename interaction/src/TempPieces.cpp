/*
 * Makes a line or an arc along a border and stores it on the temporary layer. CurveAlong chooses
 * the shape, and AppendTempPiece adds the id to ids only once the database has taken the entity.
 */
#include "TempPieces.h"

#include <cmath>

#include "dbaccess/CDrawTempLayer.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "kernel/NQPubFun.h"

namespace cvinter {

namespace {

AcDbCurve* CurveAlong(const CGeBorder& border) {
    AcGePoint3d centre;
    // An arc border that yields no centre is drawn as a straight line between its ends.
    if (!border.IsArc() || !border.GetPointCent(centre))
        return new AcDbLine(border.GetPointBegin(), border.GetPointEnd());
    // Arcs run counterclockwise; a clockwise border gives the same arc from its end.
    AcGePoint3d from = border.GetPointBegin(), to = border.GetPointEnd();
    if (border.GetBulge() < 0.0) std::swap(from, to);
    // A clockwise quarter from (0,1) to (1,0) about the origin is swapped above and runs from
    // angle 0 to pi/2.
    return new AcDbArc(centre, border.GetRadius(), std::atan2(from.y - centre.y, from.x - centre.x),
                       std::atan2(to.y - centre.y, to.x - centre.x));
}

}  // namespace

int AppendTempPiece(const CGeBorder& border, AcDbObjectIdArray& ids) {
    if (border.IsNull()) return 0;
    AcDbObjectId id;
    if (!NQPubFun::AppendToDb(CurveAlong(border), kTempLayerName, id)) return 0;
    ids.append(id);
    return 1;
}

}  // namespace cvinter
