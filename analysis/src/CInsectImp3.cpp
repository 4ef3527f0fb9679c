/*
 * Joins three walls that meet at a node, changing the wall records in the map and then writing
 * them to their entities. DoInsect needs all three records and at least one marked changed, then
 * tries a parallel pair with an odd wall, a through wall with an arm on either side, and last the
 * general solver, stopping at the first nonzero result. The first two methods take straight walls
 * only and make their shape checks before altering a record, so a node they turn down there
 * reaches the next one unchanged.
 */
#include "analysis/CInsectImp3.h"

#include <algorithm>

#include "SolverWrite.h"
#include "analysis/CInsectImp2.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
#include "base/qdcommon.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/WallComnBorder.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnLine.h"

namespace {

using ItemList = CArray<const CInsectItem*>;

// One wall's part in the node. The wall pointer refers to the map's record, so copies of an Arm
// share it. The end, node and far methods treat any code but 3 as the wall's second end, so they
// hold only for codes 1 and 3.
struct Arm {
    CGeWall* wall;
    int code;
    int end() const { return code == 3 ? 1 : 2; }
    AcGePoint3d node() const { return code == 3 ? wall->GetLCent().GetPointBegin() : wall->GetLCent().GetPointEnd(); }
    AcGePoint3d far() const { return code == 3 ? wall->GetLCent().GetPointEnd() : wall->GetLCent().GetPointBegin(); }
};

// Fails on a missing record or an arc, perhaps with arms partly filled. Codes are not checked
// here, as the two callers accept different ones.
bool Records(CGeWallMap* walls, const ItemList& items, Arm arms[3]) {
    if (items.GetSize() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        arms[i] = {GeWall::FindWall(walls, items[i]->id), items[i]->code};
        if (arms[i].wall == nullptr || arms[i].wall->IsArc()) return false;
    }
    return true;
}

// The leading wall of a parallel pair: the wider, else the one farther from the odd wall's far
// point; 0 when neither leads (x is then taken as leading).
int RankParallelPair(const Arm& x, const Arm& y, const AcGePoint3d& far, Arm& lead, Arm& other) {
    // Width decides first: 240 against 120 makes the 240 wall lead. Only equal widths go on to the
    // distance.
    int order = qdcommon::CompareDbl(x.wall->width, y.wall->width);
    if (order == 0)
        order = qdcommon::CompareDbl(x.wall->GetLCent().GetClosestDist(far, 1), y.wall->GetLCent().GetClosestDist(far, 1));
    lead = order >= 0 ? x : y;
    other = order >= 0 ? y : x;
    return order != 0;
}

// The two parallel walls joined by the odd wall, one corner at each of its ends.
void JoinJog(const Arm& lead, const Arm& other, const Arm& odd, int oddEndAtLead) {
    CInsectImp::JoinCorner(lead.wall, lead.code, odd.wall, CGeWall::CapOfEnd(oddEndAtLead));
    CInsectImp::JoinCorner(other.wall, other.code, odd.wall, CGeWall::CapOfEnd(oddEndAtLead == 1 ? 2 : 1));
}

// The arm's end written back, then its sides as the pair's final side writes write them, through
// one open: each write reads only its own record and entity, so the arms' writes may go wall by
// wall. False, with the end written as UpdateToEnt writes it, when that open fails.
bool WriteEndWithSides(const Arm& arm) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, arm.wall->id, AcDb::kForWrite) != AcDb::eOk) {
        guard.Close();
        arm.wall->UpdateToEnt(arm.end());
        return false;
    }
    SolverWrite::EndWithSides(*arm.wall, *ent, arm.end() == 1 ? 0 : 1);
    return true;
}

// Joins the pair; written takes the walls whose sides were written with their ends.
void JoinEqualPair(const Arm& lead, const Arm& other, const Arm& odd, const CGeWall* (&written)[3]) {
    const int eO = odd.end();
    // Both parallel walls are extended to the odd wall's centre line before that line is itself
    // moved below; the other order would give them a different target.
    CInsectImp::ExtendWallTo(lead.wall, odd.wall->GetLCent(), lead.end(), eO, 1);
    CInsectImp::ExtendWallTo(other.wall, odd.wall->GetLCent(), other.end(), eO, 1);
    // Picks the lead wall's face towards the odd wall: edge 0 when the odd centre line lies to its
    // left, else edge 2.
    const int side = lead.wall->GetLCent().IsLeft(odd.wall->GetLCent().GetPointLCent()) ? 0 : 2;
    CInsectImp::ExtendWallTo(odd.wall, lead.wall->GetEdge(side), eO, lead.end(), 2);
    // Worked on as a copy, so the record keeps its old centre line if the extension fails.
    CGeBorder centre = odd.wall->GetLCent();
    if (CInsectImp::ExtendSideTo(odd.wall, centre, lead.wall->GetLCent(), eO, 3)) odd.wall->lCent = centre;
    CGeBorder left, right, leadLeft, leadRight;
    if (odd.wall->GetSideBorders(left, right) && lead.wall->GetSideBorders(leadLeft, leadRight)) {
        const CGeBorder& face = side == 0 ? leadLeft : leadRight;
        WallComn::ExtendToSide(left, face, eO == 2, lead.end() == 2);
        WallComn::ExtendToSide(right, face, eO == 2, lead.end() == 2);
        WallComn::SetBordersForLean(odd.wall->id, left, right);
    }
    if (lead.wall->IsSameSlope(other.wall)) GeWall::SetLeanButt(lead.wall, odd.wall, eO == 1);
    // When two arms share one record, an end written early could be changed by the other arm's
    // turn. The sides are then left to the caller, after all ends are done.
    const bool apart = lead.wall != other.wall && lead.wall != odd.wall && other.wall != odd.wall;
    int k = 0;
    for (const Arm& arm : {lead, other, odd}) {
        arm.wall->SetSideFlags(arm.end());
        arm.wall->SetClose(arm.end(), 1);
        // A failed open leaves null here, which tells DoParallelPair that this wall's sides are
        // still to be written.
        if (apart)
            written[k] = WriteEndWithSides(arm) ? arm.wall : nullptr;
        else
            arm.wall->UpdateToEnt(arm.end());
        ++k;
    }
}

int JoinRankedPair(const Arm& lead, const Arm& other, const Arm& odd) {
    CInsectImp2 pair;
    // Init has to come first: DoInsect ignores its own arguments and works from the walls, ends
    // and priority verdict stored here.
    pair.Init(lead.wall, lead.code, odd.wall, odd.code);
    if (!pair.DoInsect(lead.wall, lead.code, odd.wall, odd.code)) return 0;
    if (!CInsectImp::ButtToLCent(odd.wall, 0, other.wall, other.code)) return 0;
    // The borders are read after both joins, so the lean gets the odd wall's sides as those joins
    // left them.
    if (lead.wall->IsSameSlope(other.wall)) {
        CGeBorder left, right;
        if (odd.wall->GetSideBorders(left, right)) WallComn::SetBordersForLean(odd.wall->id, left, right);
        GeWall::SetLeanButt(lead.wall, odd.wall, odd.end() == 1);
    }
    return 1;
}

// The arm's sides may be extended either way to reach the face, but the face counts only along its
// own length. An arm with one side running past the face's end therefore fails.
bool BothSidesMeet(const CGeWall& arm, const CGeBorder& face) {
    for (int side : {0, 2}) {
        int count = 0;
        AcGePoint3d p1, p2;
        arm.GetEdge(side).IntersectWith(face, count, p1, p2, CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_NONE, 1.0);
        if (count == 0) return false;
    }
    return true;
}

}  // namespace

int CInsectImp3::DoInsect(CGeWallMap* walls, const ItemList& items) {
    if (items.GetSize() != 3) return 0;
    bool anyChanged = false;
    for (const CInsectItem* item : items) {
        const CGeWall* wall = GeWall::FindWall(walls, item->id);
        if (wall == nullptr) return 0;
        if (wall->changed) anyChanged = true;
    }
    if (!anyChanged) return 0;
    CInsectImp3 fresh;
    if (int r = fresh.DoParallelPair(walls, items)) return r;
    if (int r = DoThroughWall(walls, items)) return r;
    CInsectImpComplex general;
    return general.DoInsectGeneral(walls, items);
}

int CInsectImp3::DoParallelPair(CGeWallMap* walls, const ItemList& items) {
    Arm arms[3];
    if (!Records(walls, items, arms)) return 0;
    // Walls that pass through the node (codes 0 and 2) have no end there and are left to
    // DoThroughWall.
    for (const Arm& arm : arms)
        if (arm.code != 1 && arm.code != 3) return 0;
    int parallel = 0, oddIndex = -1;
    for (int i = 0; i < 3; ++i)
        if (arms[i].wall->IsParallel(arms[(i + 1) % 3].wall)) {
            ++parallel;
            // The wall outside the pair: for i = 2 the pair is walls 2 and 0, so the odd one is 1.
            // With more than one parallel pair there is no single odd wall, hence the test for
            // exactly one.
            oddIndex = (i + 2) % 3;
        }
    if (parallel != 1) return 0;
    const Arm& odd = arms[oddIndex];
    Arm lead{}, other{};
    const int ranked = RankParallelPair(arms[(oddIndex + 1) % 3], arms[(oddIndex + 2) % 3], odd.far(), lead, other);
    const CGeBorder oddCentre = odd.wall->GetLCent();
    const int atLead = oddCentre.GetClosestSide(lead.node());
    const int atOther = oddCentre.GetClosestSide(other.node());
    AcGePoint3dArray leadMeet, otherMeet;
    // A jog has the parallel walls at opposite ends of the odd wall, which then links them.
    bool jog = atLead != atOther;
    if (jog) {
        lead.wall->IntersectEdges(odd.wall, CGeWall::CapOfEnd(lead.end()), CGeWall::CapOfEnd(atLead), 0, 0, leadMeet);
        other.wall->IntersectEdges(odd.wall, CGeWall::CapOfEnd(other.end()), CGeWall::CapOfEnd(atOther), 0, 0, otherMeet);
        // Each corner must be a single point; otherwise the walls are joined as an ordinary pair.
        jog = leadMeet.length() == 1 && otherMeet.length() == 1;
    }
    const CGeWall* written[3] = {nullptr, nullptr, nullptr};
    if (jog)
        JoinJog(lead, other, odd, atLead);
    else if (!ranked)
        JoinEqualPair(lead, other, odd, written);
    else
        JoinRankedPair(lead, other, odd);
    // Writes the sides not already written with their ends. After a jog or a ranked join written
    // is all null, so this covers all three walls.
    for (const Arm& arm : arms)
        if (std::find(written, written + 3, arm.wall) == written + 3)
            SolverWrite::SidesByCode(*arm.wall, arm.code);
    return 1;
}

int CInsectImp3::DoThroughWall(CGeWallMap* walls, const ItemList& items) {
    Arm arms[3];
    if (!Records(walls, items, arms)) return 0;
    int through = -1;
    for (int i = 0; i < 3 && through < 0; ++i)
        if (arms[i].code == 0 || arms[i].code == 2) through = i;
    if (through < 0) return 0;
    const Arm& p = arms[through];
    const Arm& a = arms[(through + 1) % 3];
    const Arm& b = arms[(through + 2) % 3];
    const int sideA = p.wall->GetWallSide(a.wall), sideB = p.wall->GetWallSide(b.wall);
    // The arms must lie on opposite sides of the through wall; two on the same side go to the
    // general solver.
    if (!((sideA == 0 && sideB == 1) || (sideA == 1 && sideB == 0))) return 0;
    const Arm& left = sideA == 0 ? a : b;
    const Arm& right = sideA == 0 ? b : a;
    // Side numbers 0 and 1 correspond to edges 0 and 2 here. Both arms are tested before either is
    // butted, so a refusal leaves the records as they were.
    if (!BothSidesMeet(*left.wall, p.wall->GetEdge(0)) || !BothSidesMeet(*right.wall, p.wall->GetEdge(2))) return 0;
    // Each arm is butted by its own end at the node.
    if (!CInsectImp::ButtToLCent(p.wall, 0, left.wall, left.code)) return 0;
    if (!CInsectImp::ButtToLCent(p.wall, 0, right.wall, right.code)) return 0;
    // Sides are written only once both butts have succeeded, the through wall's included.
    for (const Arm& arm : arms) SolverWrite::SidesByCode(*arm.wall, arm.code);
    return 1;
}
