// The relation of a wall pair: how each of the four wall ends meets the other wall, and the
// nodes that gives.

#include "analysis/CInsectImpComplex.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/CInsectNode.h"

namespace {

constexpr double kReach = 10.0;

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kReach; }

// Near(line.GetClosestPoint(p, 1), end) for an end of the line; straight tells a line that is
// straight and not null with a finite squared chord. Such a line takes p's foot at b + (e - b) t,
// where p at an end in every bit gives t exactly 0 or 1, as the dot product and the squared length
// take the same products: the foot is the begin itself or the end within four units of rounding
// of the largest coordinate, which is near while the coordinates are within 1e15.
[[gnu::always_inline]] inline bool FootNear(const CGeBorder& line, bool straight, const AcGePoint3d& p,
                                            const AcGePoint3d& end) {
    constexpr double kFar = 1e15;
    if (straight && p.x == end.x && p.y == end.y) {
        const AcGePoint3d b = line.GetPointBegin(), e = line.GetPointEnd();
        if (std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y)}) <= kFar) return true;
    }
    return Near(line.GetClosestPoint(p, 1), end);
}

// The edge pairs in the order the classification of the pair reads them, so that the search for
// any meeting asks first the pairs that are read anyway (keys i*4+j). Parallel walls: the long
// sides against the caps. Other walls: the caps against each other, then the caps against the
// long sides, then the long sides against each other.
constexpr int kParallelOrder[CInsectImp::kEdgePairs] = {3, 11, 1, 9, 12, 14, 4, 6, 0, 2, 8, 10, 5, 7, 13, 15};
constexpr int kCornerOrder[CInsectImp::kEdgePairs] = {13, 15, 5, 7, 12, 14, 4, 6, 3, 11, 1, 9, 0, 8, 2, 10};

// The edge code and flag of the item the other wall gets from each relation code of one of this
// wall's ends, 1 to 6.
struct ItemCode {
    int code, flag;
};
constexpr ItemCode kItemOfRelation[7] = {{0, 0}, {3, 1}, {1, 1}, {0, 0}, {2, 0}, {1, 0}, {3, 0}};

// The item the other wall gets from a relation code of one of this wall's ends; false for none.
bool ItemOfRelation(int relation, const AcDbObjectId& other, CInsectItem& item) {
    if (relation < 1 || relation > 6) return false;
    const ItemCode& of = kItemOfRelation[relation];
    item = CInsectItem(other, of.code, of.flag);
    return true;
}

// How the centre lines of two records lie: whether CGeWall::IsParallel holds and, when told on the
// way, whether CGeBorder::IsSameDirc does.
struct Lie {
    bool parallel;
    int same;  // 1 same direction, 0 opposite, -1 not told
};

// CGeWall::IsParallel of two records, from the chords of their shapes where both are straight (see
// CGeWall::ChordsLie), whose sense of parallel chords is the one IsSameDirc takes from the unit
// directions. A straight centre line is never parallel to an arc, which that test tells first, and
// neither is null, as no null border is an arc: centres is set then and left as it is otherwise.
// Any other pair is asked.
[[gnu::always_inline]] inline Lie LieOf(const CGeWall& a, const CGeWall::PairShape& sa, const CGeWall& b,
                                        const CGeWall::PairShape& sb, bool& centres) {
    if (sa.straight && sb.straight) {
        const int lie =
            CGeWall::ChordsLie(sa.chordX, sa.chordY, sa.ChordLength2(), sb.chordX, sb.chordY, sb.ChordLength2());
        if (lie >= 0) return {lie != 0, lie == 0 ? -1 : lie == 1 ? 1 : 0};
    } else if (sa.straight || sb.straight) {
        if ((sa.straight ? b : a).lCent.IsArc()) {
            centres = true;
            return {false, -1};
        }
    }
    return {a.IsParallel(&b) != 0, -1};
}

// Whether box a lies beyond the other box, already grown by the margin.
bool IsApart(const CGeWall::Box& a, const CGeWall::Box& grown) {
    return a.loX > grown.hiX || grown.loX > a.hiX || a.loY > grown.hiY || grown.loY > a.hiY;
}

CGeWall::Box Grown(const CGeWall::Box& b, double margin) {
    return {b.loX - margin, b.hiX + margin, b.loY - margin, b.hiY + margin};
}

// The edge pairs of two walls whose boxes lie so clearly apart that the crossing test of the pair
// finds nothing (bit key i*4+j): each cap of one wall boxed against the other wall's whole
// outline, each outline grown once by the margin. An arc's box is grown at least a third more
// than the border's own box test grows it, and the margin is twice the crossing tolerance and far
// above the rounding margin that test adds, so a pair told here is one that test tells apart
// too. Another non-finite value needs no care: its edge is null and meets nothing, and the
// outline box still bounds the finite edges or is infinite and so tells nothing apart. Walls
// other than of four edges get no bits. Keys 12, 4, 3 and 1 are set only by A's begin cap, A's
// end cap, B's begin cap and B's end cap.
[[gnu::always_inline]] inline unsigned ApartPairs(const CGeWall::PairShape& boxA, const CGeWall::PairShape& boxB) {
    constexpr double kTol = 1.0;  // the edge pairs' crossing tolerance
    if (!boxA.edgesBoxed || !boxB.edgesBoxed) return 0;
    const double margin = 2.0 * kTol + 1e-8 * (1.0 + std::max(boxA.outlineScale, boxB.outlineScale));
    const CGeWall::Box outlineA = Grown(boxA.outline, margin), outlineB = Grown(boxB.outline, margin);
    unsigned bits = 0;
    if (IsApart(boxA.endCap, outlineB)) bits |= 0xFu << 4;
    if (IsApart(boxA.beginCap, outlineB)) bits |= 0xFu << 12;
    if (IsApart(boxB.endCap, outlineA)) bits |= 0x1111u << 1;
    if (IsApart(boxB.beginCap, outlineA)) bits |= 0x1111u << 3;
    return bits;
}

// The point-in-outline test of a wall, told from the box of its outline where the record has the
// box of its outline as an area, which that box holds: a point beyond the box by more than the
// tolerance and a rounding margin is not in the wall, as the margin grows with the box. Any other
// point, and every point of a wall without the area's box, is tested.
bool IsPtInWall(const CGeWall& wall, const AcGePoint3d& p) {
    constexpr double kTol = 1.0;  // the wall's own
    const CGeWall::PairShape& shape = wall.GetPairShape();
    if (shape.areaBoxed) {
        const CGeWall::Box& box = shape.outline;
        const double scale = std::max(
            {std::abs(box.loX), std::abs(box.hiX), std::abs(box.loY), std::abs(box.hiY), std::abs(p.x), std::abs(p.y)});
        const double margin = kTol + 1e-9 * (1.0 + scale);
        if (p.x < box.loX - margin || p.x > box.hiX + margin || p.y < box.loY - margin || p.y > box.hiY + margin)
            return false;
    }
    return wall.IsPtIn(p) != 0;
}

void AddNodes(const std::vector<CInsectItemPair>& made, CArray<CInsectImpGroup*>& groups) {
    for (const CInsectItemPair& items : made) groups.Add(new CInsectImpGroup(items[0], items[1]));
}

CInsectItem ItemOfEnd(const AcDbObjectId& wall, bool atBegin) { return CInsectItem(wall, atBegin ? 3 : 1, 0); }

// The one node of a straight pair of walls a and b with centre lines, from the relation codes
// (begin A, end A, begin B, end B): a butting end first, else the first related end of each wall.
// Wall A's item comes first and is of wall A, so a pair of one wall is told from the walls at once.
[[gnu::always_inline]] inline void AppendLineNode(const AcDbObjectId& a, const AcDbObjectId& b,
                                                  const int (&relations)[4], std::vector<CInsectItemPair>& groups) {
    if (a == b) return;
    for (int k = 0; k < 4; ++k) {
        if (relations[k] != 3 && relations[k] != 4) continue;
        const bool ofA = k < 2;
        const CInsectItem own = ItemOfEnd(ofA ? a : b, k % 2 == 0);
        CInsectItem other;
        ItemOfRelation(relations[k], ofA ? b : a, other);
        groups.push_back(ofA ? CInsectItemPair{own, other} : CInsectItemPair{other, own});
        return;
    }
    CInsectItem itemA, itemB;
    if (ItemOfRelation(relations[0] != 0 ? relations[0] : relations[1], b, itemB) &&
        ItemOfRelation(relations[2] != 0 ? relations[2] : relations[3], a, itemA))
        groups.push_back({itemA, itemB});
}

void AppendLineNode(const CInsectImpComplex::PairRelation& pair, std::vector<CInsectItemPair>& groups) {
    if (!pair.centres) return;
    const int relations[4] = {pair.beginA, pair.endA, pair.beginB, pair.endB};
    AppendLineNode(pair.a, pair.b, relations, groups);
}

// The nodes of a pair with an arc of walls a and b with centre lines, from the relation codes
// (begin A, end A, begin B, end B): one per corner, then one per butting end not in a corner,
// wall A's item first. done marks the ends whose node is made; the corners mark theirs.
[[gnu::always_inline]] inline void AppendArcNodes(const AcDbObjectId& a, const AcDbObjectId& b,
                                                  const int (&relations)[4], bool (&done)[4],
                                                  std::vector<CInsectItemPair>& groups) {
    if (a == b) return;
    // The node of end k, of relation 3 to 6: its own item and the other wall's item from it.
    auto node = [&](int k) {
        const bool ofA = k < 2;
        const CInsectItem mine = ItemOfEnd(ofA ? a : b, k % 2 == 0);
        const ItemCode& of = kItemOfRelation[relations[k]];
        const CInsectItem theirs(ofA ? b : a, of.code, of.flag);
        groups.push_back(ofA ? CInsectItemPair{mine, theirs} : CInsectItemPair{theirs, mine});
    };
    // Each step taken for the four ends in order, unrolled, so that every end's index is known.
    auto corner = [&](int k) __attribute__((always_inline)) {
        const int relation = relations[k];
        if (done[k] || (relation != 5 && relation != 6)) return;
        done[k] = true;
        // The other wall's end named by the corner: 6 its begin, 5 its end.
        done[(k < 2 ? 2 : 0) + (relation == 6 ? 0 : 1)] = true;
        node(k);
    };
    auto butt = [&](int k) __attribute__((always_inline)) {
        if (done[k]) return;
        done[k] = true;
        if (relations[k] == 3 || relations[k] == 4) node(k);
    };
    corner(0);
    corner(1);
    corner(2);
    corner(3);
    butt(0);
    butt(1);
    butt(2);
    butt(3);
}

// The same for a relation: none without both centre lines.
void AppendArcNodes(const CInsectImpComplex::PairRelation& pair, bool (&done)[4],
                    std::vector<CInsectItemPair>& groups) {
    if (!pair.centres) return;
    const int relations[4] = {pair.beginA, pair.endA, pair.beginB, pair.endB};
    AppendArcNodes(pair.a, pair.b, relations, done, groups);
}

// The nodes of a solved pair of walls with records as GetNodeItems reads them from GetRelation,
// from the relation codes and the records: a straight record's centre line has bulge 0 and is not
// null, so only the other records' centre lines are tested, unless the classification has told
// both not null (centres). Out of line, apart from the straight pairs' path.
[[gnu::noinline]] void AppendNodesOf(const CInsectImpComplex& pair, bool centres, std::vector<CInsectItemPair>& nodes) {
    const CGeWall& a = *pair.wallA;
    const CGeWall& b = *pair.wallB;
    const auto hasCentre = [](const CGeWall& wall) { return wall.GetPairShape().straight || !wall.lCent.IsNull(); };
    if (!centres && (!hasCentre(a) || !hasCentre(b))) return;
    const int relations[4] = {pair.relBeginA, pair.relEndA, pair.relBeginB, pair.relEndB};
    if (!a.IsArc() && !b.IsArc()) {
        AppendLineNode(a.id, b.id, relations, nodes);
        return;
    }
    bool done[4] = {};
    AppendArcNodes(a.id, b.id, relations, done, nodes);
}

}  // namespace

bool CInsectImpComplex::MeetsAny(const int (&order)[kEdgePairs]) const {
    for (int key : order)
        if (MeetsKey(key)) return true;
    return false;
}

// Parallel walls: only a collinear continuation counts. The first pair of edges that meet
// decides. Centre lines told the same way or not from their chords are straight and finite.
[[gnu::always_inline]] inline int CInsectImpComplex::InitParallel(const CGeBorder& ca, const CGeBorder& cb,
                                                                 int knownSame) {
    const bool straight = knownSame >= 0;
    const bool same = straight ? knownSame == 1 : ca.IsSameDirc(cb);
    // A parallel pair has no edge pair told apart, so its meetings are the counts. Where the
    // side of an eccentric wall misses the other wall's cap, the other side surely meets it.
    if (CountsEither(0 * 4 + 3, 2 * 4 + 3)) {
        const AcGePoint3d p = cb.GetPointBegin();
        if (!FootNear(ca, straight, p, same ? ca.GetPointEnd() : ca.GetPointBegin())) return 0;
        if (same) {
            relEndA = 1;
            relBeginB = 2;
        } else {
            relBeginA = 1;
            relBeginB = 1;
        }
    } else if (Meets(0, 1) || Meets(2, 1)) {
        const AcGePoint3d p = cb.GetPointEnd();
        if (!FootNear(ca, straight, p, same ? ca.GetPointBegin() : ca.GetPointEnd())) return 0;
        if (same) {
            relBeginA = 2;
            relEndB = 1;
        } else {
            relEndA = 2;
            relEndB = 2;
        }
    } else if (Meets(3, 0) || Meets(3, 2)) {
        const AcGePoint3d p = ca.GetPointBegin();
        if (!FootNear(cb, straight, p, same ? cb.GetPointEnd() : cb.GetPointBegin())) return 0;
        if (same) {
            relBeginA = 2;
            relEndB = 1;
        } else {
            relBeginA = 1;
            relBeginB = 1;
        }
    } else if (Meets(1, 0) || Meets(1, 2)) {
        const AcGePoint3d p = ca.GetPointEnd();
        if (!FootNear(cb, straight, p, same ? cb.GetPointBegin() : cb.GetPointEnd())) return 0;
        if (same) {
            relEndA = 1;
            relBeginB = 2;
        } else {
            relEndA = 2;
            relEndB = 2;
        }
    } else {
        return 0;
    }
    return 1;
}

// Corners: caps that cross, then a cap inside the other wall next to one of its ends.
[[gnu::always_inline]] inline void CInsectImpComplex::InitCorners() {
    const CGeBorder& ca = wallA->lCent;
    const CGeBorder& cb = wallB->lCent;
    if (Meets(3, 1)) {
        relBeginA = 5;
        relEndB = 6;
    } else if (Meets(3, 3)) {
        relBeginA = 6;
        relBeginB = 6;
    }
    if (Meets(1, 1)) {
        relEndA = 5;
        relEndB = 5;
    } else if (Meets(1, 3)) {
        relEndA = 6;
        relBeginB = 5;
    }

    if (relBeginA != 0 || (!Meets(3, 0) && !Meets(3, 2))) {
        if (relEndA == 0 && (Meets(1, 0) || Meets(1, 2))) {
            const int side = cb.GetClosestSide(ca.GetPointEnd());
            if (side == 1 && wallA->IsPtIn(cb.GetPointBegin())) {
                relEndA = 6;
                relBeginB = 5;
            } else if (side == 2 && wallA->IsPtIn(cb.GetPointEnd())) {
                relEndA = 5;
                relEndB = 5;
            }
        }
    } else {
        const int side = cb.GetClosestSide(ca.GetPointBegin());
        if (side == 1 && wallA->IsPtIn(cb.GetPointBegin())) {
            relBeginA = 6;
            relBeginB = 6;
        } else if (side == 2 && wallA->IsPtIn(cb.GetPointEnd())) {
            relBeginA = 5;
            relEndB = 6;
        }
    }

    if (relBeginB != 0 || (!Meets(0, 3) && !Meets(2, 3))) {
        if (relEndB == 0 && (Meets(0, 1) || Meets(2, 1))) {
            const int side = ca.GetClosestSide(cb.GetPointEnd());
            if (side == 1 && wallB->IsPtIn(ca.GetPointBegin())) {
                relBeginA = 5;
                relEndB = 6;
            } else if (side == 2 && wallB->IsPtIn(ca.GetPointEnd())) {
                relEndA = 5;
                relEndB = 5;
            }
        }
    } else {
        const int side = ca.GetClosestSide(cb.GetPointBegin());
        if (side == 1 && wallB->IsPtIn(ca.GetPointBegin())) {
            relBeginA = 6;
            relBeginB = 6;
        } else if (side == 2 && wallB->IsPtIn(ca.GetPointEnd())) {
            relEndA = 6;
            relBeginB = 5;
        }
    }
}

// Butts of the ends still unrelated: an end inside the other wall, by the side of the other wall
// that its long sides cross. An end whose cap Init told apart from the other wall's outline lies
// beyond that wall's outline box, as the cap's box holds the end, by ApartPairs' margin, which is
// above IsPtInWall's margin and rounding: where that wall has the area's box, its point test would
// find the end out, so it is not asked. Nor is it for an end whose sides meet neither side.
[[gnu::always_inline]] inline void CInsectImpComplex::InitButts(bool boxedA, bool boxedB) {
    const CGeBorder& ca = wallA->lCent;
    const CGeBorder& cb = wallB->lCent;
    // capKey: a key of the edge pairs whose bit only that end's cap being apart sets; butt: the
    // relation the sides' meeting gives, 0 for none. The end is read only for the point test.
    // Kept inline, as the edge pairs' counts they ask are.
    auto set = [&](int& relation, const CGeWall& other, int butt, const CGeBorder& centre,
                   bool atBegin) __attribute__((always_inline)) {
        if (butt == 0 || !IsPtInWall(other, atBegin ? centre.GetPointBegin() : centre.GetPointEnd())) return;
        relation = butt;
    };
    auto buttOfA = [&](int& relation, int capKey, bool atBegin) __attribute__((always_inline)) {
        if (relation != 0 || (boxedB && (apart >> capKey & 1u) != 0)) return;
        const int butt = Meets(0, 0) || Meets(2, 0) ? 3 : Meets(0, 2) || Meets(2, 2) ? 4 : 0;
        set(relation, *wallB, butt, ca, atBegin);
    };
    auto buttOfB = [&](int& relation, int capKey, bool atBegin) __attribute__((always_inline)) {
        if (relation != 0 || (boxedA && (apart >> capKey & 1u) != 0)) return;
        const int butt = Meets(0, 0) || Meets(0, 2) ? 3 : Meets(2, 0) || Meets(2, 2) ? 4 : 0;
        set(relation, *wallA, butt, cb, atBegin);
    };
    buttOfA(relBeginA, 12, true);
    buttOfA(relEndA, 4, false);
    buttOfB(relBeginB, 3, true);
    buttOfB(relEndB, 1, false);
}

// The classification steps run inline, so that a pair takes one call for them. A pair none of
// whose edges meet gets no relation code from the steps either, as each sets a code only where
// some edge pair meets: the search for any meeting pair only tells the answer.
[[gnu::always_inline]] inline int CInsectImpComplex::Classify(CGeWall* a, CGeWall* b, bool answer) {
    wallA = a;
    wallB = b;
    relBeginA = relEndA = relBeginB = relEndB = 0;
    apart = 0;
    straightPair = centresTold = false;
    if (a == nullptr || b == nullptr) return 0;
    const CGeWall::PairShape& sa = a->GetPairShape();
    const CGeWall::PairShape& sb = b->GetPairShape();
    straightPair = sa.straight && sb.straight;
    ResetCounts();
    // A record's edges are boxed only when it has four, and a boxed outline holds the box of every
    // edge without a NaN coordinate, so its scale bounds those edges' coordinates; an edge with a
    // NaN one is told not to cross by the later tests.
    SetEdgesNear(sa.edgesNear & sb.edgesNear);
    if (sa.edgesHeld & sb.edgesHeld) SetHeldCorners(sa.corners, sb.corners);
    // Parallel walls read only the pairs where they may continue each other; crossing walls the
    // pairs at both ends of each, where the far ones mostly lie clearly apart.
    const Lie lie = LieOf(*a, sa, *b, sb, centresTold);
    if (!lie.parallel) apart = ApartPairs(sa, sb);
    if (answer && !MeetsAny(lie.parallel ? kParallelOrder : kCornerOrder)) return 1;
    if (lie.parallel) return InitParallel(a->lCent, b->lCent, lie.same);
    InitCorners();
    InitButts(sa.areaBoxed, sb.areaBoxed);
    return 1;
}

int CInsectImpComplex::Init(CGeWall* a, CGeWall* b) { return Classify(a, b, true); }

void CInsectImpComplex::InitAndAppendNodeItems(CGeWall* a, CGeWall* b, std::vector<CInsectItemPair>& nodes) {
    if (Classify(a, b, false)) AppendItems(nodes);
}

CInsectImpComplex::PairRelation CInsectImpComplex::GetRelation() const {
    PairRelation relation;
    relation.beginA = static_cast<signed char>(relBeginA);
    relation.endA = static_cast<signed char>(relEndA);
    relation.beginB = static_cast<signed char>(relBeginB);
    relation.endB = static_cast<signed char>(relEndB);
    if (wallA == nullptr || wallB == nullptr) return relation;
    relation.a = wallA->id;
    relation.b = wallB->id;
    // A straight record's centre line has bulge 0 and is not null; Init has read both shapes.
    if (wallA->GetPairShape().straight && wallB->GetPairShape().straight) {
        relation.centres = true;
        return relation;
    }
    relation.arc = wallA->IsArc() || wallB->IsArc();
    relation.centres = !wallA->lCent.IsNull() && !wallB->lCent.IsNull();
    return relation;
}

void CInsectImpComplex::GetGroups(CArray<CInsectImpGroup*>& groups) {
    if (wallA == nullptr || wallB == nullptr) return;
    const PairRelation relation = GetRelation();
    std::vector<CInsectItemPair> made;
    if (!relation.arc) {
        AppendLineNode(relation, made);
    } else {
        bool done[4] = {doneBeginA != 0, doneEndA != 0, doneBeginB != 0, doneEndB != 0};
        AppendArcNodes(relation, done, made);
        doneBeginA = doneEndA = doneBeginB = doneEndB = 1;
    }
    AddNodes(made, groups);
}

void CInsectImpComplex::GetGroups(const PairRelation& relation, CArray<CInsectImpGroup*>& groups) {
    std::vector<CInsectItemPair> made;
    GetNodeItems(relation, made);
    AddNodes(made, groups);
}

// A straight record's centre line has bulge 0 and is not null, so a straight pair's relation is
// of no arc and of both centre lines: its node is read from the codes and walls at hand.
[[gnu::always_inline]] inline void CInsectImpComplex::AppendItems(std::vector<CInsectItemPair>& nodes) const {
    if (!straightPair) {
        if (wallA != nullptr && wallB != nullptr) AppendNodesOf(*this, centresTold, nodes);
        return;
    }
    const int relations[4] = {relBeginA, relEndA, relBeginB, relEndB};
    AppendLineNode(wallA->id, wallB->id, relations, nodes);
}

void CInsectImpComplex::AppendNodeItems(std::vector<CInsectItemPair>& nodes) const { AppendItems(nodes); }

// The relation holds all its nodes need: no solver and no record.
void CInsectImpComplex::GetNodeItems(const PairRelation& relation, std::vector<CInsectItemPair>& nodes) {
    if (!relation.arc) {
        AppendLineNode(relation, nodes);
        return;
    }
    bool done[4] = {};
    AppendArcNodes(relation, done, nodes);
}
