#include "entities/CQdAcLineEnt.h"

#include "EntityGeometry.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/ParmNames.h"

CQD_DEFINE_ENTITY(CQdAcLineEnt, CQdAcEntity, L"QDACLINEENT")

void CQdAcLineEnt::FileFields(CQdFieldFiler& io) {
    int count = static_cast<int>(m_verts.size());
    // The two vertices most lines have go out in the run of the widths.
    if (count == 2 && !io.IsReading()) {
        Vert& b = m_verts[0];
        Vert& e = m_verts[1];
        io.Fields(m_width, m_leftWidth, count, io.VertexOf(b.pt, b.bulge), io.VertexOf(e.pt, e.bulge));
        return;
    }
    io.Fields(m_width, m_leftWidth, count);
    const int n = io.Counted(count);
    if (io.IsReading()) [[unlikely]] m_verts.assign(static_cast<size_t>(n), Vert{});
    for (Vert& v : m_verts) io.PointThenOftenZero(v.pt, v.bulge);
}

void CQdAcLineEnt::setWidth(double width) {
    assertWriteEnabled();
    m_width = width;
    OnWidthChanged();
}

void CQdAcLineEnt::SetLeftWidth(double leftWidth) {
    assertWriteEnabled();
    m_leftWidth = leftWidth;
    OnWidthChanged();
}

void CQdAcLineEnt::reset() { Verts().clear(); }

AcDb::ErrorStatus CQdAcLineEnt::addVertexAt(unsigned int index, const AcGePoint3d& pt, double bulge) {
    std::vector<Vert>& verts = Verts();
    if (index > verts.size()) return AcDb::eInvalidIndex;
    verts.insert(verts.begin() + index, Vert{AcGePoint3d(pt.x, pt.y, 0.0), bulge});
    return AcDb::eOk;
}

AcDb::ErrorStatus CQdAcLineEnt::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge) {
    return addVertexAt(index, AcGePoint3d(pt.x, pt.y, 0.0), bulge);
}

AcDb::ErrorStatus CQdAcLineEnt::getPointAt(unsigned int index, AcGePoint3d& pt) const {
    if (index >= Verts().size()) return AcDb::eInvalidIndex;
    pt = Verts()[index].pt;
    return AcDb::eOk;
}

AcDb::ErrorStatus CQdAcLineEnt::getBulgeAt(unsigned int index, double& bulge) const {
    if (index >= Verts().size()) return AcDb::eInvalidIndex;
    bulge = Verts()[index].bulge;
    return AcDb::eOk;
}

void CQdAcLineEnt::GetPolyCent(AcDbPolyline& pl) const {
    std::vector<cvent::Vertex> vs;
    for (const Vert& v : Verts()) vs.push_back({v.pt, v.bulge});
    cvent::SetPolyline(pl, vs, false);
}

void CQdAcLineEnt::SetPolyCent(const AcDbPolyline& pl) {
    std::vector<Vert> verts;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        Vert v;
        pl.getPointAt(i, v.pt);
        pl.getBulgeAt(i, v.bulge);
        verts.push_back(v);
    }
    Verts() = std::move(verts);
}

double CQdAcLineEnt::LeftWidthFor(double newWidth) const {
    const double width = GetWidth();
    const double share = width > 1e-9 ? GetLeftWidth() / width : 0.5;
    return newWidth * share;
}

int CQdAcLineEnt::UpdateFromDb(int ignored) {
    if (!CQdAcEntity::UpdateFromDb(ignored)) return 0;
    CString text;
    if (CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Width, text)) {
        const double width = _wtof(text);
        const double left = LeftWidthFor(width);
        setWidth(width);
        SetLeftWidth(left);
    }
    return 1;
}

int CQdAcLineEnt::GetBound(AcDbPolyline& pl) const {
    GetPolyCent(pl);
    return numVerts() >= 2 ? 1 : 0;
}

AcGePoint3d CQdAcLineEnt::TextAnchor() const {
    const auto& v = Verts();
    if (v.empty()) return AcGePoint3d();
    if (v.size() == 1) return v[0].pt;
    return CGeBorder(v[0].pt, v[1].pt, v[0].bulge).GetPointLCent();
}

AcGeVector3d CQdAcLineEnt::TextDirection() const {
    const auto& v = Verts();
    if (v.size() < 2) return AcGeVector3d(1, 0, 0);
    return CGeBorder(v[0].pt, v[1].pt, v[0].bulge).GetVectorLCent();
}

void CQdAcLineEnt::TransformOwn(const AcGeMatrix3d& xform) {
    const bool mirror = cvent::IsMirroring(xform);
    for (Vert& v : Verts()) {
        v.pt.transformBy(xform);
        if (mirror) v.bulge = -v.bulge;
    }
    if (mirror) m_leftWidth = m_width - m_leftWidth;
}

// ---- one segment

CQD_DEFINE_ENTITY(CQdAcOneLineEnt, CQdAcLineEnt, L"QDACONELINEENT")

CQdAcOneLineEnt::CQdAcOneLineEnt() : CQdAcOneLineEnt(AcGePoint3d(), AcGePoint3d(), 0.0, 0.0) {}

CQdAcOneLineEnt::CQdAcOneLineEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width) {
    addVertexAt(0, begin, bulge);
    addVertexAt(1, end, 0.0);
    setWidth(width);
    SetLeftWidth(width / 2);
}

void CQdAcOneLineEnt::FileFields(CQdFieldFiler& io) {
    m_bg.FileFields(io);
    if (io.IsReading() && Verts().size() != 2) Verts().resize(2);  // a damaged vertex run
}

AcDb::ErrorStatus CQdAcOneLineEnt::setStartPoint(const AcGePoint3d& pt) {
    Verts().at(0).pt = pt;
    return AcDb::eOk;
}

AcDb::ErrorStatus CQdAcOneLineEnt::setEndPoint(const AcGePoint3d& pt) {
    Verts().at(1).pt = pt;
    return AcDb::eOk;
}

void CQdAcOneLineEnt::SetBGMode(int mode) {
    assertWriteEnabled();
    m_bg.SetBGMode(mode);
}

void CQdAcOneLineEnt::SetDingbg(double start, double end) {
    assertWriteEnabled();
    m_bg.SetDingBG(start, end);
}

void CQdAcOneLineEnt::SetDibg(double start, double end) {
    assertWriteEnabled();
    m_bg.SetDiBG(start, end);
}

int CQdAcOneLineEnt::GetBound(AcDbPolyline& pl) const {
    const auto band = cvent::Band(GetBorder(), GetLeftWidth(), GetRightWidth());
    cvent::SetPolyline(pl, band, true);
    return band.empty() ? 0 : 1;
}
