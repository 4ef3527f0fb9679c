#include "entities/OdBGData.h"

#include "entities/QdFieldFiler.h"

ACRX_DEFINE_MEMBERS(OdBGData, AcRxObject, L"");
ACRX_DEFINE_MEMBERS(OdBGLine, OdBGData, L"");
ACRX_DEFINE_MEMBERS(OdBGLine_JD, OdBGLine, L"");

void OdBGData::FileFields(CQdFieldFiler& io) {
    io.FieldsOftenZero(m_mode, m_bottom, m_top);  // zero while both faces follow the defaults
}

void OdBGLine::FileFields(CQdFieldFiler& io) {
    OdBGData::FileFields(io);
    io.FieldsOftenZero(m_endBottom, m_endTop);
}

void OdBGLine_JD::SetDingBGArr(const std::vector<double>& tops) {
    m_tops = tops;
    if (!tops.empty()) OdBGLine::SetDingBG(tops.front(), tops.front());
}

void OdBGLine_JD::FileFields(CQdFieldFiler& io) {
    OdBGLine::FileFields(io);
    io.Doubles(m_tops);
}
