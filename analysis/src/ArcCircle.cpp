/*
 * Orders two points along an arc by the signs of cross products, answering -1 whenever rounding
 * could decide.
 */
#include "ArcCircle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSine = 1e-9;

// Never less than the vector's length, so bounds built on it are only stricter and need no square
// root.
double SumNorm(const AcGeVector2d& v) { return std::abs(v.x) + std::abs(v.y); }

}  // namespace

int ArcCircle::Before(const AcGePoint2d& begin, double sense, const AcGePoint2d& p, const AcGePoint2d& q) const {
    if (!known) return -1;
    const AcGeVector2d vb = begin - c, vp = p - c, vq = q - c;
    const double size = std::max({std::abs(c.x), std::abs(c.y), std::abs(begin.x), std::abs(begin.y),
                                  std::abs(p.x), std::abs(p.y), std::abs(q.x), std::abs(q.y)});
    const double least = 0.25 * r * r;
    // The negated comparisons make a NaN distance give -1 too.
    if (!(size <= 1e4 * r) || !(vp.lengthSqrd() >= least) || !(vq.lengthSqrd() >= least)) return -1;
    const auto surelyAhead = [sense](const AcGeVector2d& from, const AcGeVector2d& to) {
        return sense * from.crossProduct(to) > kSine * (SumNorm(from) * SumNorm(to));
    };
    // With begin at 0, p at 10 and q at 200 degrees, the sign between p and q alone would put q
    // first.
    if (!surelyAhead(vb, vp) || !surelyAhead(vb, vq)) return -1;
    if (surelyAhead(vp, vq)) return 1;
    if (surelyAhead(vq, vp)) return 0;
    return -1;
}
