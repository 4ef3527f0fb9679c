#include <algorithm>
#include <cmath>
#include <numbers>

#include "SameBits.h"
#include "analysis/CGeWall.h"
#include "base/qdcommon.h"
#include "entities/CQdAcWall.h"
#include "kernel/CGeLineOpr.h"
#include "mfc/CException.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnBorder.h"

namespace {

constexpr double kSameSlopeTol = 0.08726646259971647;  // 5 degrees

AcGePoint3d EndPoint(const CGeBorder& b, int endNumber) {
    return endNumber == 1 ? b.GetPointBegin() : b.GetPointEnd();
}

CGeWall::Box EdgeBox(const CGeBorder& border) {
    const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
    const double bulge = border.GetBulge();
    const double stray = bulge == 0.0 ? 0.0 : std::abs(bulge) * (std::abs(e.x - b.x) + std::abs(e.y - b.y));
    return {std::min(b.x, e.x) - stray, std::max(b.x, e.x) + stray, std::min(b.y, e.y) - stray,
            std::max(b.y, e.y) + stray};
}

CGeWall::Box WithPoint(CGeWall::Box box, const AcGePoint3d& p) {
    return {std::min(box.loX, p.x), std::max(box.hiX, p.x), std::min(box.loY, p.y), std::max(box.hiY, p.y)};
}

// Each cap's box takes in the centre line's end there and the outline's box takes in the box of
// the outline as an area, so that a cap told apart from another wall's outline tells that end
// out of that wall's area too. Min and max keep the value they hold against a NaN, so the outline
// still bounds the finite edges or is NaN from the first edge on; a centre line's end that is NaN
// would be left out of its cap's box, so such a record boxes no edges.
void TakeEdgeBoxes(const CArray<CGeBorder>& edges, const CGeBorder& centre, CGeWall::PairShape& shape) {
    if (edges.GetSize() != 4) return;
    const CGeBorder* border = edges.GetData();
    const AcGePoint3d begin = centre.GetPointBegin(), end = centre.GetPointEnd();
    CGeWall::Box edge[4];
    for (int k = 0; k < 4; ++k) edge[k] = EdgeBox(border[k]);
    edge[1] = WithPoint(edge[1], end);
    edge[3] = WithPoint(edge[3], begin);
    shape.endCap = edge[1];
    shape.beginCap = edge[3];
    const CGeWall::Box outlineOfArea = shape.outline;
    CGeWall::Box& outline = shape.outline;
    outline = edge[0];
    for (int k = 1; k < 4; ++k) {
        outline.loX = std::min(outline.loX, edge[k].loX);
        outline.hiX = std::max(outline.hiX, edge[k].hiX);
        outline.loY = std::min(outline.loY, edge[k].loY);
        outline.hiY = std::max(outline.hiY, edge[k].hiY);
    }
    if (shape.areaBoxed) {
        const CGeWall::Box& area = outlineOfArea;
        outline = {std::min(outline.loX, area.loX), std::max(outline.hiX, area.hiX), std::min(outline.loY, area.loY),
                   std::max(outline.hiY, area.hiY)};
        // The point test takes the outline's box for the area's only where it holds it on every
        // side.
        if (std::isnan(outline.loX + outline.hiX + outline.loY + outline.hiY)) shape.areaBoxed = false;
    }
    shape.outlineScale =
        std::max({std::abs(outline.loX), std::abs(outline.hiX), std::abs(outline.loY), std::abs(outline.hiY)});
    shape.edgesBoxed = outline.loX <= outline.hiX && outline.loY <= outline.hiY &&
                       !std::isnan(begin.x + begin.y + end.x + end.y);
    shape.edgesNear = shape.edgesBoxed && shape.outlineScale <= CGeWall::PairShape::kNearScale;
}

// A straight border adds its begin (its end is the next border's begin), an arc its chord's box
// grown by its bulge times the chord's sum norm: at least 4/3 of how far the area's own box test
// lets it stray, with its rounding margin. As that test also grows its margin by 1e-9 of the
// largest stray, a box with arcs is grown by twice that and by 1e-12 of its largest side, which
// covers the roundings of both tests' sides: a point the wall's box test finds beyond is beyond
// the area's too.
void TakeAreaBox(const CGeArea& area, CGeWall::PairShape& shape) {
    const CArray<CGeBorder>& borders = area.Borders();
    const CGeBorder* border = borders.GetData();
    const int count = borders.GetSize();
    CGeWall::Box box{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    double sum = 0.0;  // not finite when a coordinate or a growth is not
    double strayMost = 0.0;
    for (int k = 0; k < count; ++k) {
        const AcGePoint3d begin = border[k].GetPointBegin(), end = border[k].GetPointEnd();
        const AcGePoint3d next = border[k + 1 < count ? k + 1 : 0].GetPointBegin();
        if (end.x != next.x || end.y != next.y) return;
        const double bulge = border[k].GetBulge();
        if (bulge == 0.0) {
            sum += begin.x - begin.y;
            box.loX = std::min(box.loX, begin.x);
            box.hiX = std::max(box.hiX, begin.x);
            box.loY = std::min(box.loY, begin.y);
            box.hiY = std::max(box.hiY, begin.y);
            continue;
        }
        const double stray = std::abs(bulge) * (std::abs(end.x - begin.x) + std::abs(end.y - begin.y));
        sum += begin.x - begin.y + stray;
        strayMost = std::max(strayMost, stray);
        box.loX = std::min(box.loX, std::min(begin.x, end.x) - stray);
        box.hiX = std::max(box.hiX, std::max(begin.x, end.x) + stray);
        box.loY = std::min(box.loY, std::min(begin.y, end.y) - stray);
        box.hiY = std::max(box.hiY, std::max(begin.y, end.y) + stray);
    }
    // A sum too large for a double only leaves a finite outline unboxed.
    shape.areaBoxed = count > 0 && std::isfinite(sum);
    if (strayMost > 0.0) {
        const double side = std::max({std::abs(box.loX), std::abs(box.hiX), std::abs(box.loY), std::abs(box.hiY)});
        const double grow = 2e-9 * strayMost + 1e-12 * (1.0 + side);
        box = {box.loX - grow, box.hiX + grow, box.loY - grow, box.hiY + grow};
    }
    shape.outline = box;
}

void TakeChord(const CGeBorder& centre, CGeWall::PairShape& shape) {
    if (centre.GetBulge() != 0.0 || centre.IsNull()) return;
    const AcGeVector3d u = centre.GetPointEnd() - centre.GetPointBegin();
    shape.straight = true;
    shape.chordX = u.x;
    shape.chordY = u.y;
}

// The corners of four straight edges near enough for the pair classification that run through
// them as a record's read makes them.
void TakeCorners(const CArray<CGeBorder>& edges, CGeWall::PairShape& shape) {
    if (!shape.edgesNear) return;
    const CGeBorder* e = edges.GetData();
    for (int k = 0; k < 4; ++k)
        if (e[k].GetBulge() != 0.0) return;
    const AcGePoint3d lb = e[0].GetPointBegin(), le = e[0].GetPointEnd(), re = e[1].GetPointEnd(),
                      rb = e[2].GetPointBegin();
    if (!SameBits(e[1].GetPointBegin(), le) || !SameBits(e[2].GetPointEnd(), re) ||
        !SameBits(e[3].GetPointBegin(), lb) || !SameBits(e[3].GetPointEnd(), rb))
        return;
    shape.edgesHeld = true;
    shape.corners[0] = lb.convert2d();
    shape.corners[1] = le.convert2d();
    shape.corners[2] = re.convert2d();
    shape.corners[3] = rb.convert2d();
}

}  // namespace

void CGeWall::FillPairShape() const {
    m_shape = PairShape();
    TakeAreaBox(area, m_shape);
    TakeEdgeBoxes(edges, lCent, m_shape);
    TakeChord(lCent, m_shape);
    TakeCorners(edges, m_shape);
    m_shapeFilled = true;
}

// The area's borders are the loop through the corners, so its box is theirs and holds the edges'
// boxes: the outline's box is the area's. The area is boxed when the sum of its begins'
// differences is finite, so every coordinate is finite and min and max take any order. A zero
// may come out of another sign, which no test of the boxes tells apart. Every field is written,
// and the read has found the centre line not null.
void CGeWall::FillRectPairShape(const AcGePoint2d& lb, const AcGePoint2d& le, const AcGePoint2d& re,
                                const AcGePoint2d& rb) const {
    const double sum = (lb.x - lb.y) + (le.x - le.y) + (re.x - re.y) + (rb.x - rb.y);
    if (!std::isfinite(sum)) return;
    m_shape.areaBoxed = true;
    const Box box{std::min({lb.x, le.x, re.x, rb.x}), std::max({lb.x, le.x, re.x, rb.x}),
                  std::min({lb.y, le.y, re.y, rb.y}), std::max({lb.y, le.y, re.y, rb.y})};
    m_shape.outline = box;
    const AcGePoint3d begin = lCent.GetPointBegin(), end = lCent.GetPointEnd();
    m_shape.endCap = WithPoint(EdgeBox(CGeBorder(le, re)), end);
    m_shape.beginCap = WithPoint(EdgeBox(CGeBorder(lb, rb)), begin);
    m_shape.outlineScale = std::max({std::abs(box.loX), std::abs(box.hiX), std::abs(box.loY), std::abs(box.hiY)});
    m_shape.edgesBoxed = !std::isnan(begin.x + begin.y + end.x + end.y);
    m_shape.edgesNear = m_shape.edgesBoxed && m_shape.outlineScale <= PairShape::kNearScale;
    m_shape.straight = lCent.GetBulge() == 0.0;
    m_shape.chordX = m_shape.straight ? end.x - begin.x : 0.0;
    m_shape.chordY = m_shape.straight ? end.y - begin.y : 0.0;
    m_shape.edgesHeld = m_shape.edgesNear;
    m_shape.corners[0] = lb;
    m_shape.corners[1] = le;
    m_shape.corners[2] = re;
    m_shape.corners[3] = rb;
    m_shapeFilled = true;
}

// The chords are taken as the pair shape takes them. A chord of a finite squared length has
// finite ends, so with a leg of at least the null length (1e-6) and bulge 0 its border is a plain
// line, not null: ChordsLie tells the lengths. A straight centre line is never parallel to an arc,
// which the borders' test tells first.
int CGeWall::IsParallel(const CGeWall* other) const {
    constexpr double kNullLength = 1e-6;
    if (other == nullptr) return 0;
    const CGeBorder& a = lCent;
    const CGeBorder& b = other->lCent;
    if (a.GetBulge() == 0.0 && b.GetBulge() == 0.0) {
        const AcGeVector3d u = a.GetPointEnd() - a.GetPointBegin();
        const AcGeVector3d v = b.GetPointEnd() - b.GetPointBegin();
        if (std::max(std::abs(u.x), std::abs(u.y)) >= kNullLength &&
            std::max(std::abs(v.x), std::abs(v.y)) >= kNullLength) {
            const int lie = ChordsLie(u.x, u.y, u.x * u.x + u.y * u.y, v.x, v.y, v.x * v.x + v.y * v.y);
            if (lie >= 0) return lie != 0 ? 1 : 0;
        }
    }
    return CGeLineOpr::Instance()->IsParallel(a, b, 0.087, 1.0) ? 1 : 0;
}

int CGeWall::IsBGInsect(const CGeWall* other) const {
    if (other == nullptr) return 0;
    return qdcommon::IsRangeInsect(std::min(bottomBegin, bottomEnd), std::max(topBegin, topEnd),
                                   std::min(other->bottomBegin, other->bottomEnd),
                                   std::max(other->topBegin, other->topEnd), 0, 1.0)
               ? 1
               : 0;
}

int CGeWall::IsPtIn(const AcGePoint3d& pt) const { return area.IsPtIn(pt, 1.0) ? 1 : 0; }

int CGeWall::IsPtNear(const AcGePoint3d& pt, double distance) const {
    const AcGePoint3d closest = area.GetClosestPoint(pt);
    return std::hypot(pt.x - closest.x, pt.y - closest.y) < distance ? 1 : 0;
}

int CGeWall::GetPtSide(const AcGePoint3d& pt) const {
    if (edges.GetSize() < 3) AfxThrowInvalidArgException();
    const CGeBorder& left = edges.GetAt(0);
    const CGeBorder& right = edges.GetAt(2);
    if (left.IsPtOn(pt, 1.0)) return 2;
    if (left.IsLeft(pt)) return 0;
    if (right.IsPtOn(pt, 1.0)) return 2;
    return right.IsLeft(pt) ? 2 : 1;
}

int CGeWall::GetWallSide(const CGeWall* other) const {
    if (other == nullptr) return 2;
    const int r1 = GetPtSide(other->lCent.GetPointBegin());
    const int r2 = GetPtSide(other->lCent.GetPointEnd());
    if (r1 == 2 && r2 == 2) return 2;
    if (r1 == 2) return r2;
    if (r2 == 2 || r2 == r1) return r1;
    return 2;
}

int CGeWall::IsEndNearer(const CGeWall* other) const {
    if (other == nullptr) return 0;
    return WallComn::IsEndNearer(lCent, other->lCent);
}

int CGeWall::GetMeetPoints(const CGeWall* other, int edgeCode, int otherEdgeCode, AcGePoint3dArray& points) const {
    int e1 = 0, e2 = 0;
    if (other == nullptr || !EdgeToEnd(edgeCode, e1) || !EdgeToEnd(otherEdgeCode, e2)) return 0;
    const AcGePoint3d p1 = EndPoint(lCent, e1);
    const AcGePoint3d p2 = EndPoint(other->lCent, e2);
    if (qdcommon::IsSamePt(p1, p2, 0.1)) {
        points.append(p1);
        return 1;
    }
    WallComn::GetBorderInsectPts(lCent, other->lCent, e1, e2, points);
    return points.isEmpty() ? 0 : 1;
}

int CGeWall::IntersectEdges(const CGeWall* other, int i, int j, int ext1, int ext2, AcGePoint3dArray& points) const {
    if (other == nullptr || i >= edges.GetSize() || j >= other->edges.GetSize()) return 0;
    return edges.GetAt(i).IntersectWith(other->edges.GetAt(j), points, ext1, ext2, 1.0);
}

int CGeWall::GetSideBorders(CGeBorder& left, CGeBorder& right) const {
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForRead) != AcDb::eOk) return 0;
    return GetSideBorders(*wall, left, right);
}

int CGeWall::GetSideBorders(const CQdAcWall& wall, CGeBorder& left, CGeBorder& right) {
    if (!wall.IsXQiang()) {
        left = wall.GetLeftBorder();
        right = wall.GetRightBorder();
        return 1;
    }
    wall.GetBordersForLean(left, right);
    const AcGeVector3d lean = wall.GetVctDir();
    const double angle = lean.isZeroLength() ? 0.0 : lean.angleTo(AcGeVector3d::kZAxis);
    const double cosine = std::sin(std::numbers::pi / 2 - angle);
    // A lean lying flat would widen the wall without bound; such a wall keeps its lean borders.
    if (cosine <= 1e-9) return 1;
    const double t = wall.GetQH();
    const double d = std::fabs(t / cosine / 2 - t / 2);
    if (qdcommon::CompareDbl(d, 0.0) != 0) {
        const AcGeVector3d v = wall.GetLCent().GetVectorLCent();
        const AcGeVector3d n(-v.y, v.x, 0.0);
        left = wall.GetLeftBorder();
        right = wall.GetRightBorder();
        left.MoveByZoom(n, d);
        right.MoveByZoom(n, -d);
    }
    return 1;
}

int CGeWall::GetSlopeAngle(double& angle, AcGeVector3d& horizontal) const {
    angle = std::numbers::pi / 2;
    if (knownUpright) return 0;
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForRead) != AcDb::eOk) return 0;
    return GetSlopeAngle(*wall, angle, horizontal);
}

int CGeWall::GetSlopeAngle(const CQdAcWall& wall, double& angle, AcGeVector3d& horizontal) {
    angle = std::numbers::pi / 2;
    if (!wall.IsXQiang()) return 0;
    const AcGeVector3d v = wall.GetVctDir();
    const double plan = std::hypot(v.x, v.y);
    if (plan > 0.0) angle = std::atan(std::fabs(v.z / plan));
    horizontal = AcGeVector3d(v.x, v.y, 0.0);
    return 1;
}

int CGeWall::IsSameSlope(const CGeWall* other) const {
    if (other == nullptr) return 0;
    double a1 = 0.0, a2 = 0.0;
    AcGeVector3d v1(1, 0, 0), v2(1, 0, 0);
    GetSlopeAngle(a1, v1);
    other->GetSlopeAngle(a2, v2);
    if (qdcommon::CompareDbl(a1, a2) != 0) return 0;
    return qdcommon::IsSameDirc(v1, v2, kSameSlopeTol) ? 1 : 0;
}
