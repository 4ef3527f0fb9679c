#pragma once

// A straight border's end moved to where its extension meets another straight border's.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"

namespace BorderMeeting {

// For two straight borders (zero bulges): border.IntersectExtensions(other, extThis, extOther, p, …)
// and, when they meet, border.Extend(atBegin, p), in one call that tests neither the border nor the
// point a second time. The number of meetings, 0 or 1, is the result; with 0 the border is as it was.
CV_EXPORT int ExtendToStraightMeeting(CGeBorder& border, const CGeBorder& other, int extThis, int extOther,
                                      int atBegin);

}  // namespace BorderMeeting
