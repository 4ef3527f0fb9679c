/*
 * Orders, thins and searches arrays of 3-D points, both sorts going through one stable helper that
 * rewrites the array in place.
 */
#include "geometry/QdGeFun.h"

#include <algorithm>
#include <vector>

namespace QdGeFun {

namespace {
template <typename Key>
void sortBy(AcGePoint3dArray& pts, Key key) {
    std::vector<AcGePoint3d> v(pts.begin(), pts.end());
    // Points with equal keys keep their order, so a zero direction leaves the array as it was.
    std::stable_sort(v.begin(), v.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) { return key(a) < key(b); });
    pts.removeAll();
    for (const AcGePoint3d& p : v) pts.append(p);
}
}  // namespace

void SortPoints(AcGePoint3dArray& pts, const AcGeVector3d& direction) {
    sortBy(pts, [&](const AcGePoint3d& p) { return p.asVector().dotProduct(direction); });
}

void SortByDist(AcGePoint3dArray& pts, const AcGePoint3d& ref) {
    sortBy(pts, [&](const AcGePoint3d& p) { return p.distanceTo(ref); });
}

int MoveSamePoints(AcGePoint3dArray& pts, double tol) {
    AcGePoint3dArray kept;
    for (const AcGePoint3d& p : pts) {
        // Tested against kept points only: with tol 1, points at x = 0, 0.8 and 1.6 leave 0 and
        // 1.6.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const AcGePoint3d& q) { return q.distanceTo(p) <= tol; });
        if (!seen) kept.append(p);
    }
    const int dropped = pts.length() - kept.length();
    pts = kept;
    return dropped;
}

int GetClosestPoint(const AcGePoint3dArray& pts, const AcGePoint3d& p) {
    int best = -1;
    // Ties go to the lowest index; an empty array gives -1.
    for (int i = 0; i < pts.length(); ++i)
        if (best < 0 || pts[i].distanceTo(p) < pts[best].distanceTo(p)) best = i;
    return best;
}

}  // namespace QdGeFun
