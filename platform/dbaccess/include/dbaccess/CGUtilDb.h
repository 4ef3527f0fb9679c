#pragma once

// Drawing helpers: appending and walking model space.

#include "corvane_export.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"

class CV_EXPORT CGUtilDb {
public:
    // Appends the entity to the model space of db (the working database when null) and closes
    // it: 1 with id set. The database owns the entity in every case: it is deleted when the
    // append fails (0, id untouched); callers never touch it afterwards.
    static int append(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db = nullptr);
    // A model-space walker of db, skipping erased entities; null without a database. The
    // caller deletes it.
    static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db);
    // Writes a recovery copy of the working drawing and prints its path: 1, or 0 when no copy
    // could be written (dbaccess/CGUtilDbSave.h says where it goes).
    static int SaveCurDb();
};

// Erases the objects it was given when it ends (temporary entities of one step).
class CV_EXPORT CEraseEnt {
public:
    explicit CEraseEnt(const AcDbObjectId& id);
    explicit CEraseEnt(const AcDbObjectIdArray& ids);
    ~CEraseEnt();
    CEraseEnt(const CEraseEnt&) = delete;
    CEraseEnt& operator=(const CEraseEnt&) = delete;
    void Add(const AcDbObjectId& id) { m_ids.append(id); }

private:
    AcDbObjectIdArray m_ids;
};
