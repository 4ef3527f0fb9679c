#pragma once

// Named data records of an object: typed-value lists kept in the object's extension
// dictionary under a name.

#include "host/AcDbObjectId.h"
#include "host/AcDbStatus.h"
#include "host/AcDbTypedValue.h"

namespace cvdb {
// eOk with the record's values; eKeyNotFound when the object has no record of that name.
AcDb::ErrorStatus ReadNamedRecord(const AcDbObjectId& id, const wchar_t* name, AcDbTypedValueList& values);
// Creates or replaces the record's values (the extension dictionary is made when missing).
AcDb::ErrorStatus WriteNamedRecord(const AcDbObjectId& id, const wchar_t* name, AcDbTypedValueList values);
}  // namespace cvdb
