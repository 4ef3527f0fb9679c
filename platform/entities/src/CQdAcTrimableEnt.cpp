#include "entities/CQdAcTrimableEnt.h"

#include <utility>

#include "EntityGeometry.h"
#include "geometry/CGePolyline.h"

CQD_DEFINE_ENTITY(CQdAcTrimableEnt, CQdAcOneLineEnt, L"QDACTRIMABLEENT")

CQdAcTrimableEnt::CQdAcTrimableEnt() : CQdAcTrimableEnt(AcGePoint3d(), AcGePoint3d(), 0.0, 0.0) {}

CQdAcTrimableEnt::CQdAcTrimableEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width)
    : CQdAcOneLineEnt(begin, end, bulge, width), m_cornerBegin(begin), m_cornerEnd(end) {
    UpdateEdgeByLCent();
}

void CQdAcTrimableEnt::FileFields(CQdFieldFiler& io) {
    io.Fields(m_left, m_right, m_beginClose, m_endClose, m_cornerBegin, m_cornerEnd);
}

void CQdAcTrimableEnt::SetLCent(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
    setStartPoint(begin);
    setEndPoint(end);
    SetBulge(bulge);
}

void CQdAcTrimableEnt::UpdateEdgeByLCent() {
    assertWriteEnabled();
    const CGeBorder centre = GetBorder();
    m_left = cvent::LeftSide(centre, GetLeftWidth());
    m_right = cvent::RightSide(centre, GetRightWidth());
}

void CQdAcTrimableEnt::OnWidthChanged() { UpdateEdgeByLCent(); }

int CQdAcTrimableEnt::GetBoundRect(AcDbPolyline& pl) const {
    if (GetBorder().IsNull()) {
        cvent::SetPolyline(pl, {}, true);
        return 0;
    }
    const CGeBorder l = GetLeftBorder(), r = GetRightBorder();
    cvent::SetPolyline(pl,
                       {{l.GetPointBegin(), l.GetBulge()},
                        {l.GetPointEnd(), 0.0},
                        {r.GetPointEnd(), -r.GetBulge()},
                        {r.GetPointBegin(), 0.0}},
                       true);
    return 1;
}

int CQdAcTrimableEnt::GetBoundRect(CGePolyline& poly) const {
    if (GetBorder().IsNull()) {
        poly = CGePolyline({}, true);
        return 0;
    }
    // Both sides in place, read once.
    assertReadEnabled();
    const CGeBorder& l = m_left;
    const CGeBorder& r = m_right;
    poly = CGePolyline({{l.GetPointBegin().convert2d(), l.GetBulge()},
                        {l.GetPointEnd().convert2d(), 0.0},
                        {r.GetPointEnd().convert2d(), -r.GetBulge()},
                        {r.GetPointBegin().convert2d(), 0.0}},
                       true);
    return 1;
}

int CQdAcTrimableEnt::GetBoundActual(AcDbPolyline& pl) const {
    if (GetBorder().IsNull()) {
        cvent::SetPolyline(pl, {}, true);
        return 0;
    }
    const CGeBorder l = GetLeftBorder(), r = GetRightBorder();
    std::vector<cvent::Vertex> vs{{l.GetPointBegin(), l.GetBulge()}, {l.GetPointEnd(), 0.0}};
    if (!IsEndClose()) vs.push_back({GetCornerEnd(), 0.0});
    vs.push_back({r.GetPointEnd(), -r.GetBulge()});
    vs.push_back({r.GetPointBegin(), 0.0});
    if (!IsBeginClose()) vs.push_back({GetCornerBegin(), 0.0});
    cvent::SetPolyline(pl, vs, true);
    return 1;
}

void CQdAcTrimableEnt::TransformOwn(const AcGeMatrix3d& xform) {
    CQdAcOneLineEnt::TransformOwn(xform);
    m_left.TransformBy(xform);
    m_right.TransformBy(xform);
    if (cvent::IsMirroring(xform)) std::swap(m_left, m_right);  // left of the centre line is now right
    m_cornerBegin.transformBy(xform);
    m_cornerEnd.transformBy(xform);
}
