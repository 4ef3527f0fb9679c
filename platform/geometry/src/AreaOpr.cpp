#include "geometry/AreaOpr.h"

#include <cmath>
#include <optional>
#include <vector>

#include "BorderTrack.h"

using gek::to3d;
using gek::Track;

namespace AreaOpr {

int GetBorderFrom(const CGePolyline& poly, CArray<CGeBorder>& borders) {
    // Room for every segment at once, cut back to the non-null ones.
    borders.RemoveAll();
    borders.SetSize(poly.numSegments());
    const int n = poly.numVerts();
    int kept = 0;
    for (int i = 0; i < poly.numSegments(); ++i) {
        const CGeBorder b(poly.pointAt(i), poly.pointAt((i + 1) % n), poly.bulgeAt(i));
        if (!b.IsNull()) borders[kept++] = b;
    }
    borders.SetSize(kept);
    return kept;
}

namespace {

bool sameTrack(const Track& a, const Track& b, double tol) {
    if (a.isArc != b.isArc) return false;
    if (a.isArc) return a.c.distanceTo(b.c) <= tol && std::abs(a.r - b.r) <= tol;
    const Track line = [&] { Track t = a; t.ext = 3; return t; }();
    return line.distanceTo(b.b) <= tol && line.distanceTo(b.e) <= tol;
}

bool parallelLines(const Track& a, const Track& b) {
    if (a.isArc || b.isArc) return false;
    const AcGeVector2d da = (a.e - a.b).normal(), db = (b.e - b.b).normal();
    return std::abs(da.crossProduct(db)) <= 1e-12;
}

// Position of p ahead of the staying end s, in the direction of the moving end, along the
// moved track: a length on a line, an angle in [0, 2pi) on an arc.
struct Ahead {
    Track track;  // runs from the staying end through the moving end
    double of(const AcGePoint2d& p) const {
        return track.isArc ? track.arcOffset(p) : (p - track.b).dotProduct((track.e - track.b).normal());
    }
};

// The fixed end at which `moved`, cut there, touches `fixed` end to end.
std::optional<AcGePoint2d> touchingEnd(const Ahead& ahead, const Track& fixed) {
    const double o1 = ahead.of(fixed.b), o2 = ahead.of(fixed.e);
    const double eps = ahead.track.isArc ? 1e-9 : gek::kNullLength;
    if (!ahead.track.isArc) {
        const double lo = std::min(o1, o2);
        if (lo <= eps) return std::nullopt;
        return o1 <= o2 ? fixed.b : fixed.e;
    }
    // The fixed arc must not wrap back over the staying end.
    const bool sameSense = (fixed.sweep() > 0.0) == (ahead.track.sweep() > 0.0);
    const double lo = sameSense ? o1 : o2;
    if (lo <= eps || lo + std::abs(fixed.sweep()) >= gek::kTwoPi - eps) return std::nullopt;
    return sameSense ? fixed.b : fixed.e;
}

}  // namespace

int FlexToUnIntersect(const CGeBorder& fixed, CGeBorder& moved, int side, double tol) {
    if ((side != 1 && side != 2) || fixed.IsNull() || moved.IsNull() || !(tol >= 0.0)) return 0;
    const bool keepBegin = side == 1;
    CGeBorder oriented = moved;  // runs from the staying end to the moving end
    if (!keepBegin) oriented.Reverse();
    const Ahead ahead{gek::trackOf(oriented)};
    const AcGePoint2d moving = ahead.track.e;
    const Track fixedTrack = gek::trackOf(fixed);

    std::optional<AcGePoint2d> target;
    if (sameTrack(ahead.track, fixedTrack, tol)) {
        target = touchingEnd(ahead, fixedTrack);
    } else if (!parallelLines(ahead.track, fixedTrack)) {
        Track a = ahead.track, f = fixedTrack;
        a.ext = 3;
        f.ext = 3;
        // Nearest the moving end; of two equally near, the one nearer the staying end.
        for (const AcGePoint2d& p : gek::cross(a, f, 1e-9)) {
            const double d = p.distanceTo(moving);
            if (!target || d < target->distanceTo(moving) - 1e-9 ||
                (d <= target->distanceTo(moving) + 1e-9 && ahead.of(p) < ahead.of(*target)))
                target = p;
        }
    }
    if (!target || ahead.of(*target) <= (ahead.track.isArc ? 1e-9 : gek::kNullLength)) return 0;
    const AcGePoint3d p = to3d(*target);
    CGeBorder trial = moved;
    if (!trial.Extend(keepBegin ? 0 : 1, p)) return 0;
    moved = trial;
    return 1;
}

namespace {

// The border running over both, when b continues a on the same line or circle.
std::optional<CGeBorder> merged(const CGeBorder& a, const CGeBorder& b, double tol) {
    if (a.GetPointEnd().distanceTo(b.GetPointBegin()) > tol) return std::nullopt;
    const Track ta = gek::trackOf(a), tb = gek::trackOf(b);
    if (!sameTrack(ta, tb, tol)) return std::nullopt;
    if (!ta.isArc) {
        if ((ta.e - ta.b).dotProduct(tb.e - tb.b) <= 0.0) return std::nullopt;
        CGeBorder m = a;
        m.SetPointEnd(b.GetPointEnd());
        return m;
    }
    if ((ta.sweep() > 0.0) != (tb.sweep() > 0.0)) return std::nullopt;
    const double sweep = ta.sweep() + tb.sweep();
    if (std::abs(sweep) >= gek::kTwoPi - 1e-9) return std::nullopt;
    CGeBorder m = a;
    m.Set(a.GetPointBegin(), b.GetPointEnd(), gek::bulgeOfSweep(sweep));
    return m;
}

}  // namespace

int RemoveVertexNotNeed(CGeArea& area, double tol) {
    std::vector<CGeBorder> loop;
    for (const CGeBorder& b : area.Borders())
        if (!b.IsNull()) loop.push_back(b);
    const int before = area.GetCount();
    bool changed = true;
    while (changed && loop.size() > 1) {
        changed = false;
        for (size_t i = 0; i < loop.size() && loop.size() > 1; ++i) {
            const size_t j = (i + 1) % loop.size();
            if (auto m = merged(loop[i], loop[j], tol)) {
                loop[i] = *m;
                loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
                break;
            }
        }
    }
    CArray<CGeBorder> out;
    for (const CGeBorder& b : loop) out.Add(b);
    area.Set(out);
    return before - out.GetSize();
}

}  // namespace AreaOpr
