#pragma once

// A straight line; its parameter is the distance from the start point.

#include "host/AcDbCurve.h"

class CV_EXPORT AcDbLine : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbLine);

    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d startPoint() const { assertReadEnabled(); return m_start; }
    AcGePoint3d endPoint() const { assertReadEnabled(); return m_end; }
    AcDb::ErrorStatus setStartPoint(const AcGePoint3d& point) override;
    AcDb::ErrorStatus setEndPoint(const AcGePoint3d& point) override;
    double length() const { return startPoint().distanceTo(endPoint()); }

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
    AcGePoint3d m_start, m_end;
};
