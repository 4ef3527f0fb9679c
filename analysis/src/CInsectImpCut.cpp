// The solver base's cuts of wall records: sides and centre lines moved to their meetings under
// the cut acceptance, butts, corners.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "ArcCircle.h"
#include "SameBits.h"
#include "analysis/CInsectImp.h"
#include "base/qdcommon.h"
#include "geometry/BorderMeeting.h"
#include "kernel/CGeLineOpr.h"
#include "records/WallComnBorder.h"
#include "records/WallComnLine.h"

namespace {

// CInsectImp::ChoosePt of an arc extended at ext between the two points of its meeting, which the
// crossing of its whole circle found: their distances from the moving end mostly tell the point
// without the centre and its angles.
int ChooseOnArc(const CGeBorder& arc, int ext, const AcGePoint3d (&pts)[2], AcGePoint3d& pt) {
    const int chosen = ChosenOnCircle(arc, ext, pts[0], pts[1], AcGeContext::gTol.equalPoint());
    if (chosen < 0) return CInsectImp::ChoosePt(arc, pts[0], pts[1], ext, pt);
    pt = pts[chosen];
    return 1;
}

// Of two meeting points the one by which x (moving first) or y moves: an extended arc goes
// first, then an extended straight border; of two of a kind x before y. 0 when neither is
// extended.
int ChooseAmong(const CGeBorder& x, int extX, const CGeBorder& y, int extY, const AcGePoint3d (&pts)[2],
                AcGePoint3d& pt) {
    if (x.IsArc() != y.IsArc()) {
        const bool xIsArc = x.IsArc();
        const CGeBorder& arc = xIsArc ? x : y;
        const CGeBorder& line = xIsArc ? y : x;
        const int extArc = xIsArc ? extX : extY, extLine = xIsArc ? extY : extX;
        if (extArc != 0) return ChooseOnArc(arc, extArc, pts, pt);
        if (extLine != 0) return CInsectImp::ChoosePt(line, pts[0], pts[1], extLine, pt);
        return 0;
    }
    const bool arcs = x.IsArc();
    if (extX != 0) return arcs ? ChooseOnArc(x, extX, pts, pt) : CInsectImp::ChoosePt(x, pts[0], pts[1], extX, pt);
    if (extY != 0) return arcs ? ChooseOnArc(y, extY, pts, pt) : CInsectImp::ChoosePt(y, pts[0], pts[1], extY, pt);
    return 0;
}

// Whether the meeting search surely finds the borders not parallel: a straight border and an
// arc never are, nor two straight borders more than 45 degrees apart, far outside its 0.087 rad.
// Inlined, as every cut and every test that a cut keeps a side asks it.
[[gnu::always_inline]] inline bool SurelyAcross(const CGeBorder& x, const CGeBorder& y) {
    if (x.IsArc() != y.IsArc()) return true;
    if (x.GetBulge() != 0.0 || y.GetBulge() != 0.0) return false;
    const AcGeVector3d u = x.GetPointEnd() - x.GetPointBegin(), v = y.GetPointEnd() - y.GetPointBegin();
    const double cross = u.x * v.y - u.y * v.x, dot = u.x * v.x + u.y * v.y;
    return std::isfinite(cross) && std::isfinite(dot) && std::abs(cross) > std::abs(dot);
}

// The (at most two) points WallComn::GetBorderInsectPts gives, without filling an array for
// borders that are not parallel: those it crosses as they are. The count is the result. Inlined
// into the cuts.
[[gnu::always_inline]] inline int Meetings(const CGeBorder& x, int extX, const CGeBorder& y, int extY,
                                           AcGePoint3d (&pts)[2]) {
    if (SurelyAcross(x, y) || !CGeLineOpr::Instance()->IsParallel(x, y, 0.087, 1.0)) {
        AcGePoint2d p1, p2;
        const int count = std::min(x.IntersectExtensions(y, extX, extY, p1, p2), 2);
        if (count >= 1) pts[0] = AcGePoint3d(p1.x, p1.y, 0.0);
        if (count >= 2) pts[1] = AcGePoint3d(p2.x, p2.y, 0.0);
        return count;
    }
    AcGePoint3dArray found;
    WallComn::GetBorderInsectPts(x, y, extX, extY, found);
    const int count = std::min(found.length(), 2);
    for (int k = 0; k < count; ++k) pts[k] = found[k];
    return count;
}

// The point both borders move to: the single meeting, or the chosen one of several. 0 when
// they do not meet; 1 with moves 0 when no point could be chosen. Inlined into the cuts.
[[gnu::always_inline]] inline int MeetingOf(const CGeBorder& x, int extX, const CGeBorder& y, int extY,
                                            AcGePoint3d& pt, bool& moves) {
    AcGePoint3d found[2];
    const int count = Meetings(x, extX, y, extY, found);
    if (count == 0) return 0;
    moves = true;
    if (count == 1)
        pt = found[0];
    else
        moves = ChooseAmong(x, extX, y, extY, found, pt) != 0;
    return 1;
}

int EndFlag(int atEnd) { return atEnd != 0 ? 2 : 1; }

// GetLength of a border, out of line, for the borders that are not straight along an axis.
[[gnu::noinline]] double LengthOffAxes(const CGeBorder& b) { return b.GetLength(); }

// GetLength of the border. A straight border along an axis, at least 1.0 long, is as long as its
// one leg: the distance of its ends, hypot(leg, 0), is exactly |leg|, found without the call.
// Inlined, as the cuts take two at every step.
[[gnu::always_inline]] inline double LengthOf(const CGeBorder& b) {
    if (b.GetBulge() == 0.0) {
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        const double dx = p.x - q.x, dy = p.y - q.y;
        if (dy == 0.0 && std::isfinite(dx) && std::abs(dx) >= 1.0) return std::abs(dx);
        if (dx == 0.0 && std::isfinite(dy) && std::abs(dy) >= 1.0) return std::abs(dy);
    }
    return LengthOffAxes(b);
}

// Bounds on the length of an arc with a bulge k, 1e-9 <= |k| <= 1, and a chord from 1.0 to 1e100
// long, surely not null, false for any other border. Its length is chord * (1 + k^2) * atan|k| / |k|, and atan x / x lies
// between 1 - x^2 / 3 and 1 - x^2 / 3 + x^4 / 5 for 0 < x <= 1 (its series alternates with falling
// terms); a piece too flat to bow is as long as its chord, within them too. The margin of 1e-9
// covers the rounding of the length and of the bounds.
bool ArcLengthBounds(const CGeBorder& b, double& lo, double& hi) {
    const double k = std::abs(b.GetBulge());
    if (!(k >= 1e-9 && k <= 1.0)) return false;
    // The chord from the root of the squares, within the margin of hypot's (or not finite).
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::sqrt(dx * dx + dy * dy);
    if (!(chord >= 1.0 && chord <= 1e100)) return false;
    const double k2 = k * k, grown = chord * (1.0 + k2);
    lo = grown * (1.0 - k2 / 3.0) * (1.0 - 1e-9);
    hi = grown * (1.0 - k2 / 3.0 + k2 * k2 / 5.0) * (1.0 + 1e-9);
    return true;
}

// CheckLen where the border or the centre line has a bulge. An arc's length takes an arc tangent:
// bounds on it mostly decide, with a margin far above the rounding of the difference, and the
// lengths are worked out only when they do not. Out of line, so the straight cuts do not carry it.
[[gnu::noinline]] int CheckLenOfArcs(const CGeWall& wall, const CGeBorder& border) {
    const double limit = 10.0 * wall.width;
    double lo = 0.0, hi = 0.0, centreLo = 0.0, centreHi = 0.0;
    const bool arc = ArcLengthBounds(border, lo, hi), centreArc = ArcLengthBounds(wall.lCent, centreLo, centreHi);
    if (arc || centreArc) {
        if (!arc) lo = hi = LengthOf(border);
        if (!centreArc) centreLo = centreHi = LengthOf(wall.lCent);
        const double margin = 1e-9 * (hi + centreHi + std::abs(limit));
        if (hi - centreLo < limit - margin && lo - centreHi > margin - limit) return 1;
        if (lo - centreHi >= limit + margin || hi - centreLo <= -(limit + margin)) return 0;
    }
    return std::abs(LengthOf(border) - LengthOf(wall.lCent)) < limit ? 1 : 0;
}

// CInsectImp::CheckLen, inlined into the cuts of this file.
[[gnu::always_inline]] inline int LengthFits(const CGeWall* wall, const CGeBorder& border) {
    if (wall == nullptr) return 0;
    if (border.GetBulge() != 0.0 || wall->lCent.GetBulge() != 0.0) return CheckLenOfArcs(*wall, border);
    return std::abs(LengthOf(border) - LengthOf(wall->lCent)) < 10.0 * wall->width ? 1 : 0;
}

// A centre line's length as the lengthening step asks it: whether it is under 1.0, and its value
// where an end really moved. An arc whose lower bound is 1.0 or more and whose upper bound is
// finite is not under 1.0, and its length, an arc tangent away, is worked out only when asked.
class CentreLength {
public:
    explicit CentreLength(const CGeBorder& line) : line(line) {
        double lo = 0.0, hi = 0.0;
        bounded = ArcLengthBounds(line, lo, hi) && lo >= 1.0;
        if (!bounded) value = LengthOf(line);
    }
    bool IsShort() const { return !bounded && value < 1.0; }
    // Whether the border has the line's ends and bulge in every bit: then it is as long.
    bool IsSameAs(const CGeBorder& border) const {
        return SameBits(border.GetPointBegin(), line.GetPointBegin()) &&
               SameBits(border.GetPointEnd(), line.GetPointEnd()) &&
               std::bit_cast<std::uint64_t>(border.GetBulge()) == std::bit_cast<std::uint64_t>(line.GetBulge());
    }
    // Whether the length is finite and at least 1.0, its value worked out or not.
    bool IsSurelyLong() const { return bounded || (value >= 1.0 && std::isfinite(value)); }
    double Value() {
        if (bounded) {
            value = LengthOf(line);
            bounded = false;
        }
        return value;
    }

private:
    CGeBorder line;
    bool bounded = false;
    double value = 0.0;
};

// Whether the border's end (end number 1 or 2) lies within 1e-8 of the point along each axis:
// then their distance, the root of the squares, is under 1.8e-8.
bool EndAt(const CGeBorder& border, int end, const AcGePoint3d& pt) {
    const AcGePoint3d p = end == 2 ? border.GetPointEnd() : border.GetPointBegin();
    constexpr double kNear = 1e-8;
    return std::abs(pt.x - p.x) <= kNear && std::abs(pt.y - p.y) <= kNear && std::abs(pt.z - p.z) <= kNear;
}

// WallComn::ExtendBothToSide(a, b, endA == 2, endB == 2) with its meeting found ahead.
bool ExtendBothTo(CGeBorder& a, CGeBorder& b, int endA, int endB, const CInsectImp::Crossing& meeting) {
    if (!meeting.found) return false;
    WallComn::MoveBothEndsTo(a, b, endA == 2, endB == 2, meeting.pt);
    return true;
}

// Whether the border's length, as GetLength measures it, surely lies between 1 and half the
// largest double: its longer leg is at least 2, its legs and begin sum to at most 1e100 (so its
// ends are finite) and it bows at most a half circle. Its length is then no shorter than its
// chord, which is no shorter than that leg, nor longer than pi / 2 times the chord, measured to
// within a few roundings.
bool SurelyFairLength(const CGeBorder& b) {
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    const double dx = std::abs(q.x - p.x), dy = std::abs(q.y - p.y);
    return std::max(dx, dy) >= 2.0 && dx + dy + (std::abs(p.x) + std::abs(p.y)) <= 1e100 &&
           std::abs(b.GetBulge()) <= 1.0;
}

// ExtendLCentRecords of two walls whose lines stay as they are: as long as before, so each is
// rebuilt (without its attached id and tags) unless its length is under 1.0, or, not surely at
// least 1.0, is 0 or out of the bounds. Lengths that surely fit are not measured.
int KeepBoth(CGeWall* a, CGeWall* b) {
    if (SurelyFairLength(a->lCent) && SurelyFairLength(b->lCent)) {
        for (CGeWall* w : {a, b}) {
            const CGeBorder& now = w->lCent;
            w->lCent = CGeBorder(now.GetPointBegin(), now.GetPointEnd(), now.GetBulge());
        }
        return 3;
    }
    CentreLength lenA(a->lCent), lenB(b->lCent);
    if (lenA.IsShort() || lenB.IsShort()) return 0;
    int moved = 0;
    for (const auto& [w, old, bit] : {std::tuple{a, &lenA, 1}, std::tuple{b, &lenB, 2}}) {
        if (!old->IsSurelyLong()) {
            const double len = old->Value();
            if (qdcommon::CompareDbl(len, 0.0) == 0) return moved;
            if (!(0.5 * len < len && len < 2.0 * len)) continue;
        }
        const CGeBorder& now = w->lCent;
        w->lCent = CGeBorder(now.GetPointBegin(), now.GetPointEnd(), now.GetBulge());
        moved |= bit;
    }
    return moved;
}

// ExtendSideTo through the meeting search, for the pairs that are not two straight borders surely
// across. Out of line, so the straight cuts do not carry it.
[[gnu::noinline]] int ExtendSideToMeeting(CGeWall* wall, CGeBorder& side, const CGeBorder& target, int extSide,
                                          int extTarget) {
    CGeBorder copy = side;
    AcGePoint3d pt;
    bool moves = false;
    if (!MeetingOf(copy, extSide, target, extTarget, pt, moves)) return 0;
    if (moves) CInsectImp::MoveEnd(copy, pt, extSide);
    if (!LengthFits(wall, copy)) return 0;
    side = copy;
    return 1;
}

}  // namespace

int CInsectImp::MoveEnd(CGeBorder& border, const AcGePoint3d& pt, int endNumber) {
    if (endNumber != 1 && endNumber != 2) return 0;
    border.Extend(endNumber == 1 ? 1 : 0, pt);
    return 1;
}

bool CInsectImp::CutKeepsSide(const CGeBorder& side, int extSide, std::initializer_list<const CGeBorder*> targets) {
    if ((extSide != 1 && extSide != 2) || std::bit_cast<std::uint64_t>(side.GetBulge()) != 0) return false;
    const AcGePoint2d begin = side.GetPointBegin().convert2d(), end = side.GetPointEnd().convert2d();
    const AcGeVector2d d = end - begin;
    if (!std::isfinite(d.lengthSqrd()) || std::max(std::abs(d.x), std::abs(d.y)) < 1e-6) return false;
    const auto same = [](const AcGePoint2d& p, const AcGePoint2d& q) {
        return std::bit_cast<std::uint64_t>(p.x) == std::bit_cast<std::uint64_t>(q.x) &&
               std::bit_cast<std::uint64_t>(p.y) == std::bit_cast<std::uint64_t>(q.y);
    };
    // Extend puts the end at the point's foot b + d t, t = (p - b).d / d.d: at the begin t is a
    // zero, and the sum keeps each coordinate but a zero; at the end t is exactly 1, and the end
    // stays where b + d rounds to it. It makes the bulge a plain 0, which it is already.
    const bool atBegin = extSide == 1;
    if (atBegin ? begin.x == 0.0 || begin.y == 0.0 : !same(begin + d, end)) return false;
    // The one point the crossing of two straight borders can give: the side's ray from its kept end
    // through the moving one against the target as it is, worked out as the crossing does. When
    // the crossing finds none, or a point beyond the tolerances, nothing moves either.
    const AcGePoint2d& moving = atBegin ? begin : end;
    const AcGePoint2d ab = atBegin ? end : begin;
    const AcGeVector2d da = (ab + (atBegin ? begin - end : end - begin).normal()) - ab;
    for (const CGeBorder* target : targets) {
        if (target->GetBulge() != 0.0 || !SurelyAcross(side, *target)) return false;
        const AcGePoint2d bb = target->GetPointBegin().convert2d();
        const AcGeVector2d db = (bb + (target->GetPointEnd().convert2d() - bb)) - bb;
        if (!same(ab + da * ((bb - ab).crossProduct(db) / da.crossProduct(db)), moving)) return false;
    }
    return true;
}

int CInsectImp::CheckLen(const CGeWall* wall, const CGeBorder& border) { return LengthFits(wall, border); }

int CInsectImp::JoinSides(CGeWall* a, CGeWall* b, CGeBorder& sideA, CGeBorder& sideB, int extA, int extB) {
    CGeBorder copyA = sideA, copyB = sideB;
    AcGePoint3d pt;
    bool moves = false;
    if (!MeetingOf(copyA, extA, copyB, extB, pt, moves)) return 0;
    if (moves) {
        MoveEnd(copyA, pt, extA);
        MoveEnd(copyB, pt, extB);
    }
    if (!LengthFits(a, copyA) || !LengthFits(b, copyB)) return 0;
    sideA = copyA;
    sideB = copyB;
    return 1;
}

int CInsectImp::ExtendSideTo(CGeWall* wall, CGeBorder& side, const CGeBorder& target, int extSide, int extTarget) {
    if ((extSide == 1 || extSide == 2) && side.GetBulge() == 0.0 && target.GetBulge() == 0.0 &&
        SurelyAcross(side, target)) {
        // Two straight borders meet once at most, and the end moves to that meeting.
        CGeBorder copy = side;
        if (!BorderMeeting::ExtendToStraightMeeting(copy, target, extSide, extTarget, extSide == 1 ? 1 : 0)) return 0;
        if (!LengthFits(wall, copy)) return 0;
        side = copy;
        return 1;
    }
    return ExtendSideToMeeting(wall, side, target, extSide, extTarget);
}

int CInsectImp::ExtendWallTo(CGeWall* wall, const CGeBorder& target, int endNumber, int extTarget, int mode) {
    if (wall == nullptr || wall->edges.GetSize() < 3) return 0;
    int r = ExtendSideTo(wall, wall->edges[0], target, endNumber, extTarget);
    if (r == 1) r = ExtendSideTo(wall, wall->edges[2], target, endNumber, extTarget);
    if (mode != 0 && !(mode == 3 && r == 1)) {
        CGeBorder centre = wall->lCent;
        if (ExtendSideTo(wall, centre, target, endNumber, extTarget)) {
            if (mode != 1)
                wall->SetCorner(endNumber == 1 ? 0 : 1, endNumber == 1 ? centre.GetPointBegin() : centre.GetPointEnd());
            else
                wall->lCent = centre;
        }
    }
    return r;
}

int CInsectImp::ExtendLCentRecords(CGeWall* a, int endA, CGeWall* b, int endB, int allowShorter,
                                   const Crossing* known) {
    if (a == nullptr || b == nullptr) return 0;
    const bool aEnds = endA == 1 || endA == 2, bEnds = endB == 1 || endB == 2;
    // Two walls whose ends crossed ahead both lie at the crossing keep their lines, as the move to
    // it leaves an end no farther than 1e-7 from it where it is: each is rebuilt as it is, and
    // only its length is tested.
    if (known != nullptr && a != b && aEnds && bEnds && known->found && EndAt(a->lCent, endA, known->pt) &&
        EndAt(b->lCent, endB, known->pt))
        return KeepBoth(a, b);
    CGeBorder copyA = a->lCent, copyB = b->lCent;
    CentreLength lenA(copyA), lenB(copyB);
    if (lenA.IsShort() || lenB.IsShort()) return 0;
    if (known == nullptr && CGeLineOpr::Instance()->IsParallel(copyA, copyB, 0.087, 1.0)) return 0;
    bool markA = false, markB = false;
    if (aEnds && !bEnds)
        markA = WallComn::ExtendOtherToSide(copyB, copyA, endA == 2 ? 1 : 0) != 0;
    else if (bEnds && !aEnds)
        markB = WallComn::ExtendOtherToSide(copyA, copyB, endB == 2 ? 1 : 0) != 0;
    else if (aEnds && bEnds && known != nullptr)
        markA = markB = ExtendBothTo(copyA, copyB, endA, endB, *known);
    else if (aEnds && bEnds)
        markA = markB = WallComn::ExtendBothToSide(copyA, copyB, endA == 2 ? 1 : 0, endB == 2 ? 1 : 0) != 0;

    // The moved end of the copy with the wall's other end, taken when its length fits; false
    // ends the whole step. A line rebuilt as it was has its old length: a finite one of at least
    // 1.0 is not 0, not shorter and within the bounds, so it fits without either length.
    int moved = 0;
    const auto apply = [&](CGeWall* w, const CGeBorder& copy, int end, CentreLength& old, int bit) {
        const CGeBorder& now = w->lCent;
        const CGeBorder rebuilt = end == 1 ? CGeBorder(copy.GetPointBegin(), now.GetPointEnd(), copy.GetBulge())
                                           : CGeBorder(now.GetPointBegin(), copy.GetPointEnd(), copy.GetBulge());
        const bool same = old.IsSameAs(rebuilt);
        if (same && old.IsSurelyLong()) {
            w->lCent = rebuilt;
            moved |= bit;
            return true;
        }
        const double oldLen = old.Value();
        const double len = same ? oldLen : rebuilt.GetLength();
        if (qdcommon::CompareDbl(len, 0.0) == 0) return false;
        const bool longEnough = allowShorter != 0 || qdcommon::CompareDbl(len, oldLen) >= 0;
        if (longEnough && 0.5 * oldLen < len && len < 2.0 * oldLen) {
            w->lCent = rebuilt;
            moved |= bit;
        }
        return true;
    };
    if (markA && !apply(a, copyA, endA, lenA, 1)) return moved;
    if (markB) apply(b, copyB, endB, lenB, 2);
    return moved;
}

void CInsectImp::ExtendLCents(CGeWall* a, int endA, CGeWall* b, int endB, int allowShorter) {
    // The writes read only the records, so they may follow both moves.
    const int moved = ExtendLCentRecords(a, endA, b, endB, allowShorter);
    if (moved & 1) WallComn::SetLCentEnd(a->id, a->lCent, endA, 0);
    if (moved & 2) WallComn::SetLCentEnd(b->id, b->lCent, endB, 0);
}

int CInsectImp::ButtToLCent(CGeWall* host, int, CGeWall* butting, int buttingCode) {
    if (host == nullptr || butting == nullptr || host->edges.GetSize() < 3 || butting->edges.GetSize() < 3) return 0;
    const CGeBorder& centre = butting->lCent;
    const AcGePoint3d far = buttingCode == 3 ? centre.GetPointEnd() : centre.GetPointBegin();
    const bool farLeft = host->lCent.IsLeft(far);
    const CGeBorder facing = host->edges[farLeft ? 0 : 2];
    const CGeBorder back = host->edges[farLeft ? 2 : 0];
    const int atEnd = WallComn::IsEndNearer(centre, back);

    CGeBorder copy = centre;
    if (WallComn::ExtendOtherToSide(host->lCent, copy, atEnd)) {
        butting->lCent = copy;
        if (atEnd)
            WallComn::SetEndPoint(butting->id, copy.GetPointEnd());
        else
            WallComn::SetStartPoint(butting->id, copy.GetPointBegin());
    }

    const int ext = EndFlag(atEnd);
    AcGePoint3d p0, p2;
    if (!FirstSideCrossing(butting->edges[0], facing, ext, 0, p0) || !FirstSideCrossing(butting->edges[2], facing, ext, 0, p2))
        return 0;
    const AcGePoint3d corner(0.5 * (p0.x + p2.x), 0.5 * (p0.y + p2.y), 0.0);
    WallComn::SetCorner(butting->id, corner, atEnd ? 0 : 1);
    // The record carries the corner too, so that its write-back keeps it.
    butting->SetCorner(atEnd, corner);
    WallComn::ResignBorderInTrack(p2, atEnd, butting->edges[2]);
    WallComn::ResignBorderInTrack(p0, atEnd, butting->edges[0]);
    butting->SetSideFlags(ext);
    butting->SetClose(ext, 0);
    return 1;
}

int CInsectImp::JoinCorner(CGeWall* a, int codeA, CGeWall* b, int codeB) {
    if (a == nullptr || b == nullptr) return 0;
    const int atEndA = codeA == 1 ? 1 : 0, atEndB = codeB == 1 ? 1 : 0;
    a->ExtendBothLCent(b, atEndA, atEndB);
    if ((codeA == 1 && codeB == 1) || (codeA == 3 && codeB == 3)) {
        a->ExtendBothEdges(b, 0, 2, atEndA, atEndB);
        a->ExtendBothEdges(b, 2, 0, atEndA, atEndB);
    } else {
        a->ExtendBothEdges(b, 0, 0, atEndA, atEndB);
        a->ExtendBothEdges(b, 2, 2, atEndA, atEndB);
    }
    for (const auto& [w, atEnd] : {std::pair{a, atEndA}, std::pair{b, atEndB}}) {
        w->SetSideFlags(EndFlag(atEnd));
        w->SetClose(EndFlag(atEnd), 0);
        w->SetCornerByLCent(atEnd);
    }
    a->JoinL(b, atEndA, atEndB);
    a->UpdateEndToEnt(atEndA);
    b->UpdateEndToEnt(atEndB);
    GeWall::SetLeanCorner(a, b, codeA != 1 ? 1 : 0, codeB != 1 ? 1 : 0);
    return 1;
}
