/*
 * Keeps a plan outline with a thickness, a slope and a top and bottom level, and derives the
 * bound, the level at a point and the text anchor from them. SetThickness and SetTop both restore
 * bottom = top - thickness, so they may be called in either order. UpdateFromDb passes the
 * component's height attribute to SetThickness once the base class has refreshed the name.
 */
#include "entities/CQdAcAreaEnt.h"

#include <cmath>

#include "EntityGeometry.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/ParmNames.h"

CQD_DEFINE_ENTITY(CQdAcAreaEnt, CQdAcEntity, L"QDACAREAENT")

void CQdAcAreaEnt::FileFields(CQdFieldFiler& io) {
    // The count is filed first because reading sizes the outline from it; a refused count comes
    // back as 0 and leaves the outline empty.
    const int n = io.Count(static_cast<int>(m_outline.size()));
    if (io.IsReading()) m_outline.assign(static_cast<size_t>(n), Vert{});
    for (Vert& v : m_outline) {
        io.Point(v.pt);
        io.Double(v.bulge);
    }
    io.Double(m_thickness);
    io.Double(m_slopeX);
    io.Double(m_slopeY);
    m_bg.FileFields(io);
}

void CQdAcAreaEnt::SetOutline(const AcDbPolyline& outline) {
    assertWriteEnabled();
    m_outline.clear();
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
        Vert v;
        outline.getPointAt(i, v.pt);
        outline.getBulgeAt(i, v.bulge);
        m_outline.push_back(v);
    }
}

int CQdAcAreaEnt::GetBound(AcDbPolyline& pl) const {
    assertReadEnabled();
    std::vector<cvent::Vertex> vs;
    for (const Vert& v : m_outline) vs.push_back({v.pt, v.bulge});
    cvent::SetPolyline(pl, vs, true);
    return vs.size() >= 3 ? 1 : 0;
}

void CQdAcAreaEnt::SetThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    // The top stays and the bottom moves: top 3000 with thickness 120 gives bottom 2880.
    m_bg.SetDiBG(m_bg.GetDingBG() - thickness);
}

void CQdAcAreaEnt::SetTop(double top) {
    assertWriteEnabled();
    m_bg.SetDingBG(top);
    m_bg.SetDiBG(top - m_thickness);
}

void CQdAcAreaEnt::SetSlope(double perX, double perY) {
    assertWriteEnabled();
    m_slopeX = perX;
    m_slopeY = perY;
}

int CQdAcAreaEnt::IsLean() const {
    assertReadEnabled();
    return std::fabs(m_slopeX) > 1e-12 || std::fabs(m_slopeY) > 1e-12 ? 1 : 0;
}

double CQdAcAreaEnt::GetDingBGAtPoint(const AcGePoint3d& pt) const {
    assertReadEnabled();
    const AcGePoint3d ref = m_outline.empty() ? AcGePoint3d() : m_outline.front().pt;
    // The slope pivots on the first vertex, where the level is exactly the stored top: top 3000,
    // slopeX 0.01 and a point 500 further in x give 3005.
    return m_bg.GetDingBG() + m_slopeX * (pt.x - ref.x) + m_slopeY * (pt.y - ref.y);
}

int CQdAcAreaEnt::UpdateFromDb(int ignored) {
    if (!CQdAcEntity::UpdateFromDb(ignored)) return 0;
    CString text;
    if (CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Height, text))
        SetThickness(_wtof(text));
    return 1;
}

AcGePoint3d CQdAcAreaEnt::TextAnchor() const {
    const auto& o = m_outline;
    if (o.empty()) return AcGePoint3d();
    double x = 0, y = 0;
    for (const Vert& v : o) {
        x += v.pt.x;
        y += v.pt.y;
    }
    // This is the mean of the vertices, not the centroid of the area, so extra vertices on one
    // side pull it that way.
    return AcGePoint3d(x / static_cast<double>(o.size()), y / static_cast<double>(o.size()), 0.0);
}

void CQdAcAreaEnt::TransformOwn(const AcGeMatrix3d& xform) {
    const bool mirror = cvent::IsMirroring(xform);
    for (Vert& v : m_outline) {
        v.pt.transformBy(xform);
        // A reflection reverses the turning sense of arcs, so the bulge must change sign with it.
        if (mirror) v.bulge = -v.bulge;
    }
}

CQD_DEFINE_ENTITY(CQdAcBan, CQdAcAreaEnt, L"QDACBAN")
void CQdAcBan::FileFields(CQdFieldFiler&) {}

CQD_DEFINE_ENTITY(CQdAcMtjc, CQdAcAreaEnt, L"QDACMTJC")
void CQdAcMtjc::FileFields(CQdFieldFiler&) {}
