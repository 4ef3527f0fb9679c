#pragma once

// Plain values of one straight or one circular segment in the plan, as a polyline hands out.

#include "host/AcGe.h"

struct AcGeLineSeg2d {
    AcGePoint2d start, end;
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& s, const AcGePoint2d& e) : start(s), end(e) {}
    AcGePoint2d startPoint() const { return start; }
    AcGePoint2d endPoint() const { return end; }
    double length() const { return start.distanceTo(end); }
};

struct AcGeCircArc2d {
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
