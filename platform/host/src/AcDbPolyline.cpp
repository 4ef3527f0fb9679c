/*
 * Implements a flat polyline as a list of vertices with one elevation and a closed flag. A vertex
 * carries the bulge and widths of the segment that leaves it, the bulge being the tangent of a
 * quarter of the arc's signed sweep. The curve parameter counts segments: its whole part picks the
 * segment and its fraction the place along it. Length, evaluation and closest-point search are
 * built on segmentLength, pointOnSegment and closestFraction, which get their arcs from arcOf.
 * Extents try a test without angles first and compare angles where that test is unsure.
 */
#include "host/AcDbPolyline.h"

#include <algorithm>

#include "CurveMath.h"

using namespace cvhost::detail;

ACRX_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, L"LWPOLYLINE");

namespace {
constexpr double kStraight = 1e-12;  // bulges this small are straight segments

struct Arc {
    AcGePoint2d center;
    double radius, startAngle, sweep;  // sweep signed: positive counterclockwise
};

struct Circle {
    AcGePoint2d center;
    double radius;
};

// Needs distinct points and a nonzero bulge, since it divides by both the chord length and the
// bulge. The centre lies on the chord's perpendicular bisector, at a signed offset to the left.
// From (0,0) to (2,0), bulge 1 gives offset 0, centre (1,0) and radius 1; bulge 0.5 gives offset 2
// * 0.75 / 2 = 0.75 and radius 1.25. A negated bulge puts the centre on the other side.
Circle circleOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
    const AcGeVector2d chord = p1 - p0;
    const double len = chord.length();
    const AcGeVector2d left = chord.perpVector() / len;
    const double offset = len * (1.0 - bulge * bulge) / (4.0 * bulge);
    const AcGePoint2d mid(p0.x + chord.x / 2, p0.y + chord.y / 2);
    const AcGePoint2d center = mid + left * offset;
    return {center, center.distanceTo(p0)};
}

Arc arcOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
    const Circle circle = circleOf(p0, p1, bulge);
    Arc a;
    a.center = circle.center;
    a.radius = circle.radius;
    a.startAngle = std::atan2(p0.y - a.center.y, p0.x - a.center.x);
    // The sweep follows from the bulge alone: bulge 1 gives 4 * pi/4 = pi, a counterclockwise half
    // circle, and -1 the same half turn clockwise.
    a.sweep = 4.0 * std::atan(bulge);
    return a;
}

// The arc segment getArcSegAt gives for a segment from p0 to p1 of that bulge.
PolylineArcSeg arcSegOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
    const Arc arc = arcOf(p0, p1, bulge);
    PolylineArcSeg out;
    out.center = arc.center;
    out.radius = arc.radius;
    out.clockwise = arc.sweep < 0;
    // The angles given out run counterclockwise, so a clockwise arc starts at its p1 end: a start
    // of 90 degrees with a sweep of -90 becomes 0 to 90, and the clockwise flag keeps the true
    // direction. The end angle is not brought back into one turn, which is why the extents test
    // eight quadrant angles and not four.
    out.startAngle = normalizeAngle(arc.sweep < 0 ? arc.startAngle + arc.sweep : arc.startAngle);
    out.endAngle = out.startAngle + std::abs(arc.sweep);
    return out;
}

// The directions of the quadrant angles k pi / 2 (k < 8) the extents test, as the library's
// cosine and sine give them at run time: the angle passes through a volatile so that the compiler
// does not work them out in its own precision.
struct QuadrantDirections {
    AcGePoint2d dir[8];
    QuadrantDirections() {
        for (int k = 0; k < 8; ++k) {
            volatile double quadrant = k * std::numbers::pi / 2;
            const double angle = quadrant;
            dir[k] = {std::cos(angle), std::sin(angle)};
        }
    }
};

// The quadrant angles k pi / 2 (k < 8) that lie strictly between the start and the end angle
// getArcSegAt gives the arc from p0 to p1 with that bulge about the circle's centre, as a mask of
// bits 1 << k; -1 where that is not sure. For a bulge of at most 1 the arc's counterclockwise
// range runs at most a half turn from the direction a to the direction b (p0's and p1's from the
// centre, or p1's and p0's on a clockwise arc), so an axis direction lies within it when left of a
// and right of b, and beyond it when right of a or left of b. Each is told where the cross product
// with the axis, one coordinate exactly, clears 1e-8 of the coordinates' sum, and the quadrant
// index a lies in, which tells whether the start angle lies below the axis's angle (k < 4) or
// the axis is met a turn on (k >= 4), where a clears both axes by as much. The angles of a and b
// lie within 3e-9 of the start and the end angle for a centre within a million radii: far inside
// that margin.
int quadrantsWithin(const Circle& circle, const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
    const AcGePoint2d& c = circle.center;
    // The condition is written as a negation so that a NaN in the bulge or the centre also gives
    // -1.
    if (!(std::abs(bulge) <= 1.0 && std::abs(c.x) + std::abs(c.y) <= 1e6 * circle.radius)) return -1;
    const AcGeVector2d a = bulge > 0.0 ? p0 - c : p1 - c, b = bulge > 0.0 ? p1 - c : p0 - c;
    const double ma = 1e-8 * (std::abs(a.x) + std::abs(a.y)), mb = 1e-8 * (std::abs(b.x) + std::abs(b.y));
    if (!(std::abs(a.x) > ma && std::abs(a.y) > ma && mb > 0.0)) return -1;
    const int quadrantOfA = a.y > 0.0 ? (a.x > 0.0 ? 0 : 1) : (a.x < 0.0 ? 2 : 3);
    // a x u and u x b for the axis directions u = (1, 0), (0, 1), (-1, 0), (0, -1).
    const double leftOfA[4] = {-a.y, a.x, a.y, -a.x}, rightOfB[4] = {b.y, -b.x, -b.y, b.x};
    // With a = (0.8, 0.6) and b = (-0.6, 0.8), only the axis (0, 1) is left of a and right of b; a
    // lies in quadrant 0, so bit 1 is set, for pi / 2. With a = (0.6, -0.8) in quadrant 3 and b =
    // (0.8, 0.6), the axis (1, 0) is met after the turn wraps, so bit 4 is set, for 2 pi.
    int mask = 0;
    for (int j = 0; j < 4; ++j) {
        if (leftOfA[j] > ma && rightOfB[j] > mb)
            mask |= 1 << (quadrantOfA < j ? j : j + 4);
        else if (!(leftOfA[j] < -ma || rightOfB[j] < -mb))
            return -1;
    }
    return mask;
}
}  // namespace

// The base is built afresh and not copied, so the original's stub and open state stay behind;
// setPropertiesFrom then brings the properties over.
AcDbPolyline::AcDbPolyline(const AcDbPolyline& other)
    : AcDbCurve(), m_verts(other.m_verts), m_closed(other.m_closed), m_elevation(other.m_elevation) {
    setPropertiesFrom(&other);
}

AcDbPolyline& AcDbPolyline::operator=(const AcDbPolyline& other) {
    if (this == &other) return *this;
    // Both checks come before the first change, so a failed one leaves this polyline as it was.
    // Assigning a polyline to itself returns before either check.
    other.assertReadEnabled();
    assertWriteEnabled();
    m_verts = other.m_verts;
    m_closed = other.m_closed;
    m_elevation = other.m_elevation;
    setPropertiesFrom(&other);
    return *this;
}

AcDb::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth) {
    // An index equal to the vertex count appends. Negative widths are raised to 0 below, whereas
    // setWidthsAt refuses them.
    if (index > m_verts.size()) return AcDb::eInvalidIndex;
    assertWriteEnabled();
    m_verts.insert(m_verts.begin() + index, Vertex{pt, bulge, std::max(0.0, startWidth), std::max(0.0, endWidth)});
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    assertWriteEnabled();
    m_verts.erase(m_verts.begin() + index);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
    assertReadEnabled();
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    pt = m_verts[index].point;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
    AcGePoint2d p;
    const AcDb::ErrorStatus es = getPointAt(index, p);
    if (es == AcDb::eOk) pt = {p.x, p.y, m_elevation};
    return es;
}

AcDb::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    assertWriteEnabled();
    m_verts[index].point = pt;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    assertReadEnabled();
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    bulge = m_verts[index].bulge;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    assertWriteEnabled();
    m_verts[index].bulge = bulge;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
    assertReadEnabled();
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    startWidth = m_verts[index].startWidth;
    endWidth = m_verts[index].endWidth;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
    if (!validIndex(index)) return AcDb::eInvalidIndex;
    if (startWidth < 0 || endWidth < 0) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_verts[index].startWidth = startWidth;
    m_verts[index].endWidth = endWidth;
    return AcDb::eOk;
}

// With reuse, at most numVerts vertices are kept from the front and none are added: of 5 vertices,
// numVerts 3 leaves 3 and numVerts 8 leaves 5. The closed flag and the elevation stay in either
// case.
void AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
    assertWriteEnabled();
    if (!reuse) m_verts.clear();
    else if (numVerts < m_verts.size()) m_verts.resize(numVerts);
}

void AcDbPolyline::setClosed(bool closed) {
    assertWriteEnabled();
    m_closed = closed;
}

void AcDbPolyline::setElevation(double elevation) {
    assertWriteEnabled();
    m_elevation = elevation;
}

bool AcDbPolyline::hasBulges() const {
    assertReadEnabled();
    return std::any_of(m_verts.begin(), m_verts.end(), [](const Vertex& v) { return std::abs(v.bulge) > kStraight; });
}

// Closing adds a segment from the last vertex to the first: 4 vertices make 3 segments open and 4
// closed. A single vertex makes none even when closed.
unsigned int AcDbPolyline::numSegments() const {
    const auto n = static_cast<unsigned int>(m_verts.size());
    if (n < 2) return 0;
    return m_closed ? n : n - 1;
}

// The order of the tests matters. A lone vertex and the last vertex of an open polyline start no
// segment and are kPoint. Coincident ends are told before the bulge is looked at, so getArcSegAt
// does not reach the chord division with a chord of no length. The modulo leads the closing
// segment back to vertex 0.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    if (m_verts.empty() || !validIndex(index)) return kEmpty;
    if (m_verts.size() == 1 || index >= numSegments()) return kPoint;
    const Vertex& a = m_verts[index];
    const Vertex& b = m_verts[(index + 1) % m_verts.size()];
    if (a.point.distanceTo(b.point) <= kOnCurveTol) return kCoincident;
    return std::abs(a.bulge) > kStraight ? kArc : kLine;
}

AcDb::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, PolylineLineSeg& seg) const {
    const SegType t = segType(index);
    // kEmpty stands for a bad index, while a point or an arc is a valid index without a line.
    // Coincident vertices do give a line, one whose ends meet within the tolerance.
    if (t != kLine && t != kCoincident) return t == kEmpty ? AcDb::eInvalidIndex : AcDb::eInvalidInput;
    seg = PolylineLineSeg(m_verts[index].point, m_verts[(index + 1) % m_verts.size()].point);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, PolylineArcSeg& out) const {
    const SegType t = segType(index);
    if (t != kArc) return t == kEmpty ? AcDb::eInvalidIndex : AcDb::eInvalidInput;
    const Vertex& a = m_verts[index];
    out = arcSegOf(a.point, m_verts[(index + 1) % m_verts.size()].point, a.bulge);
    return AcDb::eOk;
}

// Does not check the index, which callers keep below numSegments. An arc's length is radius times
// sweep: a chord of 2 with bulge 1 has radius 1 and length pi. Unlike segType, this treats an arc
// as such down to a chord of zero, so very short arcs still count by their true length.
double AcDbPolyline::segmentLength(unsigned int index) const {
    const Vertex& a = m_verts[index];
    const AcGePoint2d& b = m_verts[(index + 1) % m_verts.size()].point;
    const double chord = a.point.distanceTo(b);
    if (std::abs(a.bulge) <= kStraight || chord <= 0.0) return chord;
    const Arc arc = arcOf(a.point, b, a.bulge);
    return arc.radius * std::abs(arc.sweep);
}

// The fraction runs evenly by length on a line and by angle on an arc, so equal steps cover equal
// distances; getDistAtParam and getParamAtDist rely on that. As in segmentLength, the index is the
// caller's to check.
AcGePoint2d AcDbPolyline::pointOnSegment(unsigned int index, double f) const {
    const Vertex& a = m_verts[index];
    const AcGePoint2d& b = m_verts[(index + 1) % m_verts.size()].point;
    if (std::abs(a.bulge) <= kStraight || a.point.distanceTo(b) <= 0.0) return a.point + (b - a.point) * f;
    const Arc arc = arcOf(a.point, b, a.bulge);
    const double angle = arc.startAngle + f * arc.sweep;
    return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle)};
}

double AcDbPolyline::closestFraction(unsigned int index, const AcGePoint2d& p) const {
    const Vertex& a = m_verts[index];
    const AcGePoint2d& b = m_verts[(index + 1) % m_verts.size()].point;
    const AcGeVector2d chord = b - a.point;
    const double len2 = chord.lengthSqrd();
    // With no chord there is no direction to project on, so the segment's start is the answer.
    if (len2 <= 0.0) return 0.0;
    if (std::abs(a.bulge) <= kStraight) return std::clamp((p - a.point).dotProduct(chord) / len2, 0.0, 1.0);
    const Arc arc = arcOf(a.point, b, a.bulge);
    const double sense = arc.sweep < 0 ? -1.0 : 1.0;
    const double sweep = std::abs(arc.sweep);
    // The angle from the arc's start to the point, measured in the arc's own direction and brought
    // into one turn. Up to the sweep it is a place on the arc.
    const double delta = normalizeAngle(sense * (std::atan2(p.y - arc.center.y, p.x - arc.center.x) - arc.startAngle));
    if (delta <= sweep) return delta / sweep;
    // Past the sweep the nearer end wins. For a sweep of 90 degrees, a point at 200 is 110 past
    // the end and 160 short of the start, so the end is taken.
    return delta - sweep <= kTwoPi - delta ? 1.0 : 0.0;
}

double AcDbPolyline::getLength() const {
    assertReadEnabled();
    double total = 0.0;
    for (unsigned int i = 0; i < numSegments(); ++i) total += segmentLength(i);
    return total;
}

AcDb::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
    param = 0.0;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
    assertReadEnabled();
    param = static_cast<double>(numSegments());
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    assertReadEnabled();
    if (m_verts.empty() || !paramInRange(param)) return AcDb::eInvalidInput;
    const unsigned int segs = numSegments();
    if (segs == 0) {
        point = {m_verts[0].point.x, m_verts[0].point.y, m_elevation};
        return AcDb::eOk;
    }
    // The clamp keeps the fraction passed on below between 0 and 1, whatever margin paramInRange
    // allows.
    const double t = std::clamp(param, 0.0, static_cast<double>(segs));
    // The end parameter equals the segment count, which is no segment's index, so it is taken as
    // the end of the last one. With 3 segments, 3.0 gives segment 2 at fraction 1, and 1.25 gives
    // segment 1 at a quarter.
    const unsigned int i = std::min(static_cast<unsigned int>(t), segs - 1);
    const AcGePoint2d p = pointOnSegment(i, t - i);
    point = {p.x, p.y, m_elevation};
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
    assertReadEnabled();
    if (m_verts.empty() || !paramInRange(param)) return AcDb::eInvalidInput;
    const unsigned int segs = numSegments();
    const double t = std::clamp(param, 0.0, static_cast<double>(segs));
    double d = 0.0;
    unsigned int i = 0;
    // Whole segments are added first, then the covered part of the next. Parameter 2.5 adds
    // segments 0 and 1 in full and half of segment 2; at the end parameter i reaches segs and no
    // part is left to add.
    for (; i < segs && i + 1 <= t; ++i) d += segmentLength(i);
    if (i < segs) d += (t - i) * segmentLength(i);
    dist = d;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
    assertReadEnabled();
    const double total = getLength();
    // The upper limit has a small relative and absolute margin, so a distance equal to the length
    // but for rounding is accepted. The last segment takes up any such excess, and its fraction is
    // held at 1.
    if (m_verts.empty() || dist < 0.0 || dist > total * (1 + 1e-12) + 1e-12) return AcDb::eInvalidInput;
    double left = dist;
    const unsigned int segs = numSegments();
    for (unsigned int i = 0; i < segs; ++i) {
        const double len = segmentLength(i);
        // With segment lengths 3 and 5, a distance of 4 passes the first, leaves 1, and gives 1 +
        // 1/5 = 1.2. A segment of no length gives its start, avoiding a division by zero.
        if (left <= len || i + 1 == segs) {
            param = i + (len > 0.0 ? std::min(1.0, left / len) : 0.0);
            return AcDb::eOk;
        }
        left -= len;
    }
    // Reached when there is a single vertex, which has no segment to divide.
    param = 0.0;
    return AcDb::eOk;
}

double AcDbPolyline::closestParam(const AcGePoint3d& given) const {
    assertReadEnabled();
    const AcGePoint2d p = given.convert2d();
    // Starting from vertex 0 makes parameter 0 the answer for a single vertex, and also for an
    // empty polyline. Heights are left out: the search compares distances in the plane.
    double best = 0.0, bestDist = m_verts.empty() ? 0.0 : p.distanceTo(m_verts[0].point);
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const double f = closestFraction(i, p);
        const double d = p.distanceTo(pointOnSegment(i, f));
        // A later segment must be nearer by more than 1e-12, so at a vertex shared by two segments
        // rounding does not move the result off the earlier one.
        if (d < bestDist - 1e-12) {
            bestDist = d;
            best = i + f;
        }
    }
    return best;
}

// The last parameter, the extend flag, is unnamed and has no effect: the result stays on the
// polyline, at its elevation.
AcDb::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
    if (m_verts.empty()) return AcDb::eDegenerateGeometry;
    return getPointAtParam(closestParam(given), closest);
}

AcDb::ErrorStatus AcDbPolyline::setStartPoint(const AcGePoint3d& point) {
    if (m_verts.empty()) return AcDb::eDegenerateGeometry;
    return setPointAt(0, point.convert2d());
}

AcDb::ErrorStatus AcDbPolyline::setEndPoint(const AcGePoint3d& point) {
    if (m_verts.empty()) return AcDb::eDegenerateGeometry;
    // A closed polyline ends where it starts, so its end point is vertex 0. The given point's z is
    // dropped here and in setStartPoint, as the elevation belongs to the whole polyline.
    return setPointAt(m_closed ? 0 : static_cast<unsigned int>(m_verts.size() - 1), point.convert2d());
}

AcDb::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    const double scale = xform.scale();
    for (Vertex& v : m_verts) {
        AcGePoint3d p(v.point.x, v.point.y, m_elevation);
        p.transformBy(xform);
        v.point = p.convert2d();
        // A negative scale is taken as mirroring, which reverses the turn of arcs and so the
        // bulge's sign. The bulge's size stays, being a ratio that uniform scaling does not touch,
        // while widths are lengths and grow with the scale.
        if (scale < 0) v.bulge = -v.bulge;
        v.startWidth *= std::abs(scale);
        v.endWidth *= std::abs(scale);
    }
    // The elevation is updated after the loop because the vertices need the old one for their own
    // transform. The new value is the height at which the point above the origin lands, and it
    // serves for the whole polyline.
    AcGePoint3d level(0, 0, m_elevation);
    m_elevation = level.transformBy(xform).z;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    extents = AcDbExtents();
    if (m_verts.empty()) return AcDb::eInvalidExtents;
    for (const Vertex& v : m_verts) extents.addPoint({v.point.x, v.point.y, m_elevation});
    // Arcs can reach past their vertices: from (0,0) to (2,0) with bulge 1, the half circle goes
    // down to (1,-1), which neither vertex shows.
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const Vertex& v = m_verts[i];
        addSegmentExtents(v.point, m_verts[(i + 1) % m_verts.size()].point, v.bulge, m_elevation, extents);
    }
    return AcDb::eOk;
}

void AcDbPolyline::addSegmentExtents(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double elevation,
                                     AcDbExtents& extents) {
    // A straight piece adds nothing to its vertices; on an arc the quadrant points are found
    // without its angles wherever that is sure. The tests are segType's.
    if (!(std::abs(bulge) > kStraight) || p0.distanceTo(p1) <= kOnCurveTol) return;
    static const QuadrantDirections quadrants;
    const Circle circle = circleOf(p0, p1, bulge);
    const int within = quadrantsWithin(circle, p0, p1, bulge);
    if (within >= 0) {
        for (int k = 0; k < 8; ++k)
            if (within & (1 << k))
                extents.addPoint({circle.center.x + circle.radius * quadrants.dir[k].x,
                                  circle.center.y + circle.radius * quadrants.dir[k].y, elevation});
        return;
    }
    const PolylineArcSeg arc = arcSegOf(p0, p1, bulge);
    for (int k = 0; k < 8; ++k) {
        const double quadrant = k * std::numbers::pi / 2;
        // The comparison is strict because a quadrant point at either end of the arc is the vertex
        // itself.
        if (quadrant > arc.startAngle && quadrant < arc.endAngle) {
            const AcGePoint2d q = arc.pointAt(quadrant);
            extents.addPoint({q.x, q.y, elevation});
        }
    }
}

bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) const {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    for (const Vertex& v : m_verts) {
        points.emplace_back(v.point.x, v.point.y, m_elevation);
        bulges.push_back(v.bulge);
    }
    // Both lists have one entry for each vertex, so a bulge shares the index of the vertex its
    // segment leaves.
    mode->geometry().pline(points, bulges, m_closed);
    return true;
}

AcDb::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writeBool(m_closed);
    filer->writeDouble(m_elevation);
    filer->writeInt32(static_cast<std::int32_t>(m_verts.size()));
    for (const Vertex& v : m_verts) {
        filer->writePoint2d(v.point);
        filer->writeDouble(v.bulge);
        filer->writeDouble(v.startWidth);
        filer->writeDouble(v.endWidth);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    bool closed = false;
    double elevation = 0.0;
    std::int32_t n = 0;
    filer->readBool(&closed);
    filer->readDouble(&elevation);
    filer->readInt32(&n);
    // A negative count is an error even when the filer itself reports none.
    if (n < 0) return AcDb::eFilerError;
    std::vector<Vertex> verts;
    // The list grows as vertices are read and is not sized from n beforehand, and the loop stops
    // once the filer fails, so a count larger than the data does not decide how much memory is
    // taken.
    for (std::int32_t i = 0; i < n && filer->filerStatus() == AcDb::eOk; ++i) {
        Vertex v;
        filer->readPoint2d(&v.point);
        filer->readDouble(&v.bulge);
        filer->readDouble(&v.startWidth);
        filer->readDouble(&v.endWidth);
        verts.push_back(v);
    }
    // The values were read into locals, so a failed read leaves the earlier vertices, flag and
    // elevation in place.
    if (filer->filerStatus() == AcDb::eOk) {
        m_closed = closed;
        m_elevation = elevation;
        m_verts = std::move(verts);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbPolyline");
    filer->writeInt32(90, static_cast<std::int32_t>(m_verts.size()));
    filer->writeInt16(70, m_closed ? 1 : 0);
    // Zero values for the elevation, widths and bulges are left out; dxfInFields starts from zero
    // for these, so they come back the same.
    if (m_elevation != 0.0) filer->writeDouble(38, m_elevation);
    for (const Vertex& v : m_verts) {
        filer->writePoint2d(10, v.point);
        if (v.startWidth != 0.0) filer->writeDouble(40, v.startWidth);
        if (v.endWidth != 0.0) filer->writeDouble(41, v.endWidth);
        if (v.bulge != 0.0) filer->writeDouble(42, v.bulge);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // Values are read straight into the members, so they are cleared first; otherwise an elevation
    // or closed flag absent from the section would linger from before.
    m_verts.clear();
    m_closed = false;
    m_elevation = 0.0;
    double constantWidth = 0.0;
    const AcDb::ErrorStatus read = readSection(filer, L"AcDbPolyline", [&](const AcDbTypedValue& item) {
        // The order of the items matters: code 10 starts a vertex, and 40, 41 and 42 then fill in
        // the latest one or are dropped when there is none yet. Code 43 gives the width to
        // vertices that come after it, which their own 40 and 41 can replace. Of code 70 just the
        // lowest bit is used, so 129 reads as closed and 128 as open.
        switch (item.code()) {
        case 70: m_closed = (item.asInt() & 1) != 0; break;
        case 38: m_elevation = item.asDouble(); break;
        case 43: constantWidth = item.asDouble(); break;
        case 10: m_verts.push_back(Vertex{item.asPoint2d(), 0.0, constantWidth, constantWidth}); break;
        case 40: if (!m_verts.empty()) m_verts.back().startWidth = item.asDouble(); break;
        case 41: if (!m_verts.empty()) m_verts.back().endWidth = item.asDouble(); break;
        case 42: if (!m_verts.empty()) m_verts.back().bulge = item.asDouble(); break;
        default: break;
        }
    });
    return read;
}
