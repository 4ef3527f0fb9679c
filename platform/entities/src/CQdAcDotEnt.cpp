/*
 * Implements the entities placed by an insertion point and a plan X direction: outlined sections,
 * openings, strips to one side of an axis and sets of branches. The base class holds the placement
 * and the levels, and the others add their own shape. Some shapes are computed from the placement
 * on request, while sections and branches are stored in absolute coordinates and so must be
 * transformed along with it. Where UpdateFromDb is redefined, it runs the inherited update first
 * and stops if that returns 0.
 */
#include "entities/CQdAcDotEnt.h"

#include "EntityGeometry.h"
#include "entities/CQdAcWall.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/ParmNames.h"

CQD_DEFINE_ENTITY(CQdAcDotEnt, CQdAcEntity, L"QDACDOTENT")

void CQdAcDotEnt::FileFields(CQdFieldFiler& io) {
    io.Point(m_insert);
    io.Vector(m_vctX);
    m_bg.FileFields(io);
}

void CQdAcDotEnt::SetInsertPt(const AcGePoint3d& pt) {
    assertWriteEnabled();
    m_insert = pt;
}

void CQdAcDotEnt::SetVctX(const AcGeVector3d& x) {
    assertWriteEnabled();
    const AcGeVector3d plan(x.x, x.y, 0.0);
    // Only the plan part of the direction counts, stored at unit length: (3, 4, 5) becomes (0.6,
    // 0.8, 0). A vertical or zero vector has no plan direction, so the previous one is kept.
    if (plan.length() < 1e-12) return;
    m_vctX = plan / plan.length();
}

void CQdAcDotEnt::SetBGMode(int mode) {
    assertWriteEnabled();
    m_bg.SetBGMode(mode);
}

void CQdAcDotEnt::SetDiBG(double v) {
    assertWriteEnabled();
    m_bg.SetDiBG(v);
}

void CQdAcDotEnt::SetDingBG(double v) {
    assertWriteEnabled();
    m_bg.SetDingBG(v);
}

void CQdAcDotEnt::TransformOwn(const AcGeMatrix3d& xform) {
    m_insert.transformBy(xform);
    m_vctX.transformBy(xform);
    // Transforming by a scaling matrix changes the length, and the bounds multiply this vector by
    // real lengths, so it is brought back to unit length. A vector collapsed to nearly zero is
    // left as it is to avoid the division.
    if (m_vctX.length() > 1e-12) m_vctX = m_vctX / m_vctX.length();
}

// ---- section outline

CQD_DEFINE_ENTITY(CQdAcDotPolyEnt, CQdAcDotEnt, L"QDACDOTPOLYENT")

void CQdAcDotPolyEnt::FileFields(CQdFieldFiler& io) {
    // These fields follow those of CQdAcDotEnt, which the filing macro files first; changing the
    // order of the walk changes the stored format.
    const int n = io.Count(static_cast<int>(m_section.size()));
    if (io.IsReading()) m_section.assign(static_cast<size_t>(n), Vert{});
    for (Vert& v : m_section) {
        io.Point(v.pt);
        io.Double(v.bulge);
    }
}

void CQdAcDotPolyEnt::SetJmActual(const AcDbPolyline& section, const AcGePoint3d& insertPt) {
    assertWriteEnabled();
    std::vector<Vert> vs;
    for (unsigned int i = 0; i < section.numVerts(); ++i) {
        Vert v;
        section.getPointAt(i, v.pt);
        section.getBulgeAt(i, v.bulge);
        vs.push_back(v);
    }
    // The vertices are kept as given, not relative to insertPt. SetInsertPt called on its own
    // therefore moves the placement and leaves the section where it was.
    m_section = std::move(vs);
    SetInsertPt(insertPt);
}

void CQdAcDotPolyEnt::GetJmActual(AcDbPolyline& section) const {
    std::vector<cvent::Vertex> vs;
    for (const Vert& v : Section()) vs.push_back({v.pt, v.bulge});
    cvent::SetPolyline(section, vs, true);
}

int CQdAcDotPolyEnt::GetBound(AcDbPolyline& pl) const {
    GetJmActual(pl);
    return pl.numVerts() >= 3 ? 1 : 0;
}

void CQdAcDotPolyEnt::TransformOwn(const AcGeMatrix3d& xform) {
    // The base moves the insertion point and direction, the loop below the absolute section
    // vertices; without both steps the section would part from its insertion point.
    CQdAcDotEnt::TransformOwn(xform);
    const bool mirror = cvent::IsMirroring(xform);
    for (Vert& v : m_section) {
        v.pt.transformBy(xform);
        if (mirror) v.bulge = -v.bulge;
    }
}

// ---- wall-wall haunch

CQD_DEFINE_ENTITY(CQdAcJiaYe_QQ, CQdAcDotPolyEnt, L"QDACJIAYE_QQ")

void CQdAcJiaYe_QQ::FileFields(CQdFieldFiler& io) {
    io.Handle(m_wall1);
    io.Handle(m_wall2);
}

void CQdAcJiaYe_QQ::SetWallHandle1(const AcDbHandle& h) {
    assertWriteEnabled();
    m_wall1 = h;
}

void CQdAcJiaYe_QQ::SetWallHandle2(const AcDbHandle& h) {
    assertWriteEnabled();
    m_wall2 = h;
}

CGeBorder CQdAcJiaYe_QQ::GetMidBorder() const {
    const auto& s = Section();
    // The middle border runs from the second vertex to the third, as a straight line whatever
    // bulge is stored there. For the section (0,0), (200,0), (0,200) it is the edge from (200,0)
    // to (0,200). With fewer than three vertices a default border is returned.
    if (s.size() < 3) return CGeBorder();
    return CGeBorder(s[1].pt, s[2].pt, 0.0);
}

// The pointer passed in is overwritten without being released, so it should not hold a list the
// caller still needs.
void CQdAcJiaYe_QQ::GetFilterForJiaYe_QQ(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

// ---- column

CQD_DEFINE_ENTITY(CQdAcPole, CQdAcDotPolyEnt, L"QDACPOLE")

void CQdAcPole::FileFields(CQdFieldFiler&) {}

int CQdAcPole::UpdateFromDb(int ignored) {
    if (!CQdAcDotPolyEnt::UpdateFromDb(ignored)) return 0;
    CString w, h;
    // Both attributes must be found before the section is rebuilt; if either is missing the old
    // section stays and the result is still 1. Rectangle takes half sizes, so width 400 and height
    // 600 are passed as 200 and 300.
    if (CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Width, w) &&
        CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Height, h)) {
        AcDbPolyline section;
        cvent::SetPolyline(section, cvent::Rectangle(GetInsertPt(), GetVctX(), _wtof(w) / 2, _wtof(h) / 2), true);
        SetJmActual(section, GetInsertPt());
    }
    return 1;
}

// ---- opening

CQD_DEFINE_ENTITY(CQdAcDwhEnt, CQdAcDotEnt, L"QDACDWHENT")

void CQdAcDwhEnt::FileFields(CQdFieldFiler& io) {
    io.Double(m_width);
    io.Double(m_depth);
    io.Id(m_wall);
}

void CQdAcDwhEnt::SetSize(double width, double depth) {
    assertWriteEnabled();
    m_width = width;
    m_depth = depth;
}

void CQdAcDwhEnt::SetWallId(const AcDbObjectId& wall) {
    assertWriteEnabled();
    m_wall = wall;
}

int CQdAcDwhEnt::GetBound(AcDbPolyline& pl) const {
    cvent::SetPolyline(pl, cvent::Rectangle(GetInsertPt(), GetVctX(), GetWidth() / 2, GetDepth() / 2), true);
    // The polyline is filled in either case; the result tells whether both sizes are positive.
    return GetWidth() > 0 && GetDepth() > 0 ? 1 : 0;
}

// ---- civil-defence wall

CQD_DEFINE_ENTITY(CQdAcMKQ, CQdAcDotEnt, L"QDACMKQ")

void CQdAcMKQ::FileFields(CQdFieldFiler& io) {
    io.Double(m_length);
    io.Double(m_thickness);
    io.Int(m_jmDirc);
}

void CQdAcMKQ::SetLength(double length) {
    assertWriteEnabled();
    m_length = length;
}

void CQdAcMKQ::SetThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
}

void CQdAcMKQ::SetJmDirc(int dirc) {
    assertWriteEnabled();
    m_jmDirc = dirc;
}

int CQdAcMKQ::Strip(AcDbPolyline& pl, const AcGePoint3d& a, const AcGePoint3d& b) const {
    // Direction 0 lays the strip on the negative Y side of the axis, any other value on the
    // positive side. With Y = (0,1), thickness 200, direction 0 and an axis from (0,0) to
    // (1000,0), the far corners are (1000,-200) and (0,-200).
    const AcGeVector3d y = GetVctY() * (GetJmDirc() == 0 ? -GetThickness() : GetThickness());
    cvent::SetPolyline(pl, {{a, 0.0}, {b, 0.0}, {b + y, 0.0}, {a + y, 0.0}}, true);
    // The test is on the whole length, not on the distance from a to b, so the halves succeed or
    // fail together with the full bound.
    return GetLength() > 0 && GetThickness() > 0 ? 1 : 0;
}

int CQdAcMKQ::GetBoundWithPt(AcDbPolyline& pl, AcGePoint3d& base) const {
    base = GetInsertPt();
    return Strip(pl, base, base + GetVctX() * GetLength());
}

// Here base is both input and output: it enters as the start of the left half and leaves as the
// middle, ready for GetRightPoly. With the insertion point at 0 on the axis and length 3000,
// GetBoundWithPt sets base to 0, this call covers 0 to 1500 and sets base to 1500, and
// GetRightPoly covers 1500 to 3000.
int CQdAcMKQ::GetLeftPoly(AcDbPolyline& pl, AcGePoint3d& base) const {
    const AcGePoint3d start = base;
    base = start + GetVctX() * (GetLength() / 2);
    return Strip(pl, start, base);
}

int CQdAcMKQ::GetRightPoly(AcDbPolyline& pl, AcGePoint3d base) const {
    return Strip(pl, base, GetInsertPt() + GetVctX() * GetLength());
}

int CQdAcMKQ::GetBound(AcDbPolyline& pl) const {
    AcGePoint3d base;
    return GetBoundWithPt(pl, base);
}

int CQdAcMKQ::UpdateFromDb(int ignored) {
    if (!CQdAcDotEnt::UpdateFromDb(ignored)) return 0;
    CString text;
    if (CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Width, text))
        SetThickness(_wtof(text));
    return 1;
}

void CQdAcMKQ::GetFilterForMKQ(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

// ---- reinforcement strip

CQD_DEFINE_ENTITY(CQdAcQtjj_Zj, CQdAcDotEnt, L"QDACQTJJ_ZJ")

void CQdAcQtjj_Zj::FileFields(CQdFieldFiler& io) {
    io.Borders(m_branches);
    io.Borders(m_branchesOrign);
    io.Int(m_insectType);
}

void CQdAcQtjj_Zj::GetBranch(CArray<CGeBorder>& branches) const {
    assertReadEnabled();
    // Appends to what the caller's array already holds; clear it first to get these branches
    // alone.
    branches.Append(m_branches);
}

void CQdAcQtjj_Zj::GetBranchOrign(CArray<CGeBorder>& branches) const {
    assertReadEnabled();
    branches.Append(m_branchesOrign);
}

void CQdAcQtjj_Zj::GetBranchAll(CArray<CGeBorder>& branches) const {
    GetBranch(branches);
    // An original branch is added only if no current branch equals it within 1e-6. Originals are
    // not compared with each other, so repeats among them remain.
    for (int i = 0; i < m_branchesOrign.GetSize(); ++i) {
        bool repeated = false;
        for (int j = 0; j < m_branches.GetSize() && !repeated; ++j)
            repeated = m_branches[j].IsEqual(m_branchesOrign[i], 1e-6);
        if (!repeated) branches.Add(m_branchesOrign[i]);
    }
}

void CQdAcQtjj_Zj::SetBranch(const CArray<CGeBorder>& branches, int alsoOrign) {
    assertWriteEnabled();
    m_branches.Copy(branches);
    // With alsoOrign 0 the originals keep their earlier state, and GetBranchAll then returns both
    // the new and the differing old branches.
    if (alsoOrign) m_branchesOrign.Copy(branches);
}

void CQdAcQtjj_Zj::SetInsectType(int type) {
    assertWriteEnabled();
    m_insectType = type;
}

void CQdAcQtjj_Zj::Join(const CQdQtjj_ZjDataSub& other) {
    assertWriteEnabled();
    m_branches.Append(other.branches);
    m_branchesOrign.Append(other.branchesOrign);
    // The branches of both sides are kept, but the type of the joined one replaces this one's.
    m_insectType = other.insectType;
}

int CQdAcQtjj_Zj::GetBound(AcDbPolyline& pl) const {
    // The bound is an axis-aligned box around three points of each current branch; the originals
    // do not count. A box from (0,0) to (500,200) gives the corners (0,0), (500,0), (500,200),
    // (0,200).
    AcDbExtents box;
    for (int i = 0; i < m_branches.GetSize(); ++i) {
        box.addPoint(m_branches[i].GetPointBegin());
        box.addPoint(m_branches[i].GetPointEnd());
        box.addPoint(m_branches[i].GetPointLCent());
    }
    if (box.isEmpty()) {
        cvent::SetPolyline(pl, {}, true);
        return 0;
    }
    const AcGePoint3d a = box.minPoint(), b = box.maxPoint();
    cvent::SetPolyline(pl, {{a, 0.0}, {AcGePoint3d(b.x, a.y, 0), 0.0}, {b, 0.0}, {AcGePoint3d(a.x, b.y, 0), 0.0}},
                       true);
    return 1;
}

void CQdAcQtjj_Zj::GetFilterForQTJJ(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

void CQdAcQtjj_Zj::TransformOwn(const AcGeMatrix3d& xform) {
    CQdAcDotEnt::TransformOwn(xform);
    for (int i = 0; i < m_branches.GetSize(); ++i) m_branches[i].TransformBy(xform);
    // The originals must move with the current branches, or GetBranchAll would no longer recognise
    // equal ones.
    for (int i = 0; i < m_branchesOrign.GetSize(); ++i) m_branchesOrign[i].TransformBy(xform);
}
