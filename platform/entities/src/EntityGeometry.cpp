#include "EntityGeometry.h"

namespace cvent {

void SetPolyline(AcDbPolyline& pl, const std::vector<Vertex>& vertices, bool closed) {
    pl.reset(false, 0);
    for (const Vertex& v : vertices)
        pl.addVertexAt(pl.numVerts(), AcGePoint2d(v.pt.x, v.pt.y), v.bulge);
    pl.setClosed(closed);
}

CGeBorder LeftSide(const CGeBorder& centre, double leftWidth) {
    CGeBorder side = centre;
    if (leftWidth != 0.0) side.MoveByZoom(centre.GetLeftVector(), leftWidth);
    return side;
}

CGeBorder RightSide(const CGeBorder& centre, double rightWidth) {
    CGeBorder side = centre;
    if (rightWidth != 0.0) side.MoveByZoom(-centre.GetLeftVector(), rightWidth);
    return side;
}

std::vector<Vertex> Band(const CGeBorder& centre, double leftWidth, double rightWidth) {
    if (centre.IsNull()) return {};
    const CGeBorder left = LeftSide(centre, leftWidth);
    const CGeBorder right = RightSide(centre, rightWidth);
    return {{left.GetPointBegin(), left.GetBulge()},
            {left.GetPointEnd(), 0.0},
            {right.GetPointEnd(), -right.GetBulge()},
            {right.GetPointBegin(), 0.0}};
}

std::vector<Vertex> Rectangle(const AcGePoint3d& centre, const AcGeVector3d& xAxis, double halfX, double halfY) {
    AcGeVector3d x = xAxis;
    if (x.length() < 1e-12) x = AcGeVector3d(1, 0, 0);
    x.normalize();
    const AcGeVector3d y(-x.y, x.x, 0.0);
    return {{centre - x * halfX - y * halfY, 0.0},
            {centre + x * halfX - y * halfY, 0.0},
            {centre + x * halfX + y * halfY, 0.0},
            {centre - x * halfX + y * halfY, 0.0}};
}

}  // namespace cvent

namespace cvent {
bool IsMirroring(const AcGeMatrix3d& xform) {
    AcGeVector3d x(1, 0, 0), y(0, 1, 0);
    x.transformBy(xform);
    y.transformBy(xform);
    return x.x * y.y - x.y * y.x < 0.0;
}
}  // namespace cvent
