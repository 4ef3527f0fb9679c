#include "analysis/CInsectImp2.h"

#include <numbers>

#include "ArcCircle.h"
#include "SolverWrite.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

constexpr double kFiveDegrees = 0.08726646259971647;
constexpr double kStraightLow = 3.0543261909900767;   // 175 degrees
constexpr double kStraightHigh = 3.2288591161895095;  // 185 degrees

// The direction from the node into the wall.
AcGeVector3d AwayFromNode(const CGeWall& wall, int endNumber) {
    const CGeBorder centre = wall.GetLCent();
    return endNumber == 1 ? centre.GetVectorBegin() : -centre.GetVectorEnd();
}

// Writes one wall end back through one open: the centre line's end, when the solve moved it, laid
// on the entity with the line's bulge, then the end as UpdateEndToEnt writes it, which reads the
// entity's centre line as that left it, and with withSides the sides at the end as
// SolverWrite::SidesByCode writes them. True when the sides were written.
bool WriteEnd(CGeWall& wall, int endNumber, bool centreMoved, bool withSides) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, wall.id, AcDb::kForWrite) != AcDb::eOk) return false;
    const CGeBorder& centre = wall.lCent;
    if (centreMoved && !centre.IsNull()) SolverWrite::CentreEnd(centre, *ent, endNumber);
    if (withSides)
        SolverWrite::EndWithSides(wall, *ent, endNumber == 1 ? 0 : 1);
    else
        wall.UpdateEndToEnt(*ent, endNumber == 1 ? 0 : 1);
    return withSides;
}

// Marks, opens or closes a wall end after a solve. A butting end's corner goes between its sides
// on the face it was cut to (the centre line's end lies inside the other wall); a closed end's
// corner is its centre line's end.
void MarkEnd(CGeWall& wall, int endNumber, int closed) {
    wall.SetSideFlags(endNumber);
    wall.SetClose(endNumber, closed);
    if (closed)
        wall.SetCornersByLCent(endNumber);
    else
        SolverWrite::CornerBetweenSides(wall, endNumber);
}

}  // namespace

int CInsectImp2::Init(CGeWall* first, int codeOfFirst, CGeWall* second, int codeOfSecond) {
    firstWall = first;
    firstCode = codeOfFirst;
    secondWall = second;
    secondCode = codeOfSecond;
    if (first == nullptr || second == nullptr) return 0;
    if ((first->changed == 0 && second->changed == 0) || !first->IsBGInsect(second)) return 0;
    SidePair(firstCode, 1, firstSides[0], firstSides[1]);
    SidePair(secondCode, 0, secondSides[0], secondSides[1]);
    CodeToEnd(firstCode, firstEnd);
    firstSide = firstEnd == 0 ? firstCode : 0;
    CodeToEnd(secondCode, secondEnd);
    secondSide = secondEnd == 0 ? secondCode : 0;
    priority.Judge(first, firstCode, second, secondCode);
    return 1;
}

double CInsectImp2::GetAngle() const {
    if (firstWall == nullptr || secondWall == nullptr) return 0.0;
    const AcGeVector3d a = AwayFromNode(*firstWall, firstEnd);
    const AcGeVector3d b = AwayFromNode(*secondWall, secondEnd);
    return a.angleTo(b, AcGeVector3d::kZAxis);
}

int CInsectImp2::FirstNear() const { return GetAngle() > std::numbers::pi ? firstSides[0] : firstSides[1]; }
int CInsectImp2::SecondNear() const { return GetAngle() > std::numbers::pi ? secondSides[1] : secondSides[0]; }

void CInsectImp2::FinishEnd(CGeWall& wall, int endNumber, int closed, bool centreMoved) {
    MarkEnd(wall, endNumber, closed);
    WriteBack(wall, endNumber, centreMoved);
}

void CInsectImp2::WriteBack(CGeWall& wall, int endNumber, bool centreMoved) {
    if (WriteEnd(wall, endNumber, centreMoved, sidesWithEnds)) sidesWritten |= &wall == firstWall ? 1 : 2;
}

int CInsectImp2::DoInsect(CGeWall*, int, CGeWall*, int) {
    if (firstEnd == 0 && secondEnd == 0) return 1;
    if (firstEnd == 0) return ButtEnd(firstWall, firstSide, secondWall, secondEnd);
    if (secondEnd == 0) return ButtEnd(secondWall, secondSide, firstWall, firstEnd);
    return Resolve();
}

int CInsectImp2::ButtEnd(CGeWall* host, int hostEdge, CGeWall* wall, int endNumber) {
    // The end's corner goes between its cut sides.
    if (!ExtendWallTo(wall, host->GetEdge(hostEdge), endNumber, 0, 3)) return 0;
    CGeBorder centre = wall->GetLCent();
    if (ExtendSideTo(wall, centre, host->GetLCent(), endNumber, 0)) wall->lCent = centre;
    FinishEnd(*wall, endNumber, 0, false);
    return 1;
}

int CInsectImp2::Resolve() {
    switch (priority.verdict) {
    case 1:
        return JoinBoth();
    case 2:
        return WinnerThrough(firstWall, firstEnd, FirstNear(), secondWall, secondEnd, 2 - SecondNear());
    case 3:
        return WinnerThrough(secondWall, secondEnd, SecondNear(), firstWall, firstEnd, 2 - FirstNear());
    default:
        return 0;
    }
}

int CInsectImp2::JoinBoth() {
    // Near side to near side, far side to far side.
    if (!JoinSides(firstWall, secondWall, firstWall->edges[firstSides[1]], secondWall->edges[secondSides[0]], firstEnd,
                   secondEnd))
        return 0;
    if (!JoinSides(secondWall, firstWall, secondWall->edges[secondSides[1]], firstWall->edges[firstSides[0]],
                   secondEnd, firstEnd))
        return 0;
    const auto finish = [](CGeWall* wall, int end) {
        wall->SetSideFlags(end);
        wall->SetClose(end, 0);
        wall->SetCornersByLCent(end);
    };
    if (firstWall == secondWall) {  // both ends of one wall: each write reads the other's line
        ExtendLCents(firstWall, firstEnd, secondWall, secondEnd, 1);
        for (auto [wall, end] : {std::pair{firstWall, firstEnd}, std::pair{secondWall, secondEnd}}) {
            finish(wall, end);
            wall->UpdateToEnt(end);
        }
        return 1;
    }
    // Each entity's writes read only its own record and entity, so its moved centre line goes
    // with its end's write. The lengthening's own crossing of centre lines not parallel is found
    // ahead: where both ends lie at it, as they mostly do, the lines are kept without a search for
    // their moves or their lengths.
    int moved = 0;
    if (StraightAgainstArc(firstWall->lCent, secondWall->lCent) || !firstWall->IsParallel(secondWall)) {
        Crossing centres{false, {}};
        centres.found = FirstSideCrossing(firstWall->lCent, secondWall->lCent, firstEnd, secondEnd, centres.pt);
        moved = ExtendLCentRecords(firstWall, firstEnd, secondWall, secondEnd, 1, &centres);
    }
    finish(firstWall, firstEnd);
    WriteBack(*firstWall, firstEnd, (moved & 1) != 0);
    finish(secondWall, secondEnd);
    WriteBack(*secondWall, secondEnd, (moved & 2) != 0);
    return 1;
}

// winnerNear is the winner's near side; loserFar the loser's far side (the near side's opposite).
int CInsectImp2::WinnerThrough(CGeWall* winner, int winnerEnd, int winnerNear, CGeWall* loser, int loserEnd,
                               int loserFar) {
    const double x = GetAngle();
    if ((x >= 0.0 && x < kFiveDegrees) || (x >= kStraightLow && x < kStraightHigh)) return 0;
    if (!ExtendWallTo(winner, loser->GetEdge(loserFar), winnerEnd, loserEnd, 0)) return 0;
    // The loser's corner goes between its cut sides.
    if (!ExtendWallTo(loser, winner->GetEdge(winnerNear), loserEnd, winnerEnd, 3)) return 0;
    if (winner == loser) {  // both ends of one wall: each write reads the other's line
        ExtendLCents(firstWall, firstEnd, secondWall, secondEnd, 1);
        FinishEnd(*winner, winnerEnd, 1, false);
        FinishEnd(*loser, loserEnd, 0, false);
        return 1;
    }
    const int moved = ExtendLCentRecords(firstWall, firstEnd, secondWall, secondEnd, 1);
    const int winnerBit = winner == firstWall ? 1 : 2;
    FinishEnd(*winner, winnerEnd, 1, (moved & winnerBit) != 0);
    FinishEnd(*loser, loserEnd, 0, (moved & (3 - winnerBit)) != 0);
    return 1;
}
