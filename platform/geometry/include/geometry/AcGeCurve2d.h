#pragma once

// The host's plan curves: segment, unbounded line, ray and circular arc (a full circle when
// its sweep is 2pi). Intersections count points within the tolerance's equalPoint of both.

#include <memory>

#include "corvane_export.h"
#include "host/AcGe.h"

class CV_EXPORT AcGeCurve2d {
public:
    virtual ~AcGeCurve2d() = default;
    virtual AcGeCurve2d* copy() const = 0;
    AcGePoint2d closestPointTo(const AcGePoint2d& p) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return closestPointTo(p).distanceTo(p) <= tol.equalPoint();
    }
    double distanceTo(const AcGePoint2d& p) const { return closestPointTo(p).distanceTo(p); }
    // Up to two meeting points with any other curve; the count is the result.
    int intersectWith(const AcGeCurve2d& other, AcGePoint2d& p1, AcGePoint2d& p2,
                      const AcGeTol& tol = AcGeContext::gTol) const;
};

class CV_EXPORT AcGeLinearEnt2d : public AcGeCurve2d {
public:
    AcGeLinearEnt2d() = default;
    AcGeLinearEnt2d(const AcGePoint2d& p, const AcGeVector2d& dir) : m_point(p), m_dir(dir) {}
    AcGePoint2d pointOnLine() const { return m_point; }
    AcGeVector2d direction() const { return m_dir.normal(); }
    bool isParallelTo(const AcGeLinearEnt2d& o, const AcGeTol& tol = AcGeContext::gTol) const {
        return m_dir.isParallelTo(o.m_dir, tol);
    }
    // The one meeting point of two straight curves; false for parallel ones or none.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    using AcGeCurve2d::intersectWith;

protected:
    AcGePoint2d m_point;
    AcGeVector2d m_dir{1.0, 0.0};
};

class CV_EXPORT AcGeLine2d : public AcGeLinearEnt2d {
public:
    AcGeLine2d() = default;
    AcGeLine2d(const AcGePoint2d& p, const AcGeVector2d& dir) : AcGeLinearEnt2d(p, dir) {}
    AcGeLine2d(const AcGePoint2d& p, const AcGePoint2d& q) : AcGeLinearEnt2d(p, q - p) {}
    AcGeCurve2d* copy() const override { return new AcGeLine2d(*this); }
};

class CV_EXPORT AcGeRay2d : public AcGeLinearEnt2d {
public:
    AcGeRay2d() = default;
    AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& dir) : AcGeLinearEnt2d(start, dir) {}
    AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through) : AcGeLinearEnt2d(start, through - start) {}
    AcGeCurve2d* copy() const override { return new AcGeRay2d(*this); }
};

class CV_EXPORT AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
    AcGeCurve2d* copy() const override { return new AcGeLineSeg2d(*this); }
    AcGePoint2d startPoint() const { return m_point; }
    AcGePoint2d endPoint() const { return m_point + m_dir; }
    AcGePoint2d midPoint() const { return m_point + m_dir * 0.5; }
    double length() const { return m_dir.length(); }
};

class CV_EXPORT AcGeCircArc2d : public AcGeCurve2d {
public:
    AcGeCircArc2d() = default;
    // A full circle.
    AcGeCircArc2d(const AcGePoint2d& centre, double radius) : m_centre(centre), m_radius(radius) {}
    // From startAng to endAng (radians from the x axis), counterclockwise unless isClockWise.
    AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAng, double endAng, bool isClockWise = false);
    AcGeCurve2d* copy() const override { return new AcGeCircArc2d(*this); }
    AcGePoint2d center() const { return m_centre; }
    double radius() const { return m_radius; }
    double startAng() const { return m_start; }
    double sweep() const { return m_sweep; }  // signed, positive counterclockwise
    bool isClockWise() const { return m_sweep < 0.0; }
    bool isClosed() const;
    AcGePoint2d startPoint() const;
    AcGePoint2d endPoint() const;

private:
    AcGePoint2d m_centre;
    double m_radius = 0.0;
    double m_start = 0.0;
    double m_sweep = 6.283185307179586;
};
