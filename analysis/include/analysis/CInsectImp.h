#pragma once

// Base of the junction solvers: a pair of wall records, their priority and the intersection
// points of their outline edges, with the shared operations that move wall sides and centre
// lines to their meeting points, check the result (the cut acceptance), write it and set the
// lean angles of inclined walls.
//
// Codes: edge code of a wall at a node 3 begins, 1 ends, 0 and 2 touches with its left or
// right side; end number 1 begin, 2 end, 0 none; extension codes of CGeBorder (0 none, 1 beyond
// the begin, 2 beyond the end, 3 both). Where an operation takes an end number to move a border
// end, the same number is the border's extension code at that end.
//
// Cut acceptance: a moved side or centre line counts only when its length differs from the
// wall's centre-line length by less than 10 times the wall's width.

#include <initializer_list>

#include "analysis/CGeWall.h"
#include "analysis/CInsectImpCount.h"
#include "analysis/CInsectPriority.h"
#include "geometry/CGeBorder.h"
#include "host/AcGe.h"

class CInsectImp {
public:
    CInsectImp() = default;
    CInsectImp(const CInsectImp&) = delete;
    CInsectImp& operator=(const CInsectImp&) = delete;
    virtual ~CInsectImp() = default;

    static constexpr int kEdgePairs = insect_count::kEdgePairs;
    // The largest coordinate size of the borders SurelyCrosses tells.
    static constexpr double kSureReach = insect_count::kSureReach;

    // Makes the points of every edge i of the first wall with every edge j of the second
    // (tolerance 1.0, at most two per pair, key i*4+j) available. Each pair is intersected when
    // first asked for, from the walls as they are then: callers read the points before they
    // change the walls. Always 1.
    virtual int CalcInsect();
    virtual int GetAllPtNum() const;
    virtual int GetPtNum(int i, int j) const;
    // 1 with the first point of the pair, 0 when it has none.
    virtual int GetPt(int i, int j, AcGePoint3d& pt) const;
    // Whether GetAllPtNum would be above 0; asks the pairs in key order only until one has a
    // point.
    bool HasAnyPt() const;

    // ---- codes
    // The long sides (0 or 2) of a wall paired at a corner; first 1 for the first wall of a
    // pair, 0 for the second. 0 for a code outside 0 to 3, outputs untouched.
    static int SidePair(int edgeCode, int first, int& side, int& otherSide);
    static int EndIndex(int endNumber, int& index);  // 1 -> 0, 2 -> 1
    static int CodeIndex(int edgeCode, int& index);  // 3 -> 0, 1 -> 1
    // 3 -> 1, 1 -> 2; any other code 0 with endNumber 0.
    static int CodeToEnd(int edgeCode, int& endNumber);

    // ---- border steps
    // Moves the border's begin (end number 1) or end (2) to the point.
    static int MoveEnd(CGeBorder& border, const AcGePoint3d& pt, int endNumber);
    // The cut acceptance of a moved border of the wall.
    static int CheckLen(const CGeWall* wall, const CGeBorder& border);
    // Of two meeting points the one nearer the border's end that is to move (by angle about the
    // centre on an arc), the first when they are equally near.
    static int ChoosePt(const CGeBorder& border, const AcGePoint3d& first, const AcGePoint3d& second, int endNumber,
                        AcGePoint3d& pt);
    // The first plane meeting of the two borders, extended as the codes say, accepted when it
    // lies within the reach (1000 with an arc, else 10000) of each extended end. pt keeps the
    // point found even when it is not accepted.
    static int IntersectSidesNear(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, AcGePoint3d& pt);
    // IntersectSidesNear with the meeting found ahead: the point FirstSideCrossing gave for the
    // same borders and codes.
    static int SidesNearAt(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, const AcGePoint3d& found,
                           AcGePoint3d& pt);
    // The intersection of b1 with b2 nearest to ref.
    static int NearestInsect(const CGeBorder& b1, const CGeBorder& b2, const AcGePoint3d& ref, AcGePoint3d& pt);

    // ---- crossings without filling an array
    // Whether first.IntersectWith(second, count, p1, p2, extFirst, 0, 1.0) surely finds a crossing
    // of two straight borders, told without working it out: the second as it is, the first as it
    // is (extFirst 0) or its full line (3). False leaves it open.
    static bool SurelyCrosses(const CGeBorder& first, const CGeBorder& second, int extFirst);
    // The first point b1.IntersectSides(b2, ext1, ext2, …) gives (tolerance 1e-6); false for none.
    static bool FirstSideCrossing(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, AcGePoint3d& pt);
    // Of the points b1.IntersectWith(b2, …, ext1, ext2, tol) gives, the one nearest to ref (the
    // first of equally near ones), as sorting them by distance would find it; false for none.
    static bool NearestCrossing(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, double tol,
                                const AcGePoint3d& ref, AcGePoint3d& pt);

    // ---- cuts of records; refused cuts leave the record unchanged
    // Both sides to their meeting point, each at its extended end; both must pass the cut
    // acceptance.
    static int JoinSides(CGeWall* a, CGeWall* b, CGeBorder& sideA, CGeBorder& sideB, int extA, int extB);
    // One side (or a copy of the centre line) of the wall to the target, which does not move.
    static int ExtendSideTo(CGeWall* wall, CGeBorder& side, const CGeBorder& target, int extSide, int extTarget);
    // Whether ExtendSideTo(wall, side, target, extSide, 0) surely leaves the side as it is, in every
    // bit, whatever it answers, for each of the targets: both borders straight, the crossing its
    // search would find lies at the side's moving end already, and the move there keeps it. Told
    // without the search, the side's part worked out once; false leaves it open.
    static bool CutKeepsSide(const CGeBorder& side, int extSide, std::initializer_list<const CGeBorder*> targets);
    // Both long sides of the wall at the end to the target: 1 only when both moved (the right
    // one is tried only after the left). Mode 1 also moves the centre line, mode 2 puts the
    // end's corner where the centre line would reach; both whatever the sides did. Mode 3 puts
    // the corner as mode 2 only when a side is refused, for a caller that places the corner of
    // cut sides itself.
    static int ExtendWallTo(CGeWall* wall, const CGeBorder& target, int endNumber, int extTarget, int mode);
    // Centre lines to their meeting (end numbers, 0 for a wall met with its side), written to
    // the entities when the new length stays within half and twice the old one (and, without
    // allowShorter, is not shorter).
    static void ExtendLCents(CGeWall* a, int endA, CGeWall* b, int endB, int allowShorter);
    // The first crossing of two borders, found ahead of a step that would look for it.
    struct Crossing {
        bool found;
        AcGePoint3d pt;
    };
    // ExtendLCents on the records alone: bit 1 when a's centre line moved, bit 2 when b's; the
    // caller writes the moved ends (SetLCentEnd of the record's centre line). known, when given,
    // is FirstSideCrossing(a->lCent, b->lCent, endA, endB) of centre lines the caller found not
    // parallel (a->IsParallel(b) 0), as the records stand: neither is asked again, and where both
    // walls end at the node their centre lines meet at the crossing.
    static int ExtendLCentRecords(CGeWall* a, int endA, CGeWall* b, int endB, int allowShorter,
                                  const Crossing* known = nullptr);
    // The butting wall's end cut at the host's facing side, its centre line run to the host's
    // centre line and its corner put in the middle of the cut.
    static int ButtToLCent(CGeWall* host, int unused, CGeWall* butting, int buttingCode);
    // An L corner of two walls that both end at the node: mitred and written.
    static int JoinCorner(CGeWall* a, int codeA, CGeWall* b, int codeB);

    CGeWall* wallA = nullptr;
    CGeWall* wallB = nullptr;
    CInsectPriority priority{15};

protected:
    // CalcInsect of this base, without a virtual call; the edges are not known to be near.
    void ResetCounts() {
        armed = wallA != nullptr && wallB != nullptr;
        known = 0;
        counted = 0;
        edgesNear = false;
        heldA = heldB = nullptr;
    }
    // After ResetCounts with both walls: says that both walls are known to have four edges, each
    // coordinate within kSureReach in size, or not, for the counts asked before either wall
    // changes (see CalcInsect) or the counts are reset. Their sure-crossing test then checks no
    // edge index or coordinate for it.
    void SetEdgesNear(bool near) { edgesNear = near; }
    // After SetEdgesNear(true), for the same counts: the corners each wall's pair shape holds for
    // its four edges (see PairShape::edgesHeld), which the sure-crossing test then reads instead
    // of the edges.
    void SetHeldCorners(const AcGePoint2d* a, const AcGePoint2d* b) {
        heldA = a;
        heldB = b;
    }
    // GetPtNum of this base for a key of the edge pairs, without a virtual call.
    int CountOf(int key) const {
        if ((counted & (1u << key)) == 0) CountPair(key);
        return points[key].count;
    }
    // CountOf(first) > 0 || CountOf(second) > 0. With held corners and neither counted yet, both
    // pairs' sure tests are asked before either is intersected, so that a pair surely crossing
    // answers without the other's crossing; a pair left uncounted is counted when next asked.
    [[gnu::always_inline]] bool CountsEither(int first, int second) const {
        if (heldA == nullptr || (counted & (1u << first | 1u << second)) != 0)
            return CountOf(first) > 0 || CountOf(second) > 0;
        if (SurelyHeld(first) || SurelyHeld(second)) return true;
        IntersectPair(first);
        if (points[first].count > 0) return true;
        IntersectPair(second);
        return points[second].count > 0;
    }

private:
    // The count and first point of one edge pair (the only point read), set when the pair is
    // intersected.
    struct EdgePoints {
        int count;
        double x, y;
    };
    // The points under key i*4+j, intersected on first use; null for a key outside the edge
    // pairs.
    const EdgePoints* PointsOf(int i, int j) const;
    // The count of one edge pair: straight edges that surely cross are told so without their
    // point, any other pair is intersected. Inline: a pair's classification mostly asks one
    // count, of held corners.
    void CountPair(int key) const;
    // The sure test of an uncounted pair from the held corners, which counts the pair when it holds.
    bool SurelyHeld(int key) const;
    // The same without held corners, out of line.
    [[gnu::noinline]] void CountEdgePair(int key) const;
    // Out of line, so that the count of a pair surely crossing takes no stack frame.
    [[gnu::noinline]] void IntersectPair(int key) const;

    mutable EdgePoints points[kEdgePairs];  // counts under the bits of counted, points under known
    mutable unsigned known = 0;             // bit k: the pair under key k is intersected
    mutable unsigned counted = 0;           // bit k: its count is set (every bit of known is here)
    bool armed = false;                     // CalcInsect ran with both walls
    bool edgesNear = false;                 // see SetEdgesNear
    const AcGePoint2d* heldA = nullptr;     // see SetHeldCorners
    const AcGePoint2d* heldB = nullptr;
};

[[gnu::always_inline]] inline bool CInsectImp::SurelyHeld(int key) const {
    const insect_count::PairCorners& c = insect_count::kPairCorners[static_cast<std::size_t>(key)];
    if (!insect_count::SurelyCrossLines(heldB[c.fromB], heldB[c.toB], heldA[c.fromA], heldA[c.toA],
                                        CGeBorder::EXTEND_NONE, true, insect_count::kCountShare))
        return false;
    counted |= 1u << key;
    points[key].count = 1;
    return true;
}

[[gnu::always_inline]] inline void CInsectImp::CountPair(int key) const {
    if (heldA == nullptr) {
        CountEdgePair(key);
        return;
    }
    const insect_count::PairCorners& c = insect_count::kPairCorners[static_cast<std::size_t>(key)];
    if (insect_count::SurelyCrossLines(heldB[c.fromB], heldB[c.toB], heldA[c.fromA], heldA[c.toA],
                                       CGeBorder::EXTEND_NONE, true, insect_count::kCountShare)) {
        counted |= 1u << key;
        points[key].count = 1;
        return;
    }
    IntersectPair(key);
}

namespace GeWall {
// Lean angles of the two ends at an L corner (atBegin 1: the wall's begin is at the node).
// Upright walls get 0; nothing is written for an arc or walls within 5 degrees of parallel.
void SetLeanCorner(CGeWall* a, CGeWall* b, int atBeginA, int atBeginB);
// The same for a wall butting against a host: only the butting wall's angle is written.
void SetLeanButt(CGeWall* host, CGeWall* butting, int atBegin);
// The butting wall's lean borders as GetSideBorders gives them, then SetLeanButt, through one
// open of the butting wall.
void SetBordersAndLeanButt(CGeWall* host, CGeWall* butting, int atBegin);
// The butting wall's end written back (UpdateEndToEnt at the end atBegin names), then
// SetBordersAndLeanButt, through one open of the butting wall.
void UpdateEndAndLeanButt(CGeWall* host, CGeWall* butting, int atBegin);
}  // namespace GeWall
