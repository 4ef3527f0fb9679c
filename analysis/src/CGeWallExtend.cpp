#include "analysis/CGeWall.h"

CGeWallExtend::CGeWallExtend(const AcDbObjectId& wallId) : CGeWall(wallId, Elevations::kKeepWalls) {}

void CGeWallExtend::ExtendOutline(double distance) {
    if (edges.GetSize() != 4) return;
    CGeBorder left = edges.GetAt(0);
    CGeBorder right = edges.GetAt(2);
    AcGePoint3d moved;
    for (CGeBorder* side : {&left, &right})
        if (side->Extend(distance, 1, moved)) side->Extend(distance, 0, moved);
    // Each cap follows the ends of the lengthened sides at its own end of the wall.
    CGeBorder endCap = edges.GetAt(1);
    endCap.SetPointBegin(left.GetPointEnd());
    endCap.SetPointEnd(right.GetPointEnd());
    CGeBorder beginCap = edges.GetAt(3);
    beginCap.SetPointBegin(left.GetPointBegin());
    beginCap.SetPointEnd(right.GetPointBegin());
    m_extEdges.RemoveAll();
    m_extEdges.Add(left);
    m_extEdges.Add(endCap);
    m_extEdges.Add(right);
    m_extEdges.Add(beginCap);
}

int CGeWallExtend::IsInsectWith(const CGeWallExtend& other, int useExtended) const {
    const CArray<CGeBorder>& mine = useExtended ? ExtEdges() : edges;
    const CArray<CGeBorder>& theirs = useExtended ? other.ExtEdges() : other.edges;
    return CGeBorder::AnyCrossing(mine, theirs, 1.0) ? 1 : 0;
}
