// Subtracting one centre line from another that runs on the same track.
#include <algorithm>
#include <cmath>

#include "kernel/CGeLineOpr.h"

namespace {

// b runs on a's own line or circle within tol.
bool OnSameTrack(const CGeBorder& a, const CGeBorder& b, double tol) {
    if (a.IsNull() || b.IsNull() || a.IsArc() != b.IsArc()) return false;
    if (a.IsArc())
        return a.GetPointCent().distanceTo(b.GetPointCent()) <= tol && std::abs(a.GetRadius() - b.GetRadius()) <= tol;
    return a.GetClosestDist(b.GetPointBegin(), 1) <= tol && a.GetClosestDist(b.GetPointEnd(), 1) <= tol;
}

CGeBorder Stretch(const CGeBorder& a, double from, double to) {
    AcGePoint3d p1, p2;
    CGeBorder piece = a;
    if (!a.GetPointAtDist(from, p1) || !a.GetPointAtDist(to, p2) || !piece.ResignInTrack(p1, p2)) return CGeBorder();
    return piece;
}

CGeBorder NullKeepingData(const CGeBorder& a) {
    CGeBorder gone;
    gone.SetAttachObj(a.GetAttachObj());
    gone.SetTag1(a.GetTag1());
    gone.SetTag2(a.GetTag2());
    return gone;
}

}  // namespace

int CGeLineOpr::Subtract(CGeBorder& a, const CGeBorder& b, double tol, CGeBorder& second) const {
    second = CGeBorder();
    if (!OnSameTrack(a, b, tol)) return 0;
    const double length = a.GetLength();
    const double s0 = std::min(a.GetSortParamAtPoint(b.GetPointBegin()), a.GetSortParamAtPoint(b.GetPointEnd()));
    const double s1 = std::max(a.GetSortParamAtPoint(b.GetPointBegin()), a.GetSortParamAtPoint(b.GetPointEnd()));
    if (std::min(s1, length) - std::max(s0, 0.0) <= tol) return 0;  // they do not overlap
    // Two arcs of one circle can share both ends and run on opposite halves: they overlap only
    // where the middle of the common stretch lies on b as well.
    AcGePoint3d middle;
    if (a.IsArc() && (!a.GetPointAtDist((std::max(s0, 0.0) + std::min(s1, length)) / 2.0, middle) ||
                      !b.IsPtOn(middle, tol)))
        return 0;
    const bool coversBegin = s0 <= tol, coversEnd = s1 >= length - tol;
    if (coversBegin && coversEnd) {
        a = NullKeepingData(a);
        return 1;
    }
    if (coversBegin) {
        a = Stretch(a, s1, length);
        return 1;
    }
    if (coversEnd) {
        a = Stretch(a, 0.0, s0);
        return 1;
    }
    second = Stretch(a, s1, length);
    a = Stretch(a, 0.0, s0);
    return 1;
}

int CGeLineOpr::Subtract(CGeBorder& a, const CGeBorder& b, double tol) const {
    CGeBorder probe = a, second;
    if (!Subtract(probe, b, tol, second) || !second.IsNull()) return 0;
    a = probe;
    return 1;
}
