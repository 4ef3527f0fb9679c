#include "host/AcDbDatabase.h"

#include <algorithm>
#include <cwctype>

#include "AcDbStub.h"
#include "RegionIndex.h"
#include "host/AcDbEntity.h"
#include "host/AcDbLayerTableRecord.h"

AcDbDatabase::AcDbDatabase() : m_regionIndex(std::make_unique<RegionIndex>()) {
    AcDbLayerInfo zero;
    zero.name = L"0";
    auto* record = new AcDbLayerTableRecord(zero);
    AcDbObjectId id;
    add(record, id, 0, false);
    record->close();
    m_layers[layerKey(L"0")] = id;
}

AcDbDatabase::~AcDbDatabase() {
    acdbHostApplicationServices()->databaseDestroyed(this);
    ++cvhost::detail::gObjectWrites;  // its objects are no longer valid
    m_marks.clear();
    m_handedOver.clear();
    m_stubs.clear();
}

AcDb::ErrorStatus AcDbDatabase::add(AcDbObject* obj, AcDbObjectId& id, std::uint64_t handle, bool modelSpace) {
    if (obj == nullptr) return AcDb::eNullObjectPointer;
    if (obj->isDatabaseResident() || obj->wasHandedOver()) return AcDb::eAlreadyInDb;
    if (handle == 0) handle = m_nextHandle;
    else if (m_stubs.count(handle) != 0) return AcDb::eHandleInUse;
    auto stub = std::make_unique<AcDbStub>(this, AcDbHandle(handle));
    stub->object.reset(obj);
    AcDbStubAccess::stub(*obj) = stub.get();
    AcDbStubAccess::resetOpenState(*obj);
    AcDbStubAccess::writer(*obj) = true;
    id = AcDbObjectId(stub.get());
    if (Mark* mark = currentMark()) mark->appended.push_back(stub.get());
    m_stubs[handle] = std::move(stub);
    m_nextHandle = std::max(m_nextHandle, handle + 1);
    if (modelSpace) {
        id.stub()->modelIndex = static_cast<long>(m_modelSpace.size());
        m_modelSpace.push_back(id);
        m_regionIndex->touch(id.stub());
    }
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* obj, AcDbObjectId& id) {
    return addAcDbObject(obj, id, AcDbHandle());
}

AcDb::ErrorStatus AcDbDatabase::appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id) {
    return appendToModelSpace(ent, id, AcDbHandle());
}

AcDb::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* obj, AcDbObjectId& id, AcDbHandle handle) {
    if (obj != nullptr && cvhost::detail::TakeAppendFault()) return AcDb::eOutOfMemory;
    return add(obj, id, handle.value(), false);
}

AcDb::ErrorStatus AcDbDatabase::appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id, AcDbHandle handle) {
    if (ent != nullptr && cvhost::detail::TakeAppendFault()) return AcDb::eOutOfMemory;
    return add(ent, id, handle.value(), true);
}

AcDb::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, AcDbHandle handle) const {
    const auto it = m_stubs.find(handle.value());
    if (it == m_stubs.end() || it->second->object == nullptr) return AcDb::eUnknownHandle;
    id = AcDbObjectId(it->second.get());
    return AcDb::eOk;
}

void AcDbDatabase::setNextHandle(AcDbHandle h) {
    const std::uint64_t lowest = m_stubs.empty() ? 1 : m_stubs.rbegin()->first + 1;
    m_nextHandle = std::max(h.value(), lowest);
}

int AcDbDatabase::numObjects() const { return static_cast<int>(m_stubs.size()); }

AcDbStub* AcDbDatabase::stubOf(const AcDbObjectId& id) const {
    return id.isValid() && id.stub()->database == this ? id.stub() : nullptr;
}

void AcDbDatabase::keepHandedOver(std::unique_ptr<AcDbObject> old) { m_handedOver.push_back(std::move(old)); }

AcDbBlockTableRecordIterator* AcDbDatabase::newModelSpaceIterator() const {
    return new AcDbBlockTableRecordIterator(this);
}

std::vector<AcDbObjectId> AcDbDatabase::entitiesOfClass(const AcRxClass* cls) const {
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : m_modelSpace) {
        const AcDbStub* stub = id.stub();  // model space holds entries of this database only
        if (stub->object && !stub->erased && !stub->object->isWriteEnabled() && stub->object->isKindOf(cls))
            ids.push_back(id);
    }
    return ids;
}

std::vector<AcDbObjectId> AcDbDatabase::entitiesMeeting(const std::vector<AcDbExtents>& boxes,
                                                        const AcDbRegionMeasure& measure) {
    std::vector<AcDbObjectId> ids;
    if (measure.box == nullptr) return ids;
    for (AcDbStub* stub : m_regionIndex->meeting(boxes, m_modelSpace, measure))
        if (!stub->erased) ids.emplace_back(stub);
    return ids;
}

AcDb::ErrorStatus AcDbDatabase::deepCloneObject(AcDbObjectId sourceId, AcDbObjectId& copyId) {
    AcDbObject* source = nullptr;
    AcDb::ErrorStatus es = acdbOpenObject(source, sourceId, AcDb::kForRead);
    if (es != AcDb::eOk) return es;
    AcDbObject* copy = AcDbObject::cast(source->clone());
    const AcDbObjectId owner = source->ownerId();
    if (copy == nullptr) {
        source->close();
        return AcDb::eNotApplicable;
    }
    AcDbEntity* ent = AcDbEntity::cast(copy);
    es = ent != nullptr ? appendToModelSpace(ent, copyId) : addAcDbObject(copy, copyId);
    if (es != AcDb::eOk) {
        source->close();
        delete copy;
        return es;
    }
    if (ent == nullptr) copy->setOwnerId(owner);
    es = copy->copyExtensionDictionaryFrom(*source);
    source->close();
    copy->close();
    return es;
}

std::wstring AcDbDatabase::layerKey(const ACHAR* name) {
    std::wstring key = name ? name : L"";
    for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
    return key;
}

bool AcDbDatabase::isValidLayerName(const ACHAR* name) {
    if (name == nullptr || name[0] == 0) return false;
    for (const ACHAR* p = name; *p; ++p)
        if (std::wcschr(L"<>/\\\":;?*|=`", *p) != nullptr) return false;
    return true;
}

AcDbObjectId AcDbDatabase::layerId(const ACHAR* name) const {
    const auto it = m_layers.find(layerKey(name));
    return it == m_layers.end() || !it->second.isValid() || it->second.isErased() ? AcDbObjectId::kNull : it->second;
}

bool AcDbDatabase::hasLayer(const ACHAR* name) const { return !layerId(name).isNull(); }

bool AcDbDatabase::getLayer(const ACHAR* name, AcDbLayerInfo& info) const {
    const AcDbObjectId id = layerId(name);
    if (id.isNull()) return false;
    info = static_cast<const AcDbLayerTableRecord*>(id.stub()->object.get())->info();
    return true;
}

AcDb::ErrorStatus AcDbDatabase::addLayer(const AcDbLayerInfo& info, AcDbObjectId* idOut) {
    if (!isValidLayerName(info.name.c_str())) return AcDb::eInvalidInput;
    if (hasLayer(info.name.c_str())) return AcDb::eDuplicateRecordName;
    auto* record = new AcDbLayerTableRecord(info);
    AcDbObjectId id;
    const AcDb::ErrorStatus es = addAcDbObject(record, id);
    if (es != AcDb::eOk) {
        delete record;
        return es;
    }
    record->close();
    m_layers[layerKey(info.name.c_str())] = id;
    if (idOut != nullptr) *idOut = id;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDatabase::setLayer(const AcDbLayerInfo& info) {
    AcDbLayerTableRecord* record = nullptr;
    const AcDbObjectId id = layerId(info.name.c_str());
    if (id.isNull()) return AcDb::eKeyNotFound;
    const AcDb::ErrorStatus es = acdbOpenObject(record, id, AcDb::kForWrite);
    if (es != AcDb::eOk) return es;
    record->setInfo(info);
    record->close();
    return AcDb::eOk;
}

std::vector<std::wstring> AcDbDatabase::layerNames() const {
    std::vector<std::wstring> names;
    for (const auto& [key, id] : m_layers) {
        AcDbLayerInfo info;
        if (id.isValid() && !id.isErased()) names.push_back(static_cast<const AcDbLayerTableRecord*>(id.stub()->object.get())->info().name);
    }
    return names;
}

AcDb::ErrorStatus AcDbDatabase::setClayer(const ACHAR* name) {
    AcDbLayerInfo info;
    if (!getLayer(name, info)) return AcDb::eKeyNotFound;
    m_clayer = info.name;
    return AcDb::eOk;
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbDatabase* db, bool skipErased) : m_db(db) {
    start(true, skipErased);
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipErased) {
    m_index = atBeginning ? 0 : static_cast<long>(m_db->modelSpace().size()) - 1;
    skip(atBeginning, skipErased);
}

bool AcDbBlockTableRecordIterator::done() const {
    return m_index < 0 || m_index >= static_cast<long>(m_db->modelSpace().size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipErased) {
    if (done()) return;
    m_index += forward ? 1 : -1;
    skip(forward, skipErased);
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipErased) {
    while (!done()) {
        const AcDbObjectId& id = m_db->modelSpace()[static_cast<size_t>(m_index)];
        if (id.isValid() && !(skipErased && id.isErased())) return;
        m_index += forward ? 1 : -1;
    }
}

AcDb::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    if (done()) return AcDb::eInvalidIndex;
    id = m_db->modelSpace()[static_cast<size_t>(m_index)];
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& ent, AcDb::OpenMode mode, bool openErased) const {
    ent = nullptr;
    AcDbObjectId id;
    const AcDb::ErrorStatus es = getEntityId(id);
    return es != AcDb::eOk ? es : acdbOpenAcDbEntity(ent, id, mode, openErased);
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() {
    if (m_working != nullptr) return m_working;
    if (!m_default) {
        m_default = std::make_unique<AcDbDatabase>();
    }
    return m_default.get();
}

void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db) { m_working = db; }

void AcDbHostApplicationServices::databaseDestroyed(AcDbDatabase* db) {
    if (m_working == db) m_working = nullptr;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}
