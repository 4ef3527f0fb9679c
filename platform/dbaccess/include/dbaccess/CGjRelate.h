#pragma once

// Relation records: on an object, a record named by its sort that holds object ids in slots
// (the host of a finish, for instance). A record is written whole: the slots the relation holds
// replace what the object kept.

#include <map>

#include "corvane_export.h"
#include "host/AcDbDatabase.h"
#include "mfc/CString.h"

class CV_EXPORT CGjRelate {
public:
    // The database the slot ids belong to (the working one when null).
    explicit CGjRelate(const CString& sort, AcDbDatabase* db = nullptr);

    // Loads the object's record of this sort, replacing the slots held: 1, or 0 (no slots)
    // when it has none.
    int GetDataFrom(const AcDbObjectId& id);
    // The id in the slot, the null id for an empty slot or one whose object is gone: 1 when
    // the slot held an object of the database, else 0.
    int GetObjId(int slot, AcDbObjectId& id) const;
    void SetObjId(int slot, const AcDbObjectId& id) { m_slots[slot] = id.handle(); }
    // Stores the slots held as the object's record of this sort: 1, or 0 when the object
    // cannot be written.
    int SetDataTo(const AcDbObjectId& id);

    // Appends the objects of the working database's model space (not erased) that carry a
    // record of the sort, in model-space order: 1, or 0 without a working database.
    static int SelByRelateSort(const CString& sort, AcDbObjectIdArray& ids);

private:
    CString m_sort;
    AcDbDatabase* m_db;
    std::map<int, AcDbHandle> m_slots;
};
