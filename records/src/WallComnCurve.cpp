/*
 * Converts a line, arc, polyline, circle or ellipse into separate line and arc entities on a
 * temporary layer and hands back their ids. BreakCurveToLineArc sets the layer up and offers the
 * id to one converter after another; a converter for another class fails to open the object and
 * returns 0 with nothing changed. Polylines and ellipses go through an array of borders, lines and
 * arcs are cloned, and a circle becomes two half arcs. New ids are appended to the caller's array,
 * and the source is erased last, if the caller asks for it.
 */
#include "records/WallComnCurve.h"

#include <cmath>
#include <memory>

#include "base/CIniFile.h"
#include "base/QdConfig.h"
#include "dbaccess/QdFun.h"
#include "dbaccess/QdLayer.h"
#include "geometry/CQDGeoOpr.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "kernel/NQPubFun.h"

namespace WallComn {

namespace {

const wchar_t* const kTempLayer = L"tempLayerName";
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr int kDefaultEllipsePieces = 10;

double AngleOf(const AcGePoint3d& centre, const AcGePoint3d& pt) {
    const double a = std::atan2(pt.y - centre.y, pt.x - centre.x);
    // atan2 yields negative angles below the centre; they are shifted into [0, 2 pi). A point
    // straight below gives -pi/2 and is returned as 3 pi/2.
    return a < 0.0 ? a + kTwoPi : a;
}

// A line or arc entity along the border (an arc runs counterclockwise, so a clockwise border
// gives the arc from its end to its begin).
std::unique_ptr<AcDbEntity> EntityOf(const CGeBorder& border) {
    if (!border.IsArc()) return std::make_unique<AcDbLine>(border.GetPointBegin(), border.GetPointEnd());
    const AcGePoint3d centre = border.GetPointCent();
    const double from = AngleOf(centre, border.GetPointBegin());
    const double to = AngleOf(centre, border.GetPointEnd());
    const double radius = border.GetRadius();
    if (border.GetBulge() > 0.0) return std::make_unique<AcDbArc>(centre, radius, from, to);
    return std::make_unique<AcDbArc>(centre, radius, to, from);
}

// Puts the piece on the temporary layer and appends it; a piece that cannot be appended is
// dropped.
void AppendPiece(std::unique_ptr<AcDbEntity> piece, AcDbObjectIdArray& pieces) {
    piece->setLayer(kTempLayer, true, false);
    AcDbObjectId id;
    // release() gives up ownership before the result is known, so the piece must not be touched
    // here after the call.
    if (NQPubFun::AppendToDb(piece.release(), id)) pieces.append(id);
}

void AppendPieces(const CArray<CGeBorder>& borders, AcDbObjectIdArray& pieces) {
    for (int i = 0; i < borders.GetSize(); ++i)
        if (!borders.GetAt(i).IsNull()) AppendPiece(EntityOf(borders.GetAt(i)), pieces);
}

void ErasePicked(const AcDbObjectId& id, int erasePicked) {
    if (erasePicked) QdFun::ent::Erase(id, true);
}

// Copies a line or an arc onto the temporary layer.
template <typename Curve>
int CopyCurve(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    Curve* curve = nullptr;
    // The typed open also fails for an object of another class, and that 0 lets
    // BreakCurveToLineArc go on to the next converter.
    if (acdbOpenAcDbObject(curve, id, AcDb::kForRead) != AcDb::eOk) return 0;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(curve->clone()));
    // Closed as soon as the clone exists, so that the source is not still open for read when
    // ErasePicked gets to it.
    curve->close();
    if (copy) AppendPiece(std::move(copy), pieces);
    ErasePicked(id, erasePicked);
    return 1;
}

}  // namespace

int EllipsePieceCount() {
    const QdFile::CIniFile settings(QdConfig::GetConfigFile());
    const int n = settings.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang,
                                     kDefaultEllipsePieces);
    return n > 0 ? n : kDefaultEllipsePieces;  // no piece at all is no conversion
}

int BreakPlToLineArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    AcDbPolyline* pl = nullptr;
    if (acdbOpenAcDbObject(pl, id, AcDb::kForRead) != AcDb::eOk) return 0;
    CArray<CGeBorder> borders;
    QdPoly::BreakPlToLineAndArc(pl, borders);
    pl->close();
    AppendPieces(borders, pieces);
    ErasePicked(id, erasePicked);
    return 1;
}

int CopyLine(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    return CopyCurve<AcDbLine>(id, pieces, erasePicked);
}

int CopyArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    return CopyCurve<AcDbArc>(id, pieces, erasePicked);
}

int BreakCircleToArcs(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    AcDbCircle* circle = nullptr;
    if (acdbOpenAcDbObject(circle, id, AcDb::kForRead) != AcDb::eOk) return 0;
    // Centre and radius are copied out because the pointer must not be used after close().
    const AcGePoint3d centre = circle->center();
    const double radius = circle->radius();
    circle->close();
    // With centre (0,0) and radius 5, the first arc runs over the top from (5,0) to (-5,0) and the
    // second returns along the bottom.
    AppendPiece(std::make_unique<AcDbArc>(centre, radius, 0.0, kPi), pieces);
    AppendPiece(std::make_unique<AcDbArc>(centre, radius, kPi, kTwoPi), pieces);
    ErasePicked(id, erasePicked);
    return 1;
}

int BreakEllipse(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    AcDbEllipse* ellipse = nullptr;
    if (acdbOpenAcDbObject(ellipse, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const AcGePoint3d centre = ellipse->center();
    const AcGeVector3d major = ellipse->majorAxis();
    const double ratio = ellipse->radiusRatio();
    double start = 0.0, end = 0.0;
    ellipse->getStartParam(start);
    ellipse->getEndParam(end);
    ellipse->close();
    CArray<CGeBorder> borders;
    const int count = CQDGeoOpr::ExplodeEllipse(centre, major, ratio, start, end, EllipsePieceCount(), borders);
    // An ellipse that gives no borders is neither replaced nor erased, and the caller sees 0 as
    // for an object of the wrong class.
    if (count == 0) return 0;
    AppendPieces(borders, pieces);
    ErasePicked(id, erasePicked);
    return count;
}

int BreakCurveToLineArc(const AcDbObjectId& id, AcDbObjectIdArray& pieces, int erasePicked) {
    NQPubCls::GjLayerParam_T temp;
    temp.layerName = kTempLayer;
    const NQPubCls::CSetMyLayer scope(temp);
    // The order does not affect the result, since an object opens as just one of these classes.
    // The first nonzero result ends the search, so an object already converted and perhaps erased
    // is not offered again.
    for (auto step : {BreakPlToLineArc, CopyLine, CopyArc, BreakCircleToArcs})
        if (const int result = step(id, pieces, erasePicked)) return result;
    return BreakEllipse(id, pieces, erasePicked);
}

}  // namespace WallComn
