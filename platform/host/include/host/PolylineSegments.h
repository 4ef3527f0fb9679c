#pragma once

// Plain values of one straight or one circular segment in the plan, as a polyline hands out.
// The plan curve classes with their intersections live in the geometry library.

#include "host/AcGe.h"

struct PolylineLineSeg {
    AcGePoint2d start, end;
    PolylineLineSeg() = default;
    PolylineLineSeg(const AcGePoint2d& s, const AcGePoint2d& e) : start(s), end(e) {}
    AcGePoint2d startPoint() const { return start; }
    AcGePoint2d endPoint() const { return end; }
    double length() const { return start.distanceTo(end); }
};

struct PolylineArcSeg {
    AcGePoint2d center;
    double radius = 0.0;
    double startAngle = 0.0;  // counterclockwise from startAngle to endAngle, endAngle > startAngle
    double endAngle = 0.0;
    bool clockwise = false;   // the segment runs from the end angle back to the start angle
    AcGePoint2d pointAt(double angle) const {
        return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    }
    AcGePoint2d startPoint() const { return pointAt(clockwise ? endAngle : startAngle); }
    AcGePoint2d endPoint() const { return pointAt(clockwise ? startAngle : endAngle); }
    double length() const { return radius * (endAngle - startAngle); }
    bool isClockWise() const { return clockwise; }
};
