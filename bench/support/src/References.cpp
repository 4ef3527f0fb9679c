/*
 * Provides two reference workloads that see walls only as rectangles built from centre line and
 * widths. One merges the rectangles with Clipper and counts the resulting outlines; the other
 * indexes their bounding boxes and counts neighbours. Both return a count and leave the plan
 * untouched.
 */
#include "floorplan/References.h"

#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <polyclipping/clipper.hpp>

namespace cvb {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;

// Left begin, left end, right end, right begin.
std::array<AcGePoint3d, 4> Corners(const WallLine& line) {
    const AcGePoint3d b = line.centre.GetPointBegin(), e = line.centre.GetPointEnd();
    AcGeVector3d along = e - b;
    along.normalize();
    // The direction turned a quarter to the left; for a wall running along +x, left is +y. A 120
    // wall with a left width of 36 therefore spans from y + 36 to y - 84.
    const AcGeVector3d left(-along.y, along.x, 0);
    const double l = line.leftWidth, r = line.width - line.leftWidth;
    return {b + left * l, e + left * l, e - left * r, b - left * r};
}

}  // namespace

size_t UnionOfRectangles(const std::vector<WallLine>& lines) {
    ClipperLib::Paths rectangles;
    rectangles.reserve(lines.size());
    for (const WallLine& line : lines) {
        ClipperLib::Path path;
        for (const AcGePoint3d& p : Corners(line))
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x)),
                              static_cast<ClipperLib::cInt>(std::llround(p.y)));
        rectangles.push_back(std::move(path));
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(rectangles, ClipperLib::ptSubject, true);
    ClipperLib::Paths outlines;
    // All rectangles wind the same way, so non-zero filling keeps overlaps solid where even-odd
    // would cut them out. Holes count as outlines too: a straight 4 by 4 grid gives 17, the outer
    // edge and 16 rooms.
    clipper.Execute(ClipperLib::ctUnion, outlines, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return outlines.size();
}

size_t NeighboursInRtree(const std::vector<WallLine>& lines, double reach) {
    std::vector<std::pair<Box, size_t>> boxes;
    boxes.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Starts inside out, so the first corner sets both bounds.
        Box box = bg::make_inverse<Box>();
        for (const AcGePoint3d& p : Corners(lines[i])) bg::expand(box, Point(p.x, p.y));
        boxes.emplace_back(box, i);
    }
    const bgi::rtree<std::pair<Box, size_t>, bgi::rstar<16>> tree(boxes.begin(), boxes.end());
    size_t found = 0;
    std::vector<std::pair<Box, size_t>> hits;
    for (const auto& [box, index] : boxes) {
        // Only the searched box is widened, so reach counts once per pair.
        const Box wide(Point(box.min_corner().get<0>() - reach, box.min_corner().get<1>() - reach),
                       Point(box.max_corner().get<0>() + reach, box.max_corner().get<1>() + reach));
        hits.clear();
        tree.query(bgi::intersects(wide), std::back_inserter(hits));
        // With reach not negative a wall's own box is always hit, so this cannot wrap. Each
        // neighbouring pair is counted twice, once from either wall.
        found += hits.size() - 1;  // not the wall itself
    }
    return found;
}

}  // namespace cvb
