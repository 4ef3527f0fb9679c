/*
 * Lengthens the centre lines and sides of walls until they meet another wall or the points stored
 * in the wall's own entity, and joins two walls at an L or a T. The extending methods change
 * records in memory and call DropPairShape first, because the pair shape is worked out from the
 * very lines about to move. The joins leave the records' lines alone: they extend local copies of
 * the side borders read from the entities and pass these on under the wall's id. A null other wall
 * gives 0 before anything changes.
 */
#include "analysis/CGeWall.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnBorder.h"
#include "records/WallComnLine.h"

int CGeWall::ExtendBothLCent(CGeWall* other, int endIndex, int otherEndIndex) {
    if (other == nullptr) return 0;
    DropPairShape();
    other->DropPairShape();
    return WallComn::ExtendBothToSide(lCent, other->lCent, endIndex, otherEndIndex);
}

int CGeWall::ExtendBothEdges(CGeWall* other, int i, int j, int endIndex, int otherEndIndex) {
    if (other == nullptr || i >= edges.GetSize() || j >= other->edges.GetSize()) return 0;
    DropPairShape();
    other->DropPairShape();
    return WallComn::ExtendBothToSide(edges.GetAt(i), other->edges.GetAt(j), endIndex, otherEndIndex);
}

int CGeWall::ExtendToWallSide(const CGeWall* other, int side, int endIndex, int otherEndIndex, int byCentre) {
    if (other == nullptr) return 0;
    // Side 0 aims at the other wall's edge 0 and side 1 at its edge 2; for another value the
    // target stays its centre line.
    CGeBorder target = other->lCent;
    if (side == 1) {
        if (other->edges.GetSize() < 3) return 0;
        target = other->edges.GetAt(2);
    } else if (side == 0) {
        if (other->edges.IsEmpty()) return 0;
        target = other->edges.GetAt(0);
    }
    DropPairShape();
    // Edges 0 and 2 are the long sides. The caps, 1 and 3, are not moved along with them.
    if (edges.GetSize() >= 1) WallComn::ExtendToSide(edges.GetAt(0), target, endIndex, otherEndIndex);
    if (edges.GetSize() >= 3) WallComn::ExtendToSide(edges.GetAt(2), target, endIndex, otherEndIndex);
    WallComn::ExtendToSide(lCent, byCentre ? other->lCent : target, endIndex, otherEndIndex);
    return 1;
}

// Edge code 1 means the wall's end and 3 its begin. The flags set here later make UpdateSidesToEnt
// write that side back at that end.
int CGeWall::ExtendSidesToEnt(int edgeCode) {
    const bool atEnd = edgeCode == 1;
    if (edgeCode == 1 && (sideFlag0 & 2)) return 0;
    if (edgeCode == 3 && (sideFlag2 & 1)) return 0;
    if ((edgeCode != 1 && edgeCode != 3) || edges.GetSize() < 3) return 0;
    CGeBorder left, right;
    {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
        if (atEnd ? ent->IsEndClose() : ent->IsBeginClose()) return 0;
        left = ent->GetLeftBorder();
        right = ent->GetRightBorder();
    }
    // The bits match the write-back's end flags: code 3 gives bit 1 and moves the begins, code 1
    // gives bit 2 and moves the ends.
    const int bit = atEnd ? 2 : 1;
    DropPairShape();
    const int moveBegin = atEnd ? 0 : 1;
    if (!left.IsNull()) {
        edges.GetAt(0).Extend(moveBegin, atEnd ? left.GetPointEnd() : left.GetPointBegin());
        sideFlag0 |= bit;
    }
    if (!right.IsNull()) {
        edges.GetAt(2).Extend(moveBegin, atEnd ? right.GetPointEnd() : right.GetPointBegin());
        sideFlag2 |= bit;
    }
    return 1;
}

int CGeWall::JoinL(CGeWall* other, int endIndex, int otherEndIndex) {
    if (other == nullptr) return 0;
    CGeBorder l1, r1, l2, r2;
    GetSideBorders(l1, r1);
    other->GetSideBorders(l2, r2);
    // Two walls meeting with the same end turn their left side towards the other's right.
    if ((endIndex != 0) == (otherEndIndex != 0)) {
        WallComn::ExtendBothToSide(l1, r2, endIndex, otherEndIndex);
        WallComn::ExtendBothToSide(r1, l2, endIndex, otherEndIndex);
    } else {
        // With endIndex 1 against otherEndIndex 0 one wall runs on into the other, so left meets
        // left.
        WallComn::ExtendBothToSide(l1, l2, endIndex, otherEndIndex);
        WallComn::ExtendBothToSide(r1, r2, endIndex, otherEndIndex);
    }
    WallComn::SetBordersForLean(id, l1, r1);
    WallComn::SetBordersForLean(other->id, l2, r2);
    return 1;
}

int CGeWall::JoinT(CGeWall* other, int side, int endIndex, int otherEndIndex) {
    if (other == nullptr) return 0;
    CGeBorder l1, r1, l2, r2;
    GetSideBorders(l1, r1);
    other->GetSideBorders(l2, r2);
    CGeBorder target = other->lCent;
    if (side == 1) {
        if (other->edges.GetSize() < 3) return 0;
        target = r2;
    } else if (side == 0) {
        if (other->edges.IsEmpty()) return 0;
        target = l2;
    }
    // The record's edge count decides whether a side is extended, although the border itself was
    // read from the entity.
    if (edges.GetSize() >= 1) WallComn::ExtendToSide(l1, target, endIndex, otherEndIndex);
    if (edges.GetSize() >= 3) WallComn::ExtendToSide(r1, target, endIndex, otherEndIndex);
    // Unlike JoinL, this stores one wall only; the other's borders just serve as targets.
    WallComn::SetBordersForLean(id, l1, r1);
    return 1;
}
