/*
 * Splits the stored borders where they meet one another and gathers the pieces in one array. An
 * R-tree over the tolerance-grown boxes of the borders that are not null gives each border its
 * candidates, so the exact crossing runs just for pairs whose boxes touch. Each border then
 * collects its own cuts and is split by them alone, so the pieces follow the order of the borders.
 */
#include "geometry/CBorderBreaker.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "BorderTrack.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, int>;

// The border's extent, grown by tol.
Box boxOf(const CGeBorder& b, double tol) {
    const gek::Track t = gek::trackOf(b);
    double x0 = std::min(t.b.x, t.e.x), x1 = std::max(t.b.x, t.e.x);
    double y0 = std::min(t.b.y, t.e.y), y1 = std::max(t.b.y, t.e.y);
    if (t.isArc) {
        for (const AcGeVector2d& d : {AcGeVector2d(1, 0), AcGeVector2d(-1, 0), AcGeVector2d(0, 1), AcGeVector2d(0, -1)}) {
            const AcGePoint2d p = t.c + d * t.r;
            // An axis point of the circle counts only if the arc reaches it. A quarter arc from
            // (1,0) to (0,1) about the origin skips (-1,0), whose offset pi exceeds the sweep
            // pi/2.
            if (t.arcOffset(p) > std::abs(t.sweep())) continue;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    return {Point(x0 - tol, y0 - tol), Point(x1 + tol, y1 + tol)};
}
}  // namespace

int CBorderBreaker::BreakAll(CArray<CGeBorder>& pieces) const {
    pieces.RemoveAll();
    const double tol = std::isfinite(m_tol) && m_tol >= 0.0 ? m_tol : 1e-6;
    std::vector<Entry> entries;
    for (int i = 0; i < m_borders.GetSize(); ++i)
        if (!m_borders[i].IsNull()) entries.emplace_back(boxOf(m_borders[i], tol), i);
    const bgi::rtree<Entry, bgi::rstar<16>> tree(entries.begin(), entries.end());

    std::vector<Entry> near;
    for (const Entry& self : entries) {
        const CGeBorder& border = m_borders[self.second];
        near.clear();
        tree.query(bgi::intersects(self.first), std::back_inserter(near));
        AcGePoint3dArray cuts;
        for (const Entry& other : near) {
            if (other.second == self.second) continue;
            const CGeBorder& o = m_borders[other.second];
            AcGePoint3dArray pts;
            border.IntersectWith(o, pts, 0, 0, tol);
            cuts.append(pts);
            // Ends of the other border that lie on this one are cuts too, whatever the crossing
            // gave, so cuts can hold the same point twice and in no order.
            for (const AcGePoint3d& end : {o.GetPointBegin(), o.GetPointEnd()})
                if (border.IsPtOn(end, tol)) cuts.append(end);
        }
        CArray<CGeBorder> some;
        border.Split(cuts, some, tol);
        pieces.Append(some);
    }
    return pieces.GetSize();
}
