#include "dbaccess/CGUtilDb.h"

#include "dbaccess/QdFun.h"

int CGUtilDb::append(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db) {
    if (ent == nullptr) return 0;
    if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId added;
    if (ent->isDatabaseResident() || db->appendToModelSpace(ent, added) != AcDb::eOk) {
        if (!ent->isDatabaseResident()) delete ent;
        return 0;
    }
    ent->close();
    id = added;
    return 1;
}

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db) {
    return db ? db->newModelSpaceIterator() : nullptr;
}

CEraseEnt::CEraseEnt(const AcDbObjectId& id) { m_ids.append(id); }

CEraseEnt::CEraseEnt(const AcDbObjectIdArray& ids) : m_ids(ids) {}

CEraseEnt::~CEraseEnt() { QdFun::ent::Erase(m_ids, true); }
