#include "analysis/CInsectImp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "records/WallComnBorder.h"

namespace {

int KeyOf(int i, int j) { return i * 4 + j; }

bool HasBit(int ext, int bit) { return (ext & bit) != 0; }

// Whether the point lies within reach of the border's extended end.
bool WithinReach(const CGeBorder& b, int ext, const AcGePoint3d& pt, double reach) {
    if (HasBit(ext, CGeBorder::EXTEND_BEGIN)) return pt.distanceTo(b.GetPointBegin()) < reach;
    if (HasBit(ext, CGeBorder::EXTEND_END)) return pt.distanceTo(b.GetPointEnd()) < reach;
    return true;
}

// CInsectImp::SurelyCrosses, inlined where the edge pairs are counted. The borders must be
// straight, of a leg of at least 1e-3 (so not null) and within 1e7 of the origin, and meet at an
// angle whose sine is at least a quarter (|den| >= N / 4 with N the product of the directions' sum
// norms, far from the 1e-12 N below which the lines count as parallel). Then, with the roundings of
// the differences, products and quotients at most 2^-53 each, the computed parameters t of the
// first line and u of the second lie within 16 |b0 - a0|_1 + 9 |t| |da|_1 units of rounding of the
// exact ones, in length. Both terms are below 4e7 units: the ends lie within 1e7 of the origin, and
// so does the crossing, within the second border, or the first when t is held to [0, 1]; the bound
// is under 1e-6. So when u (and t, unless the first is its full line) lies within [0, 1], the exact
// crossing lies within 1e-6 of both borders' parts, and the point the crossing works out, its feet
// on them and the distances to them stay within a few 1e-6 of it: far within the tolerance of 1.0,
// whose box test (grown by it) passes too, and far above the rounding that the full line's own test
// asks of the coordinates.
// near: the coordinates are known to be within 1e7 in size, so they are not compared.
// The test of straight borders from their ends (a the first's, b the second's).
template <class Point>
[[gnu::always_inline]] inline bool SurelyCrossLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                                                    int extFirst, bool near) {
    constexpr double kLeg = 1e-3, kFar = CInsectImp::kSureReach;
    if (!near) {
        const double reach = std::max({std::abs(a0.x), std::abs(a0.y), std::abs(a1.x), std::abs(a1.y),
                                       std::abs(b0.x), std::abs(b0.y), std::abs(b1.x), std::abs(b1.y)});
        if (!(reach <= kFar)) return false;
    }
    const double dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const double sumA = std::abs(dax) + std::abs(day), sumB = std::abs(dbx) + std::abs(dby);
    if (std::max(std::abs(dax), std::abs(day)) < kLeg || std::max(std::abs(dbx), std::abs(dby)) < kLeg) return false;
    const double den = dax * dby - day * dbx;
    if (!(std::abs(den) >= 0.25 * sumA * sumB)) return false;
    const double wx = b0.x - a0.x, wy = b0.y - a0.y;
    const double u = (wx * day - wy * dax) / den;
    if (!(u >= 0.0 && u <= 1.0)) return false;
    if (extFirst == CGeBorder::EXTEND_BOTH) return true;
    const double t = (wx * dby - wy * dbx) / den;
    return t >= 0.0 && t <= 1.0;
}

[[gnu::always_inline]] inline bool SurelyCross(const CGeBorder& first, const CGeBorder& second, int extFirst,
                                               bool near) {
    if (first.GetBulge() != 0.0 || second.GetBulge() != 0.0) return false;
    return SurelyCrossLines(first.GetPointBegin(), first.GetPointEnd(), second.GetPointBegin(), second.GetPointEnd(),
                            extFirst, near);
}

// Whether u makes a wider angle with m than v does, as u.angleTo(m) > v.angleTo(m) tells. The
// arc cosine falls at least as fast as its argument, so cosines more than 1e-12 apart give angles
// that far apart the other way round, which its rounding (under an ulp of pi) cannot reorder; only
// closer cosines, or a null vector, take the angles.
bool WiderAngle(const AcGeVector3d& u, const AcGeVector3d& v, const AcGeVector3d& m) {
    constexpr double kClear = 1e-12;
    const double lm = m.length();
    const double du = u.length() * lm, dv = v.length() * lm;
    if (du == 0.0 || dv == 0.0) return u.angleTo(m) > v.angleTo(m);
    const auto unit = [](double c) { return c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c); };
    const double cu = unit(u.dotProduct(m) / du), cv = unit(v.dotProduct(m) / dv);
    if (cv - cu > kClear) return true;
    if (cu - cv > kClear) return false;
    return std::acos(cu) > std::acos(cv);
}

// The corners (of a pair shape's) each edge runs from and to, by edge code.
constexpr int kEdgeFrom[4] = {0, 1, 3, 0};
constexpr int kEdgeTo[4] = {1, 2, 2, 3};

// The corners both edges of an edge pair run from and to, by the pair's key (edge i of the first
// wall, j of the second), read from one entry.
struct PairCorners {
    unsigned char fromA, toA, fromB, toB;
};
constexpr auto kPairCorners = [] {
    std::array<PairCorners, CInsectImp::kEdgePairs> corners{};
    for (int key = 0; key < CInsectImp::kEdgePairs; ++key) {
        const int i = key >> 2, j = key & 3;
        const auto corner = [](int c) { return static_cast<unsigned char>(c); };
        corners[static_cast<size_t>(key)] = {corner(kEdgeFrom[i]), corner(kEdgeTo[i]), corner(kEdgeFrom[j]),
                                             corner(kEdgeTo[j])};
    }
    return corners;
}();

}  // namespace

int CInsectImp::CalcInsect() {
    ResetCounts();
    return 1;
}

int CInsectImp::GetAllPtNum() const {
    int total = 0;
    for (int key = 0; key < kEdgePairs; ++key) total += CountOf(key);
    return total;
}

bool CInsectImp::HasAnyPt() const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (GetPtNum(i, j) > 0) return true;
    return false;
}

int CInsectImp::GetPtNum(int i, int j) const {
    const int key = KeyOf(i, j);
    return key < 0 || key >= kEdgePairs ? 0 : CountOf(key);
}

int CInsectImp::GetPt(int i, int j, AcGePoint3d& pt) const {
    const EdgePoints* found = PointsOf(i, j);
    if (found == nullptr || found->count == 0) return 0;
    pt = AcGePoint3d(found->x, found->y, 0.0);
    return 1;
}

const CInsectImp::EdgePoints* CInsectImp::PointsOf(int i, int j) const {
    const int key = KeyOf(i, j);
    if (key < 0 || key >= kEdgePairs) return nullptr;
    if ((known & (1u << key)) == 0) IntersectPair(key);
    return &points[key];
}

void CInsectImp::CountPair(int key) const {
    const int i = key >> 2, j = key & 3;
    const PairCorners& c = kPairCorners[static_cast<size_t>(key)];
    const bool sure =
        heldA != nullptr
            ? SurelyCrossLines(heldB[c.fromB], heldB[c.toB], heldA[c.fromA], heldA[c.toA], CGeBorder::EXTEND_NONE, true)
            : (edgesNear || (armed && i < wallA->edges.GetSize() && j < wallB->edges.GetSize())) &&
                  SurelyCross(wallB->edges.GetData()[j], wallA->edges.GetData()[i], CGeBorder::EXTEND_NONE, edgesNear);
    if (sure) {
        counted |= 1u << key;
        points[key].count = 1;
        return;
    }
    IntersectPair(key);
}

void CInsectImp::IntersectPair(int key) const {
    constexpr double kTol = 1.0;
    known |= 1u << key;
    counted |= 1u << key;
    EdgePoints& found = points[key];
    found.count = 0;
    const int i = key >> 2, j = key & 3;
    if (!armed || i >= wallA->edges.GetSize() || j >= wallB->edges.GetSize()) return;
    const CGeBorder& edgeA = wallA->edges.GetData()[i];
    const CGeBorder& edgeB = wallB->edges.GetData()[j];
    AcGePoint3d first, second;
    if (!edgeB.IntersectUnlessApart(edgeA, found.count, first, second, kTol)) return;
    found.x = first.x;
    found.y = first.y;
}

int CInsectImp::SidePair(int edgeCode, int first, int& side, int& otherSide) {
    bool leftFirst;
    switch (edgeCode) {
        case 1: leftFirst = true; break;
        case 3: leftFirst = false; break;
        case 0: leftFirst = first == 0; break;
        case 2: leftFirst = first != 0; break;
        default: return 0;
    }
    side = leftFirst ? 0 : 2;
    otherSide = leftFirst ? 2 : 0;
    return 1;
}

int CInsectImp::EndIndex(int endNumber, int& index) {
    if (endNumber != 1 && endNumber != 2) return 0;
    index = endNumber - 1;
    return 1;
}

int CInsectImp::CodeIndex(int edgeCode, int& index) {
    if (edgeCode == 3) index = 0;
    else if (edgeCode == 1) index = 1;
    else return 0;
    return 1;
}

int CInsectImp::CodeToEnd(int edgeCode, int& endNumber) {
    endNumber = 0;
    if (edgeCode == 3) endNumber = 1;
    else if (edgeCode == 1) endNumber = 2;
    return endNumber != 0 ? 1 : 0;
}

int CInsectImp::ChoosePt(const CGeBorder& border, const AcGePoint3d& first, const AcGePoint3d& second, int endNumber,
                         AcGePoint3d& pt) {
    if (endNumber != 1 && endNumber != 2) return 0;
    const AcGePoint3d moving = endNumber == 1 ? border.GetPointBegin() : border.GetPointEnd();
    AcGePoint3d centre;
    bool secondNearer;
    if (border.IsArc() && border.GetPointCent(centre))
        secondNearer = WiderAngle(first - centre, second - centre, moving - centre);
    else
        secondNearer = second.distanceTo(moving) < first.distanceTo(moving);
    pt = secondNearer ? second : first;
    return 1;
}

int CInsectImp::IntersectSidesNear(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, AcGePoint3d& pt) {
    AcGePoint3d found;
    if (!FirstSideCrossing(b1, b2, ext1, ext2, found)) return 0;
    return SidesNearAt(b1, b2, ext1, ext2, found, pt);
}

int CInsectImp::SidesNearAt(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, const AcGePoint3d& found,
                            AcGePoint3d& pt) {
    pt = AcGePoint3d(found.x, found.y, 0.0);
    const double reach = WallComn::GetMaxExtendLen(b1.IsArc() || b2.IsArc() ? 1 : 0);
    return WithinReach(b1, ext1, pt, reach) && WithinReach(b2, ext2, pt, reach) ? 1 : 0;
}

int CInsectImp::NearestInsect(const CGeBorder& b1, const CGeBorder& b2, const AcGePoint3d& ref, AcGePoint3d& pt) {
    return NearestCrossing(b1, b2, 0, 0, 1.0, ref, pt) ? 1 : 0;
}

bool CInsectImp::SurelyCrosses(const CGeBorder& first, const CGeBorder& second, int extFirst) {
    return SurelyCross(first, second, extFirst, false);
}

bool CInsectImp::FirstSideCrossing(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, AcGePoint3d& pt) {
    constexpr double kSidesTol = 1e-6;  // IntersectSides' own
    int count = 0;
    AcGePoint3d second;
    b1.IntersectWith(b2, count, pt, second, ext1, ext2, kSidesTol);
    return count > 0;
}

bool CInsectImp::NearestCrossing(const CGeBorder& b1, const CGeBorder& b2, int ext1, int ext2, double tol,
                                 const AcGePoint3d& ref, AcGePoint3d& pt) {
    int count = 0;
    AcGePoint3d first, second;
    b1.IntersectWith(b2, count, first, second, ext1, ext2, tol);
    if (count == 0) return false;
    // A crossing has at most two points.
    pt = count > 1 && second.distanceTo(ref) < first.distanceTo(ref) ? second : first;
    return true;
}
