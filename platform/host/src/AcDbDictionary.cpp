/*
 * Keeps a map from names to object ids, and a separate record type that holds a list of typed
 * values, and files both in binary and DXF form. Lookups, name listing and DXF output skip an
 * entry whose object is erased, although its map slot can remain. Adding an object goes through
 * the dictionary's database first and touches the map last. Both DXF readers let the base class
 * read its part, clear the old contents, then collect items through a readSection callback.
 */
#include "host/AcDbDictionary.h"

#include "host/AcDbDatabase.h"

ACRX_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, L"DICTIONARY");
ACRX_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, L"XRECORD");

// Counts map slots, including those whose object is erased, so the result can be larger than the
// size of names().
int AcDbDictionary::numEntries() const {
    assertReadEnabled();
    return static_cast<int>(m_entries.size());
}

bool AcDbDictionary::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == AcDb::eOk;
}

AcDb::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObjectId& id) const {
    assertReadEnabled();
    // A null name is looked up as the empty string, which setAt refuses to store. On failure id
    // keeps the value the caller passed in.
    const auto it = m_entries.find(name ? name : L"");
    if (it == m_entries.end() || !it->second.isValid() || it->second.isErased()) return AcDb::eKeyNotFound;
    id = it->second;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObject*& obj, AcDb::OpenMode mode) const {
    obj = nullptr;
    AcDbObjectId id;
    const AcDb::ErrorStatus es = getAt(name, id);
    return es != AcDb::eOk ? es : acdbOpenObject(obj, id, mode);
}

AcDb::ErrorStatus AcDbDictionary::setAt(const ACHAR* name, AcDbObject* newValue, AcDbObjectId& id) {
    if (name == nullptr || name[0] == 0) return AcDb::eInvalidInput;
    if (newValue == nullptr) return AcDb::eNullObjectPointer;
    // The new object joins the dictionary's own database, so the dictionary must already belong to
    // one.
    if (database() == nullptr) return AcDb::eNoDatabase;
    assertWriteEnabled();
    // A live entry of the same name has its object erased first. A slot whose object is already
    // erased does not count as present and is simply overwritten below.
    if (has(name)) {
        const AcDb::ErrorStatus es = remove(name);
        if (es != AcDb::eOk) return es;
    }
    const AcDb::ErrorStatus es = database()->addAcDbObject(newValue, id);
    if (es != AcDb::eOk) return es;
    // Owner and map slot are set once the database has accepted the object and filled in id, so a
    // refused object leaves no slot behind.
    newValue->setOwnerId(objectId());
    m_entries[name] = id;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDictionary::remove(const ACHAR* name) {
    AcDbObjectId id;
    // Going through getAt means that an entry with an erased object reports eKeyNotFound and its
    // slot stays in the map.
    AcDb::ErrorStatus es = getAt(name, id);
    if (es != AcDb::eOk) return es;
    assertWriteEnabled();
    AcDbObject* entry = nullptr;
    // The slot is dropped only after the object has been opened for write; if opening fails, the
    // entry stays usable.
    if ((es = acdbOpenObject(entry, id, AcDb::kForWrite)) != AcDb::eOk) return es;
    entry->erase();
    entry->close();
    m_entries.erase(name);
    return AcDb::eOk;
}

std::vector<std::wstring> AcDbDictionary::names() const {
    assertReadEnabled();
    std::vector<std::wstring> out;
    for (const auto& [name, id] : m_entries)
        if (id.isValid() && !id.isErased()) out.push_back(name);
    return out;
}

AcDb::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // The count must equal the number of pairs that follow, so slots with erased objects are
    // written too, unlike in dxfOutFields.
    filer->writeInt32(static_cast<std::int32_t>(m_entries.size()));
    for (const auto& [name, id] : m_entries) {
        filer->writeString(name);
        filer->writeHardOwnershipId(id);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    std::int32_t n = 0;
    filer->readInt32(&n);
    // Pairs gather in a local map and replace m_entries only if the filer is still good at the
    // end, so a broken read keeps the old entries. A count of zero or less yields an empty
    // dictionary, and a repeated name keeps its last id.
    std::map<std::wstring, AcDbObjectId> entries;
    for (std::int32_t i = 0; i < n && filer->filerStatus() == AcDb::eOk; ++i) {
        std::wstring name;
        AcDbObjectId id;
        filer->readString(&name);
        filer->readHardOwnershipId(&id);
        entries[name] = id;
    }
    if (filer->filerStatus() == AcDb::eOk) m_entries = std::move(entries);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbDictionary");
    // Each entry becomes two items, the name under 3 and then the id under 350; the reader depends
    // on that order.
    for (const auto& [name, id] : m_entries) {
        if (!id.isValid() || id.isErased()) continue;
        filer->writeString(3, name);
        filer->writeObjectId(350, id);
    }
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    std::wstring name;
    m_entries.clear();
    return readSection(filer, L"AcDbDictionary", [&](const AcDbTypedValue& item) {
        // The name carries over from one callback to the next: 3 "A" followed by 350 with a handle
        // stores that id under "A". An id that arrives before a name is ignored, and 360 is
        // accepted as well as 350.
        if (item.code() == 3) name = item.asString();
        else if ((item.code() == 350 || item.code() == 360) && !name.empty()) m_entries[name] = filer->idForHandle(item.asHandle());
    });
}

AcDb::ErrorStatus AcDbXrecord::setData(AcDbTypedValueList values) {
    assertWriteEnabled();
    m_data = std::move(values);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    return filer->writeTypedValues(m_data);
}

AcDb::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    // The list is replaced only when it has been read completely; see
    // AcDbDwgFiler::readTypedValues.
    return filer->readTypedValues(&m_data);
}

AcDb::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbXrecord");
    for (const AcDbTypedValue& v : m_data) filer->writeItem(v);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // The callback appends, so without this a second read would add to the old list.
    m_data.clear();
    return readSection(filer, L"AcDbXrecord", [this](const AcDbTypedValue& item) { m_data.push_back(item); });
}
