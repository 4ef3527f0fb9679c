#pragma once

// Number, point and direction helpers used throughout the module. Lengths in drawing units,
// angles in radians.

#include <algorithm>
#include <cmath>

#include "corvane_export.h"
#include "host/AcArray.h"
#include "host/AcGe.h"
#include "base/qdcommonStr.h"  // the text helpers

namespace qdcommon {

constexpr double kDblTol = 1e-6;  // equality tolerance of CompareDbl

// -1 when a < b, 0 when the two are equal within tol, 1 when a > b. NaN compares equal to
// nothing: it gives 1 against a number and 0 only against another NaN. Inline, as the
// analysis compares in its inner loops.
inline int CompareDbl(double a, double b, double tol = kDblTol) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1;
    if (a == b || std::abs(a - b) <= tol) return 0;
    return a < b ? -1 : 1;
}
// Element by element; arrays of different length compare by length first.
CV_EXPORT int CompareDblArray(const AcGeDoubleArray& a, const AcGeDoubleArray& b, double tol = kDblTol);

// Nearest integer, halves rounded away from zero; non-finite values give 0.
CV_EXPORT double GetNear(double x);

CV_EXPORT bool IsSamePt(const AcGePoint3d& p, const AcGePoint3d& q, double tol = kDblTol);
CV_EXPORT bool IsSamePt(const AcGePoint2d& p, const AcGePoint2d& q, double tol = kDblTol);
// The two vectors make an angle below tol (a zero vector has no direction: false).
CV_EXPORT bool IsSameDirc(const AcGeVector3d& u, const AcGeVector3d& v, double angTol = kDblTol);
// Parallel or anti-parallel within the angle tol.
CV_EXPORT bool IsParallel(const AcGeVector3d& u, const AcGeVector3d& v, double angTol = kDblTol);
// Whether the ranges [a1, a2] and [b1, b2] (either order) intersect. Mode 0: they overlap by
// more than tol, so ranges that only meet do not; mode 1: ranges that touch within tol count.
inline bool IsRangeInsect(double a1, double a2, double b1, double b2, int mode, double tol = kDblTol) {
    const double aLo = std::min(a1, a2), aHi = std::max(a1, a2);
    const double bLo = std::min(b1, b2), bHi = std::max(b1, b2);
    const double overlap = std::min(aHi, bHi) - std::max(aLo, bLo);
    if (std::isnan(overlap)) return false;
    return mode == 1 ? overlap >= -tol : overlap > tol;
}
// Plan angle of the vector from the x axis, in [0, 2pi); 0 for a zero vector.
CV_EXPORT double GetAngleOnXY(const AcGeVector3d& v);
// Whether the line of u lies nearer the x axis than the line of v (ties: true).
CV_EXPORT bool IsFirstCloseXAixs(const AcGeVector3d& u, const AcGeVector3d& v);
// The plan points with z = 0, replacing the contents of out.
CV_EXPORT void Change2DptsTo3D(const AcGePoint2dArray& in, AcGePoint3dArray& out);
CV_EXPORT AcGePoint3dArray Change2DptsTo3D(const AcGePoint2dArray& in);

}  // namespace qdcommon
