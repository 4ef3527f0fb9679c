#include "entities/OdBGData.h"

#include "entities/QdFieldFiler.h"

ACRX_DEFINE_MEMBERS(OdBGData, AcRxObject, L"");
ACRX_DEFINE_MEMBERS(OdBGLine, OdBGData, L"");
ACRX_DEFINE_MEMBERS(OdBGLine_JD, OdBGLine, L"");

void OdBGData::FileFields(CQdFieldFiler& io) {
    io.Int(m_mode);
    io.Double(m_bottom);
    io.Double(m_top);
}

void OdBGLine::FileFields(CQdFieldFiler& io) {
    OdBGData::FileFields(io);
    io.Double(m_endBottom);
    io.Double(m_endTop);
}

void OdBGLine_JD::SetDingBGArr(const std::vector<double>& tops) {
    m_tops = tops;
    if (!tops.empty()) OdBGLine::SetDingBG(tops.front(), tops.front());
}

void OdBGLine_JD::FileFields(CQdFieldFiler& io) {
    OdBGLine::FileFields(io);
    io.Doubles(m_tops);
}
