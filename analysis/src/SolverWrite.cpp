#include "SolverWrite.h"

#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace SolverWrite {

int SidesByCode(CGeWall& wall, int edgeCode) {
    const int written = wall.UpdateSidesByCode(edgeCode);
    if (written == 0) return 0;
    const int closed = edgeCode == 3 ? wall.beginClose : wall.endClose;
    if (closed == 0) return written;
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, wall.id, AcDb::kForWrite) != AcDb::eOk) return written;
    if (edgeCode == 3)
        ent->SetBeginClose(1);
    else
        ent->SetEndClose(1);
    return written;
}

void CornerBetweenSides(CGeWall& wall, int endNumber) {
    const bool atBegin = endNumber == 1;
    const CGeBorder left = wall.GetEdge(0), right = wall.GetEdge(2);
    const AcGePoint3d a = atBegin ? left.GetPointBegin() : left.GetPointEnd();
    const AcGePoint3d b = atBegin ? right.GetPointBegin() : right.GetPointEnd();
    wall.SetCorner(atBegin ? 0 : 1, a + (b - a) * 0.5);
}

}  // namespace SolverWrite
