#pragma once

// One plan segment, straight or a circular arc given by its bulge (the tangent of a quarter of
// the included angle, positive counterclockwise, as in a polyline vertex), running from its
// begin to its end. It carries an attached object id and two 64-bit tags through every copy
// and operation. A border shorter than 1e-6, or with a non-finite value, is null.
//
// Points are plan points: z is ignored on input and 0 on output. Tolerances are distances.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "corvane_export.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CArray.h"

class AcGeCurve2d;
class CGePolyline;

class CV_EXPORT CGeBorder {
public:
    // The part of a border's track an intersection looks at. On an arc every nonzero side
    // means the full circle.
    enum EXTENDSIDE { EXTEND_NONE = 0, EXTEND_BEGIN = 1, EXTEND_END = 2, EXTEND_BOTH = 3 };

    CGeBorder() = default;  // null
    CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0)
        : m_begin(begin.convert2d()), m_end(end.convert2d()), m_bulge(bulge) {}
    CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge = 0.0)
        : m_begin(begin), m_end(end), m_bulge(bulge) {}

    // ---- reads
    AcGePoint3d GetPointBegin() const { return {m_begin.x, m_begin.y, 0.0}; }
    AcGePoint3d GetPointEnd() const { return {m_end.x, m_end.y, 0.0}; }
    double GetBulge() const { return m_bulge; }
    // A finite border whose legs and bulge leave no doubt (see IsPlainLine and
    // IsPlainArc) is answered inline; any other border by its track.
    bool IsNull() const { return !IsPlainLine() && (m_bulge == 0.0 || !IsPlainArc()) && IsNullByTrack(); }
    // A zero bulge is never an arc; a plain arc bowing off its longer leg (see IsBowedPlainArc)
    // surely is, answered inline.
    bool IsArc() const { return m_bulge != 0.0 && (IsBowedPlainArc() || IsArcByTrack()); }
    // Along the arc; 0 when null.
    double GetLength() const { return IsPlainLine() ? m_begin.distanceTo(m_end) : GetLengthByTrack(); }
    double GetRadius() const;  // 0 for a straight or null border
    AcGePoint3d GetPointLCent() const;  // middle point on the border
    AcGePoint3d GetPointCent() const;   // arc centre; the middle of a straight border
    int GetPointCent(AcGePoint3d& centre) const;  // 1 with the centre of an arc, else 0
    // Unit vectors in the running sense (zero for a null border): tangents at the begin, the
    // end and the middle, the chord direction, the tangent at p's foot on the full line or
    // circle, and the left normal at the middle (towards the centre of a counterclockwise arc).
    AcGeVector3d GetVectorBegin() const { return IsPlainLine() ? ChordDirection() : GetVectorBeginByTrack(); }
    AcGeVector3d GetVectorEnd() const { return IsPlainLine() ? ChordDirection() : GetVectorEndByTrack(); }
    AcGeVector3d GetVectorLCent() const;
    AcGeVector3d GetDirectVct() const;
    AcGeVector3d GetTanVct(const AcGePoint3d& p) const;
    AcGeVector3d GetLeftVector() const;

    // ---- edits; each answers 1 when done and otherwise 0, leaving the border unchanged
    void SetPointBegin(const AcGePoint3d& p) { m_begin = p.convert2d(); }
    void SetPointEnd(const AcGePoint3d& p) { m_end = p.convert2d(); }
    void SetBulge(double bulge) { m_bulge = bulge; }
    void Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
        m_begin = begin.convert2d();
        m_end = end.convert2d();
        m_bulge = bulge;
    }
    void Reverse() {  // swaps the ends and negates the bulge
        std::swap(m_begin, m_end);
        m_bulge = -m_bulge;
    }
    // Moves the begin (atBegin 1) or the end (0) to p's foot on the border's own line or
    // circle. An arc keeps its centre, radius and sense: its end goes on from the begin in
    // the arc's sense to the point (its begin back from the end against it).
    int Extend(int atBegin, const AcGePoint3d& p);
    // Lengthens the begin (atBegin 1) or the end (0) by len (negative shortens); out is the
    // new end point. An arc may not reach a full circle.
    int Extend(double len, int atBegin, AcGePoint3d& out);
    // Lays the border from p1 to p2 on its own line or circle. On an arc, when both points
    // lie on it, the piece between them on the arc (negated bulge when run against the arc's
    // sense); otherwise the piece that leaves p1 in the arc's sense.
    int ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2);
    // A straight border moves by distance along the normalised direction. An arc is offset:
    // the radius grows by distance when the direction points away from the centre at the
    // middle, shrinks otherwise; the ends stay on their radii. Fails when the radius would
    // reach 0 or the direction is zero.
    int MoveByZoom(const AcGeVector3d& direction, double distance);
    int TransformBy(const AcGeMatrix3d& m);  // a mirroring negates the bulge

    // ---- intersections: the points are put in pts (replacing its contents), nearest first
    // to the moving end: the end named by ext1 (1 begin, 2 end), else by ext2 on the other
    // border, else this border's begin; equal distances by position along this border.
    // A point counts when it lies within tol of both borders' named parts.
    int IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, int ext1 = 0, int ext2 = 0,
                      double tol = 1.0) const;
    // flag 1: both borders as their full lines or circles; 0: as they are.
    int IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, int flag, double tol) const;
    // Count and the first two points; the result is the count. Nothing is allocated.
    int IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2, int ext1 = 0,
                      int ext2 = 0, double tol = 1.0) const;
    // Whether some border of first and some of second cross, as IntersectWith(other, count, p1, p2,
    // 0, 0, tol) of that pair would find; pairs whose boxes lie apart are told without a crossing.
    static bool AnyCrossing(const CArray<CGeBorder>& first, const CArray<CGeBorder>& second, double tol = 1.0);
    // IntersectWith(other, count, p1, p2, 0, 0, tol), told by a first test of the borders' boxes
    // (grown by tol, by how far they may bow and by a rounding margin) whether they lie too far
    // apart to cross: false, with count 0 and the points untouched, when so; else true.
    bool IntersectUnlessApart(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                              double tol) const;
    // Sides as above, with a tolerance of 1e-6.
    int IntersectSides(const CGeBorder& other, int ext1, int ext2, AcGePoint2dArray& pts) const;
    int IntersectSides(const CGeBorder& other, int ext1, int ext2, AcGePoint3dArray& pts) const;
    // extendThis 1 extends this border both ways, extendOther 1 the other.
    int IntersectExtend(const CGeBorder& other, int extendThis, int extendOther, AcGePoint3dArray& pts,
                        double tol = 1.0) const;

    // Meetings of two extensions within the plane curves' tolerance, as the host curves would
    // find them: extension 0 is the border, 1 the ray from its end through its begin, 2 the ray
    // from its begin through its end, any other its full line; an arc extended any way is its
    // circle. The count is the result; a null border has no extension.
    int IntersectExtensions(const CGeBorder& other, int extThis, int extOther, AcGePoint2d& p1,
                            AcGePoint2d& p2) const;

    // ---- point queries; flag 0 on the border, 1 on its full line or circle
    bool IsPtOn(const AcGePoint3d& p, double tol = 1.0) const;
    bool IsLeft(const AcGePoint3d& p) const;  // strict; on an arc left of the tangent at p's foot
    AcGePoint3d GetClosestPoint(const AcGePoint3d& p, int flag = 0) const;
    double GetClosestDist(const AcGePoint3d& p, int flag = 0) const;
    int GetClosestSide(const AcGePoint3d& p) const;  // 1 the begin, 2 the end; 1 on a tie
    AcGePoint3d GetClosestSidePt(const AcGePoint3d& p) const;
    // The end of each border nearest the other border, 1 or 2 (ties 1); answers 1, or 0 for
    // a null border.
    int GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const;
    // 1 when p lies within 1.0 of the border, param the length fraction of its foot.
    int GetParamAtPoint(const AcGePoint3d& p, double& param) const;
    int GetPointAtParam(double param, AcGePoint3d& p) const;  // param in [0, 1]
    int GetPointAtDist(double dist, AcGePoint3d& p) const;    // dist in [0, length] from the begin
    // As GetPointAtDist, also giving the length fraction. The base point is not used: the
    // distance always runs from the begin.
    int GetPtAtDist(const AcGePoint3d& base, double dist, AcGePoint3d& p, double& param) const;
    double GetDistAtPoint(const AcGePoint3d& p) const;  // length times the point's param
    // Signed length from the begin to p's foot on the full line or circle. On an arc a point
    // off the arc lies past the end when nearer the end along the circle, otherwise before
    // the begin (negative).
    double GetSortParamAtPoint(const AcGePoint3d& p) const;
    double GetDistAtExtend(const AcGePoint3d& p) const { return GetSortParamAtPoint(p); }

    // ---- relations
    // Anti-parallel counts; a line and an arc never are; two arcs are when their centres lie
    // within distTol.
    bool IsParallelTo(const CGeBorder& other, double angTol, double distTol) const;
    bool IsJoinWith(const CGeBorder& other, double tol) const;  // an end within tol of an end
    bool IsJoinWith(const CGeBorder& other, double tol, AcGePoint3dArray& joints) const;
    // Chords within a right angle; two arcs when they turn the same way.
    bool IsSameDirc(const CGeBorder& other) const;
    bool IsEqual(const CGeBorder& other, double tol) const;  // same ends in the same order, same bulge
    bool IsBorderSubOn(const CGeBorder& piece, double tol) const;  // the piece lies on this border

    // ---- pieces and curves
    // The pieces between the points (those on the border within tol and not at its ends) in
    // running order; the whole border when none cuts it. Nothing for a null border.
    int Split(const AcGePoint3dArray& pts, CArray<CGeBorder>& pieces, double tol = 1.0) const;
    void GetPoly(CGePolyline& poly) const;  // the two-vertex polyline
    AcGeCurve2d* CreateGeCurve2D() const;   // a segment or an arc owned by the caller; null when null

    // ---- carried data
    AcDbObjectId GetAttachObj() const { return m_attach; }
    void SetAttachObj(const AcDbObjectId& id) { m_attach = id; }
    std::int64_t GetTag1() const { return m_tag1; }
    void SetTag1(std::int64_t tag) { m_tag1 = tag; }
    std::int64_t GetTag2() const { return m_tag2; }
    void SetTag2(std::int64_t tag) { m_tag2 = tag; }

private:
    static constexpr double kNullLength = 1e-6;
    static constexpr double kFlatSagitta = 1e-9;  // a piece bowing less from its chord is straight
    double LongerLeg() const { return std::max(std::abs(m_end.x - m_begin.x), std::abs(m_end.y - m_begin.y)); }
    // Straight, with legs summing to three null lengths, so that one is longer than the null length,
    // and with a finite sum of the legs and the begin's coordinates, so that both ends are finite:
    // surely not null.
    bool IsPlainLine() const {
        const double legs = std::abs(m_end.x - m_begin.x) + std::abs(m_end.y - m_begin.y);
        return m_bulge == 0.0 && legs >= 3.0 * kNullLength &&
               legs + (std::abs(m_begin.x) + std::abs(m_begin.y)) <= std::numeric_limits<double>::max();
    }
    // With a bulge within bounds, and legs and the begin's coordinate sizes summing to within the
    // bound, so both ends are finite, and the legs alone to three null lengths, so the longer one is
    // a rounding margin longer than the null length: surely not null. No arc is shorter than its
    // chord, nor the chord than its longer leg; the margin covers the rounding of the arc's length
    // and the bounds keep its radius finite.
    bool IsPlainArc() const {
        constexpr double kBound = 1e100;
        const double legs = std::abs(m_end.x - m_begin.x) + std::abs(m_end.y - m_begin.y);
        return legs >= 3.0 * kNullLength && legs + (std::abs(m_begin.x) + std::abs(m_begin.y)) <= kBound &&
               std::abs(m_bulge) >= 1.0 / kBound && std::abs(m_bulge) <= kBound;
    }
    // A plain arc whose sagitta taken on its longer leg is not flat: surely an arc, as its chord
    // is never shorter than that leg.
    bool IsBowedPlainArc() const { return IsPlainArc() && std::abs(m_bulge) * LongerLeg() / 2.0 >= kFlatSagitta; }
    bool IsNullByTrack() const;  // for a border that is neither a plain line nor a plain arc
    // The unit chord, a straight border's tangent everywhere.
    AcGeVector3d ChordDirection() const {
        const AcGeVector2d d = (m_end - m_begin).normal();
        return {d.x, d.y, 0.0};
    }
    AcGeVector3d GetVectorBeginByTrack() const;  // for a border that is not a plain line
    AcGeVector3d GetVectorEndByTrack() const;
    double GetLengthByTrack() const;
    bool IsArcByTrack() const;

    AcGePoint2d m_begin, m_end;
    double m_bulge = 0.0;
    AcDbObjectId m_attach;
    std::int64_t m_tag1 = 0, m_tag2 = 0;
};

using CGeBorderArray = CArray<CGeBorder>;
