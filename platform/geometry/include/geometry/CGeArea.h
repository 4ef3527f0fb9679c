#pragma once

// A closed plan loop of borders in order, each ending where the next begins.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "geometry/CGePolyline.h"

class AcGeLine2d;

class CV_EXPORT CGeArea {
public:
    CGeArea() = default;
    explicit CGeArea(const CArray<CGeBorder>& borders) { Set(borders); }

    // The polyline's segments, the closing one included; null segments are dropped.
    // Answers the number of borders.
    int ResignFrom(const CGePolyline& poly);
    void Set(const CArray<CGeBorder>& borders);
    void Set(const CGeBorder* first, const CGeBorder* last) { m_borders.SetFrom(first, last); }
    // The n borders make(0), make(1) ... in loop order, each made in the loop's own room.
    template <typename Make>
    void SetMade(int n, const Make& make) {
        m_borders.SetMade(n, make);
    }
    int Get(CArray<CGeBorder>& borders) const;  // in loop order
    const CArray<CGeBorder>& Borders() const { return m_borders; }
    int GetCount() const { return m_borders.GetSize(); }
    void GetPoly(CGePolyline& poly) const;  // closed, one vertex per border

    double GetArea() const;  // signed: positive counterclockwise
    // +Z for a counterclockwise loop, -Z for a clockwise one (+Z for an empty one).
    AcGeVector3d GetPlaneVct() const;
    void Reverse();  // runs the loop the other way
    // dir 1 makes the loop counterclockwise, -1 clockwise; answers 1 when it was reversed.
    int Adjust(int dir);

    // Inside, or on the outline within tol.
    bool IsPtIn(const AcGePoint3d& p, double tol = 1e-6) const;
    bool IsPtOnOutline(const AcGePoint3d& p, double tol = 1e-6) const;
    // Every part of the border is inside or on the outline.
    bool IsBorderIn(const CGeBorder& border, double tol = 1e-6) const;
    bool IsCover(const CGeArea& other, double tol = 1e-6) const;  // the other loop lies in this one

    // Crossings of the border (extended by ext as in CGeBorder) or of the unbounded line
    // with the outline, in order along the border or line; points nearer than tol are one.
    int IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts, double tol = 1.0, int ext = 0) const;
    int IntersectWith(const CGeBorder& border, int& count, AcGePoint3dArray& pts, double tol) const;
    int IntersectWith(const AcGeLine2d& line, AcGePoint3dArray& pts, double tol = 1.0) const;
    AcGePoint3d GetClosestPoint(const AcGePoint3d& p) const;

private:
    CArray<CGeBorder> m_borders;
};
