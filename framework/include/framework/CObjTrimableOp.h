#pragma once

// The operation base of the trimmable line components (walls and strip footings). It is never
// registered itself: it serves no component type and gives no selection filter, but it knows
// the outline shared by both kinds.

#include "kernel/CGjOp.h"

class CObjTrimableOp : public CLineTypeOpBase {
public:
    // Any trimmable line entity.
    int IsMyEntity(const AcDbObjectId& id) override;
    int IsMyComType(int comType) override;
    int GetFilter(resbuf*& filter) override;
    // The bound rectangle (left begin, left end, right end, right begin); for a component of
    // width 0 the band 20.0 to each side of the centre line in the same vertex order. 0 with
    // the outputs untouched when the entity is not a trimmable line entity.
    int GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;
    // The box of that outline: of a straight rectangle straight from its four vertices, of an
    // arc's rectangle from the entity's own bound rectangle, without the vertex lists between.
    int GetBoundaryBox(const AcDbObjectId& id, AcDbExtents& box) override;
    // Re-trims what touches the ids, then erases them; a wall that is erased takes its
    // openings, finishes, decorations and the infill walls inside it along. 1 when every id
    // was erased; 0 for an empty array or when one could not be.
    int EraseImp(const AcDbObjectIdArray& ids) override;
};
