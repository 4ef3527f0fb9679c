#pragma once

// What the count of a solver's edge pair reads inline: the sure-crossing test of two straight
// borders and the corners a pair shape holds for each edge pair.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "analysis/CGeWall.h"
#include "geometry/CGeBorder.h"

namespace insect_count {

// The largest coordinate size of the borders the sure-crossing test tells.
inline constexpr double kSureReach = CGeWall::PairShape::kNearScale;
// The edge pairs of two walls of four edges, key i*4+j.
inline constexpr int kEdgePairs = 16;

// CInsectImp::SurelyCrosses, inlined where the edge pairs are counted. The borders must be
// straight, of a leg of at least 1e-3 (so not null) and within 1e7 of the origin, and meet at an
// angle whose sine is at least the share s asked (|den| >= s N with N the product of the directions'
// sum norms, far from the 1e-12 N below which the lines count as parallel). Then, with the roundings
// of the differences, products and quotients at most 2^-53 each, the computed parameters t of the
// first line and u of the second lie within (4 |b0 - a0|_1 + 2.25 |t| |da|_1) / s units of rounding
// of the exact ones, in length: 16 and 9 for a quarter, 64 and 36 for a sixteenth, the least share
// asked. Both terms are below 4e7 units: the ends lie within 1e7 of the origin, and so does the
// crossing, within the second border, or the first when t is held to [0, 1]; the bound is under
// 1e-6. So when u (and t, unless the first is its full line) lies within [0, 1], the exact crossing
// lies within 1e-6 of both borders' parts, and the point the crossing works out, its feet on them
// and the distances to them stay within a few 1e-6 of it: far within the tolerance of 1.0, whose
// box test (grown by it) passes too, and far above the rounding that the full line's own test asks
// of the coordinates.
// SurelyCrosses asks a quarter, which other sure tests copy. The edge-pair counts ask a sixteenth,
// which also tells the caps where a straight wall runs on into an arc wall, some 6 degrees apart,
// without their point.
inline constexpr double kSureShare = 0.25;
inline constexpr double kCountShare = 1.0 / 16.0;
// near: the coordinates are known to be within 1e7 in size, so they are not compared.
// The test of straight borders from their ends (a the first's, b the second's).
template <class Point>
[[gnu::always_inline]] inline bool SurelyCrossLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                                                    int extFirst, bool near, double share) {
    constexpr double kLeg = 1e-3, kFar = kSureReach;
    if (!near) {
        const double reach = std::max({std::abs(a0.x), std::abs(a0.y), std::abs(a1.x), std::abs(a1.y),
                                       std::abs(b0.x), std::abs(b0.y), std::abs(b1.x), std::abs(b1.y)});
        if (!(reach <= kFar)) return false;
    }
    const double dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const double sumA = std::abs(dax) + std::abs(day), sumB = std::abs(dbx) + std::abs(dby);
    if (std::max(std::abs(dax), std::abs(day)) < kLeg || std::max(std::abs(dbx), std::abs(dby)) < kLeg) return false;
    const double den = dax * dby - day * dbx;
    if (!(std::abs(den) >= share * sumA * sumB)) return false;
    const double wx = b0.x - a0.x, wy = b0.y - a0.y;
    const double u = (wx * day - wy * dax) / den;
    if (!(u >= 0.0 && u <= 1.0)) return false;
    if (extFirst == CGeBorder::EXTEND_BOTH) return true;
    const double t = (wx * dby - wy * dbx) / den;
    return t >= 0.0 && t <= 1.0;
}

[[gnu::always_inline]] inline bool SurelyCross(const CGeBorder& first, const CGeBorder& second, int extFirst,
                                               bool near, double share) {
    if (first.GetBulge() != 0.0 || second.GetBulge() != 0.0) return false;
    return SurelyCrossLines(first.GetPointBegin(), first.GetPointEnd(), second.GetPointBegin(), second.GetPointEnd(),
                            extFirst, near, share);
}

// The corners (of a pair shape's) each edge runs from and to, by edge code.
inline constexpr int kEdgeFrom[4] = {0, 1, 3, 0};
inline constexpr int kEdgeTo[4] = {1, 2, 2, 3};

// The corners both edges of an edge pair run from and to, by the pair's key (edge i of the first
// wall, j of the second), read from one entry.
struct PairCorners {
    unsigned char fromA, toA, fromB, toB;
};
inline constexpr auto kPairCorners = [] {
    std::array<PairCorners, kEdgePairs> corners{};
    for (int key = 0; key < kEdgePairs; ++key) {
        const int i = key >> 2, j = key & 3;
        const auto corner = [](int c) { return static_cast<unsigned char>(c); };
        corners[static_cast<std::size_t>(key)] = {corner(kEdgeFrom[i]), corner(kEdgeTo[i]), corner(kEdgeFrom[j]),
                                                  corner(kEdgeTo[j])};
    }
    return corners;
}();

}  // namespace insect_count
