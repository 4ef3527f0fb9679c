#include "host/AcDbCurve.h"

ACRX_DEFINE_ABSTRACT_MEMBERS(AcDbCurve, AcDbEntity);

bool AcDbCurve::paramInRange(double param) const {
    double lo = 0.0, hi = 0.0;
    getStartParam(lo);
    getEndParam(hi);
    const double slack = 1e-9 * std::max(1.0, std::abs(hi - lo));
    return param >= lo - slack && param <= hi + slack;
}

AcDb::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    double p = 0.0;
    getStartParam(p);
    return getPointAtParam(p, point);
}

AcDb::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    double p = 0.0;
    getEndParam(p);
    return getPointAtParam(p, point);
}

AcDb::ErrorStatus AcDbCurve::setStartPoint(const AcGePoint3d&) { return AcDb::eNotApplicable; }
AcDb::ErrorStatus AcDbCurve::setEndPoint(const AcGePoint3d&) { return AcDb::eNotApplicable; }

AcDb::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const double t = closestParam(point);
    AcGePoint3d on;
    if (getPointAtParam(t, on) != AcDb::eOk) return AcDb::eInvalidInput;
    if (on.convert2d().distanceTo(point.convert2d()) > kOnCurveTol) return AcDb::eInvalidInput;
    param = t;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
    double t = 0.0;
    const AcDb::ErrorStatus es = getParamAtPoint(point, t);
    return es != AcDb::eOk ? es : getDistAtParam(t, dist);
}

AcDb::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
    double t = 0.0;
    const AcDb::ErrorStatus es = getParamAtDist(dist, t);
    return es != AcDb::eOk ? es : getPointAtParam(t, point);
}

AcDb::ErrorStatus AcDbCurve::getLength(double& length) const {
    double end = 0.0;
    getEndParam(end);
    return getDistAtParam(end, length);
}
