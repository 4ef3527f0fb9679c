/*
 * Declares a circle held as a centre, a normal and a radius, answering the AcDbCurve queries over
 * one full turn. The parameter is an angle while distances are lengths along the curve, so the two
 * differ by the factor of the radius.
 */
#pragma once

// A circle in the plan; its parameter is the angle from the x axis, 0 to 2 pi.

#include "host/AcDbCurve.h"

class CV_EXPORT AcDbCircle : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle);

    AcDbCircle() = default;
    // Stores its arguments as given; the test for a positive radius belongs to setRadius.
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
        : m_center(center), m_normal(normal), m_radius(radius) {}

    AcGePoint3d center() const { assertReadEnabled(); return m_center; }
    AcDb::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { assertReadEnabled(); return m_radius; }
    AcDb::ErrorStatus setRadius(double radius);  // eInvalidInput unless positive
    // Stored per circle, where AcDbArc answers a constant; there is no setter, so a caller gives
    // it at construction.
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    double circumference() const;

    // Start and end parameters, 0 and 2 pi, name the same point.
    bool isClosed() const override { return true; }
    AcDb::ErrorStatus getStartParam(double& param) const override;
    AcDb::ErrorStatus getEndParam(double& param) const override;
    AcDb::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    // With radius 2, the parameter pi/2 lies at distance pi, a quarter of the circumference 4 pi.
    AcDb::ErrorStatus getDistAtParam(double param, double& dist) const override;
    AcDb::ErrorStatus getParamAtDist(double dist, double& param) const override;
    AcDb::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest,
                                        bool extend = false) const override;
    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;
    double closestParam(const AcGePoint3d& given) const override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal{0, 0, 1};
    double m_radius = 0.0;
};
