// The complex solver as the finisher of a node: leftover wall ends cut between their solved
// angular neighbours, and the general treatment of a node pair by pair.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "ArcCircle.h"
#include "SameBits.h"
#include "SolverWrite.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

using ItemList = CArray<const CInsectItem*>;
using ItemSpan = std::span<const CInsectItem* const>;

bool IsEndCode(int code) { return code == 1 || code == 3; }
int EndOfCode(int code) { return code == 3 ? 1 : 2; }
// The end number of an edge code (0 for a touch), which is also the border's extension code at
// that end.
int EndNumberOf(int code) { return IsEndCode(code) ? EndOfCode(code) : 0; }

// The long side with which the item's wall faces its clockwise (previous) or counterclockwise
// (next) neighbour at the node.
int FacingSide(int code, bool towardsNext) {
    if (code == 3) return towardsNext ? 0 : 2;
    if (code == 1) return towardsNext ? 2 : 0;
    return code;
}

AcGePoint3d EndPoint(const CGeBorder& border, int endNumber) {
    return endNumber == 1 ? border.GetPointBegin() : border.GetPointEnd();
}

// The straight run's full line, to tell the candidates lying wholly on one side of it, further
// than twice the tolerance and a margin: then no point lies within the tolerance of both, so they
// neither cross the line nor have an end joining one of the run's, which lie on it. The distances
// are scaled by |dx| + |dy|, no less than the run's length, which spares its root and only asks a
// little more of a candidate to be clear.
class RunLine {
public:
    RunLine(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double tol)
        : straight(bulge == 0.0), b(begin.convert2d()), e(end.convert2d()), dx(e.x - b.x), dy(e.y - b.y),
          sum(std::abs(dx) + std::abs(dy)), limit(straight ? (2.0 * tol + kMargin) * sum : 0.0) {}

    // Whether the candidate is clear of the line; side takes the side of its begin when both are
    // straight.
    bool IsClear(const CGeBorder& candidate, double& side) const {
        if (!straight || candidate.GetBulge() != 0.0) return false;
        const double s0 = Side(candidate.GetPointBegin());
        side = s0;
        if (s0 > limit) return Side(candidate.GetPointEnd()) > limit;
        return s0 < -limit && Side(candidate.GetPointEnd()) < -limit;
    }
    bool IsClear(const CGeBorder& candidate) const {
        double side = 0.0;
        return IsClear(candidate, side);
    }

    // The same for an arc of bulge k, 0.001 <= |k| <= 1: it bows off its chord by at most |k| / 2 of
    // the chord's length and stays within its ends' span along it, so it lies in the rectangle on
    // the chord reaching that far off it on either side, whose corners tell it clear. A crossing's
    // points lie within roundings of the arc's circle and the run's line; the bounds on the bulge
    // and on the ends' coordinates keep those roundings, the circle's included, far inside the
    // margin.
    bool IsArcClear(const CGeBorder& arc) const {
        const double k = std::abs(arc.GetBulge());
        const AcGePoint3d a0 = arc.GetPointBegin(), a1 = arc.GetPointEnd();
        const double reach = std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y), std::abs(a0.x),
                                       std::abs(a0.y), std::abs(a1.x), std::abs(a1.y)});
        if (!straight || !(k >= kLeastBulge && k <= 1.0 && reach <= kNear)) return false;
        const double s0 = Side(a0), s1 = Side(a1);
        const double bow = 0.5 * k * std::abs(dx * (a1.x - a0.x) + dy * (a1.y - a0.y));
        return std::min(s0, s1) - bow > limit || std::max(s0, s1) + bow < -limit;
    }

    // Whether a crossing of the line's border, extended at its end `end` (1 its begin, 2 its end),
    // with an arc of bulge k, 0.001 <= |k| <= 1, as it is, at the line's tolerance tol surely finds
    // exactly one point. The arc's ends lie on either side of the line, further from it than twice
    // the tolerance and the margin, so the arc, at most a half turn, crosses the line once, that far
    // from its ends, and the line meets the circle once more, off the arc and as far from its ends.
    // The rectangle holding the arc (see IsArcClear) lies ahead of the kept end by as much, so the
    // point lies on the extended border. The point must pass the crossing's nearness tests: the
    // border is no null one, and the sizes, a bound on the radius among them, are bounded as the
    // crossing bounds them where it takes a tolerance for far above their roundings.
    bool SurelyCrossesArcOnce(const CGeBorder& arc, int end, double tol) const {
        const double k = std::abs(arc.GetBulge());
        const AcGePoint3d a0 = arc.GetPointBegin(), a1 = arc.GetPointEnd();
        const double cx = a1.x - a0.x, cy = a1.y - a0.y;
        const double reach = std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y), std::abs(a0.x),
                                       std::abs(a0.y), std::abs(a1.x), std::abs(a1.y)});
        if (!straight || !(sum >= 1.0) || !(k >= kLeastBulge && k <= 1.0)) return false;
        if (!(1e-13 * (reach + (std::abs(cx) + std::abs(cy)) / k) <= 0.25 * tol)) return false;
        const double s0 = Side(a0), s1 = Side(a1);
        if (!((s0 > limit && s1 < -limit) || (s0 < -limit && s1 > limit))) return false;
        const AcGePoint2d& kept = end == 1 ? e : b;
        const double sense = end == 1 ? -1.0 : 1.0;
        const auto ahead = [&](const AcGePoint3d& p) { return sense * (dx * (p.x - kept.x) + dy * (p.y - kept.y)); };
        const double bow = 0.5 * k * std::abs(dx * cy - dy * cx);
        return std::min(ahead(a0), ahead(a1)) - bow > limit;
    }

    // The cross product of a straight candidate's chord with the run's. At exactly 0 the crossing of
    // two straight borders takes the lines for parallel and finds no point.
    double Cross(const CGeBorder& candidate) const {
        const AcGePoint3d c0 = candidate.GetPointBegin(), c1 = candidate.GetPointEnd();
        return dx * (c1.y - c0.y) - dy * (c1.x - c0.x);
    }
    bool IsParallel(const CGeBorder& candidate) const {
        return straight && candidate.GetBulge() == 0.0 && Cross(candidate) == 0.0;
    }

    // CInsectImp::SurelyCrosses(run, candidate, EXTEND_BOTH) of a straight candidate that is not
    // clear, from its begin's side and the chords' cross product: the parameter on the candidate,
    // (w x d) / cross with w the run's begin to the candidate's and d the run's chord, is the side
    // negated over the cross product, in the same bits but a zero's sign.
    bool SurelyCrosses(const CGeBorder& candidate, double side, double cross) const {
        const AcGePoint3d c0 = candidate.GetPointBegin(), c1 = candidate.GetPointEnd();
        const double reach = std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y), std::abs(c0.x),
                                       std::abs(c0.y), std::abs(c1.x), std::abs(c1.y)});
        if (!(reach <= kFar)) return false;
        const double cx = c1.x - c0.x, cy = c1.y - c0.y;
        if (std::max(std::abs(dx), std::abs(dy)) < kLeg || std::max(std::abs(cx), std::abs(cy)) < kLeg) return false;
        if (!(std::abs(cross) >= 0.25 * sum * (std::abs(cx) + std::abs(cy)))) return false;
        const double u = -side / cross;
        return u >= 0.0 && u <= 1.0;
    }

private:
    static constexpr double kMargin = 1.0;
    // SurelyCrosses' bounds, CInsectImp::SurelyCrosses' own: a leg of at least kLeg, every end
    // within kFar of the origin.
    static constexpr double kLeg = 1e-3, kFar = CInsectImp::kSureReach;
    // IsArcClear's bounds.
    static constexpr double kLeastBulge = 1e-3, kNear = 1e9;
    double Side(const AcGePoint3d& p) const { return dx * (p.y - b.y) - dy * (p.x - b.x); }

    bool straight;
    AcGePoint2d b, e;
    double dx, dy, sum, limit;
};

// Whether X, run from the wall's far end towards the node end e, meets SP before SN. Both met at
// the same point (as where the neighbours' sides meet) lie at the same place along X, so no place
// is worked out. An arc X is first told clear of the straight sides it cannot meet, and a straight
// X of the arcs lying wholly on one side of its line, which spares their crossings. An SP that X
// surely crosses once is met, and its point is worked out only when SN is met too.
int IsPrevMetFirst(const CGeBorder& x, int e, const CGeBorder& sp, const CGeBorder& sn) {
    constexpr double kSidesTol = 1e-6;  // FirstSideCrossing's
    std::optional<ArcCircle> circle;
    std::optional<RunLine> line;
    const auto clear = [&](const CGeBorder& side) {
        if ((x.GetBulge() == 0.0) == (side.GetBulge() == 0.0)) return false;
        if (x.GetBulge() == 0.0) {
            if (!line) line.emplace(x.GetPointBegin(), x.GetPointEnd(), 0.0, kSidesTol);
            return line->IsArcClear(side);
        }
        if (!circle) circle.emplace(x);
        return circle->IsClear(side, kSidesTol);
    };
    AcGePoint3d toPrev, toNext;
    if (clear(sp)) return 0;
    // clear(sp) made the circle of an arc X against a straight SP, or the line of a straight X
    // against an arc.
    const bool prevSure = circle ? circle->SurelyCrossesOnce(sp, kSidesTol)
                                 : line && line->SurelyCrossesArcOnce(sp, e, kSidesTol);
    if (!prevSure && !CInsectImp::FirstSideCrossing(x, sp, e, 0, toPrev)) return 0;
    if (clear(sn) || !CInsectImp::FirstSideCrossing(x, sn, e, 0, toNext)) return 1;
    if (prevSure) CInsectImp::FirstSideCrossing(x, sp, e, 0, toPrev);
    if (SameBits(toPrev, toNext)) return e == 2 ? 0 : 1;
    const double atPrev = x.GetSortParamAtPoint(toPrev);
    const double atNext = x.GetSortParamAtPoint(toNext);
    return e == 2 ? (atNext > atPrev) : !(atNext > atPrev);
}

// The borders a leftover end may be cut to: the neighbours' facing sides and a closed cap, held
// where they lie.
using CutCandidates = const CGeBorder* [3];

constexpr double kJointTol = 1e-6;

// Whether every end of one border lies further than twice the joint tolerance from every end of
// the other along x or y: then IsJoinWith finds no joint, and its distances are spared.
bool EndsApart(const CGeBorder& a, const CGeBorder& b) {
    const AcGePoint3d ends[2] = {a.GetPointBegin(), a.GetPointEnd()};
    const AcGePoint3d others[2] = {b.GetPointBegin(), b.GetPointEnd()};
    for (const AcGePoint3d& p : ends)
        for (const AcGePoint3d& q : others)
            if (!(std::abs(p.x - q.x) > 2.0 * kJointTol || std::abs(p.y - q.y) > 2.0 * kJointTol)) return false;
    return true;
}

// X run towards the node end e, searched for the candidate it meets first. The run is x reversed
// for e == 1; its line is taken from x's ends in that order, and the reversed border itself made
// only for the searches that ask for it.
class RunToNode {
public:
    RunToNode(const CGeBorder& x, int e)
        : x(x), e(e), line(e == 1 ? x.GetPointEnd() : x.GetPointBegin(), e == 1 ? x.GetPointBegin() : x.GetPointEnd(),
                           x.GetBulge(), 1.0) {}

    // Whether the search surely passes the candidate over: it lies wholly on one side of the run's
    // line, or runs exactly parallel to it with no end near the run's (EndsApart reads both ends
    // alike, so x stands for the run).
    bool SurelyMissed(const CGeBorder& candidate) const {
        return line.IsClear(candidate) || (EndsApart(x, candidate) && line.IsParallel(candidate));
    }

    // The index of the candidate met first (the earliest point along the run; of equal ones the
    // first found); -1 for none. Inlined into FirstMetBorder, which makes the run and searches it
    // in one body, out of its callers' way.
    [[gnu::always_inline]] inline int FirstMet(const CutCandidates& candidates) const;

private:
    // Whether each candidate is clear of the run's line, with the side of its begin.
    struct Clearance {
        bool clear[3];
        double sides[3];
    };
    // Whether the run and the candidate are both straight.
    bool Straight(const CGeBorder& candidate) const { return x.GetBulge() == 0.0 && candidate.GetBulge() == 0.0; }
    // FirstMet from the candidate `from` on, the first that is not clear, none met before it.
    [[gnu::noinline]] int FirstMetFrom(const CutCandidates& candidates, const Clearance& clearance, int from) const;

    CGeBorder Run() const {
        CGeBorder run = x;
        if (e == 1) run.Reverse();
        return run;
    }

    const CGeBorder& x;
    int e;
    RunLine line;
};

inline int RunToNode::FirstMet(const CutCandidates& candidates) const {
    // The candidates clear of the run's line are told first: a candidate met before any other that
    // surely crosses the line, with every later one clear, is the one met first whether or not an
    // end of it joins one of the run's, so neither its joints nor its point are sought.
    Clearance clearance;
    for (int k = 0; k < 3; ++k) {
        clearance.sides[k] = 0.0;
        clearance.clear[k] = line.IsClear(*candidates[k], clearance.sides[k]);
    }
    int from = 0;
    while (from < 3 && clearance.clear[from]) ++from;
    if (from == 3) return -1;
    const CGeBorder& candidate = *candidates[from];
    if (std::all_of(clearance.clear + from + 1, clearance.clear + 3, [](bool c) { return c; }) &&
        Straight(candidate) && line.SurelyCrosses(candidate, clearance.sides[from], line.Cross(candidate)))
        return from;
    return FirstMetFrom(candidates, clearance, from);
}

int RunToNode::FirstMetFrom(const CutCandidates& candidates, const Clearance& clearance, int from) const {
    // A lone meeting needs no place along the run: the first point's is found only when a second
    // one is to be compared with it, and none when the second is the same point, which lies no
    // earlier. A first candidate that surely crosses the run's line is not even crossed until then.
    int first = -1;
    bool pointKnown = false;
    AcGePoint3d firstPt;
    double firstParam = 0.0;
    bool placed = false;
    std::optional<CGeBorder> run;
    const auto theRun = [&]() -> const CGeBorder& {
        if (!run) run = Run();
        return *run;
    };
    const auto crossing = [&](const CGeBorder& candidate, int& count, AcGePoint3d& p1, AcGePoint3d& p2) {
        theRun().IntersectWith(candidate, count, p1, p2, CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_NONE, 1.0);
    };
    // An arc run's circle, for the straight candidates wholly clear of it (they have no crossing,
    // and no end within the joint tolerance of the run's, which lie on it) and to order most
    // meetings without their parameters.
    std::optional<ArcCircle> circle;
    const auto arcCircle = [&]() -> const ArcCircle* {
        if (x.GetBulge() == 0.0) return nullptr;
        if (!circle) circle.emplace(x);
        return &*circle;
    };
    // Inlined into the search, which offers it every meeting.
    const auto offer = [&](const AcGePoint3d& p, int k) __attribute__((always_inline)) {
        if (first < 0) {
            first = k;
            firstPt = p;
            pointKnown = true;
            return;
        }
        if (!pointKnown) {
            int count = 0;
            AcGePoint3d unused;
            crossing(*candidates[first], count, firstPt, unused);
            pointKnown = true;
        }
        if (SameBits(p, firstPt)) return;
        const ArcCircle* arc = arcCircle();
        const double sense = (e == 1) == (x.GetBulge() < 0.0) ? 1.0 : -1.0;  // the run's
        const int before =
            arc == nullptr ? -1 : arc->Before(EndPoint(x, 3 - e).convert2d(), sense, p.convert2d(), firstPt.convert2d());
        if (before >= 0) {
            if (before == 1) {
                first = k;
                firstPt = p;
                placed = false;
            }
            return;
        }
        if (!placed) {
            firstParam = theRun().GetSortParamAtPoint(firstPt);
            placed = true;
        }
        const double param = theRun().GetSortParamAtPoint(p);
        if (param < firstParam) {
            first = k;
            firstPt = p;
            firstParam = param;
        }
    };
    for (int k = from; k < 3; ++k) {
        if (clearance.clear[k]) continue;
        const CGeBorder& candidate = *candidates[k];
        if (const ArcCircle* arc = arcCircle(); arc != nullptr && arc->IsClear(candidate, 1.0)) continue;
        if (!EndsApart(x, candidate)) {
            AcGePoint3dArray joints;
            if (theRun().IsJoinWith(candidate, kJointTol, joints) && !joints.isEmpty()) {
                for (const AcGePoint3d& p : joints) offer(p, k);
                continue;
            }
        }
        // The run's full line against the candidate as it is, as IntersectExtend(…, 1, 0, …).
        const bool straight = Straight(candidate);
        const double cross = straight ? line.Cross(candidate) : 1.0;
        if (straight && cross == 0.0) continue;
        if (first < 0 && straight && line.SurelyCrosses(candidate, clearance.sides[k], cross)) {
            first = k;  // one point, worked out when a later meeting asks for it
            continue;
        }
        if (const ArcCircle* arc = arcCircle(); first < 0 && arc != nullptr && arc->SurelyCrossesOnce(candidate, 1.0)) {
            first = k;  // the same on an arc run
            continue;
        }
        int count = 0;
        AcGePoint3d p1, p2;
        crossing(candidate, count, p1, p2);
        if (count > 0) offer(p1, k);
        if (count > 1) offer(p2, k);
    }
    return first;
}

[[gnu::noinline]] int FirstMetBorder(const CGeBorder& x, int e, const CutCandidates& candidates) {
    return RunToNode(x, e).FirstMet(candidates);
}

// Two straight borders whose chords have a cross product of exactly 0: the crossing of their full
// lines takes them for parallel and finds no point.
bool SurelyParallel(const CGeBorder& b1, const CGeBorder& b2) {
    if (b1.GetBulge() != 0.0 || b2.GetBulge() != 0.0) return false;
    const AcGePoint3d a0 = b1.GetPointBegin(), a1 = b1.GetPointEnd();
    const AcGePoint3d c0 = b2.GetPointBegin(), c1 = b2.GetPointEnd();
    return (a1.x - a0.x) * (c1.y - c0.y) - (a1.y - a0.y) * (c1.x - c0.x) == 0.0;
}

// The crossing of the two borders' full lines nearest to ref.
int CornerPoint(const CGeBorder& b1, const CGeBorder& b2, const AcGePoint3d& ref, AcGePoint3d& pt) {
    if (SurelyParallel(b1, b2)) return 0;
    return CInsectImp::NearestCrossing(b1, b2, CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_BOTH, 1.0, ref, pt) ? 1 : 0;
}

}  // namespace

namespace {

// One leftover wall end between its solved neighbours.
struct Between {
    CGeWall* w;
    const CInsectItem* item;
    CGeWall* p;
    const CInsectItem* prev;
    CGeWall* n;
    const CInsectItem* next;
    int e;
    // The neighbours' sides facing the wall, read where they lie: the cut moves only the wall's
    // own borders.
    const CGeBorder* sp;
    const CGeBorder* sn;
    int s1, s2;  // the wall's sides facing the previous and the next neighbour
};

// Copies of a neighbour's side, made only when the neighbour is the wall itself, whose sides the cut
// moves.
using SideCopies = boost::container::static_vector<CGeBorder, 2>;

Between MakeBetween(CGeWall* w, const CInsectItem* item, CGeWall* p, const CInsectItem* prev, CGeWall* n,
                    const CInsectItem* next, SideCopies& held) {
    const CGeBorder* sp = &p->edges[FacingSide(prev->code, true)];
    const CGeBorder* sn = &n->edges[FacingSide(next->code, false)];
    if (p == w) sp = &held.emplace_back(*sp);
    if (n == w) sn = &held.emplace_back(*sn);
    return Between{w, item, p, prev, n, next, EndOfCode(item->code), sp, sn, FacingSide(item->code, false),
                   FacingSide(item->code, true)};
}

}  // namespace

// A side of the leftover wall cut to a neighbour's facing side: plainly when their priority
// decides, guarded by the neighbour's own length check when it does not. That is the joint of
// both sides with the neighbour's held (extension 0): only the wall's side moves, and the
// neighbour's side, unmoved, must pass the cut acceptance too. The check is the cheaper to ask
// and mostly passes, so the priority is asked only when it fails.
static int CutToNeighbour(const CInsectPriority& priority, Between& b, int side, const CGeBorder& target,
                          CGeWall* neighbour, const CInsectItem* neighbourItem) {
    if (!CInsectImp::CheckLen(neighbour, target) &&
        priority.Order(neighbour, neighbourItem->code, b.w, b.item->code) == 0)
        return 0;
    return CInsectImp::ExtendSideTo(b.w, b.w->edges[side], target, b.e, 0);
}

// The record takes the cut centre line, the end is opened and written with its lean borders.
static void FinishBetween(Between& b, int sides, int centre, const CGeBorder& c) {
    if (centre) b.w->lCent = c;
    if (!sides) return;
    const int closed = b.e == 1 ? b.w->beginClose : b.w->endClose;
    if (closed) {
        // Not the centre line's end, which lies inside the neighbour: the outline would cut
        // across it.
        SolverWrite::CornerBetweenSides(*b.w, b.e);
        b.w->SetClose(b.e, 0);
    }
    b.w->SetSideFlags(b.e);
    GeWall::UpdateEndAndLeanButt(b.p, b.w, b.e == 1);
}

// The wall's sides cut to the target, as ExtendWallTo(…, 2) cuts them. The corner that puts
// where the centre line would reach is placed only where FinishBetween keeps it: the cut sides
// of a closed end take theirs between them.
static int CutSidesTo(const Between& b, const CGeBorder& target) {
    const int closed = b.e == 1 ? b.w->beginClose : b.w->endClose;
    return CInsectImp::ExtendWallTo(b.w, target, b.e, 0, closed ? 3 : 2);
}

// The copy c of the centre line cut to the neighbour's centre line, as FinishBetween takes it:
// skipped where that cut surely leaves c as it is, since the record then keeps the same line
// either way.
static int CutCentreTo(Between& b, CGeBorder& c, const CGeBorder& to) {
    if (CInsectImp::CutKeepsSide(c, b.e, {&to})) return 0;
    return CInsectImp::ExtendSideTo(b.w, c, to, b.e, 0);
}

// The same to the centre line of the neighbour whose side the run of c meets first, neither
// searched for where the cut to either surely leaves c as it is.
static int CutCentreToFirstMet(Between& b, CGeBorder& c) {
    if (CInsectImp::CutKeepsSide(c, b.e, {&b.p->lCent, &b.n->lCent})) return 0;
    return CInsectImp::ExtendSideTo(b.w, c, IsPrevMetFirst(c, b.e, *b.sp, *b.sn) ? b.p->lCent : b.n->lCent, b.e, 0);
}

// The wall overlaps both neighbours in elevation as CGeWall::IsBGInsect tells it, from its range
// read once: the overlap of two ranges is the lower high end less the higher low end, and one that
// is not a number is no overlap. Inlined into both joins, as every leftover end asks it.
[[gnu::always_inline]] static inline bool LevelsMeet(const Between& b) {
    const auto overlaps = [](std::pair<double, double> x, std::pair<double, double> y) {
        return std::min(x.second, y.second) - std::max(x.first, y.first) > 1.0;
    };
    const std::pair<double, double> own = b.w->ElevationSpan();
    return overlaps(own, b.p->ElevationSpan()) && overlaps(own, b.n->ElevationSpan());
}

static int JoinBetween(const CInsectPriority& priority, Between& b) {
    if (!b.w->changed || !LevelsMeet(b) || !IsEndCode(b.item->code)) return 0;
    CGeBorder c = b.w->GetLCent();
    int sides = 0, centre = 0;
    if (IsPrevMetFirst(b.w->edges[b.s1], b.e, *b.sp, *b.sn)) {
        if (IsPrevMetFirst(b.w->edges[b.s2], b.e, *b.sp, *b.sn)) {
            sides = CutSidesTo(b, *b.sp);
            if (sides) centre = CutCentreTo(b, c, b.p->lCent);
        } else {
            sides = CutToNeighbour(priority, b, b.s1, *b.sp, b.p, b.prev) &&
                    CutToNeighbour(priority, b, b.s2, *b.sn, b.n, b.next);
            if (sides) {
                const CGeBorder& to = IsPrevMetFirst(c, b.e, *b.sp, *b.sn) ? b.p->lCent : b.n->lCent;
                centre = CInsectImp::ExtendSideTo(b.w, c, to, b.e, 0);
                AcGePoint3d corner;
                if (centre && CornerPoint(*b.sp, *b.sn, EndPoint(b.w->lCent, b.e), corner)) {
                    b.w->SetCorner(b.e - 1, corner);
                    b.w->SetClose(b.e, 0);
                }
            }
        }
    } else {
        sides = CutSidesTo(b, *b.sn);
        if (sides) centre = CutCentreTo(b, c, b.n->lCent);
    }
    FinishBetween(b, sides, centre, c);
    return sides;
}

// As JoinBetween, with a still-closed cap of a solved end at the node as a third border to cut to.
static int JoinBetweenWithCap(const CInsectPriority& priority, Between& b, const CGeBorder& cap) {
    if (!b.w->changed && !b.p->changed && !b.n->changed) return 0;
    if (!LevelsMeet(b) || !IsEndCode(b.item->code)) return 0;
    const CutCandidates candidates{b.sp, b.sn, &cap};
    CGeBorder c = b.w->GetLCent();
    int sides = 0, centre = 0;
    const int k1 = FirstMetBorder(b.w->edges[b.s1], b.e, candidates);
    if (k1 == 1) {
        sides = CutSidesTo(b, *b.sn);
        if (sides) centre = CutCentreTo(b, c, b.n->lCent);
        FinishBetween(b, sides, centre, c);
        return sides;
    }
    const int k2 = FirstMetBorder(b.w->edges[b.s2], b.e, candidates);
    if (k2 == 0) {
        sides = CutSidesTo(b, *b.sp);
        if (sides) centre = CutCentreTo(b, c, b.p->lCent);
    } else if (k1 != -1 && k2 != -1) {
        auto cut = [&](int side, int k) {
            if (k == 2) return CInsectImp::ExtendSideTo(b.w, b.w->edges[side], cap, b.e, 0);
            return k == 0 ? CutToNeighbour(priority, b, side, *b.sp, b.p, b.prev)
                          : CutToNeighbour(priority, b, side, *b.sn, b.n, b.next);
        };
        sides = cut(b.s1, k1) && cut(b.s2, k2);
        if (sides) {
            // The cuts moved only the sides: c is still the record's centre line. The corner lies
            // between a border its sides met and the one it meets first; when every border it may
            // meet gives a pair of exactly parallel lines there is no corner, and no search. Its
            // cut to the border met first only guards the corner and moves a copy, so it is tried
            // only once the corner is found.
            const auto cornerPair = [&](int g) {
                const CGeBorder& first = g != k1 ? *candidates[k1] : *candidates[k2];
                const CGeBorder& second = (k1 == g && k2 == g) ? b.w->lCent : *candidates[g];
                return std::pair<const CGeBorder&, const CGeBorder&>{first, second};
            };
            // Of two different borders met, the pairs at either are the same two in turn, told
            // parallel once.
            const bool metApartParallel = k1 != k2 && SurelyParallel(*candidates[k1], *candidates[k2]);
            const RunToNode run(c, b.e);
            bool mayCorner = false;
            for (int k = 0; k < 3 && !mayCorner; ++k) {
                const auto [first, second] = cornerPair(k);
                const bool parallel =
                    k1 != k2 && (k == k1 || k == k2) ? metApartParallel : SurelyParallel(first, second);
                mayCorner = !parallel && !run.SurelyMissed(*candidates[k]);
            }
            const int g = mayCorner ? FirstMetBorder(c, b.e, candidates) : -1;
            if (g != -1) {
                const auto [first, second] = cornerPair(g);
                AcGePoint3d corner;
                CGeBorder probe = c;
                if (CornerPoint(first, second, EndPoint(b.w->lCent, b.e), corner) &&
                    CInsectImp::ExtendSideTo(b.w, probe, *candidates[g], b.e, 0)) {
                    b.w->SetCorner(b.e - 1, corner);
                    b.w->SetClose(b.e, 0);
                }
            }
            centre = CutCentreToFirstMet(b, c);
        }
    }
    FinishBetween(b, sides, centre, c);
    return sides;
}

namespace {

// An item of the node in the leftover cut: its wall's record, looked up once, and whether it is
// solved.
struct NodeEntry {
    CGeWall* wall;
    bool solved;
};
using NodeEntries = boost::container::small_vector<NodeEntry, 8>;

// The cap of the first solved end still closed at the node, from side 0 to side 2.
int FindClosedCap(const ItemList& items, const NodeEntries& entries, CGeBorder& cap) {
    for (int i = 0; i < items.GetSize(); ++i) {
        const CGeWall* wall = entries[static_cast<size_t>(i)].wall;
        const int code = items[i]->code;
        if (!entries[static_cast<size_t>(i)].solved || wall == nullptr || !IsEndCode(code)) continue;
        const int e = EndOfCode(code);
        if ((e == 1 ? wall->beginClose : wall->endClose) == 0) continue;
        cap = CGeBorder(EndPoint(wall->GetEdge(0), e), EndPoint(wall->GetEdge(2), e));
        return 1;
    }
    return 0;
}

// The nearest solved item before (step -1) or after (step 1) position i, cyclically.
int FindSolvedNeighbour(const NodeEntries& entries, int i, int step) {
    const int n = static_cast<int>(entries.size());
    int j = i;
    for (int k = 1; k < n; ++k) {
        j = step > 0 ? (j + 1 == n ? 0 : j + 1) : (j == 0 ? n - 1 : j - 1);
        if (entries[static_cast<size_t>(j)].solved) return j;
    }
    return -1;
}

// Whether the two leftover ends at i and j are opposite ends of a node of four items with records
// of their own: each then lies between the two solved items whichever is cut first, and neither
// cut reads a record or an entity the other writes, so their order makes no difference.
bool OppositeOwnEnds(const NodeEntries& entries, int solvedCount, int i, int j) {
    if (entries.size() != 4 || solvedCount != 2 || i < 0 || j < 0 || (i ^ j) != 2) return false;
    const CGeWall* a = entries[static_cast<size_t>(i)].wall;
    const CGeWall* b = entries[static_cast<size_t>(j)].wall;
    const CGeWall* s = entries[static_cast<size_t>(i ^ 1)].wall;
    const CGeWall* t = entries[static_cast<size_t>(j ^ 1)].wall;
    return a != b && a != s && a != t && b != s && b != t;
}

}  // namespace

int CInsectImpComplex::DoInsect(CGeWallMap* walls, const ItemList& items, const ItemList& leftover) {
    return CutLeftovers(walls, items, {}, {leftover.GetData(), static_cast<size_t>(leftover.GetSize())});
}

int CInsectImpComplex::DoInsect(CGeWallMap* walls, const ItemList& items, std::span<CGeWall* const> records,
                                const ItemList& leftover) {
    if (items.GetSize() >= 3)
        for (const CGeWall* wall : records)
            if (wall != nullptr) PrefetchSides(*wall);
    return CutLeftovers(walls, items, records, {leftover.GetData(), static_cast<size_t>(leftover.GetSize())});
}

int CInsectImpComplex::CutLeftovers(CGeWallMap* walls, const ItemList& items, std::span<CGeWall* const> records,
                                    ItemSpan leftover) {
    if (items.GetSize() < 3) return 0;
    // Every item a leftover end is unsolved; each leftover end's place is its first item.
    NodeEntries entries(static_cast<size_t>(items.GetSize()), NodeEntry{nullptr, true});
    boost::container::small_vector<int, 8> places;
    int solvedCount = items.GetSize();
    const ItemSpan nodeItems(items.GetData(), static_cast<size_t>(items.GetSize()));
    for (const CInsectItem* item : leftover) {
        int place = -1;
        for (int i = 0; i < static_cast<int>(nodeItems.size()); ++i) {
            if (nodeItems[static_cast<size_t>(i)] != item) continue;
            if (place < 0) place = i;
            solvedCount -= entries[static_cast<size_t>(i)].solved ? 1 : 0;
            entries[static_cast<size_t>(i)].solved = false;
        }
        places.push_back(place);
    }
    if (solvedCount < 2) return 0;
    for (int i = 0; i < items.GetSize(); ++i) {
        CGeWall*& wall = entries[static_cast<size_t>(i)].wall;
        if (!records.empty()) {
            wall = records[static_cast<size_t>(i)];
            continue;
        }
        wall = GeWall::FindWall(walls, items[i]->id);
        if (wall != nullptr) PrefetchSides(*wall);
    }
    CGeBorder cap;
    const int hasCap = FindClosedCap(items, entries, cap);
    // The leftover ends with their places among the items and their records, winners first; the
    // records in hand spare the sort its lookups.
    struct Leftover {
        const CInsectItem* item;
        int index;  // in items; -1 when not there
        const CGeWall* wall;
    };
    boost::container::small_vector<Leftover, 8> order;
    for (size_t k = 0; k < leftover.size(); ++k) {
        const CInsectItem* item = leftover[k];
        const int i = places[k];
        const CGeWall* wall = i >= 0 ? entries[static_cast<size_t>(i)].wall
                                     : (item != nullptr ? GeWall::FindWall(walls, item->id) : nullptr);
        order.push_back({item, i, wall});
    }
    if (order.size() != 2 || !OppositeOwnEnds(entries, solvedCount, order[0].index, order[1].index))
        GeWall::SortByPriority(
            priority, std::span<Leftover>(order.data(), order.size()), [](const Leftover& entry) { return entry.item; },
            [](const Leftover& entry) { return entry.wall; });
    int any = 0;
    for (const Leftover& entry : order) {
        const int i = entry.index;
        if (i < 0) continue;
        const int prev = FindSolvedNeighbour(entries, i, -1);
        const int next = FindSolvedNeighbour(entries, i, 1);
        CGeWall* w = entries[static_cast<size_t>(i)].wall;
        CGeWall* p = prev < 0 ? nullptr : entries[static_cast<size_t>(prev)].wall;
        CGeWall* n = next < 0 ? nullptr : entries[static_cast<size_t>(next)].wall;
        if (w != nullptr && p != nullptr && n != nullptr) {
            SideCopies held;
            Between b = MakeBetween(w, entry.item, p, items[prev], n, items[next], held);
            if (hasCap ? JoinBetweenWithCap(priority, b, cap) : JoinBetween(priority, b)) any = 1;
        }
        entries[static_cast<size_t>(i)].solved = true;
    }
    return any;
}

namespace {

// A wall end whose facing side could not be cut: first 1 when it was the first of its pair.
struct FailedEnd {
    CGeWall* wall;
    int code;
    int first;
};

// The facing side cut square at the centre-line end.
void SquareEnd(const FailedEnd& end) {
    CGeWall& w = *end.wall;
    const bool atBegin = end.code == 3;
    const int side = (atBegin == (end.first == 1)) ? 0 : 2;
    const CGeBorder centre = w.GetLCent();
    const AcGePoint3d p = atBegin ? centre.GetPointBegin() : centre.GetPointEnd();
    const AcGeVector3d d = atBegin ? centre.GetVectorBegin() : centre.GetVectorEnd();
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const AcGePoint3d to = side == 0 ? p + n * w.leftWidth : p - n * (w.width - w.leftWidth);
    w.edges[side].Extend(atBegin ? 1 : 0, to);
}

}  // namespace

// The facing sides of two neighbours at the node mitred and their centre lines lengthened
// towards each other in the records; 1 at once when neither ends at the node. centres is the
// first crossing of their centre lines, extended as the codes say. moved takes the bits of
// ExtendLCentRecords: the caller writes those centre lines.
static int JoinAdjacent(CGeWall* w1, int c1, CGeWall* w2, int c2, const CInsectImp::Crossing& centres, int& moved) {
    moved = 0;
    if (!StraightAgainstArc(w1->lCent, w2->lCent) && w1->IsParallel(w2)) return 0;
    if (!IsEndCode(c1) && !IsEndCode(c2)) return 1;
    const int e1 = EndNumberOf(c1), e2 = EndNumberOf(c2);
    const int side1 = FacingSide(c1, true), side2 = FacingSide(c2, false);
    if (!CInsectImp::JoinSides(w1, w2, w1->edges[side1], w2->edges[side2], e1, e2)) return 0;
    w1->SetSideFlag(side1, e1);
    w2->SetSideFlag(side2, e2);
    w1->SetClose(e1, 0);
    w2->SetClose(e2, 0);
    // The sides' joint left the centre lines as they were crossed and found not parallel.
    moved = CInsectImp::ExtendLCentRecords(w1, e1, w2, e2, 0, &centres);
    return 1;
}

namespace {

// What the pairs at a node write to a wall end's entity: the centre line's end, taken from the
// record once the last pair moved it, and the corner the last pair put there.
struct EndWrite {
    CGeWall* wall;
    int end;  // end number
    bool centre = false;  // moved by a pair; once all are joined, moved and not null
    bool corner = false;
    AcGePoint3d cornerPt;
    bool done = false;  // written through a side write's open
};
using EndWrites = boost::container::small_vector<EndWrite, 16>;

EndWrite* FindWrite(EndWrites& writes, const CGeWall* wall, int end) {
    for (EndWrite& w : writes)
        if (w.wall == wall && w.end == end) return &w;
    return nullptr;
}

// The end writes of a node with, for each item, the index of its wall end's write once asked for
// (-1 before), so that the pairs' three asks each find it without a search.
struct NodeEndWrites {
    explicit NodeEndWrites(int items) : slots(static_cast<size_t>(items), -1) {}

    EndWrite& At(int item, CGeWall* wall, int end) {
        int& slot = slots[static_cast<size_t>(item)];
        if (slot < 0) {
            EndWrite* found = FindWrite(writes, wall, end);
            slot = found != nullptr ? static_cast<int>(found - writes.data()) : static_cast<int>(writes.size());
            if (found == nullptr) writes.push_back(EndWrite{wall, end, false, false, AcGePoint3d()});
        }
        return writes[static_cast<size_t>(slot)];
    }
    // The write of the item's wall end (edge code code), null when none was asked for.
    EndWrite* Of(int item, CGeWall* wall, int code) {
        const int slot = slots[static_cast<size_t>(item)];
        return slot >= 0 ? &writes[static_cast<size_t>(slot)] : FindWrite(writes, wall, EndOfCode(code));
    }

    EndWrites writes;
    boost::container::small_vector<int, 8> slots;
};

bool WritesAny(const EndWrite& w) { return w.centre || w.corner; }

// The end's centre line (SetLCentEnd of the record's, bulge included) and corner to its entity
// open for write. Nothing between the pairs' moves and these writes reads the entity's centre line
// or corners, and each write of a centre line takes the record's line as the move left it, so the
// last write alone leaves the entity as all of them would.
void WriteEnd(const EndWrite& w, CQdAcTrimableEnt& ent) {
    if (w.centre) SolverWrite::CentreEnd(w.wall->lCent, ent, w.end);
    if (w.corner) {
        if (w.end == 1)
            ent.SetCornerBegin(w.cornerPt);
        else
            ent.SetCornerEnd(w.cornerPt);
    }
}

// The same through its own open, when there is anything to write.
void WriteEnd(const EndWrite& w) {
    if (!WritesAny(w)) return;
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, w.wall->id, AcDb::kForWrite) != AcDb::eOk) return;
    WriteEnd(w, *ent);
}

}  // namespace

int CInsectImpComplex::DoInsectGeneral(CGeWallMap* walls, const ItemList& items) {
    if (items.GetSize() < 3) return 0;
    boost::container::small_vector<CGeWall*, 8> records;
    for (const CInsectItem* item : items) records.push_back(GeWall::FindWall(walls, item->id));
    return DoInsectGeneral(items, {records.data(), records.size()});
}

int CInsectImpComplex::DoInsectGeneral(const ItemList& items, std::span<CGeWall* const> records) {
    const int n = items.GetSize();
    if (n < 3) return 0;
    // The items as a span, read without the array's index checks.
    const ItemSpan nodeItems(items.GetData(), static_cast<size_t>(n));
    std::vector<FailedEnd> failed;
    NodeEndWrites endWrites(n);
    // Each pair writes both its walls' sides, after all the pairs are joined; a wall's write that
    // follows its own write at the same end (the next pair's first after this pair's second)
    // shares that write's open.
    struct SideWrite {
        CGeWall* wall;
        int code, times;
        int item;  // the first item written
    };
    boost::container::small_vector<SideWrite, 16> writes;
    const auto write = [&writes](CGeWall* wall, int code, int item) {
        if (!writes.empty() && writes.back().wall == wall && writes.back().code == code)
            ++writes.back().times;
        else
            writes.push_back({wall, code, 1, item});
    };
    for (int i = 0; i < n; ++i) {
        const int next = i + 1 == n ? 0 : i + 1;
        CGeWall* w1 = records[static_cast<size_t>(i)];
        CGeWall* w2 = records[static_cast<size_t>(next)];
        if (w1 == nullptr || w2 == nullptr || !(w1->changed || w2->changed)) continue;
        const int c1 = nodeItems[static_cast<size_t>(i)]->code, c2 = nodeItems[static_cast<size_t>(next)]->code;
        const int ext1 = EndNumberOf(c1), ext2 = EndNumberOf(c2);
        CInsectImp::Crossing crossing{false, {}};
        crossing.found = CInsectImp::FirstSideCrossing(w1->lCent, w2->lCent, ext1, ext2, crossing.pt);
        // A crossing at both ends lies within any reach of them, and its z is a plain 0 like theirs,
        // so it is the point SidesNearAt would give, without its distances.
        const bool atEnds = crossing.found && ext1 != 0 && ext2 != 0 &&
                            SameBits(crossing.pt, EndPoint(w1->lCent, ext1)) &&
                            SameBits(crossing.pt, EndPoint(w2->lCent, ext2));
        AcGePoint3d meet = crossing.pt;
        bool hasMeet = atEnds || (crossing.found && CInsectImp::SidesNearAt(w1->lCent, w2->lCent, ext1, ext2,
                                                                            crossing.pt, meet) != 0);
        // ext1 and ext2 are 0 but for end codes; a pair moves a centre line only where its wall ends.
        if (!hasMeet && ext1 != 0) {
            meet = EndPoint(w1->lCent, ext1);
            hasMeet = true;
        } else if (!hasMeet && ext2 != 0) {
            meet = EndPoint(w2->lCent, ext2);
            hasMeet = true;
        }
        int moved = 0;
        if (!JoinAdjacent(w1, c1, w2, c2, crossing, moved) && ext1 != 0 && ext2 != 0) {
            failed.push_back({w1, c1, 1});
            failed.push_back({w2, c2, 0});
        }
        if (moved & 1) endWrites.At(i, w1, ext1).centre = true;
        if (moved & 2) endWrites.At(next, w2, ext2).centre = true;
        if (hasMeet && ext1 != 0) {
            EndWrite& w = endWrites.At(i, w1, ext1);
            w.corner = true;
            w.cornerPt = meet;
        }
        write(w1, c1, i);
        write(w2, c2, next);
    }
    for (const FailedEnd& end : failed) SquareEnd(end);
    // The centre lines are as the pairs left them: the square ends and the writes change no record's.
    for (EndWrite& w : endWrites.writes) w.centre = w.centre && !w.wall->lCent.IsNull();
    // The last write, at the first pair's first wall end, joins the first when no write in
    // between is that wall's: the others write other entities from other records.
    if (writes.size() > 2 && writes.back().wall == writes.front().wall && writes.back().code == writes.front().code &&
        std::none_of(writes.begin() + 1, writes.end() - 1,
                     [&](const SideWrite& w) { return w.wall == writes.front().wall; })) {
        writes.front().times += writes.back().times;
        writes.pop_back();
    }
    // A wall end's centre line and corner go through the open of its first side write there: they
    // are fields that no side write reads or sets, so they may be written before, after or among
    // the side writes, and the square ends change only the records' sides.
    for (const SideWrite& w : writes) {
        EndWrite* end = IsEndCode(w.code) ? endWrites.Of(w.item, w.wall, w.code) : nullptr;
        if (end == nullptr || end->done || !WritesAny(*end)) {
            SolverWrite::SidesByCode(*w.wall, w.code, w.times);
            continue;
        }
        end->done = true;
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, w.wall->id, AcDb::kForWrite) != AcDb::eOk) {
            // The end's own open fails alike; the sides try theirs, as they did after it.
            SolverWrite::SidesByCode(*w.wall, w.code, w.times);
            continue;
        }
        WriteEnd(*end, *ent);
        SolverWrite::SidesByCode(*w.wall, *ent, w.code, w.times);
    }
    for (const EndWrite& w : endWrites.writes)
        if (!w.done) WriteEnd(w);
    return 1;
}
