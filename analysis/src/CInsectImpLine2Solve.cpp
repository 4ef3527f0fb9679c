// The straight two-wall solver's patterns and cases.

#include "analysis/CInsectImpLine2.h"

namespace {

// Near flags are 1 at a wall's end and 0 at its begin; the flag setters take a bit instead, 2 for
// the end and 1 for the begin.
int EndBit(int nearEnd) { return nearEnd == 1 ? 2 : 1; }

// A pair {i, j} asks GetPtNum about side i of the first wall and side j of the second, 0 and 2
// being the long sides, 1 and 3 the caps. In the first row side 0 crosses both long sides of the
// second wall and side 2 neither, so the second wall stops inside the first and butts.
struct ButtPattern {
    int onePair[2][2];  // both of these intersect
    int otherPair[2][2];
    bool otherBothClear;  // else exactly one of otherPair with a cap crossing below
    int capPair[2][2];
    int butting;  // 1 the second wall, 0 the first
};

// One long side of a wall crosses both long sides of the other, its other long side none of
// them (or one, through the other wall's cap).
constexpr ButtPattern kButts[] = {
    {{{0, 0}, {0, 2}}, {{2, 0}, {2, 2}}, true, {}, 1},
    {{{2, 0}, {2, 2}}, {{0, 0}, {0, 2}}, true, {}, 1},
    {{{2, 0}, {0, 0}}, {{0, 2}, {2, 2}}, true, {}, 0},
    {{{2, 2}, {0, 2}}, {{0, 0}, {2, 0}}, true, {}, 0},
    {{{0, 0}, {0, 2}}, {{2, 0}, {2, 2}}, false, {{2, 1}, {2, 3}}, 1},
    {{{2, 0}, {2, 2}}, {{0, 0}, {0, 2}}, false, {{0, 1}, {0, 3}}, 1},
    {{{2, 0}, {0, 0}}, {{0, 2}, {2, 2}}, false, {{1, 2}, {3, 2}}, 0},
    {{{2, 2}, {0, 2}}, {{0, 0}, {2, 0}}, false, {{1, 0}, {3, 0}}, 0},
};

}  // namespace

// Returns 1 for a settled pair, even one that needs nothing, and 0 when no case takes it. The
// corner tests stand before the butt table, so a contact that fits both is made a corner.
int CInsectImpLine2::DoInsect(CGeWall* a, int codeA, CGeWall* b, int codeB) {
    if (a == nullptr || b == nullptr) return 0;
    if (a->changed == 0 && b->changed == 0) {
        a->ExtendSidesToEnt(codeA);
        b->ExtendSidesToEnt(codeB);
        return 1;
    }
    if (wallA == nullptr || wallB == nullptr) return 0;
    // Parallel walls with a verdict have nothing to do whether or not their edges meet.
    if (priority.verdict != 0 && wallA->IsParallel(wallB)) return 1;
    if (!HasAnyPt()) return 1;
    if (priority.verdict == 0) return 0;
    LocateEnds();
    const auto n = [this](int i, int j) { return GetPtNum(i, j); };
    const bool longSides = n(0, 0) || n(0, 2) || n(2, 0) || n(2, 2);
    if (n(0, 0) && n(0, 2) && n(2, 0) && n(2, 2) && !IsCornerOverlap()) return 1;  // a cross
    if ((n(2, 1) || n(2, 3) || n(0, 1) || n(0, 3)) && (posABegin == 2 || posAEnd == 2)) return CornerByVerdict(), 1;
    if ((n(1, 2) || n(3, 2) || n(1, 0) || n(3, 0)) && (posBBegin == 2 || posBEnd == 2)) return CornerByVerdict(), 1;
    if (longSides && n(3, 1) + n(3, 3) + n(1, 1) + n(1, 3) > 0) return CornerByVerdict(), 1;
    // Suppose there is one point each at (0,0), (0,2), (2,0) and (2,1), and no corner test took
    // them. Row one fails on (2,0); row five fits through (2,1), so the second wall is tried as
    // the butting one. Row seven has the same long-side points but needs cap point (1,2) or (3,2).
    for (const ButtPattern& p : kButts) {
        if (!n(p.onePair[0][0], p.onePair[0][1]) || !n(p.onePair[1][0], p.onePair[1][1])) continue;
        const int others = n(p.otherPair[0][0], p.otherPair[0][1]) + n(p.otherPair[1][0], p.otherPair[1][1]);
        if (p.otherBothClear ? others != 0 : others != 1) continue;
        if (!p.otherBothClear && !n(p.capPair[0][0], p.capPair[0][1]) && !n(p.capPair[1][0], p.capPair[1][1])) continue;
        const int shape = p.butting == 1 ? IsButtShape(posBBegin, posBEnd) : IsButtShape(posABegin, posAEnd);
        if (shape) return SolveButt(p.butting);
    }
    return 0;
}

// The verdicts are those of CInsectPriority::Compare: 2 lets the first wall run through the
// corner, 3 the second, 1 favours neither.
int CInsectImpLine2::CornerByVerdict() {
    switch (priority.verdict) {
        case 1: return JoinBoth();
        case 2: return FirstWins();
        case 3: return SecondWins();
        default: return 0;
    }
}

int CInsectImpLine2::JoinBoth() {
    CGeWall* a = wallA;
    CGeWall* b = wallB;
    a->ExtendBothLCent(b, nearA, nearB);
    // Walls that both begin or both end at the corner have opposite senses round it, so side 0 of
    // one meets side 2 of the other. Where one ends and the other begins, like sides meet.
    if (IsSameNearEnd()) {
        a->ExtendBothEdges(b, 0, 2, nearA, nearB);
        a->ExtendBothEdges(b, 2, 0, nearA, nearB);
    } else {
        a->ExtendBothEdges(b, 0, 0, nearA, nearB);
        a->ExtendBothEdges(b, 2, 2, nearA, nearB);
    }
    a->SetSideFlags(EndBit(nearA));
    b->SetSideFlags(EndBit(nearB));
    a->SetClose(EndBit(nearA), 0);
    b->SetClose(EndBit(nearB), 0);
    a->SetCornerByLCent(nearA);
    b->SetCornerByLCent(nearB);
    a->JoinL(b, nearA, nearB);
    a->UpdateEndToEnt(nearA);
    b->UpdateEndToEnt(nearB);
    GeWall::SetLeanCorner(a, b, nearA ? 0 : 1, nearB ? 0 : 1);
    return 1;
}

// Gives the point where the butting centre line meets the host's facing edge. The butting wall's
// own end point is used when the position names no edge or no intersection is found.
AcGePoint3d CInsectImpLine2::ButtCorner(const CGeWall* butting, int buttingNear, const CGeWall* host, int facingPos) {
    const AcGePoint3d atNode = buttingNear ? butting->lCent.GetPointEnd() : butting->lCent.GetPointBegin();
    int edge = 0;
    if (!CGeWall::SideToEdge(facingPos, edge)) return atNode;
    AcGePoint3d pt;
    const int nearEnd = buttingNear ? 2 : 1;
    return IntersectSidesNear(butting->lCent, host->edges[edge], nearEnd, 0, pt) ? pt : atNode;
}

void CInsectImpLine2::WinnerAndLoser(CGeWall* winner, int winnerNear, int winnerFarPos, CGeWall* loser, int loserNear,
                                     int loserFarPos) {
    // The winner is taken to the loser's side opposite its far position and so covers the corner,
    // while the loser stops at the winner's side named by its own far position. The winner goes
    // first, so the loser is fitted to it as already extended.
    const int away = CGeWall::OtherSide(winnerFarPos);
    winner->ExtendToWallSide(loser, away, winnerNear, loserNear, 1);
    winner->JoinT(loser, away, winnerNear, loserNear);
    loser->ExtendToWallSide(winner, loserFarPos, loserNear, winnerNear, 1);
    loser->JoinT(winner, loserFarPos, loserNear, winnerNear);
    const AcGePoint3d corner = ButtCorner(loser, loserNear, winner, loserFarPos);
    winner->SetSideFlags(EndBit(winnerNear));
    loser->SetSideFlags(EndBit(loserNear));
    winner->SetClose(EndBit(winnerNear), 1);
    loser->SetClose(EndBit(loserNear), 0);
    loser->SetCorner(loserNear, corner);
}

int CInsectImpLine2::FirstWins() {
    WinnerAndLoser(wallA, nearA, FarPosA(), wallB, nearB, FarPosB());
    wallA->UpdateEndToEnt(nearA);
    wallB->UpdateEndToEnt(nearB);
    GeWall::SetLeanCorner(wallA, wallB, nearA ? 0 : 1, nearB ? 0 : 1);
    return 1;
}

int CInsectImpLine2::SecondWins() {
    WinnerAndLoser(wallB, nearB, FarPosB(), wallA, nearA, FarPosA());
    wallA->UpdateEndToEnt(nearA);
    wallB->UpdateEndToEnt(nearB);
    GeWall::SetLeanCorner(wallA, wallB, nearA ? 0 : 1, nearB ? 0 : 1);
    return 1;
}

int CInsectImpLine2::SolveButt(int which) {
    CGeWall* butting = which == 1 ? wallB : wallA;
    CGeWall* host = which == 1 ? wallA : wallB;
    const int buttNear = which == 1 ? nearB : nearA;
    const int hostNear = which == 1 ? nearA : nearB;
    const int facing = which == 1 ? FarPosB() : FarPosA();
    butting->ExtendToWallSide(host, facing, buttNear, hostNear, 1);
    butting->JoinT(host, facing, buttNear, hostNear);
    const AcGePoint3d corner = ButtCorner(butting, buttNear, host, facing);
    butting->SetSideFlags(EndBit(buttNear));
    butting->SetClose(EndBit(buttNear), 0);
    butting->SetCorner(buttNear, corner);
    butting->UpdateEndToEnt(buttNear);
    // The lean flag is 1 at the begin, the reverse of the near flag, and only the butting wall's
    // angle is written.
    GeWall::SetLeanButt(host, butting, buttNear ? 0 : 1);
    return 1;
}
