#pragma once

// The project's default elevations of a component. Walls and all other components get theirs in
// their own elevation frame (relative to the floor's base when the type's floor mode is 1,
// absolute when 0); strip footings and other foundations (type codes 5xx) get theirs absolute.

#include "base/CParm.h"
#include "corvane_export.h"

class CV_EXPORT CProjectGdtz {
public:
    // Nonzero when the component has default elevations: kind bit 1 = bottom given (bottom
    // filled), bit 2 = top given (top filled); parameters named GjParam::WallParam::strDibg and
    // strDbg. 0 with everything untouched for an unknown component or one without defaults.
    static int GetBg(int comId, int& kind, CParm& bottom, CParm& top);
};

// Scope object of the system default-elevation table; the table needs no opening, so it does
// nothing, and callers may hold it around their lookups.
class CAccessSysData_ComParamsSet_GdtzTable {};
