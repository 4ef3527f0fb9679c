#pragma once

// Cutting lines at other lines, for the cutting operations of CGeLineOpr.

#include <vector>

#include "geometry/CGeBorder.h"

namespace kernel {

// For each line, its pieces between the cuts made by the cutters (the whole line when none
// cuts it; nothing for a null line). Mode 1 cuts also where a cutter ends on the line, mode 0
// only where it passes through. A cutter carrying the line's own non-null attached object is
// skipped. Every piece carries its line's attached object and tags.
std::vector<std::vector<CGeBorder>> CutLines(const CArray<CGeBorder>& lines, const CArray<CGeBorder>& cutters, int mode,
                                             double tol);

}  // namespace kernel
