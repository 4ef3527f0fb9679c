#pragma once

// The references the analysis and the merge are measured against, on the same plans: the union
// of the plain wall rectangles, and a bulk-loaded R-tree searched for every wall's neighbours.

#include <cstddef>
#include <vector>

#include "floorplan/FloorPlan.h"

namespace cvb {

// The union of the walls' rectangles (arcs by their chords); the number of its outlines.
size_t UnionOfRectangles(const std::vector<WallLine>& lines);
// Packs the rectangles' boxes into an R-tree and finds, for every wall, the other walls whose
// boxes lie within reach; the number of neighbours found.
size_t NeighboursInRtree(const std::vector<WallLine>& lines, double reach);

}  // namespace cvb
