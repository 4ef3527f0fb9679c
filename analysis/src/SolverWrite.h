#pragma once

#include "analysis/CGeWall.h"

namespace SolverWrite {
// Writes the wall's sides at the end its edge code names. Writing a side opens the entity's end;
// an end the record holds closed (a solver closed it, or nothing opened it) is closed again, so
// a wall that runs through a junction keeps its cap. Repeated times over, through one open.
int SidesByCode(CGeWall& wall, int edgeCode, int times = 1);
// The same through the wall's entity, which the caller holds open for write.
int SidesByCode(const CGeWall& wall, CQdAcTrimableEnt& ent, int edgeCode, int times);
// The wall's end written to its entity, held open for write, as UpdateEndToEnt writes it, and
// then its sides at that end as SidesByCode writes them once; the sides' second write is left
// out where it would repeat the first.
void EndWithSides(const CGeWall& wall, CQdAcTrimableEnt& ent, int endIndex);
// The record's centre line's end (end number 1 the begin, 2 the end) laid on the entity, held
// open for write, with the line's bulge: the move of that end, which the solver made in the
// record, written as it stands.
void CentreEnd(const CGeBorder& centre, CQdAcTrimableEnt& ent, int endNumber);
// The corner of a butting end midway between its two sides' ends, on the face it was cut to, so
// that the open end's outline stays on that face.
void CornerBetweenSides(CGeWall& wall, int endNumber);
}  // namespace SolverWrite
