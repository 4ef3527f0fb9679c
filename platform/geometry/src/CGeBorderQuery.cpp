#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "BorderTrack.h"
#include "geometry/AcGeCurve2d.h"
#include "geometry/CGePolyline.h"

using gek::to3d;
using gek::Track;

namespace {

constexpr double kSidesTol = 1e-6;

// The moving end named by the sides, or this border's begin.
AcGePoint2d movingEnd(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2) {
    if (ext1 == CGeBorder::EXTEND_BEGIN) return a.GetPointBegin().convert2d();
    if (ext1 == CGeBorder::EXTEND_END) return a.GetPointEnd().convert2d();
    if (ext1 == CGeBorder::EXTEND_NONE) {
        if (ext2 == CGeBorder::EXTEND_BEGIN) return b.GetPointBegin().convert2d();
        if (ext2 == CGeBorder::EXTEND_END) return b.GetPointEnd().convert2d();
    }
    return a.GetPointBegin().convert2d();
}

int validSide(int ext) { return ext >= 0 && ext <= 3 ? ext : 0; }

// A piece's chord box grown by how far the piece may bow out of it, by the tolerance and by a
// rounding margin of 1e-9 (1 + its largest coordinate). Pieces whose grown boxes lie apart are
// further apart than twice the tolerance, so no point lies within the tolerance of both and their
// crossing is not computed. A coordinate or bulge that is not finite makes the box meet every
// other or none, which is either way right for a null piece: it has no crossing.
struct GrownBox {
    double loX, hiX, loY, hiY;
};

[[gnu::always_inline]] inline GrownBox grownBox(const CGeBorder& b, double tol) {
    const AcGePoint3d p0 = b.GetPointBegin(), p1 = b.GetPointEnd();
    const double scale = std::max({std::abs(p0.x), std::abs(p0.y), std::abs(p1.x), std::abs(p1.y)});
    const double stray = gek::strayFromChord(p0.convert2d(), p1.convert2d(), b.GetBulge());
    const double grow = tol + 1e-9 * (1.0 + scale) + stray;
    return {std::min(p0.x, p1.x) - grow, std::max(p0.x, p1.x) + grow, std::min(p0.y, p1.y) - grow,
            std::max(p0.y, p1.y) + grow};
}

[[gnu::always_inline]] inline bool apart(const GrownBox& a, const GrownBox& b) {
    return a.loX > b.hiX || b.loX > a.hiX || a.loY > b.hiY || b.loY > a.hiY;
}

// The crossing of two straight borders' parts named by the (valid) sides, once their boxes are
// known not to be apart; false for none. Two straight borders cross at most once and need no
// tracks.
[[gnu::always_inline]] inline bool straightCrossingNear(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2,
                                                        double tol, AcGePoint2d& p) {
    // Null borders and a bad tolerance give nothing.
    if (a.IsNull() || b.IsNull() || !(tol >= 0.0)) return false;
    return gek::crossLinesCoarse(a.GetPointBegin().convert2d(), a.GetPointEnd().convert2d(), ext1,
                                 b.GetPointBegin().convert2d(), b.GetPointEnd().convert2d(), ext2, tol, p);
}

// As straightCrossingNear, testing the boxes first when both sides are the borders themselves.
[[gnu::always_inline]] inline bool straightCrossing(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2,
                                                    double tol, AcGePoint2d& p) {
    if (ext1 == CGeBorder::EXTEND_NONE && ext2 == CGeBorder::EXTEND_NONE && apart(grownBox(a, tol), grownBox(b, tol)))
        return false;
    return straightCrossingNear(a, b, ext1, ext2, tol, p);
}

// The crossings of two borders of which one at least has a bulge, put in pts (empty before), once
// their boxes are known not to be apart. Out of line, so the straight pairs' calls do not carry
// its tracks.
[[gnu::noinline]] void arcCrossingsNear(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2, double tol,
                                        gek::Crossings& pts) {
    if (a.IsNull() || b.IsNull() || !(tol >= 0.0)) return;
    const Track ta = gek::trackOf(a, ext1), tb = gek::trackOf(b, ext2);
    gek::cross(ta, tb, tol, pts);
    if (pts.size() < 2) return;
    // The point nearer the moving end first; at equal distances the earlier along the track.
    const AcGePoint2d ref = movingEnd(a, b, ext1, ext2);
    const double d0 = pts[0].distanceTo(ref), d1 = pts[1].distanceTo(ref);
    const bool secondFirst = std::abs(d1 - d0) > 1e-9 * std::max(1.0, d1) ? d1 < d0 : ta.sortParam(pts[1]) < ta.sortParam(pts[0]);
    if (secondFirst) std::swap(pts[0], pts[1]);
}

bool straightPair(const CGeBorder& a, const CGeBorder& b) { return a.GetBulge() == 0.0 && b.GetBulge() == 0.0; }

// The crossings of the two borders' parts named by the (valid) sides, put in pts (empty before),
// once their boxes are known not to be apart.
void crossingsNear(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2, double tol, gek::Crossings& pts) {
    AcGePoint2d p;
    if (!straightPair(a, b)) arcCrossingsNear(a, b, ext1, ext2, tol, pts);
    else if (straightCrossingNear(a, b, ext1, ext2, tol, p)) pts.push_back(p);
}

// The crossings of the two borders' parts named by the sides, put in pts (empty before).
void crossings(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2, double tol, gek::Crossings& pts) {
    ext1 = validSide(ext1);
    ext2 = validSide(ext2);
    AcGePoint2d p;
    if (straightPair(a, b)) {
        if (straightCrossing(a, b, ext1, ext2, tol, p)) pts.push_back(p);
        return;
    }
    // Pieces apart give nothing; the box test is cheaper than the crossing.
    if (ext1 == CGeBorder::EXTEND_NONE && ext2 == CGeBorder::EXTEND_NONE && apart(grownBox(a, tol), grownBox(b, tol)))
        return;
    arcCrossingsNear(a, b, ext1, ext2, tol, pts);
}

gek::Crossings crossings(const CGeBorder& a, const CGeBorder& b, int ext1, int ext2, double tol) {
    gek::Crossings pts;
    crossings(a, b, ext1, ext2, tol, pts);
    return pts;
}

void fill(const gek::Crossings& in, AcGePoint3dArray& out) {
    out.removeAll();
    for (const AcGePoint2d& p : in) out.append(to3d(p));
}

bool finitePt(const AcGePoint3d& p) { return gek::isFinite(p.convert2d()); }

// The count of the crossings and the first two of them, as the counting intersections answer.
int takeCrossings(const gek::Crossings& pts, int& count, AcGePoint3d& p1, AcGePoint3d& p2) {
    count = static_cast<int>(pts.size());
    if (count > 0) p1 = to3d(pts[0]);
    if (count > 1) p2 = to3d(pts[1]);
    return count;
}

}  // namespace

int CGeBorder::IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, int ext1, int ext2, double tol) const {
    fill(crossings(*this, other, ext1, ext2, tol), pts);
    return pts.length();
}

int CGeBorder::IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, int flag, double tol) const {
    const int side = flag == 1 ? EXTEND_BOTH : EXTEND_NONE;
    return IntersectWith(other, pts, side, side, tol);
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2, int ext1,
                             int ext2, double tol) const {
    if (straightPair(*this, other)) {
        AcGePoint2d p;
        count = straightCrossing(*this, other, validSide(ext1), validSide(ext2), tol, p) ? 1 : 0;
        if (count > 0) p1 = to3d(p);
        return count;
    }
    gek::Crossings pts;
    crossings(*this, other, ext1, ext2, tol, pts);
    return takeCrossings(pts, count, p1, p2);
}

bool CGeBorder::AnyCrossing(const CArray<CGeBorder>& first, const CArray<CGeBorder>& second, double tol) {
    // The second list a few at a time, an outline's four edges at once, their boxes in place.
    // Any crossing answers, so with arcs about, the pairs of straight borders, the cheap ones,
    // go first and pairs with an arc only when no straight pair crosses.
    constexpr int kChunk = 4;
    GrownBox boxes[kChunk];
    const CGeBorder* others = second.GetData();
    const auto isArc = [](const CGeBorder& b) { return b.GetBulge() != 0.0; };
    const bool firstArcs = std::any_of(first.begin(), first.end(), isArc);
    gek::Crossings pts;
    for (int from = 0; from < second.GetSize(); from += kChunk) {
        const int count = std::min(kChunk, second.GetSize() - from);
        bool arcs = firstArcs;
        for (int j = 0; j < count; ++j) {
            boxes[j] = grownBox(others[from + j], tol);
            arcs = arcs || isArc(others[from + j]);
        }
        // Pass 0 takes every pair without arcs about; with arcs, pass 0 the straight pairs and
        // pass 1 the others.
        for (int pass = 0; pass < (arcs ? 2 : 1); ++pass) {
            for (const CGeBorder& a : first) {
                const GrownBox box = grownBox(a, tol);
                for (int j = 0; j < count; ++j) {
                    if (arcs && (isArc(a) || isArc(others[from + j])) != (pass == 1)) continue;
                    if (apart(box, boxes[j])) continue;
                    crossingsNear(a, others[from + j], EXTEND_NONE, EXTEND_NONE, tol, pts);
                    if (!pts.empty()) return true;
                }
            }
        }
    }
    return false;
}

bool CGeBorder::IntersectUnlessApart(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                                     double tol) const {
    count = 0;
    if (apart(grownBox(*this, tol), grownBox(other, tol))) return false;
    if (straightPair(*this, other)) {
        AcGePoint2d p;
        if (straightCrossingNear(*this, other, EXTEND_NONE, EXTEND_NONE, tol, p)) {
            count = 1;
            p1 = to3d(p);
        }
        return true;
    }
    gek::Crossings pts;
    arcCrossingsNear(*this, other, EXTEND_NONE, EXTEND_NONE, tol, pts);
    takeCrossings(pts, count, p1, p2);
    return true;
}

int CGeBorder::IntersectSides(const CGeBorder& other, int ext1, int ext2, AcGePoint2dArray& pts) const {
    pts.removeAll();
    for (const AcGePoint2d& p : crossings(*this, other, ext1, ext2, kSidesTol)) pts.append(p);
    return pts.length();
}

int CGeBorder::IntersectSides(const CGeBorder& other, int ext1, int ext2, AcGePoint3dArray& pts) const {
    fill(crossings(*this, other, ext1, ext2, kSidesTol), pts);
    return pts.length();
}

int CGeBorder::IntersectExtend(const CGeBorder& other, int extendThis, int extendOther, AcGePoint3dArray& pts,
                               double tol) const {
    return IntersectWith(other, pts, extendThis == 1 ? EXTEND_BOTH : EXTEND_NONE,
                         extendOther == 1 ? EXTEND_BOTH : EXTEND_NONE, tol);
}

bool CGeBorder::IsPtOn(const AcGePoint3d& p, double tol) const {
    if (IsNull() || !finitePt(p)) return false;
    return gek::trackOf(*this).distanceTo(p.convert2d()) <= tol;
}

bool CGeBorder::IsLeft(const AcGePoint3d& p) const {
    if (IsNull() || !finitePt(p)) return false;
    const Track t = gek::trackOf(*this);
    const AcGePoint2d q = p.convert2d();
    if (!t.isArc) {
        const AcGeVector2d d = (t.e - t.b).normal();
        return d.crossProduct(q - t.b) > 1e-9;
    }
    const double toCentre = q.distanceTo(t.c) - t.r;  // negative inside the circle
    return t.sweep() > 0.0 ? toCentre < -1e-9 : toCentre > 1e-9;
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& p, int flag) const {
    if (IsNull() || !finitePt(p)) return GetPointBegin();
    const int ext = flag == 1 ? EXTEND_BOTH : EXTEND_NONE;
    // A straight border's track is straight: the foot on its line needs no track.
    if (m_bulge == 0.0) return to3d(gek::footOnLine(m_begin, m_end, ext, p.convert2d()));
    return to3d(gek::trackOf(*this, ext).closestPoint(p.convert2d()));
}

double CGeBorder::GetClosestDist(const AcGePoint3d& p, int flag) const {
    if (IsNull() || !finitePt(p)) return HUGE_VAL;
    return GetClosestPoint(p, flag).distanceTo(AcGePoint3d(p.x, p.y, 0.0));
}

int CGeBorder::GetClosestSide(const AcGePoint3d& p) const {
    const AcGePoint2d q = p.convert2d();
    const double db = q.distanceTo(m_begin), de = q.distanceTo(m_end);
    return de < db - 1e-6 ? 2 : 1;
}

AcGePoint3d CGeBorder::GetClosestSidePt(const AcGePoint3d& p) const {
    return GetClosestSide(p) == 1 ? GetPointBegin() : GetPointEnd();
}

int CGeBorder::GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const {
    if (IsNull() || other.IsNull()) return 0;
    const auto nearer = [](const CGeBorder& border, const CGeBorder& to) {
        const double db = to.GetClosestDist(border.GetPointBegin()), de = to.GetClosestDist(border.GetPointEnd());
        return de < db - 1e-6 ? 2 : 1;
    };
    sideThis = nearer(*this, other);
    sideOther = nearer(other, *this);
    return 1;
}

int CGeBorder::GetParamAtPoint(const AcGePoint3d& p, double& param) const {
    if (!IsPtOn(p, 1.0)) return 0;
    const Track t = gek::trackOf(*this);
    const double s = t.sortParam(t.closestPoint(p.convert2d()));
    param = std::clamp(s / t.length(), 0.0, 1.0);
    return 1;
}

int CGeBorder::GetPointAtParam(double param, AcGePoint3d& p) const {
    if (IsNull() || !(param >= -1e-12 && param <= 1.0 + 1e-12)) return 0;
    p = to3d(gek::trackOf(*this).pointAtFraction(param));
    return 1;
}

int CGeBorder::GetPointAtDist(double dist, AcGePoint3d& p) const {
    const double len = GetLength();
    if (IsNull() || !(dist >= -1e-9 && dist <= len + 1e-9)) return 0;
    return GetPointAtParam(std::clamp(dist / len, 0.0, 1.0), p);
}

int CGeBorder::GetPtAtDist(const AcGePoint3d& /*base*/, double dist, AcGePoint3d& p, double& param) const {
    if (!GetPointAtDist(dist, p)) return 0;
    param = std::clamp(dist / GetLength(), 0.0, 1.0);
    return 1;
}

double CGeBorder::GetDistAtPoint(const AcGePoint3d& p) const {
    double param = 0.0;
    return GetParamAtPoint(p, param) ? param * GetLength() : 0.0;
}

namespace {
// GetSortParamAtPoint of a border with a bulge. Out of line, so the straight borders' calls do not
// carry its track.
[[gnu::noinline]] double sortParamOnCircle(const CGeBorder& border, const AcGePoint2d& p) {
    if (border.IsNull() || !gek::isFinite(p)) return 0.0;
    const Track full = gek::trackOf(border, CGeBorder::EXTEND_BOTH);
    return full.sortParam(full.closestPoint(p));
}
}  // namespace

double CGeBorder::GetSortParamAtPoint(const AcGePoint3d& p) const {
    if (m_bulge != 0.0) return sortParamOnCircle(*this, p.convert2d());
    if (IsNull() || !finitePt(p)) return 0.0;
    return gek::lineParam(m_begin, m_end, gek::footOnLine(m_begin, m_end, EXTEND_BOTH, p.convert2d()));
}

namespace {

// Chords whose angle is clearly within angTol of 0 or pi (1), or clearly not (0), for
// 0 <= angTol < 1.4, told from their dot and cross products without the roots and arc cosine
// the angle takes; -1 when neither is clear. The angle the directions give is good to about 5e-8
// near 0 and pi and far better elsewhere, so a margin of 1e-6 on the angle and of 1e-9 on its
// sine and cosine, bounded by cos x >= 1 - x^2 / 2 and sin x >= x - x^3 / 6, keeps each answer
// the one the angle gives.
int chordsParallel(const AcGeVector2d& u, const AcGeVector2d& v, double angTol) {
    if (!(angTol >= 0.0 && angTol < 1.4)) return -1;
    const double lengths = u.lengthSqrd() * v.lengthSqrd();
    if (!std::isfinite(lengths)) return -1;
    const double cosBound = 1.0 - angTol * angTol / 2.0 - 1e-9;
    const double dot = u.dotProduct(v);
    if (dot * dot < cosBound * cosBound * lengths * (1.0 - 1e-12)) return 0;
    const double inside = angTol - 1e-6;
    const double sinBound = inside - inside * inside * inside / 6.0 - 1e-9;
    const double cross = u.crossProduct(v);
    if (sinBound > 0.0 && cross * cross < sinBound * sinBound * lengths) return 1;
    return -1;
}

}  // namespace

bool CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double distTol) const {
    if (IsNull() || other.IsNull()) return false;
    const bool arc = IsArc();
    if (arc != other.IsArc()) return false;
    if (arc) {  // the centres GetPointCent gives, without asking again whether these are arcs
        const AcGePoint3d centre = to3d(gek::arcCentre(m_begin, m_end, m_bulge));
        return centre.distanceTo(to3d(gek::arcCentre(other.m_begin, other.m_end, other.m_bulge))) <= distTol;
    }
    const int clear = chordsParallel(m_end - m_begin, other.m_end - other.m_begin, angTol);
    if (clear >= 0) return clear == 1;
    const double a = GetDirectVct().angleTo(other.GetDirectVct());
    return a <= angTol || gek::kPi - a <= angTol;
}

bool CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const {
    AcGePoint3dArray joints;
    return IsJoinWith(other, tol, joints);
}

bool CGeBorder::IsJoinWith(const CGeBorder& other, double tol, AcGePoint3dArray& joints) const {
    joints.removeAll();
    if (IsNull() || other.IsNull()) return false;
    for (const AcGePoint3d& mine : {GetPointBegin(), GetPointEnd()})
        for (const AcGePoint3d& theirs : {other.GetPointBegin(), other.GetPointEnd()})
            if (mine.distanceTo(theirs) <= tol) {
                joints.append(mine);
                break;
            }
    return !joints.isEmpty();
}

bool CGeBorder::IsSameDirc(const CGeBorder& other) const {
    if (IsNull() || other.IsNull()) return false;
    if (IsArc() && other.IsArc()) return (m_bulge > 0.0) == (other.m_bulge > 0.0);
    // The dot product of the chords has the sign of that of their directions, each rounded within
    // a few roundings of the chords' sizes, when it is far from 0 against those sizes.
    const AcGeVector2d u = m_end - m_begin, v = other.m_end - other.m_begin;
    const double dot = u.dotProduct(v);
    if (std::abs(dot) > 1e-12 * (gek::sumNorm(u) * gek::sumNorm(v))) return dot > 0.0;
    return GetDirectVct().dotProduct(other.GetDirectVct()) > 0.0;
}

bool CGeBorder::IsEqual(const CGeBorder& other, double tol) const {
    if (IsNull() || other.IsNull()) return false;
    return GetPointBegin().distanceTo(other.GetPointBegin()) <= tol &&
           GetPointEnd().distanceTo(other.GetPointEnd()) <= tol &&
           GetPointLCent().distanceTo(other.GetPointLCent()) <= tol;
}

bool CGeBorder::IsBorderSubOn(const CGeBorder& piece, double tol) const {
    if (IsNull() || piece.IsNull()) return false;
    return IsPtOn(piece.GetPointBegin(), tol) && IsPtOn(piece.GetPointEnd(), tol) &&
           IsPtOn(piece.GetPointLCent(), tol);
}

int CGeBorder::Split(const AcGePoint3dArray& pts, CArray<CGeBorder>& pieces, double tol) const {
    pieces.RemoveAll();
    if (IsNull()) return 0;
    const Track t = gek::trackOf(*this);
    const double len = t.length();
    std::vector<double> cuts;  // lengths from the begin
    for (const AcGePoint3d& p : pts) {
        if (!IsPtOn(p, tol)) continue;
        const double s = t.sortParam(t.closestPoint(p.convert2d()));
        if (s > gek::kNullLength && s < len - gek::kNullLength) cuts.push_back(s);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(len);
    double from = 0.0;
    AcGePoint2d start = m_begin;
    for (double to : cuts) {
        if (to - from < gek::kNullLength) continue;
        CGeBorder piece = *this;
        const AcGePoint2d stop = to >= len ? m_end : t.pointAtFraction(to / len);
        const double bulge = t.isArc ? gek::bulgeOfSweep((to - from) / t.r * t.sense()) : 0.0;
        piece.Set(to3d(start), to3d(stop), t.isArc ? bulge : m_bulge);
        pieces.Add(piece);
        from = to;
        start = stop;
    }
    return pieces.GetSize();
}

void CGeBorder::GetPoly(CGePolyline& poly) const {
    poly = CGePolyline();
    poly.addVertex(m_begin, m_bulge);
    poly.addVertex(m_end, 0.0);
}

AcGeCurve2d* CGeBorder::CreateGeCurve2D() const {
    if (IsNull()) return nullptr;
    const Track t = gek::trackOf(*this);
    if (!t.isArc) return new AcGeLineSeg2d(m_begin, m_end);
    const double a0 = t.startAngle();
    return new AcGeCircArc2d(t.c, t.r, a0, a0 + t.sweep(), t.sweep() < 0.0);
}
