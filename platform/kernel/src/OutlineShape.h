#pragma once

// Plan outlines as shapes for contact tests: a filled polygon for a closed outline of some area,
// otherwise a polyline (a line, an arc, an open curve). Arcs are flattened finely.

#include <optional>

// GCC 12 takes the running box of Boost.Geometry's multi-polygon envelope for maybe
// uninitialised; it is always set before use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop

#include "geometry/CGePolyline.h"

namespace kernel {

namespace bgm = boost::geometry::model;
using GeoPoint = bgm::d2::point_xy<double>;
using GeoPolygon = bgm::polygon<GeoPoint>;
using GeoArea = bgm::multi_polygon<GeoPolygon>;
using GeoLine = bgm::linestring<GeoPoint>;
using GeoBox = bgm::box<GeoPoint>;

struct Shape {
    bool areal = false;
    GeoArea polygon;  // when areal
    GeoLine line;        // otherwise
    GeoBox box;
};

std::optional<Shape> ShapeOf(const CGePolyline& outline);
// The shape grown (distance > 0) or shrunk (< 0) by the distance; none when nothing is left.
std::optional<Shape> Buffered(const Shape& shape, double distance);
double Distance(const Shape& a, const Shape& b);  // 0 when they overlap or one holds the other
// The two share a point (touching counts); strict: their insides overlap, or a polyline runs
// through the inside of an areal shape.
bool Overlaps(const Shape& a, const Shape& b, bool strict);
double Distance(const Shape& a, const GeoPoint& p);

}  // namespace kernel
