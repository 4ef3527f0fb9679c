// Kept apart from the plan-curve header: the entity's header brings its own segment values.
#include "geometry/QdPolyDb.h"

#include "geometry/AreaOpr.h"
#include "geometry/QdPoly.h"
#include "host/AcDbPolyline.h"

namespace QdPoly {

// Carries over only the points, bulges and closed flag.
CGePolyline FromDbPolyline(const AcDbPolyline& pl) {
    CGePolyline poly;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0.0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, bulge);
        poly.addVertex(p, bulge);
    }
    poly.setClosed(pl.isClosed());
    return poly;
}

void ToDbPolyline(const CGePolyline& poly, AcDbPolyline& pl) {
    // Emptied first, so that adding at the growing vertex count appends in order.
    pl.reset(false, 0);
    for (const CGePolyline::Vertex& v : poly.vertices()) pl.addVertexAt(pl.numVerts(), v.pt, v.bulge);
    pl.setClosed(poly.isClosed());
}

int GetPlPtAndBugle(const AcDbPolyline* pl, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) {
    // The converted polyline selects the plan overload, so this does not call itself. A null pl
    // returns 0 and leaves both arrays as they were, while an empty polyline clears them.
    return pl ? GetPlPtAndBugle(FromDbPolyline(*pl), pts, bulges) : 0;
}

int BreakPlToLineAndArc(const AcDbPolyline* pl, CArray<CGeBorder>& pieces) {
    return pl ? BreakPlToLineAndArc(FromDbPolyline(*pl), pieces) : 0;
}

int GetFarPoint(const AcDbPolyline* pl, const AcGeVector3d& direction, AcGePoint3d& far) {
    return pl ? GetFarPoint(FromDbPolyline(*pl), direction, far) : 0;
}

int RemoveVertexNotNeed(AcDbPolyline* pl, int decimals) {
    if (!pl) return 0;
    CGePolyline poly = FromDbPolyline(*pl);
    const int removed = RemoveVertexNotNeed(poly, decimals);
    // The work is done on a copy, and the entity is rewritten only when a vertex went, so one with
    // nothing to remove is not touched.
    if (removed > 0) ToDbPolyline(poly, *pl);
    return removed;
}

bool IsPtIn(const AcDbPolyline* pl, const AcGePoint3d& p, double tol) {
    // A null polyline contains no point.
    return pl && IsPtIn(FromDbPolyline(*pl), p, tol);
}

}  // namespace QdPoly

namespace AreaOpr {
int GetBorderFrom(const AcDbPolyline* pl, CArray<CGeBorder>& borders) {
    if (!pl) {
        // A null polyline still clears the borders, unlike BreakPlToLineAndArc, which leaves its
        // pieces alone.
        borders.RemoveAll();
        return 0;
    }
    return GetBorderFrom(QdPoly::FromDbPolyline(*pl), borders);
}
}  // namespace AreaOpr
