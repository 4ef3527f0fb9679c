/*
 * Treats a list of straight and arc borders as the outline of a planar area, and measures it,
 * orients it and tells where points, borders and other areas lie. The sign of the area gives the
 * outline's sense, positive for counter-clockwise, and the plane vector and reorientation rest on
 * it. Containment builds up in layers: a point is tested by box, outline and winding, a border by
 * the points of its pieces, and another area by its borders. Area and winding presume that the
 * borders run end to begin round a closed loop.
 */
#include "geometry/CGeArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "BorderTrack.h"
#include "geometry/AcGeCurve2d.h"
#include "geometry/AreaOpr.h"

using gek::to3d;

int CGeArea::ResignFrom(const CGePolyline& poly) {
    if (poly.isClosed()) {
        AreaOpr::GetBorderFrom(poly, m_borders);
        return m_borders.GetSize();
    }
    // The copy is closed in place of the caller's polyline, which stays open.
    CGePolyline closed = poly;
    closed.setClosed(true);
    AreaOpr::GetBorderFrom(closed, m_borders);
    return m_borders.GetSize();
}

void CGeArea::Set(const CArray<CGeBorder>& borders) { m_borders.Copy(borders); }

int CGeArea::Get(CArray<CGeBorder>& borders) const {
    borders.Copy(m_borders);
    return borders.GetSize();
}

// Each vertex carries the begin and bulge of the border leaving it. The ends are dropped, so a gap
// between two borders vanishes as the first is drawn on to the next one's begin.
void CGeArea::GetPoly(CGePolyline& poly) const {
    poly = CGePolyline();
    for (const CGeBorder& b : m_borders) poly.addVertex(b.GetPointBegin(), b.GetBulge());
    poly.setClosed(true);
}

// The cross products sum to twice the polygon of the chords, and each arc adds twice its circular
// segment, signed by its sweep. Two half circles of radius 1 from (1,0) to (-1,0) and back have
// cross products of 0 and add pi each, so the area is pi.
double CGeArea::GetArea() const {
    double twice = 0.0;
    for (const CGeBorder& b : m_borders) {
        if (b.IsNull()) continue;
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        twice += p.x * q.y - q.x * p.y;
        if (b.IsArc()) {
            const gek::Track t = gek::trackOf(b);
            twice += t.r * t.r * (t.sweep() - std::sin(t.sweep()));
        }
    }
    return twice / 2.0;
}

AcGeVector3d CGeArea::GetPlaneVct() const { return GetArea() < 0.0 ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis; }

// Both the order and each border's own direction are turned, as either alone would break the chain
// of ends and begins.
void CGeArea::Reverse() {
    CArray<CGeBorder> reversed;
    for (int i = m_borders.GetSize() - 1; i >= 0; --i) {
        CGeBorder b = m_borders[i];
        b.Reverse();
        reversed.Add(b);
    }
    m_borders.Copy(reversed);
}

// Takes 1 for counter-clockwise and -1 for clockwise, and returns 1 only when it reversed the
// outline. An area of zero or another dir changes nothing.
int CGeArea::Adjust(int dir) {
    const double area = GetArea();
    if ((dir == 1 && area < 0.0) || (dir == -1 && area > 0.0)) {
        Reverse();
        return 1;
    }
    return 0;
}

namespace {

// Angle the border turns around p, as seen from p (p off the border).
double windingAngle(const CGeBorder& b, const AcGePoint2d& p) {
    const AcGePoint2d s = b.GetPointBegin().convert2d(), e = b.GetPointEnd().convert2d();
    const AcGeVector2d vs = s - p, ve = e - p;
    double angle = std::atan2(vs.crossProduct(ve), vs.dotProduct(ve));
    if (!b.IsArc()) return angle;
    // The arc differs from its chord by one turn around the points of its circular segment.
    const gek::Track t = gek::trackOf(b);
    const AcGePoint2d mid = t.pointAtFraction(0.5);
    const AcGeVector2d chord = e - s;
    const bool sameSideAsArc = chord.crossProduct(p - s) * chord.crossProduct(mid - s) > 0.0;
    // For the half circle from (1,0) over (0,1) to (-1,0), the point (0,0.5) sees the chord turn
    // by about -2.21, and the added turn makes that 4.07, the angle the arc itself turns.
    if (p.distanceTo(t.c) < t.r && sameSideAsArc) angle += t.sweep() > 0.0 ? gek::kTwoPi : -gek::kTwoPi;
    return angle;
}

// A point further than tol (and a rounding margin) beyond the box of a closed loop's borders,
// each the box of its ends grown by how far it strays from its chord, is neither on the outline
// nor inside, so its winding need not be summed. A loop that is not closed exactly keeps the
// winding's answer.
bool beyondLoop(const CArray<CGeBorder>& borders, const AcGePoint2d& q, double tol) {
    const double inf = std::numeric_limits<double>::infinity();
    double minX = inf, maxX = -inf, minY = inf, maxY = -inf, stray = 0.0;
    const int count = borders.GetSize();
    const CGeBorder* data = borders.GetData();
    for (int k = 0; k < count; ++k) {
        const CGeBorder& border = data[k];
        const AcGePoint3d begin = border.GetPointBegin(), end = border.GetPointEnd();
        const AcGePoint3d next = data[k + 1 < count ? k + 1 : 0].GetPointBegin();
        // The ends must match bit for bit. As each end equals the next begin, testing the begins
        // for finiteness covers the ends too.
        if (end.x != next.x || end.y != next.y || !gek::isFinite(begin.convert2d())) return false;
        // A straight border adds its begin; its end is the next border's begin.
        double loX = begin.x, hiX = begin.x, loY = begin.y, hiY = begin.y;
        if (border.GetBulge() != 0.0) {
            // An arc adds its chord's box grown by its stray.
            const double grow = gek::strayFromChord(begin.convert2d(), end.convert2d(), border.GetBulge());
            if (!std::isfinite(grow)) return false;
            stray = std::max(stray, grow);
            loX = std::min(begin.x, end.x) - grow;
            hiX = std::max(begin.x, end.x) + grow;
            loY = std::min(begin.y, end.y) - grow;
            hiY = std::max(begin.y, end.y) + grow;
        }
        minX = std::min(minX, loX);
        maxX = std::max(maxX, hiX);
        minY = std::min(minY, loY);
        maxY = std::max(maxY, hiY);
    }
    const double scale = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY), std::abs(q.x), std::abs(q.y)});
    // The margin grows with the coordinates, as their rounding does: at tol 0 and a scale of 1000
    // with no arcs it is about 1e-6.
    const double margin = tol + 1e-9 * (1.0 + scale + stray);
    return q.x < minX - margin || q.x > maxX + margin || q.y < minY - margin || q.y > maxY + margin;
}

}  // namespace

bool CGeArea::IsPtOnOutline(const AcGePoint3d& p, double tol) const {
    for (const CGeBorder& b : m_borders)
        if (b.IsPtOn(p, tol)) return true;
    return false;
}

bool CGeArea::IsPtIn(const AcGePoint3d& p, double tol) const {
    const AcGePoint2d q = p.convert2d();
    if (!gek::isFinite(q) || m_borders.IsEmpty()) return false;
    if (beyondLoop(m_borders, q, std::max(tol, 0.0))) return false;
    // This must come before the winding, whose angles are meaningless for a point on a border. It
    // also makes points of the outline count as inside.
    if (IsPtOnOutline(p, std::max(tol, 0.0))) return true;
    double total = 0.0;
    for (const CGeBorder& b : m_borders)
        if (!b.IsNull()) total += windingAngle(b, q);
    // Round a simple loop the total is near 2 pi or -2 pi inside and near 0 outside, so pi splits
    // the cases with room for rounding, whichever way the loop runs.
    return std::abs(total) > gek::kPi;
}

bool CGeArea::IsBorderIn(const CGeBorder& border, double tol) const {
    if (border.IsNull() || m_borders.IsEmpty()) return false;
    AcGePoint3dArray cuts;
    for (const CGeBorder& b : m_borders) {
        AcGePoint3dArray pts;
        border.IntersectWith(b, pts, 0, 0, std::max(tol, 1e-9));
        cuts.append(pts);
        for (const AcGePoint3d& end : {b.GetPointBegin(), b.GetPointEnd()})
            if (border.IsPtOn(end, tol)) cuts.append(end);
    }
    // Between neighbouring cuts the border does not cross the outline, so the middle of a piece
    // answers for all of it.
    CArray<CGeBorder> pieces;
    border.Split(cuts, pieces, tol);
    for (const CGeBorder& piece : pieces)
        if (!IsPtIn(piece.GetPointLCent(), tol)) return false;
    return IsPtIn(border.GetPointBegin(), tol) && IsPtIn(border.GetPointEnd(), tol);
}

// An empty other area is not covered. Null borders are passed over, as IsBorderIn would refuse
// them.
bool CGeArea::IsCover(const CGeArea& other, double tol) const {
    if (other.m_borders.IsEmpty()) return false;
    for (const CGeBorder& b : other.m_borders)
        if (!b.IsNull() && !IsBorderIn(b, tol)) return false;
    return true;
}

int CGeArea::IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts, double tol, int ext) const {
    pts.removeAll();
    if (border.IsNull()) return 0;
    std::vector<AcGePoint3d> found;
    for (const CGeBorder& b : m_borders) {
        AcGePoint3dArray some;
        border.IntersectWith(b, some, ext, 0, tol);
        found.insert(found.end(), some.begin(), some.end());
    }
    // Sorting along the border brings together the equal points that two sides give at a shared
    // corner, which the loop below relies on to drop repeats by looking only at the last point
    // kept.
    std::sort(found.begin(), found.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return border.GetSortParamAtPoint(a) < border.GetSortParamAtPoint(b);
    });
    for (const AcGePoint3d& p : found)
        if (pts.isEmpty() || pts.last().distanceTo(p) > std::max(tol, 1e-9)) pts.append(p);
    return pts.length();
}

int CGeArea::IntersectWith(const CGeBorder& border, int& count, AcGePoint3dArray& pts, double tol) const {
    count = IntersectWith(border, pts, tol);
    return count;
}

int CGeArea::IntersectWith(const AcGeLine2d& line, AcGePoint3dArray& pts, double tol) const {
    const AcGePoint2d p = line.pointOnLine();
    // The length of 1000 sets no limit, since EXTEND_BOTH also finds crossings beyond either end.
    const CGeBorder along(p, p + line.direction() * 1000.0);
    return IntersectWith(along, pts, tol, CGeBorder::EXTEND_BOTH);
}

AcGePoint3d CGeArea::GetClosestPoint(const AcGePoint3d& p) const {
    AcGePoint3d best = p;
    double bestDist = HUGE_VAL;
    for (const CGeBorder& b : m_borders) {
        if (b.IsNull()) continue;
        const AcGePoint3d q = b.GetClosestPoint(p);
        // The distance is taken from p dropped to z = 0, the plane of the borders, so its height
        // cannot sway the choice. With no border to measure, p comes back as given, height
        // included.
        const double d = q.distanceTo(AcGePoint3d(p.x, p.y, 0.0));
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}
