#pragma once

// The move of a straight border's end to a point's foot on its line, as CGeBorder::Extend makes it,
// shared with the move of an end to its extension's meeting.

#include <cmath>
#include <limits>

#include "BorderTrack.h"

namespace gek {

// Accepts the new geometry only when it makes a usable border.
[[gnu::always_inline]] inline int adopt(CGeBorder& border, const AcGePoint2d& b, const AcGePoint2d& e, double bulge) {
    if (CGeBorder(b, e, bulge).IsNull()) return 0;
    border.Set(to3d(b), to3d(e), bulge);
    return 1;
}

// The move of a straight border's end, not null, to the foot of a point on its full line, as
// Extend makes it.
[[gnu::always_inline]] inline int moveStraightEnd(CGeBorder& border, int atBegin, const AcGePoint2d& foot) {
    const AcGePoint2d begin = border.GetPointBegin().convert2d(), end = border.GetPointEnd().convert2d();
    // The kept end is finite, the border being not null, so a foot whose legs from it have a finite
    // sum of three null lengths is finite and a leg longer than the null length away from it, and
    // makes a plain line, which adopt takes as it is.
    const AcGePoint2d& kept = atBegin ? end : begin;
    const double legs = std::abs(foot.x - kept.x) + std::abs(foot.y - kept.y);
    if (legs >= 3.0 * kNullLength && legs <= std::numeric_limits<double>::max()) {
        if (atBegin)
            border.SetPointBegin(to3d(foot));
        else
            border.SetPointEnd(to3d(foot));
        border.SetBulge(0.0);  // as adopt sets it, a zero of either sign becoming +0
        return 1;
    }
    return atBegin ? adopt(border, foot, end, 0.0) : adopt(border, begin, foot, 0.0);
}

// Extend(atBegin, q) of a straight border that is not null, to a finite point q.
[[gnu::always_inline]] inline int extendStraight(CGeBorder& border, int atBegin, const AcGePoint2d& q) {
    const AcGePoint2d foot = footOnLine(border.GetPointBegin().convert2d(), border.GetPointEnd().convert2d(),
                                        CGeBorder::EXTEND_BOTH, q);
    return moveStraightEnd(border, atBegin, foot);
}

}  // namespace gek
