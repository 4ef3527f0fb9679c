/*
 * Declares a common base that holds the dimension text and two kinds of dimension that add their
 * defining points. No measured value is stored, so whatever is measured has to follow from the
 * points. Getters check that the object is open for read, and changes go through setters that
 * answer a status. Each class overrides the four filer methods for its own fields, so a new field
 * has to be added to all four to survive filing in both formats.
 */
#pragma once

// Dimensions, kept as their defining points (no measured drawing of their own).

#include <string>

#include "host/AcDbEntity.h"

class CV_EXPORT AcDbDimension : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension);

    // The pointer leads into the stored string, so it is good only until the text changes or the
    // object goes away; copy the text to keep it longer.
    const ACHAR* dimensionText() const { assertReadEnabled(); return m_text.c_str(); }
    AcDb::ErrorStatus setDimensionText(const ACHAR* text);

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // Private, so the filer overrides of the derived classes can reach the text only through the
    // methods of this class.
    std::wstring m_text;
};

class CV_EXPORT AcDbAlignedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);

    AcDbAlignedDimension() = default;
    // Takes the points alone; the text starts empty and the oblique angle at 0 until their setters
    // or a filer change them.
    AcDbAlignedDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2, const AcGePoint3d& dimLine)
        : m_x1(xLine1), m_x2(xLine2), m_dimLine(dimLine) {}

    AcGePoint3d xLine1Point() const { assertReadEnabled(); return m_x1; }
    AcGePoint3d xLine2Point() const { assertReadEnabled(); return m_x2; }
    AcGePoint3d dimLinePoint() const { assertReadEnabled(); return m_dimLine; }
    double oblique() const { assertReadEnabled(); return m_oblique; }
    AcDb::ErrorStatus setXLine1Point(const AcGePoint3d& p);
    AcDb::ErrorStatus setXLine2Point(const AcGePoint3d& p);
    AcDb::ErrorStatus setDimLinePoint(const AcGePoint3d& p);
    AcDb::ErrorStatus setOblique(double angle);

    // The base class declares no transform or extents of its own, so each kind handles the points
    // it holds.
    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcGePoint3d m_x1, m_x2, m_dimLine;
    double m_oblique = 0.0;
};

// Its whole state beyond the text is four points; the angle is not kept, so moving the centre or a
// line point changes what is dimensioned.
class CV_EXPORT AcDb3PointAngularDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);

    AcDb3PointAngularDimension() = default;
    AcDb3PointAngularDimension(const AcGePoint3d& center, const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                               const AcGePoint3d& arcPoint)
        : m_center(center), m_x1(xLine1), m_x2(xLine2), m_arc(arcPoint) {}

    AcGePoint3d centerPoint() const { assertReadEnabled(); return m_center; }
    AcGePoint3d xLine1Point() const { assertReadEnabled(); return m_x1; }
    AcGePoint3d xLine2Point() const { assertReadEnabled(); return m_x2; }
    AcGePoint3d arcPoint() const { assertReadEnabled(); return m_arc; }
    AcDb::ErrorStatus setCenterPoint(const AcGePoint3d& p);
    AcDb::ErrorStatus setXLine1Point(const AcGePoint3d& p);
    AcDb::ErrorStatus setXLine2Point(const AcGePoint3d& p);
    AcDb::ErrorStatus setArcPoint(const AcGePoint3d& p);

    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // A point added here also concerns transformBy, or it would stay behind when the dimension
    // moves.
    AcGePoint3d m_center, m_x1, m_x2, m_arc;
};
