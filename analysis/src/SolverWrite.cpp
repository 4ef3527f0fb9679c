/*
 * Passes a wall's solved geometry on: its sides and centre line ends go to the entity, while the
 * corner is set on the wall itself.
 */
#include "SolverWrite.h"

#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace SolverWrite {

int SidesByCode(CGeWall& wall, int edgeCode, int times) { return wall.UpdateSidesByCodeClosing(edgeCode, times); }

int SidesByCode(const CGeWall& wall, CQdAcTrimableEnt& ent, int edgeCode, int times) {
    return wall.UpdateSidesByCodeClosing(ent, edgeCode, times);
}

void CentreEnd(const CGeBorder& centre, CQdAcTrimableEnt& ent, int endNumber) {
    // Any number other than 1 counts as the end.
    if (endNumber == 1)
        ent.SetPointAndBulge(0, centre.GetPointBegin(), centre.GetBulge());
    else
        ent.SetPointAndBulge(1, centre.GetPointEnd(), centre.GetBulge());
}

void CornerBetweenSides(CGeWall& wall, int endNumber) {
    const bool atBegin = endNumber == 1;
    const CGeBorder& left = wall.edges.GetAt(0);
    const CGeBorder& right = wall.edges.GetAt(2);
    const AcGePoint3d a = atBegin ? left.GetPointBegin() : left.GetPointEnd();
    const AcGePoint3d b = atBegin ? right.GetPointBegin() : right.GetPointEnd();
    // Side ends at y 0 and 240 put the corner at y 120.
    wall.SetCorner(atBegin ? 0 : 1, a + (b - a) * 0.5);
}

}  // namespace SolverWrite
