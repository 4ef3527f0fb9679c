#pragma once

// One layer of the layer table, kept as an object of the database so that it has an id and
// its changes go through open, close and undo like any other object.

#include "host/AcDbDatabase.h"
#include "host/AcDbObject.h"

class CV_EXPORT AcDbLayerTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

    AcDbLayerTableRecord() = default;
    explicit AcDbLayerTableRecord(AcDbLayerInfo info) : m_info(std::move(info)) {}

    // Readable whatever the open state: the database answers layer queries from it.
    const AcDbLayerInfo& info() const { return m_info; }
    void setInfo(const AcDbLayerInfo& info);  // the name stays

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    AcDbLayerInfo m_info;
};
