#include "base/qdcommon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qdcommon {

int CompareDblArray(const AcGeDoubleArray& a, const AcGeDoubleArray& b, double tol) {
    if (a.length() != b.length()) return a.length() < b.length() ? -1 : 1;
    for (int i = 0; i < a.length(); ++i)
        if (const int c = CompareDbl(a[i], b[i], tol)) return c;
    return 0;
}

double GetNear(double x) {
    if (!std::isfinite(x)) return 0.0;
    return std::round(x);  // std::round rounds halves away from zero
}

bool IsSamePt(const AcGePoint3d& p, const AcGePoint3d& q, double tol) { return p.distanceTo(q) <= tol; }
bool IsSamePt(const AcGePoint2d& p, const AcGePoint2d& q, double tol) { return p.distanceTo(q) <= tol; }

bool IsSameDirc(const AcGeVector3d& u, const AcGeVector3d& v, double angTol) {
    if (u.isZeroLength() || v.isZeroLength()) return false;
    return u.angleTo(v) < angTol;
}

bool IsParallel(const AcGeVector3d& u, const AcGeVector3d& v, double angTol) {
    if (u.isZeroLength() || v.isZeroLength()) return false;
    const double a = u.angleTo(v);
    return a < angTol || std::numbers::pi - a < angTol;
}

namespace {
// The angle of a vector on an axis, or of a zero one, is one of atan2's exact values, set by its
// components' signs alone: worked out once here through the same call, for a vector of each kind,
// and picked by an index the signs give, with no branch on them.
const double kAxisAngles[6] = {
    AcGeVector2d(1.0, 0.0).angle(),  AcGeVector2d(1.0, -0.0).angle(),   // y zero: x without its sign bit,
    AcGeVector2d(-1.0, 0.0).angle(), AcGeVector2d(-1.0, -0.0).angle(),  // then with it, by y's sign bit
    AcGeVector2d(0.0, 1.0).angle(),  AcGeVector2d(0.0, -1.0).angle(),   // x zero, y nonzero
};

double axisAngle(double x, double y) {
    const std::size_t flat = 2 * static_cast<std::size_t>(std::signbit(x)) + static_cast<std::size_t>(std::signbit(y));
    return kAxisAngles[y == 0.0 ? flat : 4 + static_cast<std::size_t>(y < 0.0)];
}
}  // namespace

double GetAngleOnXY(const AcGeVector3d& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return 0.0;
    // Walls mostly run along the axes, whose angles need no arc tangent.
    if (v.x == 0.0 || v.y == 0.0) return axisAngle(v.x, v.y);
    return v.convert2d().angle();
}

namespace {
// Angle between the line of v and the x axis, in [0, pi/2].
double angleToXAxis(const AcGeVector3d& v) {
    const double a = std::atan2(std::abs(v.y), std::abs(v.x));
    return std::isnan(a) ? std::numbers::pi / 2 : a;
}
}  // namespace

bool IsFirstCloseXAixs(const AcGeVector3d& u, const AcGeVector3d& v) {
    return CompareDbl(angleToXAxis(u), angleToXAxis(v), 1e-9) <= 0;
}

void Change2DptsTo3D(const AcGePoint2dArray& in, AcGePoint3dArray& out) {
    out.removeAll();
    for (const AcGePoint2d& p : in) out.append(AcGePoint3d(p.x, p.y, 0.0));
}

AcGePoint3dArray Change2DptsTo3D(const AcGePoint2dArray& in) {
    AcGePoint3dArray out;
    Change2DptsTo3D(in, out);
    return out;
}

}  // namespace qdcommon
