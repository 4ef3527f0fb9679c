/*
 * Geometry on borders, the straight or arc centre lines of walls. It finds where two borders or
 * their extensions meet, moves chosen ends to the meeting point within a length limit, and
 * interpolates values along a border. End flags are nonzero for the end and 0 for the begin.
 * Extend types are 0 for the border as it stands, 1 for running on past its begin and 2 for
 * running on past its end.
 */
#include "records/WallComnBorder.h"

#include "base/qdcommon.h"
#include "geometry/AcGeCurve2d.h"
#include "geometry/AreaOpr.h"
#include "kernel/CGeLineOpr.h"

namespace WallComn {

namespace {

constexpr double kMinMove = 1e-7;

// A copy of the border flexed against the fixed one, keeping the given side; appends the
// moved end.
void AppendFlexed(const CGeBorder& fixed, const CGeBorder& moved, int keepSide, AcGePoint3dArray& points) {
    CGeBorder copy = moved;
    // Nothing is appended when the flex fails, so the caller's array may come back unchanged.
    if (!AreaOpr::FlexToUnIntersect(fixed, copy, keepSide, 1.0)) return;
    // The kept side stays put, so the opposite end is the one that moved.
    points.append(keepSide == CGeBorder::EXTEND_END ? copy.GetPointBegin() : copy.GetPointEnd());
}

int SideOf(int endFlag) { return endFlag != 0 ? CGeBorder::EXTEND_END : CGeBorder::EXTEND_BEGIN; }

// Moves the named end of the border to pt when the move lies within the limits.
void MoveEnd(CGeBorder& border, int endFlag, const AcGePoint3d& pt, double maxLen) {
    // Extend numbers the ends the other way round from endFlag: 0 is the end and 1 the begin. The
    // flag is therefore swapped in the call below.
    const AcGePoint3d end = endFlag != 0 ? border.GetPointEnd() : border.GetPointBegin();
    const double d = pt.distanceTo(end);
    // Both limits are exclusive: an end already at pt is left alone, and with a limit of 1000 a
    // move of exactly 1000 is not made.
    if (d > kMinMove && d < maxLen) border.Extend(endFlag != 0 ? 0 : 1, pt);
}

// Meets the borders at the given sides and moves the asked ends to the first meeting point.
int ExtendEnds(CGeBorder& first, CGeBorder& second, int sideFirst, int endFirst, int endSecond, bool moveFirst,
               bool moveSecond) {
    constexpr double kSidesTol = 1e-6;  // IntersectSides' own
    // One arc is enough to bring the limit for both borders down from 10000 to 1000.
    const double maxLen = GetMaxExtendLen(first.IsArc() || second.IsArc() ? 1 : 0);
    // The first point IntersectSides would give, without filling arrays.
    int count = 0;
    AcGePoint3d pt, next;
    first.IntersectWith(second, count, pt, next, sideFirst, SideOf(endSecond), kSidesTol);
    if (count == 0) return 0;
    // Both moves use the point found before either border changed, so they land on the same spot.
    // Each is checked against the limit on its own, and a result of 1 means that the borders meet,
    // not that an end moved.
    if (moveFirst) MoveEnd(first, endFirst, pt, maxLen);
    if (moveSecond) MoveEnd(second, endSecond, pt, maxLen);
    return 1;
}

}  // namespace

int GetExtendTypeByEdge(int edge) {
    if (edge == 3) return 1;
    if (edge == 1) return 2;
    return 0;
}

// Any type other than 0 turns an arc into its full circle, whichever end is to run on. Null means
// a straight border or one without a centre. The object made here with new belongs to the caller.
AcGeCircArc2d* CreateGeArc2d(const CGeBorder& border, int extendType) {
    if (!border.IsArc()) return nullptr;
    if (extendType == 0) return dynamic_cast<AcGeCircArc2d*>(border.CreateGeCurve2D());
    AcGePoint3d centre;
    if (!border.GetPointCent(centre)) return nullptr;
    return new AcGeCircArc2d(centre.convert2d(), border.GetPointBegin().distanceTo(centre));
}

AcGeLinearEnt2d* CreateGeLinear2d(const CGeBorder& border, int extendType) {
    if (border.IsNull() || border.IsArc()) return nullptr;
    const AcGePoint2d begin = border.GetPointBegin().convert2d();
    const AcGePoint2d end = border.GetPointEnd().convert2d();
    switch (extendType) {
        case 0: return dynamic_cast<AcGeLinearEnt2d*>(border.CreateGeCurve2D());
        // The ray starts at the far end and passes through the begin. For a border from (0,0) to
        // (10,0) it starts at (10,0) and heads towards -x, so it covers the border and all beyond
        // (0,0).
        case 1: return new AcGeRay2d(end, begin - end);
        case 2: return new AcGeRay2d(begin, end - begin);
        default: return new AcGeLine2d(begin, end);
    }
}

void GetBorderInsectPts(const CGeBorder& first, const CGeBorder& second, int typeFirst, int typeSecond,
                        AcGePoint3dArray& points) {
    if (CGeLineOpr::Instance()->IsParallel(first, second, 0.087, 1.0)) {
        // Parallel borders have no single crossing, so a copy of one is flexed against the other
        // instead. The first border's type takes precedence, and with no type of 1 or 2 on either
        // side nothing is appended.
        if (typeFirst == 1)
            AppendFlexed(second, first, CGeBorder::EXTEND_END, points);
        else if (typeFirst == 2)
            AppendFlexed(second, first, CGeBorder::EXTEND_BEGIN, points);
        else if (typeSecond == 1)
            AppendFlexed(first, second, CGeBorder::EXTEND_END, points);
        else if (typeSecond == 2)
            AppendFlexed(first, second, CGeBorder::EXTEND_BEGIN, points);
        return;
    }
    AcGePoint2d p1, p2;
    const int count = first.IntersectExtensions(second, typeFirst, typeSecond, p1, p2);
    // Up to two points are added, in the plane z = 0, behind whatever the array already holds.
    if (count >= 1) points.append(AcGePoint3d(p1.x, p1.y, 0.0));
    if (count >= 2) points.append(AcGePoint3d(p2.x, p2.y, 0.0));
}

double GetMaxExtendLen(int arcTakesPart) { return arcTakesPart != 0 ? 1000.0 : 10000.0; }

int ExtendToSide(CGeBorder& first, const CGeBorder& second, int endFirst, int endSecond) {
    // ExtendEnds wants a changeable border; the copy keeps the caller's second border untouched.
    CGeBorder other = second;
    return ExtendEnds(first, other, SideOf(endFirst), endFirst, endSecond, true, false);
}

int ExtendBothToSide(CGeBorder& first, CGeBorder& second, int endFirst, int endSecond) {
    return ExtendEnds(first, second, SideOf(endFirst), endFirst, endSecond, true, true);
}

// Each end is judged against the limit by itself, so one may move to pt while the other stays.
void MoveBothEndsTo(CGeBorder& first, CGeBorder& second, int endFirst, int endSecond, const AcGePoint3d& pt) {
    const double maxLen = GetMaxExtendLen(first.IsArc() || second.IsArc() ? 1 : 0);
    MoveEnd(first, endFirst, pt, maxLen);
    MoveEnd(second, endSecond, pt, maxLen);
}

int ExtendOtherToSide(CGeBorder first, CGeBorder& second, int endSecond) {
    // The first border is met only as it stands, without extension. Its end flag of 0 has no
    // effect because it is not to be moved.
    return ExtendEnds(first, second, CGeBorder::EXTEND_NONE, 0, endSecond, false, true);
}

int IsEndNearer(const CGeBorder& first, const CGeBorder& second) {
    const AcGePoint3d begin = first.GetPointBegin();
    const AcGePoint3d end = first.GetPointEnd();
    const double toEnd = end.distanceTo(second.GetClosestPoint(end));
    const double toBegin = begin.distanceTo(second.GetClosestPoint(begin));
    // A tie counts as the begin.
    return toEnd < toBegin ? 1 : 0;
}

int ResignBorderInTrack(AcGePoint3d pt, int keepBegin, CGeBorder& border) {
    if (keepBegin != 0)
        border.ResignInTrack(border.GetPointBegin(), pt);
    else
        border.ResignInTrack(pt, border.GetPointEnd());
    return 1;
}

int IsPtOnBorders(const AcGePoint3d& pt, const CArray<CGeBorder>& borders) {
    for (const CGeBorder& border : borders)
        if (border.IsPtOn(pt, 1.0)) return 1;
    return 0;
}

int CanLink(const AcDbObjectId&, const AcDbObjectId&) { return 1; }

int GetMidNormal(const AcDbObjectId& id, AcGeVector3d& direction, AcGePoint3d& middle) {
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    // Set before the checks, so middle is written even when the result is 0; direction is not.
    middle = border.GetPointLCent();
    if (border.IsNull()) return 0;
    AcGeVector3d normal;
    if (border.IsArc()) {
        AcGePoint3d centre;
        if (!border.GetPointCent(centre)) return 0;
        // On an arc the direction points from the centre outwards, whichever way the arc runs.
        normal = middle - centre;
    } else {
        const AcGeVector3d v = border.GetDirectVct();
        // A quarter turn to the left of the border's direction: (10,0) becomes (0,10), and (0,1)
        // once normalized. Reversing a straight border therefore flips the direction.
        normal = AcGeVector3d(-v.y, v.x, 0.0);
    }
    direction = normal.normalize(AcGeContext::gTol);
    return 1;
}

// Measures from the begin by plain distance, which has no sign. Values 0 and 300 on a length of
// 3000 give 100 at distance 1000. A border of zero length gives 0 and leaves value alone, which
// avoids the division.
int GetValueAlongBorder(CGeBorder border, double valueAtBegin, double valueAtEnd, const AcGePoint3d& pt,
                        double& value) {
    const double length = border.GetLength();
    if (qdcommon::CompareDbl(length, 0.0) == 0) return 0;
    const double d = border.GetPointBegin().distanceTo(pt);
    value = valueAtBegin + (valueAtEnd - valueAtBegin) * d / length;
    return 1;
}

double GetValueAtExtend(CGeBorder border, double valueAtBegin, double valueAtEnd, AcGePoint3d pt) {
    const double length = border.GetLength();
    if (qdcommon::CompareDbl(length, 0.0) == 0) return valueAtBegin;
    // The ratio is not clamped, so the slope carries on past the ends: values 0 and 200 on a
    // length of 2000 give 300 at distance 3000.
    return valueAtBegin + (valueAtEnd - valueAtBegin) * border.GetDistAtExtend(pt) / length;
}

}  // namespace WallComn
