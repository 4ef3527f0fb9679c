/*
 * Files a record's raw groups, together with its name and class record, for one entity class and
 * one plain object class. Both wrap the same DxfProxyData and differ in the base class whose
 * fields go first. Writing and reading must keep one order: base fields, name, groups, class
 * record.
 */
#include "host/DxfProxy.h"

ACRX_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, L"");
ACRX_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, L"");

namespace {

void writeGroups(AcDbDwgFiler* filer, const DxfRawGroups& groups) {
    filer->writeInt32(static_cast<std::int32_t>(groups.size()));
    for (const DxfRawGroup& g : groups) {
        filer->writeInt32(g.code);
        filer->writeString(g.value);
    }
}

// Leaves out untouched unless the whole list was read; callers learn of a failure from the filer's
// status.
void readGroups(AcDbDwgFiler* filer, DxfRawGroups& out) {
    std::int32_t n = 0;
    if (filer->readInt32(&n) != AcDb::eOk || n < 0) return;
    DxfRawGroups groups;
    // Testing the status on each pass ends the loop soon after the data runs out, however large
    // the stored count is.
    for (std::int32_t i = 0; i < n && filer->filerStatus() == AcDb::eOk; ++i) {
        DxfRawGroup g{};
        std::int32_t code = 0;
        filer->readInt32(&code);
        filer->readString(&g.value);
        g.code = code;
        groups.push_back(std::move(g));
    }
    if (filer->filerStatus() == AcDb::eOk) out = std::move(groups);
}

}  // namespace

void DxfProxyData::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeString(dxfName);
    writeGroups(filer, groups);
    writeGroups(filer, classRecord);
}

void DxfProxyData::dwgIn(AcDbDwgFiler* filer) {
    filer->readString(&dxfName);
    readGroups(filer, groups);
    readGroups(filer, classRecord);
}

void AcDbProxyEntity::setProxyData(DxfProxyData data) {
    // Must come before the assignment, so that the object is not changed unless it is open for
    // writing.
    assertWriteEnabled();
    m_data = std::move(data);
}

AcDb::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    m_data.dwgOut(filer);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    m_data.dwgIn(filer);
    return filer->filerStatus();
}

void AcDbProxyObject::setProxyData(DxfProxyData data) {
    assertWriteEnabled();
    m_data = std::move(data);
}

AcDb::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    m_data.dwgOut(filer);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    m_data.dwgIn(filer);
    return filer->filerStatus();
}
