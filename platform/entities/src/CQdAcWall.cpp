#include "entities/CQdAcWall.h"

#include <tuple>

#include "entities/QdComSection.h"

CQD_DEFINE_ENTITY(CQdAcWall, CQdAcTrimableEnt, L"QDACWALL")

CQdAcWall::CQdAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width)
    : CQdAcTrimableEnt(begin, end, bulge, width), m_qh(width) {}

void CQdAcWall::FileFields(CQdFieldFiler& io) {
    // the top, slant flag and direction are zero unless the wall has its own top or slants
    io.FieldsOftenZeroBetween(m_qh, std::tie(m_topQh, m_xQiang, m_vctDir), m_arrowDir);
    io.FieldsOftenZero(m_leanBegin, m_leanEnd, m_leanFirst, m_leanSecond);  // zero unless the wall leans
    io.Ids(m_openings);
}

void CQdAcWall::SetQH(double qh) {
    assertWriteEnabled();
    m_qh = qh;
}

void CQdAcWall::SetTopQH(double qh) {
    assertWriteEnabled();
    m_topQh = qh;
}

void CQdAcWall::SetXQiang(int inclined) {
    assertWriteEnabled();
    m_xQiang = inclined;
}

void CQdAcWall::SetVctDir(const AcGeVector3d& v) {
    assertWriteEnabled();
    m_vctDir = v;
}

void CQdAcWall::SetArrowDir(int side) {
    assertWriteEnabled();
    m_arrowDir = side;
}

void CQdAcWall::GetBordersForLean(CGeBorder& first, CGeBorder& second) const {
    assertReadEnabled();
    first = m_leanFirst;
    second = m_leanSecond;
}

void CQdAcWall::AppendDWH(const AcDbObjectId& opening) { SetDwhOn(opening, 1); }

void CQdAcWall::SetDwhOn(const AcDbObjectId& opening, int on) {
    assertWriteEnabled();
    if (opening.isNull()) return;
    if (on) {
        if (!m_openings.contains(opening)) m_openings.append(opening);
    } else {
        m_openings.remove(opening);
    }
}

void CQdAcWall::GetDWHs(AcDbObjectIdArray& openings) const {
    assertReadEnabled();
    openings.append(m_openings);
}

int CQdAcWall::UpdateFromDb(int ignored) {
    if (!CQdAcTrimableEnt::UpdateFromDb(ignored)) return 0;
    SetQH(GetWidth());
    return 1;
}

void CQdAcWall::GetFilterForWall(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

// ---- strip footings

CQD_DEFINE_ENTITY(CQdAcTiaoJi, CQdAcTrimableEnt, L"QDACTIAOJI")

void CQdAcTiaoJi::FileFields(CQdFieldFiler& io) {
    io.Int(m_pianXiang);
    io.Int(m_outter);
}

void CQdAcTiaoJi::SetPianXiang(int eccentric) {
    assertWriteEnabled();
    m_pianXiang = eccentric;
}

void CQdAcTiaoJi::SetOutter(int outer) {
    assertWriteEnabled();
    m_outter = outer;
}

double CQdAcTiaoJi::LeftWidthFor(double newWidth) const {
    double left = 0.0;
    return QdComSection::LeftWidth(GetComId(), left) ? left : CQdAcTrimableEnt::LeftWidthFor(newWidth);
}

void CQdAcTiaoJi::GetFilterForTiaoJi(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

resbuf* QdBuildClassFilter(const AcRxClass* cls) { return acutBuildList(RTDXF0, cls->dxfName(), 0); }
