#pragma once

// Outline building shared by the entity classes.

#include <vector>

#include "geometry/CGeBorder.h"
#include "host/AcDbPolyline.h"

namespace cvent {

struct Vertex {
    AcGePoint3d pt;
    double bulge = 0.0;
};

// Replaces pl's vertices by these and sets its closed flag.
void SetPolyline(AcDbPolyline& pl, const std::vector<Vertex>& vertices, bool closed);
// The band of a centre line offset by the left and right widths, square at both ends: left
// begin, left end, right end, right begin. Empty for a null centre line.
std::vector<Vertex> Band(const CGeBorder& centre, double leftWidth, double rightWidth);
// The side borders of a centre line: offset to the left by leftWidth and to the right by
// rightWidth, both running the centre line's way.
CGeBorder LeftSide(const CGeBorder& centre, double leftWidth);
CGeBorder RightSide(const CGeBorder& centre, double rightWidth);
// A rectangle about a centre point: half sizes along the unit x axis and its left normal.
std::vector<Vertex> Rectangle(const AcGePoint3d& centre, const AcGeVector3d& xAxis, double halfX, double halfY);

}  // namespace cvent

namespace cvent {
// True when the transform turns the plan over (a mirroring).
bool IsMirroring(const AcGeMatrix3d& xform);
}  // namespace cvent
