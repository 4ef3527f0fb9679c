#include "entities/CQdAcLineKinds.h"

#include "entities/CQdAcWall.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/ParmNames.h"

CQD_DEFINE_ENTITY(CQdAcTcq, CQdAcOneLineEnt, L"QDACTCQ")
void CQdAcTcq::FileFields(CQdFieldFiler&) {}
void CQdAcTcq::GetFilterForTcq(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

CQD_DEFINE_ENTITY(CQdAcLiang, CQdAcOneLineEnt, L"QDACLIANG")
void CQdAcLiang::FileFields(CQdFieldFiler& io) { io.Double(m_height); }

void CQdAcLiang::SetHeight(double h) {
    assertWriteEnabled();
    m_height = h;
}

int CQdAcLiang::UpdateFromDb(int ignored) {
    if (!CQdAcOneLineEnt::UpdateFromDb(ignored)) return 0;
    CString text;
    if (CComponentsContainer::GetComAttribute(GetComId(), CComParmsSet_ParmName::Height, text))
        SetHeight(_wtof(text));
    return 1;
}

CQD_DEFINE_ENTITY(CQdAcLiangZZ, CQdAcOneLineEnt, L"QDACLIANGZZ")
void CQdAcLiangZZ::FileFields(CQdFieldFiler&) {}

CQD_DEFINE_ENTITY(CQdAcWQWBX, CQdAcLineEnt, L"QDACWQWBX")
void CQdAcWQWBX::FileFields(CQdFieldFiler& io) { io.Int(m_manPu); }

void CQdAcWQWBX::SetManPu(int fullCover) {
    assertWriteEnabled();
    m_manPu = fullCover;
}

void CQdAcWQWBX::GetFilterForWQWBX(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

CQD_DEFINE_ENTITY(CQdAcManPu, CQdAcLineEnt, L"QDACMANPU")
void CQdAcManPu::FileFields(CQdFieldFiler&) {}
void CQdAcManPu::GetFilterForManPu(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }

CQD_DEFINE_ENTITY(CQdAcBwc, CQdAcLineEnt, L"QDACBWC")
void CQdAcBwc::FileFields(CQdFieldFiler&) {}

CQD_DEFINE_ENTITY(CQdAcWallDerocate, CQdAcLineEnt, L"QDACWALLDEROCATE")
void CQdAcWallDerocate::FileFields(CQdFieldFiler&) {}

CQD_DEFINE_ENTITY(CQdAcJiaYe_QB, CQdAcLineEnt, L"QDACJIAYE_QB")

void CQdAcJiaYe_QB::FileFields(CQdFieldFiler& io) {
    io.Handle(m_ban);
    m_bg.FileFields(io);
}

void CQdAcJiaYe_QB::SetBanHandle(const AcDbHandle& h) {
    assertWriteEnabled();
    m_ban = h;
}

void CQdAcJiaYe_QB::GetFilterForJiaYe_QB(resbuf*& filter) { filter = QdBuildClassFilter(desc()); }
