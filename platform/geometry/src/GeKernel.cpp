#include "GeKernel.h"

#include <algorithm>
#include <cmath>

#include "geometry/AcGeCurve2d.h"

namespace gek {

double normAngle(double a) {
    if (!std::isfinite(a)) return 0.0;
    // fmod is exact, so an angle already less than a turn either way is its own remainder.
    if (!(std::abs(a) < kTwoPi)) a = std::fmod(a, kTwoPi);
    if (a < 0.0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

double bulgeOfSweep(double sweep) { return std::tan(sweep / 4.0); }

double sweepOf(double bulge) {
    // Plain statics: the module runs on the host's one thread. The sweep of a zero bulge is a zero.
    static double lastBulge = 0.0, lastSweep = 0.0;
    if (!sameBits(bulge, lastBulge)) {
        lastBulge = bulge;
        lastSweep = 4.0 * std::atan(bulge);
    }
    return lastSweep;
}

namespace {

// Whether the piece from b to e with the bulge bows off its chord, with the chord's length when
// it does.
bool bowed(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, double& chord) {
    if (bulge == 0.0 || !std::isfinite(bulge)) return false;
    chord = (e - b).length();
    if (chord <= 0.0) return false;
    return !(std::abs(bulge) * chord / 2.0 < kFlatSagitta);
}

double radiusOf(double chord, double bulge) { return chord * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge)); }

// The centre of the bowed piece from b to e with the bulge, whose chord is that long.
AcGePoint2d centreOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, double chordLength) {
    const AcGeVector2d chord = e - b;
    const AcGePoint2d mid(b.x + chord.x / 2.0, b.y + chord.y / 2.0);
    const AcGeVector2d left = chord.perpVector() / chordLength;
    const double toCentre = chordLength * (1.0 - bulge * bulge) / (4.0 * bulge);
    return mid + left * toCentre;
}

}  // namespace

namespace {

// A bowed piece and its circle. The tracks of one border are made again and again, one right
// after another, by its crossings, its extension meetings, its centre and its end moves, those of
// a pair's two borders and their sides taking turns, so the circles of the last four bowed pieces
// are kept and a piece given again bit for bit takes its circle from them. A kept piece's bulge is never zero, so the zero ones held before any is kept match none.
struct KnownCircle {
    AcGePoint2d b, e;
    double bulge = 0.0;
    AcGePoint2d centre;
    double r = 0.0, chordLength = 0.0;
};

// Plain statics: the module runs on the host's one thread.
KnownCircle knownCircles[4];
int nextCircle = 0;

}  // namespace

bool circleOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, AcGePoint2d& centre, double& r,
              double& chordLength) {
    if (bulge == 0.0) return false;  // as bowed tells it first
    for (const KnownCircle& known : knownCircles)
        if (sameBits(known.bulge, bulge) && sameBits(known.b, b) && sameBits(known.e, e)) {
            centre = known.centre;
            r = known.r;
            chordLength = known.chordLength;
            return true;
        }
    if (!bowed(b, e, bulge, chordLength)) return false;
    centre = centreOf(b, e, bulge, chordLength);
    r = radiusOf(chordLength, bulge);
    knownCircles[nextCircle] = {b, e, bulge, centre, r, chordLength};
    nextCircle = (nextCircle + 1) & 3;
    return true;
}

bool circleOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, AcGePoint2d& centre, double& r) {
    double c = 0.0;
    return circleOf(b, e, bulge, centre, r, c);
}

Track makeTrack(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, int ext) {
    Track t;
    t.b = b;
    t.e = e;
    t.ext = ext;
    if (!circleOf(b, e, bulge, t.c, t.r)) return t;
    t.isArc = true;
    t.deferStartAngle();
    t.deferSweep(bulge);
    return t;
}

// A bowed piece's centre is its circle's, which circleOf works out in the same steps, so it is
// taken from there: a piece asked again comes from the kept circles, and a piece asked first is
// kept for the crossings and end moves that follow.
AcGePoint2d arcCentre(const AcGePoint2d& b, const AcGePoint2d& e, double bulge) {
    AcGePoint2d centre;
    double r = 0.0, chordLength = 0.0;
    if (circleOf(b, e, bulge, centre, r, chordLength)) return centre;
    return centreOf(b, e, bulge, (e - b).length());
}

AcGePoint2d arcCentre(const AcGePoint2d& b, const AcGePoint2d& e, double bulge, double chordLength) {
    return centreOf(b, e, bulge, chordLength);
}

double lengthOf(const AcGePoint2d& b, const AcGePoint2d& e, double bulge) {
    double c = 0.0;
    if (!bowed(b, e, bulge, c)) return b.distanceTo(e);
    return radiusOf(c, bulge) * std::abs(sweepOf(bulge));
}

double Track::length() const { return isArc ? r * std::abs(sweep()) : b.distanceTo(e); }

double Track::arcOffset(const AcGePoint2d& p) const {
    // A vector's length is 0 exactly when both its components are.
    const AcGeVector2d v = p - c;
    if (v.x == 0.0 && v.y == 0.0) return 0.0;
    return offsetOf(v, startAngle(), sense());
}

double offsetAbout(const AcGePoint2d& c, double from, double sense, const AcGePoint2d& p) {
    const AcGeVector2d v = p - c;
    if (v.x == 0.0 && v.y == 0.0) return 0.0;
    return offsetOf(v, from, sense);
}

AcGePoint2d Track::pointAtOffset(double u) const {
    const double a = startAngle() + u * sense();
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

namespace {
// The host arc of the arc about c with radius r from the start angle a0 with the bulge, as the
// extension of a border, its own, is made: a start angle given as a plan angle, in [0, 2pi), it
// keeps as it is.
AcGeCircArc2d hostArcOf(const AcGePoint2d& c, double r, double a0, double bulge) {
    const double sweep = sweepOf(bulge);
    return AcGeCircArc2d(c, r, a0, a0 + sweep, sweep < 0.0);
}
}  // namespace

double Track::hostArcSweep() const { return hostArcOf(c, r, startAngle(), bulge).sweep(); }

void Track::settleEnds() const {
    // The start angle is taken from the arc's begin before the host's replaces it.
    const AcGeCircArc2d arc = hostArcOf(c, r, startAngle(), bulge);
    b = arc.startPoint();
    e = arc.endPoint();
    endsDue = false;
}

AcGePoint2d Track::pointAtFraction(double t) const {
    if (t <= 0.0) return isArc ? arcBegin() : b;
    if (t >= 1.0) return isArc ? arcEnd() : e;
    if (isArc) return pointAtOffset(std::abs(sweep()) * t);
    return b + (e - b) * t;
}

AcGeVector2d Track::tangentAt(const AcGePoint2d& p) const {
    if (!isArc) return (e - b).normal();
    AcGeVector2d radial = p - c;
    if (radial.x == 0.0 && radial.y == 0.0) radial = arcBegin() - c;  // its length is 0
    const AcGeVector2d tan = radial.perpVector().normal();
    // An arc's sweep is never zero, so its sign is told by the sense.
    return sense() > 0.0 ? tan : -tan;
}

int Track::sideOfSpan(const AcGeVector2d& v) const {
    const double k = std::abs(bulge);
    if (!(k > 0.0 && k <= 1.0)) return 0;
    // The rotation by the sweep, as twice the rotation by half of it, cos and sin of 2 atan k.
    const double den = 1.0 + k * k, ch = (1.0 - k * k) / den, sh = 2.0 * k / den;
    const double cs = ch * ch - sh * sh, sn = 2.0 * ch * sh;
    const double s = sense();
    const AcGeVector2d vb = b - c;
    const AcGeVector2d ve(vb.x * cs - s * vb.y * sn, s * vb.x * sn + vb.y * cs);
    const double m1 = 1e-8 * sumNorm(vb) * sumNorm(v), m2 = 1e-8 * sumNorm(v) * sumNorm(ve);
    if (!(m1 >= 1e-280 && m2 >= 1e-280 && m1 <= 1e280 && m2 <= 1e280)) return 0;
    const double fromBegin = s * vb.crossProduct(v), toEnd = s * v.crossProduct(ve);
    if (fromBegin > m1 && toEnd > m2) return 1;
    if (fromBegin < -m1 || toEnd < -m2) return -1;
    return 0;
}

AcGePoint2d Track::footOnCircle(const AcGePoint2d& p) const {
    const AcGeVector2d v = p - c;
    const double len = v.length();
    return len > 0.0 ? c + v * (r / len) : arcBegin();
}

AcGePoint2d Track::closestOnCircle(const AcGePoint2d& p) const {
    const AcGePoint2d foot = footOnCircle(p);
    if (ext != 0 || onSpan(foot, sideOfSpan(foot - c))) return foot;
    return nearerEnd(p);
}

// A point whose foot lies surely beyond the span, as sideOfSpan tells it, lies off both ends'
// directions by more than 1e-8 radians, as the span is at most a half turn, and the ends lie at
// the directions sideOfSpan takes within 1e-11 radians where s, the largest of the centre's and
// p's coordinates and r, is at most 1e4 r. So the point lies at least 6e-9 r from either end (at
// least r / 2 where it is within r / 2 of the centre), which a tolerance of at most 1e-9 r turns
// down, far beyond the rounding of the test, without the ends.
bool Track::nearFoot(const AcGePoint2d& p, double tol) const {
    const AcGePoint2d foot = footOnCircle(p);
    if (ext != 0) return withinTol(p, foot, tol);
    const int side = sideOfSpan(foot - c);
    if (onSpan(foot, side)) return withinTol(p, foot, tol);
    if (side < 0 && tol <= 1e-9 * r &&
        std::max(std::max(std::max(std::abs(c.x), std::abs(c.y)), std::max(std::abs(p.x), std::abs(p.y))), r) <= 1e4 * r)
        return false;
    return withinTol(p, nearerEnd(p), tol);
}

// A crossing found on the circle lies within rounding of it. Where the tolerance is far above the
// rounding of the coordinates, w - r^2 tells that nearness without the root: with s the largest of
// the centre's and p's coordinates and r, 1e-13 s <= tol / 4 and |w - r^2| <= r tol / 4 (w the
// squared length of v = p - c) leave |v| within 0.14 tol + 3e-16 r of r, so that the foot
// c + v r / |v| as closestOnCircle rounds it lies within 0.2 tol of p in the sum of the legs, which
// withinTol takes as near. On an arc the foot's direction from c is v's within 2e-12 radians for
// s <= 1e4 r, far inside the 1e-8 margin of sideOfSpan, so a sure answer for v holds for the foot;
// beyond the span the foot is the nearer end, far when both ends are more than tol off in a
// coordinate. The bounds on r and s keep the squares from overflow and underflow.
bool Track::nearArc(const AcGePoint2d& p, double tol) const {
    // r is one of the sizes s is the largest of: a tolerance near the rounding of the radius, as
    // the extension meetings take, is turned down without the others.
    if (!(1e-13 * r <= 0.25 * tol)) return nearFoot(p, tol);
    const AcGeVector2d v = p - c;
    const double s = std::max(std::max(std::max(std::abs(c.x), std::abs(c.y)), std::max(std::abs(p.x), std::abs(p.y))), r);
    if (1e-13 * s <= 0.25 * tol && s <= 1e4 * r && r >= 1e-100 && s <= 1e100) {
        const double r2 = r * r, off = std::abs(v.x * v.x + v.y * v.y - r2);
        if (off <= 0.25 * tol * r && off <= 0.25 * r2) {
            if (ext != 0) return true;
            const int side = sideOfSpan(v);
            if (side > 0) return true;
            if (side < 0 && maxNorm(p - arcBegin()) > tol && maxNorm(p - arcEnd()) > tol) return false;
        }
    }
    return nearFoot(p, tol);
}

double Track::sortParam(const AcGePoint2d& p) const {
    if (!isArc) return lineParam(b, e, p);
    const double u = arcOffset(p);
    const double span = std::abs(sweep());
    if (u <= span || u - span < kTwoPi - u) return r * u;
    return -r * (kTwoPi - u);
}

namespace {

void lineCircle(const Track& line, const Track& arc, double tol, Crossings& out) {
    const AcGeVector2d d = (line.e - line.b).normal();
    const AcGePoint2d foot = line.b + d * (arc.c - line.b).dotProduct(d);
    const double h = foot.distanceTo(arc.c);
    if (h > arc.r + tol) return;
    const double half = h >= arc.r ? 0.0 : std::sqrt(arc.r * arc.r - h * h);
    if (half <= 1e-9 * std::max(1.0, arc.r)) {
        out.push_back(foot);  // tangent, or a near miss within tol
        return;
    }
    out.push_back(foot - d * half);
    out.push_back(foot + d * half);
}

void circleCircle(const Track& a, const Track& b, double tol, Crossings& out) {
    const AcGeVector2d v = b.c - a.c;
    const double d = v.length();
    if (d <= 1e-12 * std::max(1.0, a.r)) return;  // concentric
    const AcGeVector2d u = v / d;
    const double outerGap = d - (a.r + b.r);
    const double innerGap = std::abs(a.r - b.r) - d;
    if (outerGap > tol || innerGap > tol) return;
    if (outerGap >= 0.0) {
        out.push_back(a.c + u * (a.r + outerGap / 2.0));
        return;
    }
    if (innerGap >= 0.0) {
        const bool aBig = a.r >= b.r;
        const AcGePoint2d big = aBig ? a.c : b.c;
        const double rBig = aBig ? a.r : b.r;
        out.push_back(big + (aBig ? u : -u) * (rBig - innerGap / 2.0));
        return;
    }
    const double along = (d * d + a.r * a.r - b.r * b.r) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const AcGePoint2d base = a.c + u * along;
    if (h <= 1e-9 * std::max(1.0, a.r)) {
        out.push_back(base);
        return;
    }
    const AcGeVector2d n = u.perpVector();
    out.push_back(base + n * h);
    out.push_back(base - n * h);
}

}  // namespace

void cross(const Track& a, const Track& b, double tol, Crossings& kept) {
    if (!a.isArc && !b.isArc) {
        AcGePoint2d p;
        if (crossLines(a.b, a.e, a.ext, b.b, b.e, b.ext, tol, p)) kept.push_back(p);
        return;
    }
    Crossings found;
    if (!a.isArc) lineCircle(a, b, tol, found);
    else if (!b.isArc) lineCircle(b, a, tol, found);
    else circleCircle(a, b, tol, found);
    // A point must lie near both parts; a straight one, the cheaper to ask, is asked first.
    const bool lineFirst = a.isArc && !b.isArc;
    const Track& first = lineFirst ? b : a;
    const Track& second = lineFirst ? a : b;
    for (const AcGePoint2d& p : found)
        if (isFinite(p) && first.nearPart(p, tol) && second.nearPart(p, tol))
            kept.push_back(p);
}

Crossings cross(const Track& a, const Track& b, double tol) {
    Crossings kept;
    cross(a, b, tol, kept);
    return kept;
}

}  // namespace gek
