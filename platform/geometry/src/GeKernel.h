#pragma once

// Plane kernel shared by the border, the area and the host's 2-D curves: one straight or
// circular piece with the part of its track that counts, and the crossings of two tracks.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <boost/container/static_vector.hpp>

#include "host/AcGe.h"

namespace gek {

// The same bits, so that a kept result serves only inputs it was worked out from (a NaN or a
// signed zero included).
inline bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
inline bool sameBits(const AcGePoint2d& a, const AcGePoint2d& b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kNullLength = 1e-6;  // a piece shorter than this is null
constexpr double kFlatSagitta = 1e-9;  // a piece bowing less than this from its chord is straight

inline bool isFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A bound, rounded up, on how far the piece from b to e with that bulge strays from its chord:
// 0 when straight, the sagitta |bulge| * chord / 2 for an arc of at most half a turn, one and a
// half sagittas for a longer arc (it overhangs the chord's ends by less than its radius, which is
// below the sagitta, so it stays within the square root of two sagittas squared). The chord is
// taken as |dx| + |dy|, never below it. Not finite for a bulge that is not.
inline double strayFromChord(const AcGePoint2d& b, const AcGePoint2d& e, double bulge) {
    const double k = std::abs(bulge);
    if (k == 0.0) return 0.0;
    const double sagitta = k * (std::abs(e.x - b.x) + std::abs(e.y - b.y)) / 2.0 * (1.0 + 1e-9);
    return k <= 1.0 ? sagitta : 1.5 * sagitta;
}
double normAngle(double a);  // into [0, 2pi)
// The signed sweep of the arc with that bulge. A border's length and its tracks ask it of the same
// bulge one right after another, so the last bulge's sweep is kept.
double sweepOf(double bulge);
// The offset of the direction v from the angle a0, in the sense (1 or -1), in [0, 2pi).
inline double offsetOf(const AcGeVector2d& v, double a0, double sense) { return normAngle((v.angle() - a0) * sense); }

// The foot of p on the straight track from b to e, on the part named by ext (see Track). Inlined,
// as the crossings of straight pieces take two per crossing.
[[gnu::always_inline]] inline AcGePoint2d footOnLine(const AcGePoint2d& b, const AcGePoint2d& e, int ext,
                                                     const AcGePoint2d& p) {
    const AcGeVector2d d = e - b;
    const double len2 = d.lengthSqrd();
    double t = len2 > 0.0 ? (p - b).dotProduct(d) / len2 : 0.0;
    if (ext == 0 || ext == 2) t = std::max(t, 0.0);
    if (ext == 0 || ext == 1) t = std::min(t, 1.0);
    return b + d * t;
}

// Signed length from b to p's projection on the line from b to e.
inline double lineParam(const AcGePoint2d& b, const AcGePoint2d& e, const AcGePoint2d& p) {
    const AcGeVector2d d = e - b;
    const double len = d.length();
    return len > 0.0 ? (p - b).dotProduct(d) / len : 0.0;
}

struct Track {
    bool isArc = false;
    // Ends in the running sense; on a host arc whose ends are due (see deferHostArc), those of the
    // arc it was made from until they are asked for.
    mutable AcGePoint2d b, e;
    AcGePoint2d c;     // arc centre
    double r = 0.0;    // arc radius
    int ext = 0;  // 0 the piece, 1 also beyond b, 2 also beyond e, 3 both; on an arc nonzero is the circle

    // Provided, so members are set one by one: the implicit constructor lets the compiler clear
    // the whole track, padding too, with a slow block store on every track made.
    Track() {}

    // Angle of b seen from c (0 on a straight track). An arc's is worked out when first asked for,
    // as many uses of a track need only its centre and radius.
    double startAngle() const {
        if (startAngleDue) {
            a0 = (b - c).angle();
            startAngleDue = false;
        }
        return a0;
    }
    void setStartAngle(double a) {
        a0 = a;
        startAngleDue = false;
    }
    void deferStartAngle() { startAngleDue = true; }
    // Signed: positive counterclockwise. An arc made from a bulge works it out when first asked
    // for, as many uses of a track need only its sense, which is the bulge's.
    double sweep() const {
        if (sweepDue) {
            sweepValue = hostArc ? hostArcSweep() : sweepOf(bulge);
            sweepDue = false;
        }
        return sweepValue;
    }
    void setSweep(double s) {
        sweepValue = s;
        sweepDue = false;
        bulge = 0.0;
    }
    // The sweep of the given bulge, a finite nonzero one, taken when first asked for.
    void deferSweep(double arcBulge) {
        bulge = arcBulge;
        sweepDue = true;
    }
    // Makes the track of an arc made from a bulge from 1e-6 to 1 in size that of its host arc: the
    // arc from its start angle through its sweep as the host arc keeps them, whose sweep and ends
    // differ from the arc's within a few units of rounding. The span tests take the bulge as
    // before; the start angle, the host's sweep and its ends are worked out only when asked for.
    // The caller makes sure the centre is finite and within 1e4 radii of the origin and the radius
    // at most 1e300, so that the host's ends are finite, as the arc's are, and lie at the angles
    // within 1e-11 radians.
    void deferHostArc() {
        hostArc = true;
        sweepDue = true;
        endsDue = true;
    }
    // The arc's own ends.
    const AcGePoint2d& arcBegin() const {
        if (endsDue) settleEnds();
        return b;
    }
    const AcGePoint2d& arcEnd() const {
        if (endsDue) settleEnds();
        return e;
    }
    // The sweep's sign is the bulge's: the arc tangent keeps the sign of a nonzero value and four
    // times it is never zero.
    double sense() const { return (sweepDue ? bulge : sweepValue) < 0.0 ? -1.0 : 1.0; }
    double length() const;
    // Offset of p's direction from b, in the arc's sense, in [0, 2pi).
    double arcOffset(const AcGePoint2d& p) const;
    AcGePoint2d pointAtOffset(double u) const;  // arc point u radians from b in the arc's sense
    AcGePoint2d pointAtFraction(double t) const;
    AcGeVector2d tangentAt(const AcGePoint2d& p) const;  // unit, running sense; arcs at p's direction
    // On the part named by ext. Inlined for a straight track, whose foot the crossings ask for
    // every point they find.
    AcGePoint2d closestPoint(const AcGePoint2d& p) const {
        return isArc ? closestOnCircle(p) : footOnLine(b, e, ext, p);
    }
    double distanceTo(const AcGePoint2d& p) const { return p.distanceTo(closestPoint(p)); }
    // withinTol(p, closestPoint(p), tol), as the crossings ask it of every point they find.
    bool nearPart(const AcGePoint2d& p, double tol) const;
    // Signed length from b to p's foot on the full line or circle (see CGeBorder::GetSortParamAtPoint).
    double sortParam(const AcGePoint2d& p) const;

private:
    AcGePoint2d closestOnCircle(const AcGePoint2d& p) const;  // closestPoint of an arc
    // The foot of p on the circle, the arc's begin for its centre.
    AcGePoint2d footOnCircle(const AcGePoint2d& p) const;
    // Whether that foot lies on an arc's span (ext 0), side being sideOfSpan of its direction.
    bool onSpan(const AcGePoint2d& foot, int side) const {
        return side > 0 || (side == 0 && arcOffset(foot) <= std::abs(sweep()));
    }
    // The arc's end nearer p.
    const AcGePoint2d& nearerEnd(const AcGePoint2d& p) const {
        return p.distanceTo(arcBegin()) <= p.distanceTo(arcEnd()) ? arcBegin() : arcEnd();
    }
    void settleEnds() const;
    double hostArcSweep() const;
    // Whether the direction v from the centre lies surely within (1) or surely beyond (-1) the
    // span of an arc made from a bulge of at most 1, as arcOffset(c + v) <= |sweep()| tells it,
    // without the angles; 0 when that is not sure. The sweep is then at most a half turn: v lies
    // within when it is left of b - c and right of the end's direction (in the sense) by more
    // than 1e-8 radians each, and beyond when right of the one or left of the other by as much.
    // The end's direction is b - c turned by the rotation the bulge gives, within 1e-14 radians
    // of the sweep; the margin is far above that, above the rounding of the cross products and
    // of the arc offset and the sweep, and the bounds keep the products from overflow or underflow.
    int sideOfSpan(const AcGeVector2d& v) const;
    // nearPart of an arc.
    bool nearArc(const AcGePoint2d& p, double tol) const;
    // withinTol(p, closestOnCircle(p), tol).
    bool nearFoot(const AcGePoint2d& p, double tol) const;

    mutable double a0 = 0.0;
    mutable double sweepValue = 0.0;
    double bulge = 0.0;  // of an arc made from one, else 0
    mutable bool startAngleDue = false;
    mutable bool sweepDue = false;
    mutable bool endsDue = false;
    bool hostArc = false;  // its sweep and ends are its host arc's (see deferHostArc)
};

// The piece from b to e with the bulge; a bulge that is zero, or too small to leave the chord,
// gives a straight piece. Callers make sure the ends are finite and apart.
Track makeTrack(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, int ext = 0);
// Whether that piece's track is an arc, with its centre and radius but no sweep (whose sign is
// the bulge's), so without the arc tangent the sweep takes.
bool circleOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, AcGePoint2d& centre, double& r);
// circleOf, also giving the chord's length when it is an arc.
bool circleOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, AcGePoint2d& centre, double& r,
              double& chordLength);
// Track::arcOffset of p on the circle about c from the point at the plan angle from (seen from c),
// in the sense (1 or -1), for a caller that has the circle and that angle but no track.
double offsetAbout(const AcGePoint2d& c, double from, double sense, const AcGePoint2d& p);
// The centre of that piece's track when it is an arc, without its sweep and angles.
AcGePoint2d arcCentre(const AcGePoint2d& b, const AcGePoint2d& e, double bulge);
// arcCentre for a caller that has the chord's length, (e - b).length(), which is also the
// reversed piece's: a difference negates exactly and the length reads only magnitudes.
AcGePoint2d arcCentre(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, double chordLength);
// The length of that piece's track, without its centre and angles.
double lengthOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge);
double bulgeOfSweep(double sweep);

// Two tracks cross at most twice; kept in place, so no crossing allocates.
using Crossings = boost::container::static_vector<AcGePoint2d, 2>;

// Crossings of the two full tracks, counting as a touch a near miss within tol; then kept
// only where within tol of both parts named by the tracks' ext. Parallel lines and
// concentric circles give none.
Crossings cross(const Track& a, const Track& b, double tol);
void cross(const Track& a, const Track& b, double tol, Crossings& kept);  // into kept, empty before

// The hypotenuse is dearer than its bounds: max(|x|, |y|) <= hypot <= |x| + |y|. The bounds
// decide most comparisons, with a margin that covers the rounding of hypot and of the bounds,
// so each answer is the one hypot would give.
constexpr double kBoundMargin = 1e-9;

// p.distanceTo(q) <= tol.
[[gnu::always_inline]] inline bool withinTol(const AcGePoint2d& p, const AcGePoint2d& q, double tol) {
    const double dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
    if (std::max(dx, dy) > tol) return false;
    if ((dx + dy) * (1.0 + kBoundMargin) <= tol) return true;
    return p.distanceTo(q) <= tol;
}

inline double sumNorm(const AcGeVector2d& v) { return std::abs(v.x) + std::abs(v.y); }
inline double maxNorm(const AcGeVector2d& v) { return std::max(std::abs(v.x), std::abs(v.y)); }

// Inlined for a straight track, as for its closestPoint.
inline bool Track::nearPart(const AcGePoint2d& p, double tol) const {
    return isArc ? nearArc(p, tol) : withinTol(p, footOnLine(b, e, ext, p), tol);
}

constexpr double kParallelRel = 1e-12;

// |den| <= 1e-12 * |da| * |db|.
inline bool parallel(double den, const AcGeVector2d& da, const AcGeVector2d& db) {
    const double size = std::abs(den);
    if (size > kParallelRel * (1.0 + kBoundMargin) * sumNorm(da) * sumNorm(db)) return false;
    if (size <= kParallelRel * (1.0 - kBoundMargin) * maxNorm(da) * maxNorm(db)) return true;
    return size <= kParallelRel * da.length() * db.length();
}

// Where the lines through ab, ae and bb, be meet, at = ab + (ae - ab) * t; false for parallel lines.
inline bool lineLine(const AcGePoint2d& ab, const AcGePoint2d& ae, const AcGePoint2d& bb, const AcGePoint2d& be,
                     AcGePoint2d& at, double& t) {
    const AcGeVector2d da = ae - ab, db = be - bb;
    const double den = da.crossProduct(db);
    if (parallel(den, da, db)) return false;
    t = (bb - ab).crossProduct(db) / den;
    at = ab + da * t;
    return true;
}

// Whether withinTol(p, footOnLine(ab, ae, ext, p), tol) is sure to hold for p = ab + d * t, a finite
// point with d = ae - ab as rounded, told without the foot. With t inside the part named by ext, the
// foot's parameter tf = (p - ab).d / |d|^2, held to the part, lies no further from t than tf does.
// The roundings of p, tf and the foot keep |d| |tf - t| within 22, each coordinate of p minus the
// foot within 31, and the tolerance's own test within 62 units of rounding (2^-53) of s, the
// largest coordinate of ab and p. A tolerance of at least 1e-13 s, over ten times that, with 1e-300
// for underflow, is met.
[[gnu::always_inline]] inline bool surelyNearOwnLine(const AcGePoint2d& ab, const AcGePoint2d& p, double t, int ext,
                                                     double tol) {
    if ((ext == 0 || ext == 2) && !(t >= 0.0)) return false;
    if ((ext == 0 || ext == 1) && !(t <= 1.0)) return false;
    const double s = std::max(std::max(std::abs(ab.x), std::abs(ab.y)), std::max(std::abs(p.x), std::abs(p.y)));
    return 1e-13 * s + 1e-300 <= tol;
}

// The crossing cross() finds for the straight tracks from ab to ae and from bb to be (with
// their ext), without building them: false when it finds none. Inlined, as every crossing of two
// straight borders takes it.
[[gnu::always_inline]] inline bool crossLines(const AcGePoint2d& ab, const AcGePoint2d& ae, int extA,
                                              const AcGePoint2d& bb, const AcGePoint2d& be, int extB, double tol,
                                              AcGePoint2d& at) {
    AcGePoint2d p;
    double t = 0.0;
    if (!lineLine(ab, ae, bb, be, p, t) || !isFinite(p) || !withinTol(p, footOnLine(ab, ae, extA, p), tol) ||
        !withinTol(p, footOnLine(bb, be, extB, p), tol))
        return false;
    at = p;
    return true;
}

// crossLines for a tolerance far above the rounding of the coordinates, as the borders' own
// crossings take: p lies on the first line by its making, so its foot there is known near without
// working it out whenever surelyNearOwnLine tells so.
[[gnu::always_inline]] inline bool crossLinesCoarse(const AcGePoint2d& ab, const AcGePoint2d& ae, int extA,
                                                    const AcGePoint2d& bb, const AcGePoint2d& be, int extB, double tol,
                                                    AcGePoint2d& at) {
    AcGePoint2d p;
    double t = 0.0;
    if (!lineLine(ab, ae, bb, be, p, t) || !isFinite(p)) return false;
    if (!surelyNearOwnLine(ab, p, t, extA, tol) && !withinTol(p, footOnLine(ab, ae, extA, p), tol)) return false;
    if (!withinTol(p, footOnLine(bb, be, extB, p), tol)) return false;
    at = p;
    return true;
}

}  // namespace gek
