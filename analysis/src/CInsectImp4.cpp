/*
 * Solves a node where four or more wall ends meet by letting one opposite pair run through and
 * cutting the other ends against it. DoInsect screens the node, then tries DoCross and
 * DoOppositePair in turn; a zero from one passes the node on, finally to DoInsectGeneral. Both
 * choose a through pair and hand the remaining items to CutLeftovers. Items and records run in
 * parallel, so an index means the same wall end in both.
 */
#include "analysis/CInsectImp4.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "analysis/CInsectImpLine2.h"
#include "analysis/CInsectNode.h"
#include "base/qdcommon.h"

namespace {

using ItemList = CArray<const CInsectItem*>;

// Whether every record is there, straight, and its item ends at the node.
bool StraightEnds(const ItemList& items, std::span<CGeWall* const> records) {
    for (int i = 0; i < items.GetSize(); ++i) {
        const CGeWall* wall = records[static_cast<size_t>(i)];
        // DoCross and DoOppositePair dereference the records unchecked and read any code but 3 as
        // the wall's end, so both rely on this test.
        if (wall == nullptr || wall->IsArc() || (items[i]->code != 1 && items[i]->code != 3)) return false;
    }
    return true;
}

// Whether an end of one border lies within tol of an end of the other, as CGeBorder::IsJoinWith
// answers, without collecting the joints.
bool EndsJoin(const CGeBorder& a, const CGeBorder& b, double tol) {
    if (a.IsNull() || b.IsNull()) return false;
    for (const AcGePoint3d& mine : {a.GetPointBegin(), a.GetPointEnd()})
        for (const AcGePoint3d& theirs : {b.GetPointBegin(), b.GetPointEnd()})
            if (mine.distanceTo(theirs) <= tol) return true;
    return false;
}

AcGePoint3d NodePoint(const CGeWall& wall, int code) {
    return code == 3 ? wall.GetLCent().GetPointBegin() : wall.GetLCent().GetPointEnd();
}

}  // namespace

int CInsectImp4::DoInsect(CGeWallMap* walls, const ItemList& items, std::span<CGeWall* const> records) {
    if (items.GetSize() <= 3) return 0;
    bool anyChanged = false;
    // The loop runs on after the first changed wall because it also prefetches every record's
    // sides.
    for (CGeWall* wall : records) {
        if (wall != nullptr && wall->changed) anyChanged = true;
        if (wall != nullptr) PrefetchSides(*wall);
    }
    if (!anyChanged) return 0;
    if (StraightEnds(items, records)) {
        if (int r = DoCross(walls, items, records)) return r;
        if (int r = DoOppositePair(walls, items, records)) return r;
    }
    return DoInsectGeneral(items, records);
}

int CInsectImp4::DoCross(CGeWallMap* walls, const ItemList& items, std::span<CGeWall* const> w) {
    if (items.GetSize() != 4) return 0;
    const bool p02 = w[0]->IsParallel(w[2]) != 0;
    const bool p13 = w[1]->IsParallel(w[3]) != 0;
    bool through02 = false;
    if (p02 && p13) {
        const bool j02 = EndsJoin(w[0]->lCent, w[2]->lCent, 1e-6);
        const bool j13 = EndsJoin(w[1]->lCent, w[3]->lCent, 1e-6);
        const double w02 = std::max(w[0]->width, w[2]->width);
        const double w13 = std::max(w[1]->width, w[3]->width);
        // If only one pair's ends join, that pair runs through; otherwise the wider does, and a
        // tie goes to 0 and 2. With both joined and widths 200 and 240, walls 1 and 3 run through.
        through02 = !(j13 && !j02) && ((j02 && !j13) || !(w13 > w02));
    } else if (p02) {
        through02 = true;
    } else if (!p13) {
        return 0;
    }
    // CutLeftovers finds leftover ends by pointer, so these must be the node's own items, not
    // copies.
    const CInsectItem* const leftover[2] = {items[through02 ? 1 : 0], items[through02 ? 3 : 2]};
    return CutLeftovers(walls, items, w, leftover);
}

int CInsectImp4::DoOppositePair(CGeWallMap* walls, const ItemList& items, std::span<CGeWall* const> w) {
    const int n = items.GetSize();
    const AcGePoint3d first = NodePoint(*w[0], items[0]->code);
    bool spread = false;
    for (int i = 1; i < n; ++i)
        if (!qdcommon::IsSamePt(NodePoint(*w[i], items[i]->code), first, 1.0)) spread = true;
    // Ends all within 1.0 of the first have no offset to resolve here, so the node is left to the
    // general treatment.
    if (!spread) return 0;
    int pairI = -1, pairJ = -1;
    for (int i = 0; i < (n + 1) / 2 && pairI < 0; ++i) {
        // For n = 5 this tries 0-2, 1-3 and 2-4; the first pair that meets is taken.
        const int j = i + n / 2;
        if (j >= n) break;
        AcGePoint3dArray meet;
        if (w[i]->GetMeetPoints(w[j], items[i]->code, items[j]->code, meet)) {
            pairI = i;
            pairJ = j;
        }
    }
    if (pairI < 0) return 0;
    CGeWall* a = w[pairI];
    CGeWall* b = w[pairJ];
    const int ca = items[pairI]->code, cb = items[pairJ]->code;
    if (a->IsParallel(b)) {
        a->UpdateEndToEnt(ca == 3 ? 0 : 1);
        b->UpdateEndToEnt(cb == 3 ? 0 : 1);
    } else {
        CInsectImpLine2 pair;
        pair.Init(a, ca, b, cb);
        if (!pair.DoInsect(a, ca, b, cb)) return 0;
    }
    boost::container::small_vector<const CInsectItem*, 8> leftover;
    for (int i = 0; i < n; ++i)
        if (i != pairI && i != pairJ) leftover.push_back(items[i]);
    return CutLeftovers(walls, items, w, {leftover.data(), leftover.size()});
}
