#include "dbaccess/CGjRelate.h"

#include "NamedRecord.h"

namespace {
constexpr int kCodeSlot = 90;
constexpr int kCodeId = 330;
}  // namespace

CGjRelate::CGjRelate(const CString& sort, AcDbDatabase* db)
    : m_sort(sort), m_db(db ? db : acdbHostApplicationServices()->workingDatabase()) {}

int CGjRelate::GetDataFrom(const AcDbObjectId& id) {
    m_slots.clear();
    AcDbTypedValueList items;
    if (cvdb::ReadNamedRecord(id, m_sort, items) != AcDb::eOk) return 0;
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        if (items[i].code() == kCodeSlot && items[i + 1].code() == kCodeId)
            m_slots[static_cast<int>(items[i].asInt())] = items[i + 1].asHandle();
    return 1;
}

int CGjRelate::GetObjId(int slot, AcDbObjectId& id) const {
    id = AcDbObjectId();
    const auto it = m_slots.find(slot);
    if (it == m_slots.end() || it->second.isNull()) return 0;
    AcDbObjectId found;
    if (m_db->getAcDbObjectId(found, it->second) != AcDb::eOk) return 0;
    id = found;
    return 1;
}

int CGjRelate::SetDataTo(const AcDbObjectId& id) {
    AcDbTypedValueList items;
    for (const auto& [slot, handle] : m_slots) {
        items.emplace_back(kCodeSlot, slot);
        items.emplace_back(kCodeId, handle);
    }
    return cvdb::WriteNamedRecord(id, m_sort, std::move(items)) == AcDb::eOk ? 1 : 0;
}

int CGjRelate::SelByRelateSort(const CString& sort, AcDbObjectIdArray& ids) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return 0;
    for (const AcDbObjectId& id : db->modelSpace()) {
        AcDbTypedValueList items;
        if (!id.isErased() && cvdb::ReadNamedRecord(id, sort, items) == AcDb::eOk) ids.append(id);
    }
    return 1;
}
