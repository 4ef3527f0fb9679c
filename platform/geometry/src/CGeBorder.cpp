#include "geometry/CGeBorder.h"

#include <algorithm>
#include <cmath>

#include "BorderTrack.h"
#include "StraightExtend.h"

using gek::adopt;
using gek::to3d;
using gek::Track;

bool CGeBorder::IsNullByTrack() const {
    static_assert(kNullLength == gek::kNullLength);
    if (!gek::isFinite(m_begin) || !gek::isFinite(m_end) || !std::isfinite(m_bulge)) return true;
    const Track t = gek::trackOf(*this);
    return !(t.length() >= gek::kNullLength) || (t.isArc && !std::isfinite(t.r));
}

bool CGeBorder::IsArcByTrack() const {
    static_assert(kFlatSagitta == gek::kFlatSagitta);
    if (IsNull()) return false;
    // The chord is never shorter than the longer leg, so a sagitta taken on that leg that is not
    // flat proves an arc.
    if (std::abs(m_bulge) * LongerLeg() / 2.0 >= gek::kFlatSagitta) return true;
    return gek::trackOf(*this).isArc;
}
double CGeBorder::GetLengthByTrack() const { return IsNull() ? 0.0 : gek::lengthOf(m_begin, m_end, m_bulge); }
double CGeBorder::GetRadius() const { return IsArc() ? gek::trackOf(*this).r : 0.0; }

AcGePoint3d CGeBorder::GetPointLCent() const {
    if (IsNull()) return to3d(m_begin);
    return to3d(gek::trackOf(*this).pointAtFraction(0.5));
}

AcGePoint3d CGeBorder::GetPointCent() const {
    AcGePoint3d c;
    return GetPointCent(c) ? c : GetPointLCent();
}

int CGeBorder::GetPointCent(AcGePoint3d& centre) const {
    if (!IsArc()) return 0;
    centre = to3d(gek::arcCentre(m_begin, m_end, m_bulge));
    return 1;
}

// A straight border's track is straight, and its tangent everywhere the chord's direction, so
// that is taken without the track.
AcGeVector3d CGeBorder::GetVectorBeginByTrack() const {
    if (IsNull()) return {};
    return m_bulge == 0.0 ? ChordDirection() : to3d(gek::trackOf(*this).tangentAt(m_begin));
}

AcGeVector3d CGeBorder::GetVectorEndByTrack() const {
    if (IsNull()) return {};
    return m_bulge == 0.0 ? ChordDirection() : to3d(gek::trackOf(*this).tangentAt(m_end));
}

AcGeVector3d CGeBorder::GetVectorLCent() const {
    if (IsNull()) return {};
    const Track t = gek::trackOf(*this);
    return to3d(t.tangentAt(t.pointAtFraction(0.5)));
}

AcGeVector3d CGeBorder::GetDirectVct() const { return IsNull() ? AcGeVector3d() : to3d((m_end - m_begin).normal()); }

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& p) const {
    if (IsNull() || !gek::isFinite(p.convert2d())) return GetVectorLCent();
    return to3d(gek::trackOf(*this).tangentAt(p.convert2d()));
}

AcGeVector3d CGeBorder::GetLeftVector() const {
    const AcGeVector3d t = GetVectorLCent();
    return {-t.y, t.x, 0.0};
}

namespace {

using gek::sameBits;

// The move of the begin (atBegin 1) or the end of a border with a bulge that is not null to a
// finite point's foot on its circle, as Extend makes it. It works on the circle alone, as the
// tracks would give it: the sweep, and so its arc tangent, is never read beyond its sign, which
// is the bulge's. The solvers often move an end of a border, then the same end of an equal border
// again a call later, to the same point or to another; so a move keeps its border's circle and the
// plan angle of the end it keeps, and the last point it was given with what that gave.
struct ArcMove {
    AcGePoint2d begin, end;
    double bulge = 0.0;
    int atBegin = -1;  // none kept
    bool isArc = false;  // else the border's track is straight
    AcGePoint2d centre;  // of the circle, for the foot
    AcGePoint2d about;   // the centre the sweep is measured about: the reversed piece's at the begin
    double radius = 0.0, sense = 1.0;
    double keptAngle = 0.0;  // plan angle of the kept end seen from about
    AcGePoint2d q;
    int done = 0;
    AcGePoint2d movedBegin, movedEnd;
    double movedBulge = 0.0;

    bool isFor(const AcGePoint2d& b, const AcGePoint2d& e, double k, int at) const {
        return atBegin == at && sameBits(begin, b) && sameBits(end, e) && sameBits(bulge, k);
    }

    void take(const AcGePoint2d& b, const AcGePoint2d& e, double k, int at) {
        begin = b;
        end = e;
        bulge = k;
        atBegin = at;
        done = 0;
        double chord = 0.0;
        isArc = gek::circleOf(b, e, k, centre, radius, chord);
        if (!isArc) return;
        sense = k < 0.0 ? -1.0 : 1.0;
        about = at ? gek::arcCentre(e, b, -k, chord) : centre;
        keptAngle = ((at ? e : b) - about).angle();
    }

    // The move to the finite point to: done 1 with the moved border's ends and bulge, or 0 where
    // they would make a null border.
    void moveTo(const AcGePoint2d& to) {
        q = to;
        const int last = done;
        done = 0;
        const auto adopt = [this](const AcGePoint2d& b, const AcGePoint2d& e, double k) {
            if (CGeBorder(b, e, k).IsNull()) return;
            movedBegin = b;
            movedEnd = e;
            movedBulge = k;
            done = 1;
        };
        if (!isArc) {
            const AcGePoint2d foot = gek::footOnLine(begin, end, CGeBorder::EXTEND_BOTH, to);
            atBegin ? adopt(foot, end, 0.0) : adopt(begin, foot, 0.0);
            return;
        }
        // The foot, as the track's closestPoint finds it, with one distance to the centre.
        const AcGeVector2d fromCentre = to - centre;
        const double dist = fromCentre.length();
        if (dist == 0.0) return;
        const AcGePoint2d foot = centre + fromCentre * (radius / dist);
        // What follows reads only the foot and the kept circle and angle, so a foot the last move
        // gave again, as a second write of a side gives the end the first one put there, gives
        // what that gave.
        if (last && sameBits(foot, atBegin ? movedBegin : movedEnd)) {
            done = 1;
            return;
        }
        // At the begin measured back from the end, against the arc's sense.
        const double span = gek::offsetAbout(about, keptAngle, atBegin ? -sense : sense, foot);
        const double k = gek::bulgeOfSweep(span * sense);
        atBegin ? adopt(foot, end, k) : adopt(begin, foot, k);
    }

    int giveTo(CGeBorder& border) const {
        if (done) border.Set(to3d(movedBegin), to3d(movedEnd), movedBulge);
        return done;
    }
};

// Plain statics: the module runs on the host's one thread.
ArcMove recentMoves[2];
int nextMove = 0;

// Extend(atBegin, q) of a border with a bulge. Out of line, so the straight borders' calls do not
// carry its circle.
[[gnu::noinline]] int extendOnCircle(CGeBorder& border, int atBegin, const AcGePoint2d& q) {
    if (border.IsNull() || !gek::isFinite(q)) return 0;
    const AcGePoint2d begin = border.GetPointBegin().convert2d(), end = border.GetPointEnd().convert2d();
    const double bulge = border.GetBulge();
    const int at = atBegin ? 1 : 0;
    int slot = nextMove;
    bool known = false;
    for (int i = 0; i < 2 && !known; ++i)
        if (recentMoves[i].isFor(begin, end, bulge, at)) {
            slot = i;
            known = true;
        }
    ArcMove& move = recentMoves[slot];
    nextMove = slot ^ 1;
    if (!known) move.take(begin, end, bulge, at);
    if (!known || !sameBits(move.q, q)) move.moveTo(q);
    return move.giveTo(border);
}
}  // namespace

int CGeBorder::Extend(int atBegin, const AcGePoint3d& p) {
    const AcGePoint2d q = p.convert2d();
    if (m_bulge != 0.0) return extendOnCircle(*this, atBegin, q);
    if (IsNull() || !gek::isFinite(q)) return 0;
    return gek::extendStraight(*this, atBegin, q);
}

int CGeBorder::Extend(double len, int atBegin, AcGePoint3d& out) {
    if (IsNull() || !std::isfinite(len)) return 0;
    const Track t = gek::trackOf(*this);
    CGeBorder trial = *this;
    if (!t.isArc) {
        const AcGeVector2d d = (m_end - m_begin).normal();
        if (len <= -t.length()) return 0;
        if (atBegin) trial.m_begin = m_begin - d * len;
        else trial.m_end = m_end + d * len;
    } else {
        const double span = std::abs(t.sweep()) + len / t.r;
        if (span <= 0.0 || span >= gek::kTwoPi) return 0;
        if (atBegin) trial.m_begin = gek::makeTrack(m_end, m_begin, -m_bulge).pointAtOffset(span);
        else trial.m_end = t.pointAtOffset(span);
        trial.m_bulge = gek::bulgeOfSweep(span * t.sense());
    }
    if (trial.IsNull()) return 0;
    *this = trial;
    out = to3d(atBegin ? m_begin : m_end);
    return 1;
}

int CGeBorder::ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2) {
    const AcGePoint2d q1 = p1.convert2d(), q2 = p2.convert2d();
    if (IsNull() || !gek::isFinite(q1) || !gek::isFinite(q2)) return 0;
    const Track full = gek::trackOf(*this, EXTEND_BOTH);
    const AcGePoint2d f1 = full.closestPoint(q1), f2 = full.closestPoint(q2);
    if (!full.isArc) return adopt(*this, f1, f2, 0.0);
    const Track arc = gek::trackOf(*this);
    const double u1 = arc.arcOffset(f1), u2 = arc.arcOffset(f2);
    const double angTol = 1e-6 / arc.r;
    const double span = std::abs(arc.sweep()) + angTol;
    double sweep;  // of the new piece in the arc's sense
    if ((u1 <= span || u1 >= gek::kTwoPi - angTol) && (u2 <= span || u2 >= gek::kTwoPi - angTol)) {
        const double a1 = u1 > span ? 0.0 : u1, a2 = u2 > span ? 0.0 : u2;
        sweep = a2 - a1;  // negative: run against the arc's sense
    } else {
        sweep = gek::normAngle(u2 - u1);
    }
    return adopt(*this, f1, f2, gek::bulgeOfSweep(sweep * arc.sense()));
}

int CGeBorder::MoveByZoom(const AcGeVector3d& direction, double distance) {
    const AcGeVector2d dir = direction.convert2d();
    const double len = dir.length();
    if (IsNull() || !(len > 0.0) || !std::isfinite(len) || !std::isfinite(distance)) return 0;
    const AcGeVector2d unit = dir / len;
    const Track t = gek::trackOf(*this);
    if (!t.isArc) return adopt(*this, m_begin + unit * distance, m_end + unit * distance, m_bulge);
    const AcGeVector2d outward = t.pointAtFraction(0.5) - t.c;
    const double r = t.r + (unit.dotProduct(outward) > 0.0 ? distance : -distance);
    if (!(r > gek::kNullLength)) return 0;
    const double k = r / t.r;
    return adopt(*this, t.c + (m_begin - t.c) * k, t.c + (m_end - t.c) * k, m_bulge);
}

int CGeBorder::TransformBy(const AcGeMatrix3d& m) {
    AcGePoint3d b = GetPointBegin(), e = GetPointEnd();
    b.transformBy(m);
    e.transformBy(m);
    return adopt(*this, b.convert2d(), e.convert2d(), m.scale() < 0.0 ? -m_bulge : m_bulge);
}
