/*
 * Answers questions about a plan polyline and drops its redundant vertices. The pieces come from
 * AreaOpr, their arc geometry from the gek tracks, and the inside test from a temporary area. Only
 * the vertex removal changes the polyline it is given.
 */
#include "geometry/QdPoly.h"

#include <algorithm>
#include <cmath>

#include "BorderTrack.h"
#include "geometry/AreaOpr.h"
#include "geometry/CGeArea.h"

namespace QdPoly {

int GetPlPtAndBugle(const CGePolyline& poly, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) {
    pts.removeAll();
    bulges.removeAll();
    for (const CGePolyline::Vertex& v : poly.vertices()) {
        pts.append(gek::to3d(v.pt));
        bulges.append(v.bulge);
    }
    return pts.length();
}

int BreakPlToLineAndArc(const CGePolyline& poly, CArray<CGeBorder>& pieces) {
    return AreaOpr::GetBorderFrom(poly, pieces);
}

int GetFarPoint(const CGePolyline& poly, const AcGeVector3d& direction, AcGePoint3d& far) {
    const AcGeVector2d dir = direction.convert2d().normal();
    // A unit vector has length 1, so 0.5 tells it from a null one, and the negated test also turns
    // away NaN. far is then left as it was.
    if (poly.numVerts() == 0 || !(dir.length() > 0.5)) return 0;
    AcGePoint2d best = poly.pointAt(0);
    const auto consider = [&](const AcGePoint2d& p) {
        if (gek::isFinite(p) && p.asVector().dotProduct(dir) > best.asVector().dotProduct(dir)) best = p;
    };
    for (const CGePolyline::Vertex& v : poly.vertices()) consider(v.pt);
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(poly, borders);
    for (const CGeBorder& b : borders) {
        if (!b.IsArc()) continue;
        const gek::Track t = gek::trackOf(b);
        // The full circle's farthest point along dir counts only if the arc reaches it. From (0,0)
        // to (2,0) with bulge 1 and dir (0,-1) it is (1,-1), a quarter turn from the start within
        // a half-turn sweep, so it beats both ends.
        const AcGePoint2d extreme = t.c + dir * t.r;
        if (t.arcOffset(extreme) <= std::abs(t.sweep())) consider(extreme);
    }
    far = gek::to3d(best);
    return 1;
}

int RemoveVertexNotNeed(CGePolyline& poly, int decimals) {
    // 3 decimals give 0.001; a negative count is taken as 0 and gives 1.
    const double tol = std::pow(10.0, -std::clamp(decimals, 0, 12));
    const int before = poly.numVerts();
    bool changed = true;
    // A removal shifts the indices and changes the neighbours, so the scan starts again after each
    // one.
    while (changed && poly.numVerts() > 2) {
        changed = false;
        const int n = poly.numVerts();
        for (int i = 0; i < n && !changed; ++i) {
            const bool last = i == n - 1;
            if (last && !poly.isClosed()) break;
            const int next = (i + 1) % n;
            if (poly.pointAt(i).distanceTo(poly.pointAt(next)) <= tol) {
                poly.vertex(i).bulge = poly.bulgeAt(next);  // the segment that still has length
                poly.removeVertex(next);
                changed = true;
                continue;
            }
            const bool inner = poly.isClosed() || (i > 0 && i < n - 1);
            if (!inner) continue;
            const int prev = (i + n - 1) % n;
            if (poly.bulgeAt(prev) != 0.0 || poly.bulgeAt(i) != 0.0) continue;
            const AcGePoint2d a = poly.pointAt(prev), b = poly.pointAt(i), c = poly.pointAt(next);
            const CGeBorder chord(a, c);
            // The dot product must be positive, so a vertex where the line doubles back stays:
            // (0,0), (5,0), (3,0) gives -10.
            if (chord.IsNull() || (b - a).dotProduct(c - b) <= 0.0) continue;
            if (chord.GetClosestDist(gek::to3d(b), 1) <= tol) {
                poly.removeVertex(i);
                changed = true;
            }
        }
    }
    return before - poly.numVerts();
}

bool IsPtIn(const CGePolyline& poly, const AcGePoint3d& p, double tol) {
    CGeArea area;
    area.ResignFrom(poly);
    return area.IsPtIn(p, tol);
}

}  // namespace QdPoly
