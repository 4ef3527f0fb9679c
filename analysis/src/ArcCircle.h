#pragma once

#include <algorithm>
#include <cmath>

#include "geometry/CGeBorder.h"

// The circle of an arc, to order points along a run of it and to tell the straight borders lying
// wholly inside or wholly outside it, further from it than twice a crossing's tolerance and a
// margin: a crossing of the arc, extended or not, with such a border finds no point. The crossing
// puts its points on the border's full line within its tolerance of the circle, plus roundings of
// the radius's size: none lies within the tolerance of any point of the border. The centre and
// radius are worked out here in fewer steps than the arc's track takes them (the chord's root
// without hypot, the centre's offset without dividing by the chord), within a few roundings of the
// radius of the track's, or of its reversed piece's; the margin, 1e-9 of the sizes, lies far above
// those and above the roundings of the squared distances here. A radius under 1 or sizes beyond
// 1e100 tell nothing.
class ArcCircle {
public:
    explicit ArcCircle(const CGeBorder& arc) {
        if (!arc.IsArc()) return;
        const AcGePoint2d b = arc.GetPointBegin().convert2d(), e = arc.GetPointEnd().convert2d();
        const double k = arc.GetBulge();
        const AcGeVector2d chord = e - b;
        c = b + chord * 0.5 + chord.perpVector() * ((1.0 - k * k) / (4.0 * k));
        r = std::sqrt(chord.lengthSqrd()) * (1.0 + k * k) / (4.0 * std::abs(k));
        known = r >= 1.0 && r <= kFar && std::max(std::abs(c.x), std::abs(c.y)) <= kFar;
    }

    // Whether a crossing of the arc at the tolerance tol surely finds no point on the candidate,
    // which it takes as it is; false for a candidate with a bulge.
    bool IsClear(const CGeBorder& candidate, double tol) const {
        if (!known || candidate.GetBulge() != 0.0) return false;
        const AcGePoint2d q0 = candidate.GetPointBegin().convert2d(), q1 = candidate.GetPointEnd().convert2d();
        const double size = std::max({std::abs(c.x), std::abs(c.y), std::abs(q0.x), std::abs(q0.y), std::abs(q1.x),
                                      std::abs(q1.y), r});
        if (!(size <= kFar)) return false;
        const double clear = 2.0 * tol + 1e-9 * size;
        const AcGeVector2d d = q1 - q0, w0 = q0 - c, w1 = q1 - c;
        const double far = std::max(w0.lengthSqrd(), w1.lengthSqrd());
        if (r > clear && far < (r - clear) * (r - clear)) return true;
        const double dd = d.lengthSqrd();
        if (!(dd > 0.0)) return false;
        const double t = std::clamp(-w0.dotProduct(d) / dd, 0.0, 1.0);
        return (w0 + d * t).lengthSqrd() > (r + clear) * (r + clear);
    }

    // Whether a crossing of the arc, extended at either end or both (which takes its whole circle),
    // at the tolerance tol surely finds exactly one point on the straight candidate, which it takes
    // as it is: one end lies inside the circle and the other outside, each further from it than
    // twice the tolerance and the margin. The candidate's line then meets the circle once between
    // its ends and once beyond the inner end, further than the tolerance from it. The point found
    // must pass the crossing's nearness tests, so its roundings, a few units of the sizes', must lie
    // far inside the tolerance: the sizes are bounded as the crossing bounds them where it takes a
    // tolerance for far above those roundings.
    bool SurelyCrossesOnce(const CGeBorder& candidate, double tol) const {
        if (!known || candidate.GetBulge() != 0.0) return false;
        const AcGePoint2d q0 = candidate.GetPointBegin().convert2d(), q1 = candidate.GetPointEnd().convert2d();
        const double size = std::max({std::abs(c.x), std::abs(c.y), std::abs(q0.x), std::abs(q0.y), std::abs(q1.x),
                                      std::abs(q1.y), r});
        if (!(1e-13 * size <= 0.25 * tol)) return false;
        const double clear = 2.0 * tol + 1e-9 * size;
        if (!(r > clear)) return false;
        const double inner = (r - clear) * (r - clear), outer = (r + clear) * (r + clear);
        const double d0 = (q0 - c).lengthSqrd(), d1 = (q1 - c).lengthSqrd();
        return (d0 < inner && d1 > outer) || (d1 < inner && d0 > outer);
    }

    // Whether p lies before q (1) or after it (0) along a run of the arc from begin in the sense
    // (the sign of the run's bulge), as the run's sort parameters order them, or -1 when that is
    // not sure. The parameter of a point seen from the centre within half a turn past the begin
    // is the radius times its angle from there, so the order is the angles', told by the sign of
    // a cross product. It is sure where each point is seen at least half the radius from the
    // centre, the coordinates reach at most 1e4 radii, and the sines of the angles from the begin
    // and between the points exceed 1e-9, bounded through the legs' sums: far above the roundings
    // of the angles and of the centre.
    int Before(const AcGePoint2d& begin, double sense, const AcGePoint2d& p, const AcGePoint2d& q) const;

private:
    static constexpr double kFar = 1e100;
    AcGePoint2d c;
    double r = 0.0;
    bool known = false;
};

// Of two points in the plane that a crossing of the arc's whole circle at the tolerance tol
// found, the one CInsectImp::ChoosePt takes for the arc's end `end` (1 its begin, 2 its end),
// told by their squared distances from that end: 1 the second, 0 the first, -1 when that is not
// sure.
//
// ChoosePt takes the point at the smaller angle from the end about the centre, by the cosines of
// the angles, unless they lie within 1e-12. The crossing's circle has the centre ChoosePt asks for
// and the radius r of the arc's begin from it, and every point it keeps lies within its tolerance
// of that circle, so the points and the end lie within e = 1.01 tol + 1e-13 (s + r) of r from the
// centre, s the largest coordinate size of the points and the arc's ends. For lengths a, b within
// e of r and D the distance of their vectors' tips, the cosine is 1 + (a - b)^2 / 2ab - D^2 / 2ab;
// with r at least 1, tol at most 1e-7 r and s at most 1e4 r, e is under 1e-6 r, so the cosines of
// points whose squared distances from the end differ by more than 1e-5 of each and 1e-11 r^2 lie
// more than 2.9e-12 apart the other way round, far beyond their roundings. r^2 is taken from the
// chord and the bulge k, 1e-6 <= |k| <= 1, without the centre, as chord^2 (1 + k^2)^2 / 16 k^2:
// within those bounds that lies within 1e-9 of r^2, far inside the margins.
inline int ChosenOnCircle(const CGeBorder& arc, int end, const AcGePoint3d& first, const AcGePoint3d& second,
                          double tol) {
    const double k = std::abs(arc.GetBulge());
    if ((end != 1 && end != 2) || !(k >= 1e-6 && k <= 1.0) || first.z != 0.0 || second.z != 0.0) return -1;
    const AcGePoint2d b = arc.GetPointBegin().convert2d(), e = arc.GetPointEnd().convert2d();
    const AcGePoint2d& moving = end == 1 ? b : e;
    const double k2 = k * k;
    const double r2 = (e - b).lengthSqrd() * ((1.0 + k2) * (1.0 + k2)) / (16.0 * k2);
    const double size = std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y), std::abs(first.x),
                                  std::abs(first.y), std::abs(second.x), std::abs(second.y)});
    if (!(r2 >= 1.0 && r2 <= 1e200 && size * size <= 1e8 * r2 && tol >= 0.0 && tol * tol <= 1e-14 * r2)) return -1;
    const double q1 = (first.convert2d() - moving).lengthSqrd(), q2 = (second.convert2d() - moving).lengthSqrd();
    const double margin = 1e-11 * r2;
    if (q1 * (1.0 - 1e-5) - q2 * (1.0 + 1e-5) > margin) return 1;
    if (q2 * (1.0 - 1e-5) - q1 * (1.0 + 1e-5) > margin) return 0;
    return -1;
}

// A centre line of bulge 0 and one that is an arc, never parallel as CGeWall::IsParallel tells
// it: with a bulge on either side it leaves the chords and asks the borders' test, which holds
// a border that is an arc and one that is not apart at once (a bulge of 0 is never an arc).
inline bool StraightAgainstArc(const CGeBorder& a, const CGeBorder& b) {
    if ((a.GetBulge() == 0.0) == (b.GetBulge() == 0.0)) return false;
    return (a.GetBulge() == 0.0 ? b : a).IsArc();
}
