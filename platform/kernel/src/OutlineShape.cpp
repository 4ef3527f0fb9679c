/*
 * Turns outlines with arcs into straight-sided shapes that Boost.Geometry can measure, grow and
 * compare. A shape is either an area or a line, marked by its areal flag, and the measuring code
 * reads only the member that flag selects. Outlines that enclose nothing fall back to a line, and
 * a single point to a line of two equal points. Each shape carries its bounding box for the region
 * index.
 */
#include "OutlineShape.h"

#include <algorithm>
#include <cmath>

#include "geometry/CGeBorder.h"

namespace bg = boost::geometry;

namespace kernel {

namespace {

// The largest gap allowed between an arc and the chord replacing it, as long as the piece limit is
// not reached.
constexpr double kChordError = 0.01;

void AppendBorder(const CGeBorder& b, std::vector<GeoPoint>& pts) {
    const AcGePoint3d begin = b.GetPointBegin();
    // Only the first border adds its start; later ones begin where the previous one ended.
    if (pts.empty()) pts.emplace_back(begin.x, begin.y);
    if (b.IsArc()) {
        const double r = b.GetRadius(), length = b.GetLength();
        // Length of the chord whose middle lies kChordError from the arc. For radius 100 it is
        // about 2.83, so a half circle of length 314.16 is cut into 112 pieces. The lower bound
        // keeps the root real for tiny radii, and the clamp holds the count between 2 and 512.
        const double step = 2.0 * std::sqrt(std::max(kChordError * (2.0 * r - kChordError), 1e-12));
        const int n = std::clamp(static_cast<int>(std::ceil(length / std::max(step, 1e-9))), 2, 512);
        for (int i = 1; i < n; ++i) {
            AcGePoint3d p;
            if (b.GetPointAtDist(length * i / n, p)) pts.emplace_back(p.x, p.y);
        }
    }
    const AcGePoint3d end = b.GetPointEnd();
    pts.emplace_back(end.x, end.y);
}

}  // namespace

std::optional<Shape> ShapeOf(const CGePolyline& outline) {
    std::vector<GeoPoint> pts;
    for (int i = 0; i < outline.numSegments(); ++i) {
        // The modulo leads the closing segment of a closed outline back to vertex 0.
        const int j = (i + 1) % outline.numVerts();
        const CGeBorder b(outline.pointAt(i), outline.pointAt(j), outline.bulgeAt(i));
        if (!b.IsNull()) AppendBorder(b, pts);
    }
    if (pts.empty() && outline.numVerts() > 0) pts.emplace_back(outline.pointAt(0).x, outline.pointAt(0).y);
    if (pts.empty()) return std::nullopt;
    Shape shape;
    // Four points are the least for an area: a triangle with its first point repeated at the end.
    if (outline.isClosed() && pts.size() >= 4) {
        GeoPolygon polygon;
        polygon.outer().assign(pts.begin(), pts.end());
        bg::correct(polygon);
        shape.polygon.push_back(polygon);
        // A closed outline folded flat has almost no area and is treated as a line.
        shape.areal = std::abs(bg::area(shape.polygon)) > 1e-9;
    }
    if (!shape.areal) {
        shape.polygon.clear();
        shape.line.assign(pts.begin(), pts.end());
        if (shape.line.size() == 1) shape.line.push_back(shape.line.front());
        bg::envelope(shape.line, shape.box);
    } else {
        bg::envelope(shape.polygon, shape.box);
    }
    return shape;
}

std::optional<Shape> Buffered(const Shape& shape, double distance) {
    // A line has no inside to shrink; an area shrunk by more than it holds also ends as empty,
    // through the area check below.
    if (!shape.areal && distance < 0) return std::nullopt;
    namespace bs = bg::strategy::buffer;
    GeoArea out;
    const bs::distance_symmetric<double> by(distance);
    const bs::join_miter join;
    const bs::end_flat end;
    const bs::point_square point;
    const bs::side_straight side;
    if (shape.areal)
        bg::buffer(shape.polygon, out, by, side, join, end, point);
    else
        bg::buffer(shape.line, out, by, side, join, end, point);
    if (out.empty() || bg::area(out) <= 1e-9) return std::nullopt;
    Shape grown;
    grown.areal = true;
    grown.polygon = std::move(out);
    bg::envelope(grown.polygon, grown.box);
    return grown;
}

double Distance(const Shape& a, const Shape& b) {
    if (a.areal && b.areal) return bg::distance(a.polygon, b.polygon);
    if (a.areal) return bg::distance(a.polygon, b.line);
    if (b.areal) return bg::distance(a.line, b.polygon);
    return bg::distance(a.line, b.line);
}

// Without strict, mere contact is enough. With strict, shapes involving an area must share more
// than their boundary, while two lines count at any common point.
bool Overlaps(const Shape& a, const Shape& b, bool strict) {
    if (!strict) return Distance(a, b) <= 0.0;
    if (a.areal && b.areal) return bg::intersects(a.polygon, b.polygon) && !bg::touches(a.polygon, b.polygon);
    if (a.areal) return bg::intersects(a.polygon, b.line) && !bg::touches(a.polygon, b.line);
    if (b.areal) return bg::intersects(a.line, b.polygon) && !bg::touches(a.line, b.polygon);
    return bg::intersects(a.line, b.line);
}

double Distance(const Shape& a, const GeoPoint& p) {
    return a.areal ? bg::distance(p, a.polygon) : bg::distance(p, a.line);
}

}  // namespace kernel
