/*
 * Checks the host's curve entities. One parameterized test puts the same questions about ends,
 * length and points along the curve to several kinds of curve, and separate tests cover polyline
 * segments, extents, edits and drawing. Expected values are mostly worked out by hand from the
 * geometry, except in the extents test, which builds them from the polyline's own arc segment so
 * that they can be compared bit by bit. A bulge is the tangent of a quarter of the sweep, positive
 * for counterclockwise.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A polyline from (0,0) to (10,0), then a half circle counterclockwise to (10,10).
std::unique_ptr<AcDbPolyline> lineThenHalfCircle() {
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, {0, 0});
    // The bulge belongs to the vertex where its segment starts. 1 is tan(180 / 4 degrees), a half
    // circle, here about (10, 5) with radius 5.
    pl->addVertexAt(1, {10, 0}, 1.0);
    pl->addVertexAt(2, {10, 10});
    return pl;
}

// One row of the table below. The length and the middle point are used both ways: distance to
// point and point back to distance.
struct CurveCase {
    const char* name;
    // A function instead of a finished curve, because gtest copies its parameters and a unique_ptr
    // cannot be copied. It also gives the test a curve of its own.
    std::function<std::unique_ptr<AcDbCurve>()> make;
    AcGePoint3d start, end;
    double length;
    AcGePoint3d midPoint;  // the point at half the length
    bool closed;
};

class CurveQueries : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveQueries, EndsLengthAndPointsAlongAgree) {
    const CurveCase& c = GetParam();
    auto curve = c.make();
    AcGePoint3d s, e, mid;
    ASSERT_EQ(curve->getStartPoint(s), AcDb::eOk);
    ASSERT_EQ(curve->getEndPoint(e), AcDb::eOk);
    EXPECT_TRUE(s.isEqualTo(c.start, AcGeTol())) << s.x << "," << s.y;
    EXPECT_TRUE(e.isEqualTo(c.end, AcGeTol())) << e.x << "," << e.y;
    double len = 0;
    ASSERT_EQ(curve->getLength(len), AcDb::eOk);
    EXPECT_NEAR(len, c.length, 1e-6);
    EXPECT_EQ(curve->isClosed(), c.closed);
    ASSERT_EQ(curve->getPointAtDist(c.length / 2, mid), AcDb::eOk);
    EXPECT_NEAR(mid.distanceTo(c.midPoint), 0.0, 1e-6) << mid.x << "," << mid.y;
    double dist = 0;
    ASSERT_EQ(curve->getDistAtPoint(c.midPoint, dist), AcDb::eOk);
    EXPECT_NEAR(dist, c.length / 2, 1e-6);
    // A point off the curve projects onto it and is refused as a point on it.
    const AcGePoint3d off = c.midPoint + AcGeVector3d(0.5, 0.5, 0);
    AcGePoint3d closest;
    ASSERT_EQ(curve->getClosestPointTo(off, closest), AcDb::eOk);
    // The middle point is on the curve, so the closest point can be no farther away than it. This
    // holds for each curve without knowing the true answer.
    EXPECT_LE(closest.distanceTo(off), off.distanceTo(c.midPoint) + 1e-9);
    double param = -99;
    EXPECT_EQ(curve->getParamAtPoint(off + AcGeVector3d(0, 0, 0), param), AcDb::eInvalidInput);
    // A refused call must leave the output as it was; -99 cannot be mistaken for a result.
    EXPECT_EQ(param, -99);
    // Distances outside the curve are refused, not clamped to an end, and on the closed circle
    // they are not wrapped round either.
    EXPECT_EQ(curve->getPointAtDist(c.length * 1.5, mid), AcDb::eInvalidInput);
    EXPECT_EQ(curve->getPointAtDist(-1.0, mid), AcDb::eInvalidInput);
}

// ArcOverZero runs from 270 degrees through 0 to 90, a sweep of 180, so its middle is (10, 0). For
// the polyline half the length is 5 + 2.5 pi; the line takes 10 of it, and the remaining 2.5 pi -
// 5 on radius 5 is an angle of pi / 2 - 1 from the lowest point of the arc, which gives the sine
// and cosine terms.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveQueries,
    ::testing::Values(
        CurveCase{"Line", [] { return std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0)); },
                  {0, 0, 0}, {30, 40, 0}, 50.0, {15, 20, 0}, false},
        CurveCase{"QuarterArc", [] { return std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2); },
                  {10, 0, 0}, {0, 10, 0}, 5 * kPi, {10 * std::cos(kPi / 4), 10 * std::sin(kPi / 4), 0}, false},
        CurveCase{"ArcOverZero", [] { return std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 10.0, 3 * kPi / 2, kPi / 2); },
                  {0, -10, 0}, {0, 10, 0}, 10 * kPi, {10, 0, 0}, false},
        CurveCase{"Circle", [] { return std::make_unique<AcDbCircle>(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), 2.0); },
                  {3, 1, 0}, {3, 1, 0}, 4 * kPi, {-1, 1, 0}, true},
        CurveCase{"HalfEllipse",
                  [] { return std::make_unique<AcDbEllipse>(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(4, 0, 0), 1.0, 0.0, kPi); },
                  {4, 0, 0}, {-4, 0, 0}, 4 * kPi, {0, 4, 0}, false},
        CurveCase{"PolylineLineAndArc", [] { return std::unique_ptr<AcDbCurve>(lineThenHalfCircle()); },
                  {0, 0, 0}, {10, 10, 0}, 10 + 5 * kPi, {10 + 5 * std::sin(kPi / 2 - 1), 5 - 5 * std::cos(kPi / 2 - 1), 0}, false}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST(Polyline, VerticesBulgesAndSegments) {
    auto pl = lineThenHalfCircle();
    EXPECT_EQ(pl->numVerts(), 3u);
    EXPECT_EQ(pl->segType(0), AcDbPolyline::kLine);
    EXPECT_EQ(pl->segType(1), AcDbPolyline::kArc);
    // The last vertex of an open polyline starts no segment, so it is a point; an index past the
    // vertices is answered with kEmpty, not with an error.
    EXPECT_EQ(pl->segType(2), AcDbPolyline::kPoint);
    EXPECT_EQ(pl->segType(7), AcDbPolyline::kEmpty);
    PolylineArcSeg arc;
    ASSERT_EQ(pl->getArcSegAt(1, arc), AcDb::eOk);
    EXPECT_NEAR(arc.center.x, 10, 1e-9);
    EXPECT_NEAR(arc.center.y, 5, 1e-9);
    EXPECT_NEAR(arc.radius, 5, 1e-9);
    EXPECT_FALSE(arc.isClockWise());
    EXPECT_TRUE(arc.startPoint().isEqualTo({10, 0}, AcGeTol()));
    PolylineLineSeg seg;
    EXPECT_EQ(pl->getLineSegAt(1, seg), AcDb::eInvalidInput);
    ASSERT_EQ(pl->getLineSegAt(0, seg), AcDb::eOk);
    EXPECT_NEAR(seg.length(), 10, 1e-12);

    AcDbExtents ext;
    ASSERT_EQ(pl->getGeomExtents(ext), AcDb::eOk);  // the arc bulges out to x = 15
    EXPECT_NEAR(ext.maxPoint().x, 15, 1e-9);

    pl->setClosed(true);
    // Closing makes the last vertex start a segment back to (0, 0), which adds 10 * sqrt(2) to the
    // length.
    EXPECT_EQ(pl->segType(2), AcDbPolyline::kLine);
    EXPECT_NEAR(pl->getLength(), 10 + 5 * kPi + 10 * std::sqrt(2.0), 1e-9);
    pl->setBulgeAt(1, -1.0);  // the half circle now runs clockwise, bulging to x = 5
    ASSERT_EQ(pl->getArcSegAt(1, arc), AcDb::eOk);
    EXPECT_TRUE(arc.isClockWise());
    ASSERT_EQ(pl->getGeomExtents(ext), AcDb::eOk);
    // The arc now passes through (5, 5), inside the box of the vertices, so the vertices alone set
    // the extents. Extents kept from before the change would still reach 15.
    EXPECT_NEAR(ext.maxPoint().x, 10, 1e-9);
    EXPECT_NEAR(ext.minPoint().x, 0, 1e-9);
}

TEST(Polyline, ExtentsTakeTheQuadrantPointsTheArcAnglesHold) {
    // Arcs of both senses, short, up to a half turn and past it, starting all around their
    // circles, at the axes and a hair off them, about the origin and far from it: the extents
    // hold the ends and each point at a quadrant angle k pi / 2 strictly between the start and
    // the end angle the arc's segment gives, in every bit.
    const auto bits = [](const AcGePoint3d& p) {
        // Comparing bit patterns is stricter than comparing doubles, which treats 0.0 and -0.0 as
        // equal.
        return std::array<std::uint64_t, 3>{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y),
                                            std::bit_cast<std::uint64_t>(p.z)};
    };
    struct Circle {
        double cx, cy, r;
    };
    for (const Circle& c : {Circle{0, 0, 10}, Circle{3e5, -2e5, 2e4}, Circle{-1e3, 1e3, 0.5}})
        for (const double bulge : {0.05, -0.05, 0.4, -0.4, 1.0, -1.0, 1.7, -1.7})
            for (int step = -2; step < 80; ++step) {
                // Steps -2 and -1 start 1e-9 and 2e-9 off the axis. The others go round twice in
                // steps of 9 degrees, with 0, 1 or 2 times 1e-9 added: step 0 is exactly on the
                // axis, step 10 is pi / 2 + 1e-9.
                const double a0 = step < 0 ? (step + 3) * 1e-9 : step * kPi / 20 + (step % 3) * 1e-9;
                // Bulge 0.4 sweeps about 87 degrees, 1 sweeps 180 and 1.7 about 238; a negative
                // bulge runs clockwise, so a1 lies below a0.
                const double a1 = a0 + 4 * std::atan(bulge);
                const AcGePoint2d p0(c.cx + c.r * std::cos(a0), c.cy + c.r * std::sin(a0));
                const AcGePoint2d p1(c.cx + c.r * std::cos(a1), c.cy + c.r * std::sin(a1));
                AcDbPolyline pl;
                pl.addVertexAt(0, p0, bulge);
                pl.addVertexAt(1, p1);
                pl.setElevation(2.5);
                AcDbExtents want;
                want.addPoint({p0.x, p0.y, 2.5});
                want.addPoint({p1.x, p1.y, 2.5});
                // The angles are taken from the segment, not from a0 and a1: the segment derives
                // them from the rounded points, and a last-bit difference could decide whether a
                // quadrant point counts.
                PolylineArcSeg arc;
                ASSERT_EQ(pl.getArcSegAt(0, arc), AcDb::eOk);
                // Eight quarter turns reach 7 pi / 2, because an arc that crosses angle zero can
                // have an end angle past a full turn.
                for (int k = 0; k < 8; ++k) {
                    volatile double angle = k * kPi / 2;  // the library's cosine and sine, not the compiler's
                    const double quadrant = angle;
                    // The comparison is strict because an end at a quadrant angle is already in
                    // the box as a vertex, and computing it again could differ in the last bits.
                    if (quadrant > arc.startAngle && quadrant < arc.endAngle) {
                        const AcGePoint2d q = arc.pointAt(quadrant);
                        want.addPoint({q.x, q.y, 2.5});
                    }
                }
                AcDbExtents got;
                ASSERT_EQ(pl.getGeomExtents(got), AcDb::eOk);
                SCOPED_TRACE(testing::Message() << "centre " << c.cx << " bulge " << bulge << " step " << step);
                EXPECT_EQ(bits(got.minPoint()), bits(want.minPoint()));
                EXPECT_EQ(bits(got.maxPoint()), bits(want.maxPoint()));
            }
}

TEST(Polyline, BadIndicesAreReportedNotRead) {
    AcDbPolyline pl;
    // This point and the bulge below get odd starting values, and the end of the test checks that
    // the refused calls did not write to them.
    AcGePoint2d p(-1, -1);
    double b = 9;
    EXPECT_EQ(pl.getPointAt(0, p), AcDb::eInvalidIndex);
    EXPECT_EQ(pl.getBulgeAt(0, b), AcDb::eInvalidIndex);
    EXPECT_EQ(pl.removeVertexAt(0), AcDb::eInvalidIndex);
    // On an empty polyline only index 0 can be added; index 1 would leave a gap.
    EXPECT_EQ(pl.addVertexAt(1, {0, 0}), AcDb::eInvalidIndex);
    EXPECT_EQ(pl.setPointAt(0, {0, 0}), AcDb::eInvalidIndex);
    AcGePoint3d q;
    EXPECT_EQ(pl.getStartPoint(q), AcDb::eInvalidInput);
    EXPECT_EQ(pl.getClosestPointTo({1, 1, 0}, q), AcDb::eDegenerateGeometry);
    EXPECT_TRUE(p.isEqualTo({-1, -1}));
    EXPECT_EQ(b, 9);
}

TEST(CurveEdits, EndsMoveWhereTheClassAllowsAndTransformsKeepShape) {
    AcDbLine line({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(line.setEndPoint({0, 10, 0}), AcDb::eOk);
    AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 1);
    EXPECT_EQ(circle.setStartPoint({1, 0, 0}), AcDb::eNotApplicable);

    AcDbArc arc({0, 0, 0}, 10, 0, kPi / 2);
    ASSERT_EQ(arc.transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, {1, 0, 0}))), AcDb::eOk);
    AcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    // The mirror sends (10, 0) to (-10, 0) and keeps (0, 10). Since an arc runs counterclockwise
    // from start to end, the two ends also change roles.
    EXPECT_TRUE(s.isEqualTo({0, 10, 0}, AcGeTol()));  // still counterclockwise, now in the second quadrant
    EXPECT_TRUE(e.isEqualTo({-10, 0, 0}, AcGeTol()));

    auto pl = lineThenHalfCircle();
    ASSERT_EQ(pl->transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, {0, 1, 0}))), AcDb::eOk);
    double bulge = 0;
    pl->getBulgeAt(1, bulge);
    // Mirroring turns the sense of the arc, so the bulge changes its sign while the length stays.
    EXPECT_EQ(bulge, -1.0);
    EXPECT_NEAR(pl->getLength(), 10 + 5 * kPi, 1e-9);
    ASSERT_EQ(pl->transformBy(AcGeMatrix3d::translation({0, 0, 5})), AcDb::eOk);
    // The vertices are plane points, so a move along z can only go into the elevation.
    EXPECT_EQ(pl->elevation(), 5.0);
}

TEST(WorldDraw, RecordsPrimitivesWithTraits) {
    AcDbPolyline pl;
    pl.addVertexAt(0, {0, 0}, 0.5);
    pl.addVertexAt(1, {10, 0});
    pl.setColorIndex(3);
    AcGiRecordingWorldDraw rec;
    EXPECT_TRUE(pl.worldDraw(&rec));
    AcDbArc arc({0, 0, 0}, 5, 0, kPi);
    arc.worldDraw(&rec);  // by layer: the colour of layer "0"
    ASSERT_EQ(rec.primitives().size(), 2u);
    const AcGiPrimitive& p = rec.primitives()[0];
    EXPECT_EQ(p.kind, AcGiPrimitive::Kind::kPolyline);
    EXPECT_EQ(p.color, 3);
    // There is one bulge per vertex, so two for a single segment; the last belongs to the vertex
    // that starts nothing.
    ASSERT_EQ(p.bulges.size(), 2u);
    EXPECT_EQ(p.bulges[0], 0.5);
    EXPECT_FALSE(p.filled);
    const AcGiPrimitive& a = rec.primitives()[1];
    EXPECT_EQ(a.kind, AcGiPrimitive::Kind::kArc);
    EXPECT_EQ(a.color, 7);
    EXPECT_NEAR(a.sweepAngle, kPi, 1e-12);
    EXPECT_FALSE(pl.worldDraw(nullptr));
}

}  // namespace
