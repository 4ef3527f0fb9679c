#pragma once

// The move of a straight border's end to where the ray from its kept end through it meets another
// border as it is, for a border along one axis and the other along the other: the general
// crossing, its two nearness tests and the end's foot, with the products and sums the axes make
// a zero plus another value left out where they give that value bit for bit.
//
// With the border at the across coordinate v0 and the other at the along coordinate u0, both not
// a zero, every difference of two of the border's across coordinates, or of the other's along
// ones, is +0, so the rounded extension, the crossing and the feet have +0 or v0 or u0 there
// exactly: x - (+0) and x + (+0) are x, but for x + (+0) at x = -0, which is kept as an added
// 0.0. A product of +0 and a difference that may overflow stays as it is, as its NaN counts.

#include <algorithm>
#include <cmath>

#include "StraightExtend.h"

namespace gek {

// parallel(den, da, db) for da and db each along an axis, whose sum, largest and Euclidean norms
// are all the size of the one coordinate that is not a zero.
[[gnu::always_inline]] inline bool parallelAlongAxes(double den, double a, double b) {
    const double size = std::abs(den);
    if (size > kParallelRel * (1.0 + kBoundMargin) * a * b) return false;
    if (size <= kParallelRel * (1.0 - kBoundMargin) * a * b) return true;
    return size <= kParallelRel * a * b;
}

// The meeting of the ray from the border's kept end through the end atBegin names with other as it
// is (extension 0), and the move of that end to it, for border and other not null; kAlongX for a
// border along x. -1 where the two do not lie along the axes so, one across the other at
// coordinates that are not a zero; else 0 or 1 as the general meeting and move answer, with the
// border as they leave it.
template <bool kAlongX>
[[gnu::always_inline]] inline int meetAlongAxes(CGeBorder& border, const CGeBorder& other, int atBegin) {
    const auto along = [](const AcGePoint2d& p) { return kAlongX ? p.x : p.y; };
    const auto across = [](const AcGePoint2d& p) { return kAlongX ? p.y : p.x; };
    const auto point = [](double u, double v) { return kAlongX ? AcGePoint2d(u, v) : AcGePoint2d(v, u); };
    const AcGePoint2d begin = border.GetPointBegin().convert2d(), end = border.GetPointEnd().convert2d();
    const AcGePoint2d otherBegin = other.GetPointBegin().convert2d(), otherEnd = other.GetPointEnd().convert2d();
    const double v0 = across(begin), u0 = along(otherBegin);
    if (!(across(end) == v0 && v0 != 0.0 && along(otherEnd) == u0 && u0 != 0.0)) return -1;
    // The ray's start and its rounded unit step, as the extension makes them.
    const double start = along(atBegin ? end : begin);
    const double w = along(atBegin ? begin : end) - start;
    const double len = std::abs(w);
    const double step = (start + (len <= AcGeContext::gTol.equalVector() ? w : w / len)) - start;
    // The other's direction, as its extension's end less its begin.
    const double ov = across(otherBegin);
    const double dv = (ov + (across(otherEnd) - ov)) - ov;
    // The crossing; the cross products keep their order of terms.
    const double den = kAlongX ? step * dv : 0.0 - step * dv;
    if (parallelAlongAxes(den, std::abs(step), std::abs(dv))) return 0;
    const double num = kAlongX ? (u0 - start) * dv - (ov - v0) * 0.0 : (ov - v0) * 0.0 - (u0 - start) * dv;
    const double pu = start + step * (num / den);
    if (!std::isfinite(pu)) return 0;
    const double tol = AcGeContext::gTol.equalPoint();
    // Near the ray: its foot differs only along it.
    const double rayLen2 = step * step;
    const double rayT = std::max(rayLen2 > 0.0 ? ((pu - start) * step + 0.0) / rayLen2 : 0.0, 0.0);
    if (!(std::abs(pu - (start + step * rayT)) <= tol)) return 0;
    // Near the other: its foot lies at u0. The product of +0 and pu - u0 is left out of the foot's
    // parameter: where it is a NaN, pu - u0 is infinite and the test fails as it does for the NaN.
    const double otherLen2 = dv * dv;
    const double otherT =
        std::min(std::max(otherLen2 > 0.0 ? ((v0 - ov) * dv) / otherLen2 : 0.0, 0.0), 1.0);
    if (!withinTol(point(pu, v0), point(u0, ov + dv * otherT), tol)) return 0;
    // The end's foot on the border's line.
    const double b = along(begin), d = along(end) - b, len2 = d * d;
    const double t = len2 > 0.0 ? ((pu - b) * d + 0.0) / len2 : 0.0;
    moveStraightEnd(border, atBegin, point(b + d * t, v0));
    return 1;
}

}  // namespace gek
