#pragma once

// Named per-object data records: int, double and object-id values by index (any int), kept in
// the object's extension dictionary under the record's name, so they travel with the object
// through copies, undo and drawing files.

#include <map>
#include <variant>

#include "corvane_export.h"
#include "host/AcDbDatabase.h"
#include "mfc/CString.h"

namespace QDData_Im {

class CV_EXPORT CDataOP {
public:
    // The database is where object ids of the values belong (the working one when null).
    explicit CDataOP(const CString& recordName, AcDbDatabase* db = nullptr);

    // Loads the object's record, replacing the values held: 1, or 0 (values cleared) when the
    // object has no record of this name or cannot be read.
    int GetDataFromObj(const AcDbObjectId& id);
    // 1 with the value at index, or 0 with value untouched when there is none of that kind.
    int GetInt(int index, int& value, bool flag = false) const;
    int GetDouble(int index, double& value, bool flag = false) const;
    int GetObjId(int index, AcDbObjectId& value, bool flag = false) const;
    void SetInt(int index, int value) { m_values[index] = value; }
    void SetDouble(int index, double value) { m_values[index] = value; }
    void SetObjId(int index, const AcDbObjectId& value) { m_values[index] = value.handle(); }
    void Clear() { m_values.clear(); }

    // Writes the values held into the object's record, merged into what the record already
    // holds (values at other indices stay): 0 on success, else the host's failure status.
    int SetDataToObj(const AcDbObjectId& id);

private:
    using Value = std::variant<int, double, AcDbHandle>;
    CString m_name;
    AcDbDatabase* m_db;
    std::map<int, Value> m_values;
};

}  // namespace QDData_Im
