#include "analysis/CGeWall.h"

CGeWallExtend::CGeWallExtend(const AcDbObjectId& wallId) : CGeWall(wallId, Elevations::kSkip), extEdges(edges) {}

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
    extEdges.RemoveAll();
    extEdges.Add(left);
    extEdges.Add(endCap);
    extEdges.Add(right);
    extEdges.Add(beginCap);
}

int CGeWallExtend::IsInsectWith(const CGeWallExtend& other, int useExtended) const {
    return CGeBorder::AnyCrossing(useExtended ? extEdges : edges, useExtended ? other.extEdges : other.edges, 1.0) ? 1 : 0;
}
