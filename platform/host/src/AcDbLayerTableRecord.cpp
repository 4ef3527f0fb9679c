/*
 * Keeps a layer's settings as one info value and files them untagged, so dwgInFields reads them in
 * the order dwgOutFields writes them.
 */
#include "host/AcDbLayerTableRecord.h"

#include "FilingHelpers.h"

ACRX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbObject, L"LAYER");

void AcDbLayerTableRecord::setInfo(const AcDbLayerInfo& info) {
    assertWriteEnabled();
    // The layer's own name is put back after the assignment, so a name carried by the incoming
    // info has no effect.
    const std::wstring name = m_info.name;
    m_info = info;
    m_info.name = name;
}

AcDb::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_info.name);
    cvhost::detail::writeColor(filer, m_info.color);
    filer->writeString(m_info.linetype);
    filer->writeBool(m_info.isOff);
    filer->writeBool(m_info.isHidden);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcDbLayerInfo info;
    filer->readString(&info.name);
    cvhost::detail::readColor(filer, info.color);
    filer->readString(&info.linetype);
    filer->readBool(&info.isOff);
    filer->readBool(&info.isHidden);
    // A failed read leaves the layer's earlier settings whole.
    if (filer->filerStatus() == AcDb::eOk) m_info = info;
    return filer->filerStatus();
}
