/*
 * Finds where the edges of two walls cross and offers static helpers that turn edge codes into
 * sides or ends and pick between crossings. Each edge pair has one slot in points, filled on
 * demand, with two bit masks recording what is settled: counted for the number of points, known
 * for the coordinates too. Asking for a count may settle it by a quick test alone, while asking
 * for a point runs the full intersection.
 */
#include "analysis/CInsectImp.h"

#include <cmath>

#include "records/WallComnBorder.h"

namespace {

// Packs an edge pair into a slot number: i = 2, j = 3 gives 11, and key >> 2 and key & 3 give 2
// and 3 back. This only reverses for j from 0 to 3.
int KeyOf(int i, int j) { return i * 4 + j; }

bool HasBit(int ext, int bit) { return (ext & bit) != 0; }

// Whether the point lies within reach of the border's extended end.
bool WithinReach(const CGeBorder& b, int ext, const AcGePoint3d& pt, double reach) {
    // The begin bit is tested first, so with both bits set only the begin point is measured. With
    // neither, the border is not extended and no limit applies.
    if (HasBit(ext, CGeBorder::EXTEND_BEGIN)) return pt.distanceTo(b.GetPointBegin()) < reach;
    if (HasBit(ext, CGeBorder::EXTEND_END)) return pt.distanceTo(b.GetPointEnd()) < reach;
    return true;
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
    // Rounding can push a cosine just past 1 or -1, where acos would return NaN and make the
    // comparison false.
    const auto unit = [](double c) { return c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c); };
    const double cu = unit(u.dotProduct(m) / du), cv = unit(v.dotProduct(m) / dv);
    // With cu = 0.5 and cv = 0.8 the gap is 0.3, so u is wider (60 degrees against about 37) and
    // no arc cosine is needed.
    if (cv - cu > kClear) return true;
    if (cu - cv > kClear) return false;
    return std::acos(cu) > std::acos(cv);
}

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

// Gives the first crossing only, flattened to z = 0. On 0, pt is left as it was.
int CInsectImp::GetPt(int i, int j, AcGePoint3d& pt) const {
    const EdgePoints* found = PointsOf(i, j);
    if (found == nullptr || found->count == 0) return 0;
    pt = AcGePoint3d(found->x, found->y, 0.0);
    return 1;
}

const CInsectImp::EdgePoints* CInsectImp::PointsOf(int i, int j) const {
    const int key = KeyOf(i, j);
    if (key < 0 || key >= kEdgePairs) return nullptr;
    // Tests known, not counted: a count settled by the quick test has no coordinates behind it, so
    // the pair must still be intersected.
    if ((known & (1u << key)) == 0) IntersectPair(key);
    return &points[key];
}

void CInsectImp::CountEdgePair(int key) const {
    const int i = key >> 2, j = key & 3;
    // With edgesNear set the index checks are skipped, so it may only be set while both walls hold
    // the edges asked for.
    const bool sure = (edgesNear || (armed && i < wallA->edges.GetSize() && j < wallB->edges.GetSize())) &&
                      insect_count::SurelyCross(wallB->edges.GetData()[j], wallA->edges.GetData()[i],
                                                CGeBorder::EXTEND_NONE, edgesNear, insect_count::kCountShare);
    if (sure) {
        // Leaves the known bit clear because x and y are not filled in here.
        counted |= 1u << key;
        points[key].count = 1;
        return;
    }
    IntersectPair(key);
}

void CInsectImp::IntersectPair(int key) const {
    constexpr double kTol = 1.0;
    // Both bits are set before the early returns, so a missing edge is remembered as zero points
    // and not tried again.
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

// Codes 1 and 3 fix the order of the sides; for 0 and 2 it depends on first. Code 0 gives sides 0,
// 2 when first is 0, and 2, 0 otherwise. Other codes leave the outputs untouched.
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

// Unlike CodeIndex, this writes its output on failure too: endNumber becomes 0, which callers can
// test instead of the result.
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
    // On an arc, nearness is the angle swept about the centre. An arc that yields no centre falls
    // back to straight distance, and a tie keeps the first point.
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
    // pt is set before the reach test, so it holds the crossing even when the result is 0.
    pt = AcGePoint3d(found.x, found.y, 0.0);
    // One arc among the two borders selects the arc limit for both.
    const double reach = WallComn::GetMaxExtendLen(b1.IsArc() || b2.IsArc() ? 1 : 0);
    return WithinReach(b1, ext1, pt, reach) && WithinReach(b2, ext2, pt, reach) ? 1 : 0;
}

int CInsectImp::NearestInsect(const CGeBorder& b1, const CGeBorder& b2, const AcGePoint3d& ref, AcGePoint3d& pt) {
    return NearestCrossing(b1, b2, 0, 0, 1.0, ref, pt) ? 1 : 0;
}

// False means only that the quick test could not tell, not that the borders miss each other.
bool CInsectImp::SurelyCrosses(const CGeBorder& first, const CGeBorder& second, int extFirst) {
    return insect_count::SurelyCross(first, second, extFirst, false, insect_count::kSureShare);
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
