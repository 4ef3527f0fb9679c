// Meetings of border extensions, answered on the tracks the equivalent host curves would give,
// without building those curves.
#include <cmath>

#include "AxisMeeting.h"
#include "BorderTrack.h"
#include "CurveTrack.h"
#include "StraightExtend.h"
#include "geometry/AcGeCurve2d.h"
#include "geometry/BorderMeeting.h"
#include "geometry/CGeBorder.h"

namespace {

using gek::Track;

// The straight track from p along dir; dir is taken as it is for the piece, as a unit vector
// for a ray or a line, as the host curves keep them.
Track straightTrack(const AcGePoint2d& p, const AcGeVector2d& dir, int ext) {
    Track t;
    t.b = p;
    t.e = ext == 0 ? p + dir : p + dir.normal();
    t.ext = ext;
    return t;
}

// The track of the extension, made where the caller keeps it; has is false when the border has none.
[[gnu::always_inline]] inline Track extensionTrack(const CGeBorder& border, int extension, bool& has) {
    has = true;
    if (border.IsArc()) {
        if (extension == 0) {
            Track own = gek::trackOf(border);
            const double k = std::abs(border.GetBulge());
            if (k >= 1e-6 && k <= 1.0 && gek::isFinite(own.c) && own.r <= 1e300 &&
                gek::maxNorm(own.c.asVector()) <= 1e4 * own.r) {
                own.deferHostArc();
                return own;
            }
            const double a0 = own.startAngle();
            return gek::trackOf(AcGeCircArc2d(own.c, own.r, a0, a0 + own.sweep(), own.sweep() < 0.0));
        }
        const AcGePoint2d centre = gek::arcCentre(border.GetPointBegin().convert2d(), border.GetPointEnd().convert2d(),
                                                  border.GetBulge());
        return gek::circleTrack(centre, border.GetPointBegin().distanceTo(gek::to3d(centre)));
    }
    if (border.IsNull()) {
        has = false;
        return Track();
    }
    const AcGePoint2d begin = border.GetPointBegin().convert2d();
    const AcGePoint2d end = border.GetPointEnd().convert2d();
    switch (extension) {
        case 0: return straightTrack(begin, end - begin, 0);
        case 1: return straightTrack(end, begin - end, 2);
        case 2: return straightTrack(begin, end - begin, 2);
        default: return straightTrack(begin, end - begin, 3);
    }
}

// The straight extension's ends and part, as its track would have them.
struct StraightExtension {
    AcGePoint2d b, e;
    int ext;
};

[[gnu::always_inline]] inline StraightExtension straightExtension(const AcGePoint2d& begin, const AcGePoint2d& end, int extension) {
    switch (extension) {
        case 0: return {begin, begin + (end - begin), 0};
        case 1: return {end, end + (begin - end).normal(), 2};
        case 2: return {begin, begin + (end - begin).normal(), 2};
        default: return {begin, begin + (end - begin).normal(), 3};
    }
}

// Meetings of extensions of two borders of which one at least has a bulge, as
// CGeBorder::IntersectExtensions. Out of line, so the straight pairs' calls do not carry its tracks.
[[gnu::noinline]] int arcExtensionMeetings(const CGeBorder& first, const CGeBorder& second, int extFirst, int extSecond,
                                           AcGePoint2d& p1, AcGePoint2d& p2) {
    bool hasA = false, hasB = false;
    const Track a = extensionTrack(first, extFirst, hasA);
    if (!hasA) return 0;
    const Track b = extensionTrack(second, extSecond, hasB);
    if (!hasB || !gek::usable(a) || !gek::usable(b)) return 0;
    gek::Crossings pts;
    gek::cross(a, b, AcGeContext::gTol.equalPoint(), pts);
    if (!pts.empty()) p1 = pts[0];
    if (pts.size() > 1) p2 = pts[1];
    return static_cast<int>(pts.size());
}

}  // namespace

int CGeBorder::IntersectExtensions(const CGeBorder& other, int extThis, int extOther, AcGePoint2d& p1,
                                   AcGePoint2d& p2) const {
    if (m_bulge != 0.0 || other.m_bulge != 0.0) return arcExtensionMeetings(*this, other, extThis, extOther, p1, p2);
    // Two straight borders meet at most once, found without their tracks. An extension the host
    // curves could not use, with a second point that is not finite or is its start, needs no test
    // of its own: the lines' parallel test or the crossing's finiteness test turns it down.
    if (IsNull() || other.IsNull()) return 0;
    const StraightExtension a = straightExtension(m_begin, m_end, extThis);
    const StraightExtension b = straightExtension(other.m_begin, other.m_end, extOther);
    return gek::crossLines(a.b, a.e, a.ext, b.b, b.e, b.ext, AcGeContext::gTol.equalPoint(), p1) ? 1 : 0;
}

namespace {

// ExtendToStraightMeeting with its extension codes and end fixed where a caller's are known, so the
// extensions' cases and the feet's clamps are decided when it is compiled. Negative codes stand for
// codes given at run time. Out of line, so that the path along the axes saves no registers for it.
template <int kExtThis, int kExtOther, int kAtBegin>
[[gnu::noinline]] int meetAndMove(CGeBorder& border, const CGeBorder& other, int extThis, int extOther, int atBegin) {
    // IntersectExtensions' straight crossing; the border it leaves not null and the point it finds
    // finite are what Extend tests before it moves a straight end.
    if (border.IsNull() || other.IsNull()) return 0;
    const StraightExtension a = straightExtension(border.GetPointBegin().convert2d(), border.GetPointEnd().convert2d(),
                                                  kExtThis < 0 ? extThis : kExtThis);
    const StraightExtension b = straightExtension(other.GetPointBegin().convert2d(), other.GetPointEnd().convert2d(),
                                                  kExtOther < 0 ? extOther : kExtOther);
    AcGePoint2d p;
    if (!gek::crossLines(a.b, a.e, a.ext, b.b, b.e, b.ext, AcGeContext::gTol.equalPoint(), p)) return 0;
    gek::extendStraight(border, kAtBegin < 0 ? atBegin : kAtBegin, p);
    return 1;
}

// The cuts' move of the end the ray of extension kExtThis leaves from, to a border as it is, whose
// borders mostly run along the axes, one across the other.
template <int kExtThis, int kAtBegin>
[[gnu::always_inline]] inline int moveEndToBorder(CGeBorder& border, const CGeBorder& other) {
    if (border.IsNull() || other.IsNull()) return 0;
    const AcGePoint3d begin = border.GetPointBegin(), end = border.GetPointEnd();
    int r = -1;
    if (begin.y == end.y)
        r = gek::meetAlongAxes<true>(border, other, kAtBegin);
    else if (begin.x == end.x)
        r = gek::meetAlongAxes<false>(border, other, kAtBegin);
    return r >= 0 ? r : meetAndMove<kExtThis, 0, kAtBegin>(border, other, kExtThis, 0, kAtBegin);
}

}  // namespace

int BorderMeeting::ExtendToStraightMeeting(CGeBorder& border, const CGeBorder& other, int extThis, int extOther,
                                           int atBegin) {
    if (extOther == 0 && extThis == 1 && atBegin == 1) return moveEndToBorder<1, 1>(border, other);
    if (extOther == 0 && extThis == 2 && atBegin == 0) return moveEndToBorder<2, 0>(border, other);
    return meetAndMove<-1, -1, -1>(border, other, extThis, extOther, atBegin);
}
