/*
 * Works out where the edges of two walls cross and how their ends lie to each other. Init takes
 * the two records and has CalcInsect empty the table of crossings; a pair is then worked out when
 * first asked for and kept, so edges moved after that need CalcInsect again. LocateEnds stores the
 * near ends that IsCornerOverlap reads, so it has to run first.
 */
#include "analysis/CInsectImpLine2.h"

#include "base/qdcommon.h"

namespace {

int KeyOf(int i, int j) { return i * 4 + j; }

// The point of a long side at the wall's node end.
AcGePoint3d NearPoint(const CGeBorder& side, int nearEnd) {
    return nearEnd == 1 ? side.GetPointEnd() : side.GetPointBegin();
}

}  // namespace

int CInsectImpLine2::CalcInsect() {
    armed = wallA != nullptr && wallB != nullptr;
    for (Crossing& c : crossings) c.known = false;
    return 1;
}

const CInsectImpLine2::Crossing& CInsectImpLine2::CrossingOf(int i, int j) const {
    static const Crossing none;
    if (!armed) return none;
    Crossing& c = crossings[KeyOf(i, j)];
    if (c.known) return c;
    // Set ahead of the tests, so that a pair without a meeting is remembered too and not searched
    // again.
    c.known = true;
    c.meets = false;
    if (i >= wallA->edges.GetSize() || j >= wallB->edges.GetSize()) return c;
    const CGeBorder& edgeA = wallA->edges[i];
    const CGeBorder& edgeB = wallB->edges[j];
    AcGePoint3d found;
    if (!FirstSideCrossing(edgeB, edgeA, CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_BOTH, found)) return c;
    c.meets = true;
    c.info = PTInfo{found, 0};
    // Both edges were extended both ways, so the meeting may lie off either: 1 marks it off A's
    // edge, 2 off B's, 3 off both.
    if (!edgeA.IsPtOn(c.info.pt, 1.0)) c.info.flags |= 1;
    if (!edgeB.IsPtOn(c.info.pt, 1.0)) c.info.flags |= 2;
    return c;
}

int CInsectImpLine2::GetAllPtNum() const {
    int total = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) total += GetPtNum(i, j);
    return total;
}

int CInsectImpLine2::GetPtNum(int i, int j) const {
    AcGePoint3d pt;
    return GetPt(i, j, pt);
}

// Gives only a crossing that lies on both edges; otherwise the result is 0 and pt keeps its value.
int CInsectImpLine2::GetPt(int i, int j, AcGePoint3d& pt) const {
    const int key = KeyOf(i, j);
    if (key < 0 || key >= kEdgePairs) return 0;
    const Crossing& c = CrossingOf(key / 4, key % 4);
    if (!c.meets || c.info.flags != 0) return 0;
    pt = c.info.pt;
    return 1;
}

int CInsectImpLine2::Init(CGeWall* a, int codeA, CGeWall* b, int codeB) {
    wallA = a;
    wallB = b;
    // Disarmed before the tests, so after a refused pair no crossing of the former walls is given
    // out.
    armed = false;
    if (a == nullptr || b == nullptr || !a->IsBGInsect(b)) return 0;
    // Records of fewer edges cannot be placed against each other.
    if (a->edges.GetSize() < 4 || b->edges.GetSize() < 4) return 0;
    CalcInsect();
    priority.Judge(a, codeA, b, codeB);
    return 1;
}

// Reads both walls without a null test, so it needs an Init with two records before it.
void CInsectImpLine2::LocateEnds() {
    CGeWall* a = wallA;
    CGeWall* b = wallB;
    posABegin = b->GetPtSide(a->lCent.GetPointBegin());
    posAEnd = b->GetPtSide(a->lCent.GetPointEnd());
    posBBegin = a->GetPtSide(b->lCent.GetPointBegin());
    posBEnd = a->GetPtSide(b->lCent.GetPointEnd());
    nearA = a->IsEndNearer(b);
    nearB = b->IsEndNearer(a);
}

int CInsectImpLine2::IsButtShape(int posBegin, int posEnd) {
    if ((posBegin == 0 && posEnd == 1) || (posBegin == 1 && posEnd == 0) || (posBegin == 2 && posEnd == 2)) return 0;
    return 1;
}

int CInsectImpLine2::IsCornerOverlap() const {
    if (wallA == nullptr || wallB == nullptr) return 0;
    // The pairs of long sides, 0 and 2 of each wall: key 8 is A's edge 2 with B's edge 0. Their
    // extensions need only meet, on the edges or off them.
    for (const int key : {0, 2, 8, 10})
        if (!CrossingOf(key / 4, key % 4).meets) return 0;
    const CGeWall& a = *wallA;
    const CGeWall& b = *wallB;
    const AcGePoint3d a0 = NearPoint(a.edges[0], nearA), a2 = NearPoint(a.edges[2], nearA);
    const AcGePoint3d b0 = NearPoint(b.edges[0], nearB), b2 = NearPoint(b.edges[2], nearB);
    const auto same = [](const AcGePoint3d& p, const AcGePoint3d& q) { return qdcommon::IsSamePt(p, q, 1.0); };
    const auto on = [](const CGeWall& w, int edge, const AcGePoint3d& p) { return w.edges[edge].IsPtOn(p, 1.0); };
    // One near corner is shared, and each wall's other near corner lies on the side of the other
    // wall that ends in the shared one.
    return (same(a0, b0) && on(a, 0, b2) && on(b, 0, a2)) || (same(a0, b2) && on(a, 0, b0) && on(b, 2, a2)) ||
                   (same(a2, b0) && on(a, 2, b2) && on(b, 0, a0)) || (same(a2, b2) && on(a, 2, b0) && on(b, 2, a0))
               ? 1
               : 0;
}
