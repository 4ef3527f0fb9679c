#pragma once

// Dictionaries of named records (extension dictionaries) and data records.

#include <map>
#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbObject.h"
#include "host/AcDbTypedValue.h"

// Named entries, each owning one object. Names compare exactly.
class CV_EXPORT AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);

    int numEntries() const;
    bool has(const ACHAR* name) const;
    AcDb::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id) const;  // eKeyNotFound
    // Opens the entry of that name.
    AcDb::ErrorStatus getAt(const ACHAR* name, AcDbObject*& obj, AcDb::OpenMode mode) const;
    // Adds a new object under the name (the dictionary must be in a database and open for
    // write; the object joins the dictionary's database, owned by it, and stays open for write).
    // An entry of the same name is erased and replaced.
    AcDb::ErrorStatus setAt(const ACHAR* name, AcDbObject* newValue, AcDbObjectId& id);
    // Drops the entry and erases its object.
    AcDb::ErrorStatus remove(const ACHAR* name);
    std::vector<std::wstring> names() const;

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    std::map<std::wstring, AcDbObjectId> m_entries;
};

// A data record: a list of typed values.
class CV_EXPORT AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);

    const AcDbTypedValueList& data() const { assertReadEnabled(); return m_data; }
    AcDb::ErrorStatus setData(AcDbTypedValueList values);

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcDbTypedValueList m_data;
};
