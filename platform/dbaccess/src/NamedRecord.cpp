#include "NamedRecord.h"

#include "host/AcDbDictionary.h"

namespace cvdb {

AcDb::ErrorStatus ReadNamedRecord(const AcDbObjectId& id, const wchar_t* name, AcDbTypedValueList& values) {
    AcDbObject* obj = nullptr;
    AcDb::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
    if (es != AcDb::eOk) return es;
    const AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    if (dictId.isNull()) return AcDb::eKeyNotFound;
    AcDbDictionary* dict = nullptr;
    es = acdbOpenObject(dict, dictId, AcDb::kForRead);
    if (es != AcDb::eOk) return es;
    AcDbObject* entry = nullptr;
    es = dict->getAt(name, entry, AcDb::kForRead);
    dict->close();
    if (es != AcDb::eOk) return es;
    const AcDbXrecord* record = AcDbXrecord::cast(entry);
    if (record != nullptr) values = record->data();
    entry->close();
    return record != nullptr ? AcDb::eOk : AcDb::eNotThatKindOfClass;
}

AcDb::ErrorStatus WriteNamedRecord(const AcDbObjectId& id, const wchar_t* name, AcDbTypedValueList values) {
    AcDbObject* obj = nullptr;
    AcDb::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
    if (es != AcDb::eOk) return es;
    if (obj->extensionDictionary().isNull()) es = obj->createExtensionDictionary();
    const AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    if (es != AcDb::eOk) return es;
    AcDbDictionary* dict = nullptr;
    es = acdbOpenObject(dict, dictId, AcDb::kForWrite);
    if (es != AcDb::eOk) return es;
    AcDbObject* entry = nullptr;
    if (dict->getAt(name, entry, AcDb::kForWrite) == AcDb::eOk) {
        AcDbXrecord* record = AcDbXrecord::cast(entry);
        es = record != nullptr ? record->setData(std::move(values)) : AcDb::eNotThatKindOfClass;
        entry->close();
    } else {
        auto* record = new AcDbXrecord();
        record->setData(std::move(values));
        AcDbObjectId recordId;
        es = dict->setAt(name, record, recordId);
        if (es == AcDb::eOk) record->close();
        else delete record;
    }
    dict->close();
    return es;
}

}  // namespace cvdb
