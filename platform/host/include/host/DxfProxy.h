#pragma once

// Entities and objects of classes this program does not know, kept from a drawing file as their
// raw groups: the groups after the handle, extension dictionary and owner, exactly as read, and
// the CLASSES record the file declared for them. Saving writes them back unchanged. They are
// not drawn; they can be erased.

#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbEntity.h"

struct CV_EXPORT DxfRawGroup {
    int code;
    std::wstring value;  // the value line as read
    bool operator==(const DxfRawGroup& o) const { return code == o.code && value == o.value; }
};
using DxfRawGroups = std::vector<DxfRawGroup>;

// What a proxy keeps; filed in the binary filer so that copies and undo keep it too.
struct CV_EXPORT DxfProxyData {
    std::wstring dxfName;      // the record's type, as in its 0 group
    DxfRawGroups groups;       // the record's own groups
    DxfRawGroups classRecord;  // the file's CLASS record for the type; empty when it had none

    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);
};

class CV_EXPORT AcDbProxyEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);

    const DxfProxyData& proxyData() const { assertReadEnabled(); return m_data; }
    void setProxyData(DxfProxyData data);

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    DxfProxyData m_data;
};

class CV_EXPORT AcDbProxyObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);

    const DxfProxyData& proxyData() const { assertReadEnabled(); return m_data; }
    void setProxyData(DxfProxyData data);

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    DxfProxyData m_data;
};
