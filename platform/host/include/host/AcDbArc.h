/*
 * Declares an arc held as a centre, a radius and two angles, from which the AcDbCurve queries by
 * parameter, distance and nearest point are answered. The angles are kept within one turn, so the
 * end may be the smaller number, and the parameter range then runs past 2 pi.
 */
#pragma once

// A circular arc in the plan, counterclockwise from the start angle to the end angle; its
// parameter is the angle, from the start angle to the end angle (taken above the start).

#include "host/AcDbCurve.h"

class CV_EXPORT AcDbArc : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbArc);

    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);

    AcGePoint3d center() const { assertReadEnabled(); return m_center; }
    AcDb::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { assertReadEnabled(); return m_radius; }
    AcDb::ErrorStatus setRadius(double radius);  // eInvalidInput unless positive
    // Angles in [0, 2 pi).
    double startAngle() const { assertReadEnabled(); return m_startAngle; }
    // May be below startAngle: an arc from 3 pi/2 to pi/2 has its end parameter at 5 pi/2 and a
    // sweep of pi.
    double endAngle() const { assertReadEnabled(); return m_endAngle; }
    AcDb::ErrorStatus setStartAngle(double angle);
    AcDb::ErrorStatus setEndAngle(double angle);
    // Zero is outside the range, so equal start and end angles mean a full turn, not an empty arc.
    double sweep() const;  // in (0, 2 pi]
    // A constant, so unlike the stored fields it needs no read check.
    AcGeVector3d normal() const { return {0, 0, 1}; }

    AcDb::ErrorStatus getStartParam(double& param) const override;
    AcDb::ErrorStatus getEndParam(double& param) const override;
    AcDb::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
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
    // Has no extend choice: a point facing the gap of the arc still gets a parameter within the
    // sweep.
    double closestParam(const AcGePoint3d& given) const override;

private:
    AcGePoint3d m_center;
    // A default arc holds a radius that setRadius would refuse, so it needs a real one before use.
    double m_radius = 0.0;
    double m_startAngle = 0.0, m_endAngle = 0.0;
};
