#pragma once

// Curves. Every curve runs over a parameter range from getStartParam to getEndParam; distances
// are measured along the curve from its start. A point counts as on the curve within 1e-6
// drawing units; queries off the curve or outside the range answer eInvalidInput and leave the
// output untouched.

#include "corvane_export.h"
#include "host/AcDbEntity.h"
#include "host/AcGe.h"

class CV_EXPORT AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);

    static constexpr double kOnCurveTol = 1e-6;

    virtual bool isClosed() const { return false; }
    virtual bool isPlanar() const { return true; }
    virtual AcDb::ErrorStatus getStartParam(double& param) const = 0;
    virtual AcDb::ErrorStatus getEndParam(double& param) const = 0;
    virtual AcDb::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const = 0;
    virtual AcDb::ErrorStatus getDistAtParam(double param, double& dist) const = 0;
    virtual AcDb::ErrorStatus getParamAtDist(double dist, double& param) const = 0;
    // The nearest point of the curve (of its full line or circle when extend is set, for the
    // curves that have one).
    virtual AcDb::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest,
                                                bool extend = false) const = 0;

    AcDb::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    AcDb::ErrorStatus getEndPoint(AcGePoint3d& point) const;
    // Curves whose ends can move override these; others answer eNotApplicable.
    virtual AcDb::ErrorStatus setStartPoint(const AcGePoint3d& point);
    virtual AcDb::ErrorStatus setEndPoint(const AcGePoint3d& point);
    virtual AcDb::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    AcDb::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    AcDb::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
    AcDb::ErrorStatus getLength(double& length) const;  // the distance at the end parameter

protected:
    bool paramInRange(double param) const;
    // The parameter of the nearest point on the curve itself.
    virtual double closestParam(const AcGePoint3d& given) const = 0;
};
