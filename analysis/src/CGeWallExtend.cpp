/*
 * Gives a wall a second, lengthened outline beside its own edges, and tests two walls for crossing
 * with either outline. ExtendOutline reads the edges without changing them, so repeated calls do
 * not add up.
 */
#include "analysis/CGeWall.h"

#include <new>

#include "mfc/ArrayMemory.h"

namespace {

using Borders = CArray<CGeBorder>;
using Memory = cvmfc::ArrayAllocator<Borders>;

// A new array in memory for one, built from the borders given or empty.
Borders* NewBorders(const Borders* from) {
    Borders* const at = Memory().allocate(1);
    try {
        return from != nullptr ? new (at) Borders(*from) : new (at) Borders();
    } catch (...) {
        // No owner holds the memory yet, so a throwing constructor would leak it.
        Memory().deallocate(at, 1);
        throw;
    }
}

}  // namespace

// Undoes NewBorders: the array was built in allocator memory, so it is destroyed by hand and given
// back there.
void CGeWallExtend::DropBorders::operator()(Borders* borders) const noexcept {
    borders->~Borders();
    Memory().deallocate(borders, 1);
}

// Copies the array itself, so two walls never share one; null stays null.
CGeWallExtend::BordersHeld CGeWallExtend::CopyOf(const BordersHeld& borders) {
    return BordersHeld(borders == nullptr ? nullptr : NewBorders(borders.get()));
}

CGeWallExtend::CGeWallExtend(const AcDbObjectId& wallId) : CGeWall(wallId, Elevations::kKeepWalls) {}

void CGeWallExtend::ExtendOutline(double distance) {
    if (edges.GetSize() != 4) return;
    CGeBorder left = edges.GetAt(0);
    CGeBorder right = edges.GetAt(2);
    AcGePoint3d moved;
    // The second end is tried only if the first could be extended.
    for (CGeBorder* side : {&left, &right})
        if (side->Extend(distance, 1, moved)) side->Extend(distance, 0, moved);
    // Each cap follows the ends of the lengthened sides at its own end of the wall.
    CGeBorder endCap = edges.GetAt(1);
    endCap.SetPointBegin(left.GetPointEnd());
    endCap.SetPointEnd(right.GetPointEnd());
    // Both caps run from left to right, so the four borders do not form a head-to-tail loop.
    CGeBorder beginCap = edges.GetAt(3);
    beginCap.SetPointBegin(left.GetPointBegin());
    beginCap.SetPointEnd(right.GetPointBegin());
    const CGeBorder lengthened[4] = {left, endCap, right, beginCap};
    if (m_extEdges == nullptr) m_extEdges.reset(NewBorders(nullptr));
    m_extEdges->SetFrom(lengthened, lengthened + 4);
}

int CGeWallExtend::IsInsectWith(const CGeWallExtend& other, int useExtended) const {
    const CArray<CGeBorder>& mine = useExtended ? ExtEdges() : edges;
    const CArray<CGeBorder>& theirs = useExtended ? other.ExtEdges() : other.edges;
    return CGeBorder::AnyCrossing(mine, theirs, 1.0) ? 1 : 0;
}
