/*
 * Turns host-style plane curves into gek::Track values and answers their geometric queries on
 * those. Closest point and intersection first pass through trackOf, which picks the curve's kind
 * by dynamic cast, then check gek::usable before handing the track to the shared track code. Arcs
 * hold a start angle and a signed sweep, from which their end points are worked out on demand.
 */
#include "geometry/AcGeCurve2d.h"

#include <cmath>

#include "CurveTrack.h"

namespace gek {

Track trackOf(const AcGeCircArc2d& arc) {
    Track t;
    t.isArc = true;
    t.c = arc.center();
    t.r = std::abs(arc.radius());
    t.setStartAngle(normAngle(arc.startAng()));
    t.setSweep(arc.sweep());
    t.b = arc.startPoint();
    t.e = arc.endPoint();
    // A closed arc is marked as extended both ways, so it counts as the full circle rather than a
    // piece with two ends.
    t.ext = arc.isClosed() ? 3 : 0;
    return t;
}

namespace {
// A full circle starts at angle 0, whose cosine and sine are exactly 1 and 0, and ends a turn on,
// at the angle whose cosine and sine are worked out here once.
const AcGeCircArc2d kUnitCircle(AcGePoint2d(0.0, 0.0), 1.0);
const double kTurnCos = std::cos(kUnitCircle.startAng() + kUnitCircle.sweep());
const double kTurnSin = std::sin(kUnitCircle.startAng() + kUnitCircle.sweep());
const double kCircleStart = normAngle(kUnitCircle.startAng()), kCircleSweep = kUnitCircle.sweep();
}  // namespace

// Gives the track of a full counterclockwise circle without an arc object or any trigonometry per
// call.
Track circleTrack(const AcGePoint2d& centre, double radius) {
    Track t;
    t.isArc = true;
    t.c = centre;
    t.r = std::abs(radius);
    t.setStartAngle(kCircleStart);
    t.setSweep(kCircleSweep);
    t.b = {centre.x + radius * 1.0, centre.y + radius * 0.0};
    t.e = {centre.x + radius * kTurnCos, centre.y + radius * kTurnSin};
    t.ext = 3;
    return t;
}

Track trackOf(const AcGeCurve2d& curve) {
    if (const auto* arc = dynamic_cast<const AcGeCircArc2d*>(&curve)) return trackOf(*arc);
    Track t;
    // Arcs have already returned; the reference cast throws std::bad_cast for a curve that is not
    // linear either.
    const auto& lin = dynamic_cast<const AcGeLinearEnt2d&>(curve);
    t.b = lin.pointOnLine();
    if (const auto* seg = dynamic_cast<const AcGeLineSeg2d*>(&curve)) {
        t.e = seg->endPoint();
        return t;
    }
    // A ray or line has no end point, so a second point one direction vector on fixes the track;
    // ext 2 runs on past it, 3 both ways.
    t.e = t.b + lin.direction();
    t.ext = dynamic_cast<const AcGeRay2d*>(&curve) ? 2 : 3;
    return t;
}

}  // namespace gek

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& p) const {
    const gek::Track t = gek::trackOf(*this);
    return gek::usable(t) ? t.closestPoint(p) : t.b;
}

int AcGeCurve2d::intersectWith(const AcGeCurve2d& other, AcGePoint2d& p1, AcGePoint2d& p2,
                               const AcGeTol& tol) const {
    const gek::Track a = gek::trackOf(*this), b = gek::trackOf(other);
    if (!gek::usable(a) || !gek::usable(b)) return 0;
    gek::Crossings pts;
    gek::cross(a, b, tol.equalPoint(), pts);
    // Only points found are written: with one crossing p2 keeps the caller's value, with none both
    // do.
    if (!pts.empty()) p1 = pts[0];
    if (pts.size() > 1) p2 = pts[1];
    return static_cast<int>(pts.size());
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol) const {
    AcGePoint2d unused;
    return AcGeCurve2d::intersectWith(other, p, unused, tol) > 0;
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAng, double endAng,
                             bool isClockWise)
    : m_centre(centre), m_radius(radius), m_start(startAng) {
    // Clockwise from 0 to pi/2 gives a span of 3pi/2 and a sweep of -3pi/2; equal angles give a
    // whole turn, not an empty arc.
    const double span = gek::normAngle(isClockWise ? startAng - endAng : endAng - startAng);
    const double sweep = span == 0.0 ? gek::kTwoPi : span;
    m_sweep = isClockWise ? -sweep : sweep;
}

bool AcGeCircArc2d::isClosed() const { return std::abs(m_sweep) >= gek::kTwoPi - 1e-12; }

AcGePoint2d AcGeCircArc2d::startPoint() const {
    return {m_centre.x + m_radius * std::cos(m_start), m_centre.y + m_radius * std::sin(m_start)};
}

AcGePoint2d AcGeCircArc2d::endPoint() const {
    const double a = m_start + m_sweep;
    return {m_centre.x + m_radius * std::cos(a), m_centre.y + m_radius * std::sin(a)};
}
