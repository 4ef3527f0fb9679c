// Reading drawings from DXF text: the text is checked and split into records first; then every
// kept record becomes an object under its own handle (a new one when the handle is taken), and
// only then are the fields read, so that handle references find their objects.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "AcDbStub.h"
#include "DxfGroups.h"
#include "DxfLayout.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbEntity.h"
#include "host/AcDbLayerTableRecord.h"
#include "host/DxfFile.h"
#include "host/DxfProxy.h"
#include "mfc/Utf8.h"

namespace cvhost {
namespace {

using dxf::FileError;
using dxf::Group;
using dxf::Item;
using HandleMap = std::unordered_map<std::uint64_t, AcDbObjectId>;

// Trims blanks so that keywords compare equal however the file pads them. The result still points
// into the file's text.
std::string_view word(const Group& g) {
    std::string_view s = g.value;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Reads an object's fields from the items of its record.
class ItemFiler : public AcDbDxfFiler {
public:
    // Keeps references to the items and the handle map, so both must outlive the filer.
    ItemFiler(AcDbDatabase* db, const std::vector<Item>& items, const HandleMap& handles)
        : m_db(db), m_items(items), m_handles(handles) {}
    AcDbDatabase* database() const override { return m_db; }
    AcDb::ErrorStatus writeItem(const AcDbTypedValue&) override { return AcDb::eNotApplicable; }
    AcDb::ErrorStatus readItem(AcDbTypedValue& item) override {
        if (m_pos >= m_items.size()) {
            // A failed read must not be pushed back, or the item before it would be delivered a
            // second time.
            m_canPushBack = false;
            return AcDb::eEndOfFile;
        }
        // Remembered apart from m_pos, so that line() can still name the item that caused an error
        // after the position has moved on or been pushed back.
        m_last = m_pos;
        item = m_items[m_pos++].value;
        m_canPushBack = true;
        return AcDb::eOk;
    }
    // One step back at most: the flag is set by a successful read and cleared here, so m_pos
    // cannot drop below zero.
    AcDb::ErrorStatus pushBackItem() override {
        if (!m_canPushBack) return AcDb::eInvalidInput;
        --m_pos;
        m_canPushBack = false;
        return AcDb::eOk;
    }
    bool atEOF() override { return m_pos >= m_items.size(); }
    // Looks up the handle written in the file, which may differ from the handle its object now
    // has. An unknown handle gives the null id.
    AcDbObjectId idForHandle(AcDbHandle h) const override {
        const auto it = m_handles.find(h.value());
        return it == m_handles.end() ? AcDbObjectId::kNull : it->second;
    }
    // The line of the item read last, or of the first one when none was read.
    int line(int fallback) const { return m_items.empty() ? fallback : m_items[std::min(m_last, m_items.size() - 1)].line; }

private:
    AcDbDatabase* m_db;
    const std::vector<Item>& m_items;
    const HandleMap& m_handles;
    size_t m_pos = 0, m_last = 0;
    bool m_canPushBack = false;
};

// One record: its 0 group and the groups up to the next 0 group.
struct Record {
    std::string_view type;
    // The first group after the 0 group; end is the next 0 group or the end of the section.
    const Group* begin;
    const Group* end;
    int line;
    // The groups before the object's own fields.
    AcDbHandle handle;
    // Stays false for a handle of 0, which counts as having none.
    bool hasHandle = false;
    AcDbHandle owner;
    AcDbHandle dictionary;
    // Set by readHead to the first group after the head; equal to end when the record has nothing
    // more.
    const Group* fields = nullptr;
};

// Reads the handle, the owner and the braced 102 lists that stand before an object's own fields,
// and stops at the first group that is none of these.
void readHead(Record& r) {
    bool ownerSeen = false;
    const Group* g = r.begin;
    if (r.type == "TABLE" && g < r.end && g->code == 2) ++g;  // a table names itself first
    for (; g < r.end; ++g) {
        if (g->code == 5 || g->code == 105) {
            r.handle = dxf::ParseHandle(*g);
            // A null handle cannot be referred to, so it is treated as missing.
            r.hasHandle = !r.handle.isNull();
        } else if (g->code == 330 && !ownerSeen) {
            r.owner = dxf::ParseHandle(*g);
            ownerSeen = true;
        } else if (g->code == 102 && word(*g).substr(0, 1) == "{") {
            const bool isDictionary = word(*g) == "{ACAD_XDICTIONARY";
            const int opened = g->line;
            // Skips to the closing 102 group. Handles inside the braces, such as a 330 in a list
            // of reactors, are therefore not mistaken for the owner.
            for (++g; g < r.end && g->code != 102; ++g)
                if (isDictionary && g->code == 360) r.dictionary = dxf::ParseHandle(*g);
            if (g == r.end) throw FileError(opened, "the 102 group is not closed");
        } else {
            break;
        }
    }
    r.fields = g;
}

// Cuts a section's groups into records. The records point into the group array, which must stay in
// place for as long as they are used.
std::vector<Record> splitRecords(const Group* begin, const Group* end) {
    std::vector<Record> records;
    for (const Group* g = begin; g < end;) {
        // Can fail only on the section's first group, because the scan below always stops at a 0
        // group or the end.
        if (g->code != 0) throw FileError(g->line, "expected a record (group 0), found group " + std::to_string(g->code));
        const Group* next = g + 1;
        while (next < end && next->code != 0) ++next;
        Record r{word(*g), g + 1, next, g->line, {}, false, {}, {}, nullptr};
        readHead(r);
        records.push_back(r);
        g = next;
    }
    return records;
}

struct FileClass {
    std::wstring cppName;
    DxfRawGroups record;
};

// Keeps the values undecoded, caret escapes included, so that they can be written back as they
// were.
DxfRawGroups rawGroups(const Group* begin, const Group* end) {
    DxfRawGroups out;
    out.reserve(static_cast<size_t>(end - begin));
    for (const Group* g = begin; g < end; ++g) out.push_back({g->code, dxf::RawText(*g)});
    return out;
}

// An object to be made from a record of the file.
struct Kept {
    // Points into one of the reader's record vectors, which must not grow once keepObjects has
    // run.
    Record* record;
    enum Kind { kLayer, kEntity, kObject } kind;
    // Zero until assignHandles has run.
    std::uint64_t target = 0;  // the handle it gets
    AcDbObject* object = nullptr;
    bool proxy = false;
};

class DrawingReader {
public:
    DrawingReader(std::string_view text, AcDbDatabase& db) : m_text(text), m_db(db) {}
    // Closes objects still open for writing, both after a normal read and when an exception ends
    // it early.
    ~DrawingReader() {
        for (Kept& k : m_kept)
            if (k.object != nullptr && k.object->isWriteEnabled() && k.object->isDatabaseResident()) k.object->close();
    }
    void read();

private:
    void sections();
    void header(const Group* begin, const Group* end);
    void classes(const Group* begin, const Group* end);
    void keepObjects();
    bool objectKept(Record& r, int depth);
    void assignHandles();
    void makeObjects();
    void makeLayer(Kept& k);
    void makeObject(Kept& k);
    void readFields(Kept& k);
    void finish();
    AcRxClass* classFor(const std::wstring& type) const;
    void remap(AcDbTypedValueList& values) const;

    std::string_view m_text;
    AcDbDatabase& m_db;
    // Views into m_text; the records in turn point into this vector, so it is filled once and then
    // left alone.
    std::vector<Group> m_groups;
    std::vector<Record> m_tables, m_entities, m_objects;
    std::string m_version;
    int m_versionLine = 1;
    AcDbHandle m_seed;
    std::wstring m_clayer;
    std::map<std::wstring, FileClass> m_classes;  // by record type
    std::vector<Kept> m_kept;
    std::unordered_map<std::uint64_t, Record*> m_objectByHandle;
    std::unordered_map<const Record*, int> m_objectState;  // 1 reading, 2 kept, 3 dropped
    std::unordered_set<std::uint64_t> m_keptOwners;          // handles of kept layers and entities
    // Handles the root dictionary refers to by its 350 and 360 groups.
    std::unordered_set<std::uint64_t> m_rootEntries;
    AcDbHandle m_root;
    // Handles of the records seen in the file, kept or not. They tell an owner that was dropped
    // from one the file does not hold, and let finish() lower the seed.
    std::unordered_set<std::uint64_t> m_fileHandles;
    HandleMap m_ids;  // file handle -> object
    bool m_moved = false;  // some object did not get its file handle
};

void DrawingReader::sections() {
    const Group* g = m_groups.data();
    const Group* end = g + m_groups.size();
    // The value line of the last group, reported when the file simply stops.
    const int lastLine = m_groups.empty() ? 1 : m_groups.back().line + 1;
    bool sawHeader = false;
    for (;;) {
        while (g < end && g->code == 999) ++g;
        if (g == end) throw FileError(lastLine, "the file ends without EOF");
        if (g->code != 0) throw FileError(g->line, "expected a section, found group " + std::to_string(g->code));
        if (word(*g) == "EOF") break;
        if (word(*g) != "SECTION") throw FileError(g->line, "expected a section, found \"" + std::string(word(*g)) + "\"");
        const int opened = g->line;
        if (g + 1 == end || g[1].code != 2) throw FileError(opened, "the section has no name");
        const std::string name(word(g[1]));
        const Group* begin = g + 2;
        const Group* close = begin;
        // Stopping at SECTION and EOF as well means that a missing ENDSEC is reported where the
        // next part begins, instead of swallowing the sections after it.
        while (close < end && !(close->code == 0 && (word(*close) == "ENDSEC" || word(*close) == "EOF" || word(*close) == "SECTION")))
            ++close;
        if (close == end || word(*close) != "ENDSEC")
            throw FileError(close == end ? lastLine : close->line,
                            "the " + name + " section begun at line " + std::to_string(opened) + " has no ENDSEC");
        if (name == "HEADER") header(begin, close), sawHeader = true;
        else if (name == "CLASSES") classes(begin, close);
        else if (name == "TABLES") m_tables = splitRecords(begin, close);
        else if (name == "BLOCKS") {
            // Block contents are not kept, but their handles are noted so that objects owned by
            // them can be recognised and dropped.
            for (Record& r : splitRecords(begin, close))
                if (r.hasHandle) m_fileHandles.insert(r.handle.value());
        } else if (name == "ENTITIES") m_entities = splitRecords(begin, close);
        else if (name == "OBJECTS") m_objects = splitRecords(begin, close);
        // Sections with other names reach this point unread and are skipped.
        g = close + 1;
    }
    if (!sawHeader) throw FileError(1, "the file has no HEADER section");
    if (m_version.empty()) throw FileError(m_versionLine, "the header does not give the version ($ACADVER)");
    // Comparing as text works because the version names have the same length and prefix: "AC1018"
    // sorts before "AC1021".
    if (m_version < dxf::kVersion)
        throw FileError(m_versionLine, "the drawing is of version " + m_version + "; version " + dxf::kVersion +
                                           " (R2007) or later is needed");
}

void DrawingReader::header(const Group* begin, const Group* end) {
    std::string_view variable;
    // begin[-1] is the group naming the section, so a header without $ACADVER is reported at its
    // start.
    m_versionLine = begin > m_groups.data() ? begin[-1].line : 1;
    for (const Group* g = begin; g < end; ++g) {
        // A 9 group names the variable that the groups after it belong to. A value is taken only
        // when its own code fits too.
        if (g->code == 9) variable = word(*g);
        else if (variable == "$ACADVER" && g->code == 1) m_version = word(*g), m_versionLine = g->line + 1;
        else if (variable == "$HANDSEED" && g->code == 5) m_seed = dxf::ParseHandle(*g);
        else if (variable == "$CLAYER" && g->code == 8) m_clayer = dxf::DecodeText(*g);
    }
}

void DrawingReader::classes(const Group* begin, const Group* end) {
    for (const Record& r : splitRecords(begin, end)) {
        if (r.type != "CLASS") continue;
        FileClass cls;
        std::wstring type;
        for (const Group* g = r.begin; g < r.end; ++g) {
            if (g->code == 1) type = dxf::DecodeText(*g);
            if (g->code == 2) cls.cppName = dxf::DecodeText(*g);
        }
        // The whole record is kept raw, so that a proxy of this class can carry it along.
        cls.record = rawGroups(r.begin, r.end);
        // A later record for the same type replaces the earlier one.
        if (!type.empty()) m_classes[type] = std::move(cls);
    }
}

// Which records become objects: layers, model-space entities, and the objects of the OBJECTS
// section owned by them or by nothing. The root dictionary and what hangs from it (groups,
// layouts, plot styles), the other tables and the blocks belong to the file's own structure.
void DrawingReader::keepObjects() {
    for (Record& r : m_tables) {
        if (r.hasHandle) m_fileHandles.insert(r.handle.value());
        if (r.type == "LAYER") {
            m_kept.push_back({&r, Kept::kLayer});
            // Lets objectKept keep the objects that this layer owns, such as its extension
            // dictionary.
            if (r.hasHandle) m_keptOwners.insert(r.handle.value());
        }
    }
    for (Record& r : m_entities) {
        if (r.hasHandle) m_fileHandles.insert(r.handle.value()), m_keptOwners.insert(r.handle.value());
        m_kept.push_back({&r, Kept::kEntity});
    }
    if (m_objects.empty()) return;
    // The first record of the OBJECTS section is taken as the root dictionary.
    Record& root = m_objects.front();
    m_root = root.handle;
    for (const Group* g = root.fields; g < root.end; ++g)
        if (g->code == 350 || g->code == 360) m_rootEntries.insert(dxf::ParseHandle(*g).value());
    for (Record& r : m_objects) {
        if (!r.hasHandle) continue;
        m_fileHandles.insert(r.handle.value());
        // When two records share a handle, the first one answers for it.
        m_objectByHandle.emplace(r.handle.value(), &r);
    }
    // Marks the root as dropped before the loop below, which would otherwise judge it like the
    // other objects.
    m_objectState[&root] = 3;
    // Runs after the handles of all objects are registered, because an owner may stand later in
    // the file than what it owns.
    for (Record& r : m_objects)
        if (objectKept(r, 0)) m_kept.push_back({&r, Kept::kObject});
}

// Follows the owners upward until one settles the matter, and stores the answer so that shared
// chains are walked once.
bool DrawingReader::objectKept(Record& r, int depth) {
    int& state = m_objectState[&r];
    if (state == 2 || state == 3) return state == 2;
    // With A owned by B and B owned by A, asking for A marks both as being read; B then meets A
    // again, gets false, and both are dropped. The depth limit bounds the recursion for long
    // chains.
    if (state == 1 || depth > 64) return false;  // an ownership cycle
    state = 1;
    const std::uint64_t owner = r.owner.value();
    bool kept;
    // What the root owns is kept only when the root does not list it. Testing m_root for null
    // keeps objects with owner 0 out of this case when the root has no handle; they reach the last
    // case and are kept.
    if (owner == m_root.value() && !m_root.isNull()) kept = m_rootEntries.count(r.handle.value()) == 0;
    else if (m_keptOwners.count(owner) != 0) kept = true;
    else if (const auto it = m_objectByHandle.find(owner); it != m_objectByHandle.end()) kept = objectKept(*it->second, depth + 1);
    else kept = owner == 0 || m_fileHandles.count(owner) == 0;  // owned by nothing the file holds
    m_objectState[&r] = kept ? 2 : 3;
    return kept;
}

// Every object keeps its file handle unless another took it first; those get new handles above
// all others. Layer "0" is the database's own.
void DrawingReader::assignHandles() {
    // Starting with the handle of layer "0" stops a record from claiming it; the set is thus also
    // non-empty for max_element below.
    std::unordered_set<std::uint64_t> taken = {m_db.layerId(L"0").handle().value()};
    std::vector<Kept*> moved;
    for (Kept& k : m_kept) {
        if (k.kind == Kept::kLayer) {
            // The file's layer "0" is matched by name and takes the database's handle, whatever
            // handle the file gives it.
            for (const Group* g = k.record->fields; g < k.record->end; ++g)
                if (g->code == 2 && dxf::DecodeText(*g) == L"0") k.target = m_db.layerId(L"0").handle().value();
            if (k.target != 0) continue;
        }
        // insert reports false for a handle already taken, so the first record in m_kept order
        // keeps it and later ones are moved.
        if (k.record->hasHandle && taken.insert(k.record->handle.value()).second) k.target = k.record->handle.value();
        else moved.push_back(&k);
    }
    // Computed after every wanted handle is known. With 0x10, 0x2A and 0x2B taken, two moved
    // records get 0x2C and 0x2D.
    std::uint64_t next = *std::max_element(taken.begin(), taken.end()) + 1;
    for (Kept* k : moved) k->target = next++;
}

// Looks the type up by its DXF name first, then by the C++ name that the CLASSES section gives for
// it. A null result makes the caller use a proxy.
AcRxClass* DrawingReader::classFor(const std::wstring& type) const {
    AcRxClassDictionary* dict = acrxClassDictionary();
    AcRxClass* cls = dict->atDxfName(type.c_str());
    if (cls == nullptr)
        if (const auto it = m_classes.find(type); it != m_classes.end()) cls = dict->at(it->second.cppName.c_str());
    // Proxies are filled by makeObject and layers by makeLayer, so none of these classes may be
    // created straight from a record's type.
    if (cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc() || cls == AcDbLayerTableRecord::desc()) return nullptr;
    return cls != nullptr && cls->factory() != nullptr ? cls : nullptr;
}

std::wstring describe(const Record& r) {
    return cvFromUtf8(std::string(r.type)) + (r.hasHandle ? L" (handle " + cvFromUtf8(r.handle.toHex()) + L")" : L"");
}

[[noreturn]] void cannotKeep(const Record& r, AcDb::ErrorStatus es) {
    throw FileError(r.line, cvToUtf8(describe(r)) + " cannot be kept: " + cvToUtf8(errorStatusText(es)));
}

// Builds the layer from its items at once, since a layer refers to nothing that must exist first
// except through its extended data, which readFields remaps later.
void DrawingReader::makeLayer(Kept& k) {
    const Record& r = *k.record;
    const std::vector<Item> items = dxf::ToItems(r.fields, r.end);
    AcDbLayerInfo info;
    AcDbTypedValueList xdata;
    bool inOwnApp = false;
    for (const Item& item : items) {
        const AcDbTypedValue& v = item.value;
        if (v.code() >= 1000) {
            // A 1001 group names the application that the extended data after it belongs to, up to
            // the next 1001.
            if (v.code() == 1001) inOwnApp = v.asString() == dxf::kLayerAppName;
            // The host's own data is reduced to the hidden flag and not stored; data of other
            // applications is passed on unchanged.
            if (inOwnApp) info.isHidden = info.isHidden || (v.code() == 1070 && v.asInt() == 1);
            else xdata.push_back(v);
            continue;
        }
        switch (v.code()) {
        case 2: info.name = v.asString(); break;
        case 62:
            // The sign carries the on/off state and the size the colour: -7 is a layer of colour 7
            // that is off.
            info.isOff = v.asInt() < 0;
            info.color.setColorIndex(static_cast<int>(std::abs(v.asInt())));
            break;
        case 420: {
            // Red, green and blue are packed in one number: 16744448 is 0xFF8000, giving 255, 128
            // and 0.
            const auto rgb = static_cast<std::uint32_t>(v.asInt());
            info.color.setRGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
            break;
        }
        case 6: info.linetype = v.asString(); break;
        default: break;
        }
    }
    // A missing linetype and the mixed-case spelling both become the one spelling used here.
    if (info.linetype.empty() || info.linetype == L"Continuous") info.linetype = L"CONTINUOUS";
    AcDbObjectId id;
    AcDb::ErrorStatus es;
    // This layer already exists in a new database, so it is updated instead of added.
    if (info.name == L"0") {
        es = m_db.setLayer(info);
        id = m_db.layerId(L"0");
    } else {
        if (!AcDbDatabase::isValidLayerName(info.name.c_str()))
            throw FileError(r.line, "the layer name \"" + cvToUtf8(info.name) + "\" is not allowed");
        if (m_db.hasLayer(info.name.c_str()))
            throw FileError(r.line, "the layer \"" + cvToUtf8(info.name) + "\" is defined twice");
        // addLayer takes the database's next handle, so it must be set to the target immediately
        // before the call.
        m_db.setNextHandle(AcDbHandle(k.target));
        es = m_db.addLayer(info, &id);
    }
    if (es != AcDb::eOk) cannotKeep(r, es);
    k.object = id.stub()->object.get();
    AcDbStubAccess::xdata(*k.object) = std::move(xdata);
}

void DrawingReader::makeObject(Kept& k) {
    const Record& r = *k.record;
    const std::wstring type = cvFromUtf8(r.type);
    const bool entity = k.kind == Kept::kEntity;
    AcRxClass* cls = classFor(type);
    AcDbObject* obj = cls ? AcDbObject::cast(cls->create()) : nullptr;
    // The class must suit the section: an entity in ENTITIES, something else in OBJECTS. An object
    // of the wrong sort is discarded and a proxy takes its place.
    if (obj != nullptr && (AcDbEntity::cast(obj) != nullptr) != entity) {
        delete obj;
        obj = nullptr;
    }
    if (obj == nullptr) {
        k.proxy = true;
        obj = entity ? static_cast<AcDbObject*>(new AcDbProxyEntity()) : new AcDbProxyObject();
    }
    AcDbObjectId id;
    const AcDb::ErrorStatus es = entity ? m_db.appendToModelSpace(AcDbEntity::cast(obj), id, AcDbHandle(k.target))
                                        : m_db.addAcDbObject(obj, id, AcDbHandle(k.target));
    if (es != AcDb::eOk) {
        // The database did not take the object, so it is still ours to delete.
        delete obj;
        cannotKeep(r, es);
    }
    // Stored only once the database holds the object, so the destructor does not meet one that was
    // deleted above.
    k.object = obj;
    if (k.proxy) {
        DxfProxyData data;
        data.dxfName = type;
        // Starts after the head, so the handle, the owner and the 102 lists are not part of the
        // raw groups.
        data.groups = rawGroups(r.fields, r.end);
        if (const auto it = m_classes.find(type); it != m_classes.end()) data.classRecord = it->second.record;
        if (entity) static_cast<AcDbProxyEntity*>(obj)->setProxyData(std::move(data));
        else static_cast<AcDbProxyObject*>(obj)->setProxyData(std::move(data));
    }
}

// Replaces handles from the file with those the objects have now. Handles that lead to no kept
// object stay as they are.
void DrawingReader::remap(AcDbTypedValueList& values) const {
    for (AcDbTypedValue& v : values) {
        if (v.kind() != AcDbTypedValue::Kind::kHandle) continue;
        const auto it = m_ids.find(v.asHandle().value());
        if (it != m_ids.end()) v = AcDbTypedValue(v.code(), it->second.handle());
    }
}

// Needs m_ids complete, because the references read here may point to records further on in the
// file.
void DrawingReader::readFields(Kept& k) {
    const Record& r = *k.record;
    AcDbObject& obj = *k.object;
    if (!r.dictionary.isNull())
        if (const auto it = m_ids.find(r.dictionary.value()); it != m_ids.end()) AcDbStubAccess::extDict(obj) = it->second;
    if (k.kind == Kept::kObject)
        if (const auto it = m_ids.find(r.owner.value()); it != m_ids.end()) AcDbStubAccess::owner(obj) = it->second;
    if (k.kind == Kept::kLayer) {
        // The layer's fields were read in makeLayer; only the handles in its extended data had to
        // wait for the map.
        if (m_moved) remap(AcDbStubAccess::xdata(obj));
        return;
    }
    // Extended data begins at the first 1001 group and is kept away from the object's own reader.
    const Group* xdata = r.fields;
    while (xdata < r.end && xdata->code != 1001) ++xdata;
    const std::vector<Item> items = dxf::ToItems(r.fields, k.proxy ? r.end : xdata);
    ItemFiler filer(&m_db, items, m_ids);
    if (k.proxy) {
        // A proxy entity takes its layer and colour; its groups are written back as read.
        if (auto* ent = AcDbEntity::cast(&obj)) ent->AcDbEntity::dxfInFields(&filer);
        return;
    }
    const AcDb::ErrorStatus es = obj.dxfInFields(&filer);
    // An object may report failure through its result or through the filer, so both are checked.
    // The filer's own message is preferred as the more exact one.
    if (es != AcDb::eOk || filer.filerStatus() != AcDb::eOk) {
        const std::wstring why = filer.errorMessage().empty() ? errorStatusText(es != AcDb::eOk ? es : filer.filerStatus())
                                                              : filer.errorMessage();
        throw FileError(filer.line(r.line), cvToUtf8(describe(r)) + " cannot be read: " + cvToUtf8(why));
    }
    std::vector<Item> extended = dxf::ToItems(xdata, r.end);
    AcDbTypedValueList values;
    values.reserve(extended.size());
    for (Item& item : extended) values.push_back(std::move(item.value));
    if (m_moved) {
        remap(values);
        // The data of an xrecord is a plain list of values whose handles are not tied to objects,
        // so it is remapped like extended data.
        if (auto* record = AcDbXrecord::cast(&obj)) {
            AcDbTypedValueList data = record->data();
            remap(data);
            record->setData(std::move(data));
        }
    }
    if (!values.empty()) obj.setXData(std::move(values));
}

void DrawingReader::makeObjects() {
    std::vector<Kept*> layers;
    for (Kept& k : m_kept)
        if (k.kind == Kept::kLayer) layers.push_back(&k);
    // Layers first and by rising handle: each takes the next handle, which is set to its own.
    std::sort(layers.begin(), layers.end(), [](const Kept* a, const Kept* b) { return a->target < b->target; });
    for (Kept* k : layers) makeLayer(*k);
    // Runs after the layers, since setting the next handle for them would otherwise interfere with
    // objects already added.
    for (Kept& k : m_kept)
        if (k.kind != Kept::kLayer) makeObject(k);
    // emplace keeps the first entry, so a handle used twice leads to the first record in m_kept
    // order that has it.
    for (Kept& k : m_kept)
        if (k.record->hasHandle) m_ids.emplace(k.record->handle.value(), k.object->objectId());
    // While every handle stayed the same, the remapping in readFields can be skipped.
    for (const auto& [handle, id] : m_ids) m_moved = m_moved || id.handle().value() != handle;
}

// The next handle is the file's seed, less the handles at the top that named records of the
// file's own structure, which are free again.
void DrawingReader::finish() {
    // Without a seed in the file the database keeps the next handle it has arrived at.
    if (!m_seed.isNull()) {
        std::unordered_set<std::uint64_t> keptHandles;
        for (const Kept& k : m_kept)
            if (k.record->hasHandle) keptHandles.insert(k.record->handle.value());
        // With a seed of 50, where 49 and 48 named dropped records and 47 a kept one, the next
        // handle becomes 48. The walk also stops at a number that no record of the file used.
        std::uint64_t next = m_seed.value();
        while (next > 1 && m_fileHandles.count(next - 1) != 0 && keptHandles.count(next - 1) == 0) --next;
        m_db.setNextHandle(AcDbHandle(next));
    }
    // Comes after the layers have been made, so that the named one can be found.
    if (!m_clayer.empty()) m_db.setClayer(m_clayer.c_str());
}

// Each step relies on the one before: handles are chosen for the kept records only, objects are
// made under those handles, and fields are read when every object exists.
void DrawingReader::read() {
    m_groups = dxf::SplitGroups(m_text);
    sections();
    keepObjects();
    assignHandles();
    makeObjects();
    for (Kept& k : m_kept) readFields(k);
    finish();
}

}  // namespace

// On failure the database may already hold some of the objects, so the caller should discard it.
bool ReadDxfText(std::string_view text, AcDbDatabase& db, std::wstring& error) {
    // A database that holds one object and an empty model space counts as new; otherwise its
    // handles could clash with those of the file.
    if (db.numObjects() != 1 || !db.modelSpace().empty()) {
        error = L"the database to read into is not new";
        return false;
    }
    try {
        // The reader is a temporary, so its destructor closes the objects before this function
        // returns or a handler below runs.
        DrawingReader(text, db).read();
        return true;
    } catch (const FileError& e) {
        error = L"line " + std::to_wstring(e.line()) + L": " + cvFromUtf8(e.what());
    } catch (const std::exception& e) {
        error = cvFromUtf8(e.what());
    }
    return false;
}

bool ReadDxf(const std::string& path, AcDbDatabase& db, std::wstring& error) {
    // Binary mode leaves the line ends alone; SplitGroups deals with both kinds.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        error = cvFromUtf8("cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    // The view points into the stream's buffer, which lives until the call has returned.
    return ReadDxfText(text.view(), db, error);
}

bool OpenDxf(const std::string& path, std::unique_ptr<AcDbDatabase>& db, std::wstring& error) {
    // Reading into a separate database leaves the caller's one untouched when the file cannot be
    // read.
    auto fresh = std::make_unique<AcDbDatabase>();
    if (!ReadDxf(path, *fresh, error)) return false;
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    // Must be asked before the assignment below, which destroys the old database and with it the
    // address to compare.
    const bool wasWorking = db != nullptr && services->workingDatabase() == db.get();
    db = std::move(fresh);
    if (wasWorking) services->setWorkingDatabase(db.get());
    return true;
}

}  // namespace cvhost
