#include "host/AcGiWorldDraw.h"

AcGiPrimitive& AcGiRecordingWorldDraw::add(AcGiPrimitive::Kind kind) {
    AcGiPrimitive& p = m_primitives.emplace_back();
    p.kind = kind;
    p.color = m_traits.color();
    p.filled = m_traits.fillType() == kAcGiFillAlways;
    p.layer = m_traits.layerName();
    return p;
}

bool AcGiRecordingWorldDraw::polyline(int n, const AcGePoint3d* points) {
    if (n < 0 || (n > 0 && points == nullptr)) return false;
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kPolyline);
    p.points.assign(points, points + n);
    p.bulges.assign(static_cast<size_t>(n), 0.0);
    return false;
}

bool AcGiRecordingWorldDraw::pline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed) {
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kPolyline);
    p.points = points;
    p.bulges = bulges;
    p.bulges.resize(points.size(), 0.0);
    p.closed = closed;
    return false;
}

bool AcGiRecordingWorldDraw::polygon(int n, const AcGePoint3d* points) {
    if (n < 0 || (n > 0 && points == nullptr)) return false;
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kPolygon);
    p.points.assign(points, points + n);
    p.bulges.assign(static_cast<size_t>(n), 0.0);
    p.closed = true;
    return false;
}

bool AcGiRecordingWorldDraw::circle(const AcGePoint3d& center, double radius, const AcGeVector3d&) {
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kCircle);
    p.center = center;
    p.radius = radius;
    return false;
}

bool AcGiRecordingWorldDraw::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                         const AcGeVector3d& startVector, double sweepAngle, AcGiArcType) {
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kArc);
    p.center = center;
    p.radius = radius;
    const double start = startVector.convert2d().angle();
    // Seen from below, a counterclockwise sweep runs clockwise in the plan.
    p.startAngle = normal.z < 0 ? start - sweepAngle : start;
    p.sweepAngle = sweepAngle;
    return false;
}

bool AcGiRecordingWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d&, const AcGeVector3d& direction,
                                  double height, double, double, const std::wstring& message) {
    AcGiPrimitive& p = add(AcGiPrimitive::Kind::kText);
    p.points = {position};
    p.height = height;
    p.rotation = direction.convert2d().angle();
    p.text = message;
    return false;
}
