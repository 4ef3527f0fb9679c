#pragma once

// Line components whose ends are trimmed where they meet others (walls, strip footings). Beside
// the centre line they keep their two side borders, both running the centre line's way, a
// closed flag at each end (1: the end is a straight cap from side to side; 0: the outline
// runs from the left side through the end's corner point to the right side) and a corner point
// at each end. A new entity has sides from its centre line and widths, both ends closed, and
// the corners at the centre line's ends.

#include "entities/CQdAcLineEnt.h"

class CV_EXPORT CQdAcTrimableEnt : public CQdAcOneLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcTrimableEnt);
    CQD_DECLARE_FILING()

    CQdAcTrimableEnt();
    CQdAcTrimableEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width);

    CGeBorder GetLCent() const { return GetBorder(); }
    void GetLCent(CGeBorder& centre) const { centre = GetBorder(); }
    void SetLCent(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
    void SetLCent(const CGeBorder& centre) { SetLCent(centre.GetPointBegin(), centre.GetPointEnd(), centre.GetBulge()); }
    // The centre line as a two-vertex polyline.
    void GetPolyOfLCent(AcDbPolyline& pl) const { GetPolyCent(pl); }
    // Rebuilds both sides from the centre line and the widths (corners and flags stay).
    void UpdateEdgeByLCent();

    CGeBorder GetLeftBorder() const { assertReadEnabled(); return m_left; }
    CGeBorder GetRightBorder() const { assertReadEnabled(); return m_right; }
    // A side read in place, valid while the entity stays open and the side is not set.
    const CGeBorder& LeftBorder() const { assertReadEnabled(); return m_left; }
    const CGeBorder& RightBorder() const { assertReadEnabled(); return m_right; }
    void SetLeftBorder(const CGeBorder& b) { assertWriteEnabled(); m_left = b; }
    void SetRightBorder(const CGeBorder& b) { assertWriteEnabled(); m_right = b; }

    int IsBeginClose() const { assertReadEnabled(); return m_beginClose; }
    int IsEndClose() const { assertReadEnabled(); return m_endClose; }
    void SetBeginClose(int closed) { assertWriteEnabled(); m_beginClose = closed; }
    void SetEndClose(int closed) { assertWriteEnabled(); m_endClose = closed; }
    AcGePoint3d GetCornerBegin() const { assertReadEnabled(); return m_cornerBegin; }
    AcGePoint3d GetCornerEnd() const { assertReadEnabled(); return m_cornerEnd; }
    void SetCornerBegin(const AcGePoint3d& pt) { assertWriteEnabled(); m_cornerBegin = pt; }
    void SetCornerEnd(const AcGePoint3d& pt) { assertWriteEnabled(); m_cornerEnd = pt; }

    // Four vertices from the current sides, without corners: left begin (the left side's bulge),
    // left end (0), right end (minus the right side's bulge), right begin (0); closed. 1, or 0
    // (empty) for a null centre line.
    int GetBoundRect(AcDbPolyline& pl) const;
    // The same four vertices as a plan polyline, without a drawing polyline in between.
    int GetBoundRect(CGePolyline& poly) const;
    // The actual outline: the left side, the end (a cap when closed, through the end corner when
    // open), the right side back, the begin likewise; closed.
    int GetBoundActual(AcDbPolyline& pl) const;
    // The band of the centre line and widths, square at both ends, before any trim.
    int GetBoundMax(AcDbPolyline& pl) const { return CQdAcOneLineEnt::GetBound(pl); }
    int GetBound(AcDbPolyline& pl) const override { return GetBoundActual(pl); }

protected:
    void OnWidthChanged() override;
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    CGeBorder m_left, m_right;
    int m_beginClose = 1, m_endClose = 1;
    AcGePoint3d m_cornerBegin, m_cornerEnd;
};
