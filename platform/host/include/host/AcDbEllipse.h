#pragma once

// An ellipse or elliptical arc in the plan: centre, major axis (vector from the centre to the
// major end), ratio of minor to major, and start and end parameters. Point at parameter t:
// centre + cos t * major + sin t * minor, minor being the major axis turned a quarter
// counterclockwise and scaled by the ratio.

#include "host/AcDbCurve.h"

class CV_EXPORT AcDbEllipse : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbEllipse);

    AcDbEllipse() = default;
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startParam = 0.0, double endParam = 2 * 3.14159265358979323846);

    AcGePoint3d center() const { assertReadEnabled(); return m_center; }
    AcGeVector3d majorAxis() const { assertReadEnabled(); return m_major; }
    AcGeVector3d minorAxis() const;
    double radiusRatio() const { assertReadEnabled(); return m_ratio; }
    AcGeVector3d normal() const { return {0, 0, 1}; }
    // eInvalidInput for a zero major axis or a ratio outside (0, 1].
    AcDb::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                          double radiusRatio, double startParam = 0.0, double endParam = 2 * 3.14159265358979323846);
    AcDb::ErrorStatus setStartParam(double param);
    AcDb::ErrorStatus setEndParam(double param);

    bool isClosed() const override;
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
    double closestParam(const AcGePoint3d& given) const override;

private:
    double endParamAbove() const;  // the end parameter taken above the start
    AcGePoint3d m_center;
    AcGeVector3d m_major{1, 0, 0};
    double m_ratio = 1.0;
    double m_startParam = 0.0, m_endParam = 2 * 3.14159265358979323846;
};
