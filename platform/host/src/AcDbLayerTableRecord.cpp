#include "host/AcDbLayerTableRecord.h"

#include "FilingHelpers.h"

ACRX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbObject, L"LAYER");

void AcDbLayerTableRecord::setInfo(const AcDbLayerInfo& info) {
    assertWriteEnabled();
    const std::wstring name = m_info.name;
    m_info = info;
    m_info.name = name;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_info.name);
    cvhost::detail::writeColor(filer, m_info.color);
    filer->writeString(m_info.linetype);
    filer->writeBool(m_info.isOff);
    filer->writeBool(m_info.isHidden);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcDbLayerInfo info;
    filer->readString(&info.name);
    cvhost::detail::readColor(filer, info.color);
    filer->readString(&info.linetype);
    filer->readBool(&info.isOff);
    filer->readBool(&info.isHidden);
    if (filer->filerStatus() == Acad::eOk) m_info = info;
    return filer->filerStatus();
}
