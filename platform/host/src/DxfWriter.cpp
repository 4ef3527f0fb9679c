// Writing drawings as DXF text and saving them through a temporary file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "AcDbStub.h"
#include "DxfGroups.h"
#include "DxfLayout.h"
#include "host/AcDbEntity.h"
#include "host/AcDbLayerTableRecord.h"
#include "host/DxfFile.h"
#include "host/DxfProxy.h"
#include "mfc/Utf8.h"

namespace cvhost {
namespace {

using dxf::Writer;

// Makes the key under which names are compared without regard to case. Characters are folded one
// by one, so the length stays the same.
std::wstring upper(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
    return s;
}

// Formats an object's items straight into the text.
class TextOutFiler : public AcDbDxfFiler {
public:
    TextOutFiler(AcDbDatabase* db, Writer& out) : m_db(db), m_out(out) {}
    AcDbDatabase* database() const override { return m_db; }
    AcDb::ErrorStatus writeItem(const AcDbTypedValue& item) override {
        std::string why;
        // After the first refused item the status is no longer eOk, so the rest are skipped and
        // the message of the first failure is the one body() reports.
        if (filerStatus() == AcDb::eOk && !m_out.item(item, why))
            setError(AcDb::eInvalidDxfCode, L"%s", cvFromUtf8(why).c_str());
        return filerStatus();
    }
    AcDb::ErrorStatus readItem(AcDbTypedValue&) override { return AcDb::eEndOfFile; }
    AcDb::ErrorStatus pushBackItem() override { return AcDb::eInvalidInput; }
    bool atEOF() override { return true; }

private:
    AcDbDatabase* m_db;
    Writer& m_out;
};

// A name kept once whatever its case, with the handle of its table record.
using NamedRecords = std::map<std::wstring, std::pair<std::wstring, AcDbHandle>>;

// One entry of the CLASSES section. It is described either by a live class (cls) or by the groups
// a proxy kept (record). When both kinds of object turn up for one type, noteUse() lets the live
// class win and clears the record.
struct ClassUse {
    const AcRxClass* cls = nullptr;  // null for a proxy's class
    DxfRawGroups record;             // a proxy's CLASS record from its file
    int count = 0;
    bool isEntity = false;
};

// Builds the whole drawing text in memory. collect() chooses the objects and notes the names and
// classes they need, allocateHandles() numbers the extra records, and then the sections are
// written in file order. The lists and the writer are not reset, so one instance serves one
// write().
class DrawingWriter {
public:
    explicit DrawingWriter(const AcDbDatabase& db) : m_db(const_cast<AcDbDatabase&>(db)) {}
    bool write(std::string& text, std::wstring& error);

private:
    void collect();
    void noteUse(AcDbObject& obj);
    bool isSaved(AcDbStub* stub, int depth = 0);
    void allocateHandles();
    // Gives out consecutive handles. Whatever m_next holds after the last call is the first free
    // handle, which header() writes as $HANDSEED.
    AcDbHandle take() { return AcDbHandle(m_next++); }

    void header();
    void classes();
    void tables();
    void blocks();
    void entities();
    void objects();
    void layer(AcDbObject& record);
    void tableHead(const char* name, AcDbHandle handle, size_t count);
    void recordHead(const char* type, AcDbHandle handle, AcDbHandle table, const char* subclass, int handleCode = 5);
    void objectHead(const std::wstring& type, AcDbObject& obj, AcDbHandle owner);
    void body(AcDbObject& obj, const DxfRawGroups* extraXData = nullptr);
    void layout(AcDbHandle handle, const char* name, int tab, AcDbHandle record, bool model);
    AcDbHandle ownerHandle(AcDbObject& obj);

    AcDbDatabase& m_db;
    Writer m_w;
    // Holds the first failure only. Writing goes on after it, and write() discards the text at the
    // end.
    std::wstring m_error;
    // Remembers the answers of isSaved(). collect() enters layers and model space entities as true
    // beforehand, so objects owned by them, such as extension dictionaries, count as saved too.
    std::unordered_map<AcDbStub*, bool> m_saved;
    std::vector<AcDbObject*> m_layers, m_entities, m_objects;
    NamedRecords m_linetypes, m_apps;
    std::map<std::wstring, ClassUse> m_classes;  // by record type
    std::uint64_t m_next = 1;
    // Handles of the records written beside the drawing's own objects. They must all be set before
    // the first section, because records point forward: a BLOCK_RECORD names a layout that only
    // appears in OBJECTS.
    struct {
        AcDbHandle root, groups, layouts, plotStyles, plotStyleNormal, modelLayout, paperLayout;
        AcDbHandle vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appTable, dimTable, recordTable;
        AcDbHandle vport, byBlock, byLayer, continuous, style, acad, dimstyle, modelRecord, paperRecord, modelBlock, modelEnd, paperBlock, paperEnd;
    } m_h;
};

// Nothing is checked here: the id must have a stub and the stub must hold an object.
AcDbObject& objectOf(const AcDbObjectId& id) { return *id.stub()->object; }

// Decides by walking up the owners. An object that is erased or missing, or an entity not marked
// beforehand, gives false, and so does whatever hangs below it. The walk ends with true at an
// object without an owner or with an owner in another database.
bool DrawingWriter::isSaved(AcDbStub* stub, int depth) {
    if (const auto it = m_saved.find(stub); it != m_saved.end()) return it->second;
    bool saved = false;
    // The depth limit ends a ring of owners: if A owns B and B owns A, the walk stops at depth 64
    // and the answer is false.
    if (depth < 64 && stub->object && !stub->erased && !AcDbEntity::cast(stub->object.get())) {
        const AcDbObjectId owner = stub->object->ownerId();
        saved = !owner.isValid() || owner.database() != &m_db || isSaved(owner.stub(), depth + 1);
    }
    m_saved[stub] = saved;
    return saved;
}

// Gathers what must be declared ahead of the object: application names for APPID, linetype names
// for LTYPE and the class for CLASSES.
void DrawingWriter::noteUse(AcDbObject& obj) {
    AcDbInternalOpen open(obj, false);
    auto addName = [](NamedRecords& names, const std::wstring& name) {
        const std::wstring key = upper(name);
        // These names have fixed records in tables() or need none, so noting them would declare
        // them twice. For the others the first spelling stays: after "Dashed", a later "DASHED"
        // finds the same key and adds nothing.
        if (!name.empty() && key != L"BYLAYER" && key != L"BYBLOCK" && key != L"CONTINUOUS" && key != L"ACAD")
            names.emplace(key, std::make_pair(name, AcDbHandle()));
    };
    // Group 1001 starts the extended data of one application, and that application must have an
    // APPID record.
    for (const AcDbTypedValue& v : obj.xData())
        if (v.code() == 1001) addName(m_apps, v.asString());
    const DxfProxyData* proxy = nullptr;
    if (auto* p = AcDbProxyEntity::cast(&obj)) proxy = &p->proxyData();
    if (auto* p = AcDbProxyObject::cast(&obj)) proxy = &p->proxyData();
    if (proxy) {
        bool inEntity = false;
        for (const DxfRawGroup& g : proxy->groups) {
            // Group 6 is a linetype name only within the AcDbEntity part of the groups. Each
            // subclass marker (100) therefore switches the flag on or off, and a 6 in another part
            // is left alone.
            if (g.code == 100) inEntity = g.value == L"AcDbEntity";
            if (g.code == 1001) addName(m_apps, g.value);
            if (g.code == 6 && inEntity) addName(m_linetypes, g.value);
        }
        // A proxy without a CLASS record of its own is counted only if its type already has an
        // entry. Otherwise there would be nothing to write for the class.
        if (!proxy->classRecord.empty() || m_classes.count(proxy->dxfName) != 0) {
            ClassUse& use = m_classes[proxy->dxfName];
            // The first record found for a type is kept, and a live class already noted is not
            // overridden.
            if (use.cls == nullptr && use.record.empty()) {
                use.record = proxy->classRecord;
                use.isEntity = AcDbEntity::cast(&obj) != nullptr;
            }
            ++use.count;
        }
        // A proxy is written from its stored groups, so the linetype and class of the proxy object
        // itself do not matter.
        return;
    }
    if (auto* ent = AcDbEntity::cast(&obj)) addName(m_linetypes, ent->linetype());
    if (dxf::IsCustomClass(obj.isA())) {
        // Replaces a description taken from a proxy of the same type but keeps its count, so the
        // total covers proxies and live objects together.
        ClassUse& use = m_classes[dxf::RecordType(obj.isA())];
        use.cls = obj.isA();
        use.record.clear();
        use.isEntity = AcDbEntity::cast(&obj) != nullptr;
        ++use.count;
    }
}

void DrawingWriter::collect() {
    for (const std::wstring& name : m_db.layerNames()) {
        const AcDbObjectId id = m_db.layerId(name.c_str());
        // Marked here so that the sweep over the handles below does not put the layer into OBJECTS
        // as well.
        m_saved[id.stub()] = true;
        m_layers.push_back(&objectOf(id));
    }
    // Sorting by handle makes the order in the file independent of the order in which layerNames()
    // lists the layers.
    std::sort(m_layers.begin(), m_layers.end(),
              [](AcDbObject* a, AcDbObject* b) { return a->getHandle() < b->getHandle(); });
    for (const AcDbObjectId& id : m_db.modelSpace()) {
        if (!id.isValid() || id.isErased()) continue;
        m_saved[id.stub()] = true;
        m_entities.push_back(&objectOf(id));
    }
    for (std::uint64_t h = 1; h < m_db.nextHandle().value(); ++h) {
        AcDbObjectId id;
        // Numbers for which the database gives no object are passed over.
        if (m_db.getAcDbObjectId(id, AcDbHandle(h)) != AcDb::eOk) continue;
        if (!m_saved.count(id.stub()) && isSaved(id.stub())) m_objects.push_back(&objectOf(id));
    }
    for (AcDbObject* layer : m_layers) {
        noteUse(*layer);
        const AcDbLayerInfo& info = static_cast<AcDbLayerTableRecord*>(layer)->info();
        // noteUse() takes linetypes from entities and proxies only, so a layer's linetype is added
        // here, with the fixed ones left out in the same way.
        const std::wstring key = upper(info.linetype);
        if (key != L"CONTINUOUS" && key != L"BYLAYER" && key != L"BYBLOCK" && !info.linetype.empty())
            m_linetypes.emplace(key, std::make_pair(info.linetype, AcDbHandle()));
        // layer() writes the hidden mark as extended data under this application name, which
        // therefore needs an APPID record. The folded key keeps it single if the layer's own data
        // names it already.
        if (info.isHidden) m_apps.emplace(upper(dxf::kLayerAppName), std::make_pair(std::wstring(dxf::kLayerAppName), AcDbHandle()));
    }
    // Layers come first, then entities, then objects. This order decides which spelling of a name
    // and which proxy's CLASS record is kept.
    for (AcDbObject* ent : m_entities) noteUse(*ent);
    for (AcDbObject* obj : m_objects) noteUse(*obj);
}

// The records the file needs beside the drawing's own objects take the handles from the
// drawing's next handle on, always in this order, so that a drawing read back and saved again
// gives the same file.
void DrawingWriter::allocateHandles() {
    m_next = m_db.nextHandle().value();
    // A field of m_h left out of this list would keep its default handle. A field inserted in the
    // middle shifts those after it. With a next handle of 100 hex, root gets 100, groups 101 and
    // paperEnd 11C, and the first noted linetype gets 11D.
    for (AcDbHandle* h : {&m_h.root, &m_h.groups, &m_h.layouts, &m_h.plotStyles, &m_h.plotStyleNormal,
                          &m_h.modelLayout, &m_h.paperLayout, &m_h.vportTable, &m_h.ltypeTable, &m_h.layerTable,
                          &m_h.styleTable, &m_h.viewTable, &m_h.ucsTable, &m_h.appTable, &m_h.dimTable,
                          &m_h.recordTable, &m_h.vport, &m_h.byBlock, &m_h.byLayer, &m_h.continuous, &m_h.style, &m_h.acad, &m_h.dimstyle, &m_h.modelRecord,
                          &m_h.paperRecord, &m_h.modelBlock, &m_h.modelEnd, &m_h.paperBlock, &m_h.paperEnd})
        *h = take();
    for (NamedRecords* names : {&m_linetypes, &m_apps})
        for (auto& [key, entry] : *names) entry.second = take();
}

void DrawingWriter::header() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "HEADER");
    m_w.raw(9, "$ACADVER");
    m_w.raw(1, dxf::kVersion);
    m_w.raw(9, "$DWGCODEPAGE");
    m_w.raw(3, "ANSI_1252");
    m_w.raw(9, "$HANDSEED");
    // Correct only after allocateHandles(), when m_next lies past the last handle given out.
    m_w.handle(5, AcDbHandle(m_next));
    m_w.raw(9, "$CLAYER");
    m_w.text(8, m_db.clayer());
    m_w.raw(9, "$INSUNITS");
    m_w.integer(70, 4);  // millimetres
    m_w.raw(9, "$MEASUREMENT");
    m_w.integer(70, 1);  // metric
    m_w.raw(0, "ENDSEC");
}

void DrawingWriter::classes() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "CLASSES");
    for (const auto& [type, use] : m_classes) {
        m_w.raw(0, "CLASS");
        if (use.cls == nullptr) {
            // A proxy's CLASS record goes out as it was read, except for the instance count (91),
            // which is replaced by the number of objects counted in this drawing.
            for (const DxfRawGroup& g : use.record)
                g.code == 91 ? m_w.integer(91, use.count) : m_w.raw(g.code, cvToUtf8(g.value));
            continue;
        }
        m_w.text(1, type);
        m_w.text(2, use.cls->name());
        m_w.text(3, use.cls->appName());
        m_w.integer(90, use.cls->proxyFlags());
        m_w.integer(91, use.count);
        m_w.integer(280, 0);
        m_w.integer(281, use.isEntity ? 1 : 0);
    }
    m_w.raw(0, "ENDSEC");
}

// Opens a table; the caller writes the records and the closing ENDTAB. The count has to match the
// records that follow, including the fixed ones. The owner is 0 because a table has none.
void DrawingWriter::tableHead(const char* name, AcDbHandle handle, size_t count) {
    m_w.raw(0, "TABLE");
    m_w.raw(2, name);
    m_w.handle(5, handle);
    m_w.raw(330, "0");
    m_w.raw(100, "AcDbSymbolTable");
    m_w.integer(70, static_cast<std::int64_t>(count));
}

// Writes the part common to table records up to the subclass marker, so the caller goes on with
// the name and the fields. handleCode exists for DIMSTYLE, whose handle is filed under 105 instead
// of 5.
void DrawingWriter::recordHead(const char* type, AcDbHandle handle, AcDbHandle table, const char* subclass,
                               int handleCode) {
    m_w.raw(0, type);
    m_w.handle(handleCode, handle);
    m_w.handle(330, table);
    m_w.raw(100, "AcDbSymbolTableRecord");
    m_w.raw(100, subclass);
}

// Writes type, handle, extension dictionary and owner for live objects and proxies alike; body()
// must follow with the rest.
void DrawingWriter::objectHead(const std::wstring& type, AcDbObject& obj, AcDbHandle owner) {
    m_w.text(0, type);
    m_w.handle(5, obj.getHandle());
    const AcDbObjectId dict = obj.extensionDictionary();
    // The dictionary is named only if isSaved() accepts it. Otherwise the file would hold a handle
    // that leads nowhere.
    if (dict.isValid() && dict.database() == &m_db && isSaved(dict.stub())) {
        m_w.raw(102, "{ACAD_XDICTIONARY");
        m_w.handle(360, dict.handle());
        m_w.raw(102, "}");
    }
    m_w.handle(330, owner);
}

// The object's fields and extended data (a proxy's groups as read), then extra extended data.
void DrawingWriter::body(AcDbObject& obj, const DxfRawGroups* extraXData) {
    const DxfProxyData* proxy = nullptr;
    if (auto* p = AcDbProxyEntity::cast(&obj)) proxy = &p->proxyData();
    if (auto* p = AcDbProxyObject::cast(&obj)) proxy = &p->proxyData();
    if (proxy) {
        // The stored groups already contain the proxy's extended data, so xData() is not written
        // again, and extraXData is not used for a proxy.
        for (const DxfRawGroup& g : proxy->groups) m_w.raw(g.code, cvToUtf8(g.value));
        return;
    }
    TextOutFiler filer(&m_db, m_w);
    obj.dxfOutFields(&filer);
    // Extended data must stand after the object's fields, and the extra data after the object's
    // own. The filer's status then covers both the fields and xData().
    for (const AcDbTypedValue& v : obj.xData()) filer.writeItem(v);
    if (extraXData)
        for (const DxfRawGroup& g : *extraXData) m_w.raw(g.code, cvToUtf8(g.value));
    // The filer's own message is preferred; if it is empty, the text of the status is used. An
    // error from an earlier object is left in place.
    if (filer.filerStatus() != AcDb::eOk && m_error.empty())
        m_error = std::wstring(obj.isA()->name()) + L" (handle " + cvFromUtf8(obj.getHandle().toHex()) +
                  L") cannot be written: " +
                  (filer.errorMessage().empty() ? errorStatusText(filer.filerStatus()) : filer.errorMessage());
}

void DrawingWriter::layer(AcDbObject& record) {
    AcDbInternalOpen open(record, false);
    const AcDbLayerInfo& info = static_cast<AcDbLayerTableRecord&>(record).info();
    m_w.raw(0, "LAYER");
    m_w.handle(5, record.getHandle());
    const AcDbObjectId dict = record.extensionDictionary();
    if (dict.isValid() && dict.database() == &m_db && isSaved(dict.stub())) {
        m_w.raw(102, "{ACAD_XDICTIONARY");
        m_w.handle(360, dict.handle());
        m_w.raw(102, "}");
    }
    m_w.handle(330, m_h.layerTable);
    m_w.raw(100, "AcDbSymbolTableRecord");
    m_w.raw(100, "AcDbLayerTableRecord");
    m_w.text(2, info.name);
    m_w.integer(70, 0);
    int index = info.color.colorIndex();
    // Layers need a real colour number, since the sign carries the on/off state: 3 becomes -3 when
    // the layer is off. Values outside 1 to 255, such as 0 or 256, would not work that way and
    // become 7.
    if (index < 1 || index > 255) index = 7;
    m_w.integer(62, info.isOff ? -index : index);
    // The true colour is written in addition to the index, not in its place.
    if (info.color.colorMethod() == AcCmColor::kByColor) m_w.integer(420, info.color.rgb());
    m_w.text(6, info.linetype.empty() ? L"Continuous" : info.linetype);
    m_w.integer(370, -3);
    // Points to the ACDBPLACEHOLDER that objects() writes under the plot style dictionary.
    m_w.handle(390, m_h.plotStyleNormal);
    // The hidden state travels as extended data: the application name followed by the integer 1.
    // The list is a local that lives until body() has written it.
    const DxfRawGroups hidden = {{1001, dxf::kLayerAppName}, {1070, L"1"}};
    body(record, info.isHidden ? &hidden : nullptr);
}

void DrawingWriter::tables() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "TABLES");

    tableHead("VPORT", m_h.vportTable, 1);
    recordHead("VPORT", m_h.vport, m_h.vportTable, "AcDbViewportTableRecord");
    m_w.raw(2, "*Active");
    m_w.integer(70, 0);
    m_w.point(10, {0, 0, 0});
    m_w.point(11, {1, 1, 0});
    m_w.point(12, {0, 0, 0});
    m_w.real(40, 1000.0);
    m_w.real(41, 1.5);
    m_w.raw(0, "ENDTAB");

    // The 3 stands for ByBlock, ByLayer and Continuous, which collecting keeps out of m_linetypes.
    // With two noted names the count is 5. The table comes before LAYER, whose records refer to
    // linetypes by name.
    tableHead("LTYPE", m_h.ltypeTable, 3 + m_linetypes.size());
    // Declares a name with an empty pattern: no dash elements and a total length of 0. Noted
    // linetypes get this too, so the file keeps their names but not their dashes.
    auto linetype = [&](AcDbHandle h, const std::wstring& name) {
        recordHead("LTYPE", h, m_h.ltypeTable, "AcDbLinetypeTableRecord");
        m_w.text(2, name);
        m_w.integer(70, 0);
        m_w.raw(3, "");
        m_w.integer(72, 65);
        m_w.integer(73, 0);
        m_w.real(40, 0.0);
    };
    linetype(m_h.byBlock, L"ByBlock");
    linetype(m_h.byLayer, L"ByLayer");
    linetype(m_h.continuous, L"Continuous");
    for (const auto& [key, entry] : m_linetypes) linetype(entry.second, entry.first);
    m_w.raw(0, "ENDTAB");

    tableHead("LAYER", m_h.layerTable, m_layers.size());
    for (AcDbObject* record : m_layers) layer(*record);
    m_w.raw(0, "ENDTAB");

    tableHead("STYLE", m_h.styleTable, 1);
    recordHead("STYLE", m_h.style, m_h.styleTable, "AcDbTextStyleTableRecord");
    m_w.raw(2, "Standard");
    m_w.integer(70, 0);
    m_w.real(40, 0.0);
    m_w.real(41, 1.0);
    m_w.real(50, 0.0);
    m_w.integer(71, 0);
    m_w.real(42, 2.5);
    m_w.raw(3, "txt");
    m_w.raw(4, "");
    m_w.raw(0, "ENDTAB");

    tableHead("VIEW", m_h.viewTable, 0);
    m_w.raw(0, "ENDTAB");
    tableHead("UCS", m_h.ucsTable, 0);
    m_w.raw(0, "ENDTAB");

    // The 1 stands for ACAD, which addName() leaves out of m_apps.
    tableHead("APPID", m_h.appTable, 1 + m_apps.size());
    auto app = [&](AcDbHandle h, const std::wstring& name) {
        recordHead("APPID", h, m_h.appTable, "AcDbRegAppTableRecord");
        m_w.text(2, name);
        m_w.integer(70, 0);
    };
    app(m_h.acad, L"ACAD");
    for (const auto& [key, entry] : m_apps) app(entry.second, entry.first);
    m_w.raw(0, "ENDTAB");

    tableHead("DIMSTYLE", m_h.dimTable, 1);
    m_w.raw(100, "AcDbDimStyleTable");
    m_w.integer(71, 1);
    m_w.handle(340, m_h.dimstyle);
    recordHead("DIMSTYLE", m_h.dimstyle, m_h.dimTable, "AcDbDimStyleTableRecord", 105);
    m_w.raw(2, "Standard");
    m_w.integer(70, 0);
    m_w.raw(0, "ENDTAB");

    tableHead("BLOCK_RECORD", m_h.recordTable, 2);
    // The link to the layout runs both ways: the 340 here must match the 330 that layout() writes
    // last.
    auto record = [&](AcDbHandle h, const char* name, AcDbHandle layoutHandle) {
        recordHead("BLOCK_RECORD", h, m_h.recordTable, "AcDbBlockTableRecord");
        m_w.raw(2, name);
        m_w.handle(340, layoutHandle);
        m_w.integer(70, 0);
        m_w.integer(280, 1);
        m_w.integer(281, 0);
    };
    record(m_h.modelRecord, "*Model_Space", m_h.modelLayout);
    record(m_h.paperRecord, "*Paper_Space", m_h.paperLayout);
    m_w.raw(0, "ENDTAB");

    m_w.raw(0, "ENDSEC");
}

void DrawingWriter::blocks() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "BLOCKS");
    // Writes an empty block for one of the two spaces. The model space entities themselves go into
    // ENTITIES and name the block record as their owner. Group 67 marks both the begin and the end
    // record as paper space.
    auto block = [&](AcDbHandle begin, AcDbHandle end, AcDbHandle owner, const char* name, bool paper) {
        m_w.raw(0, "BLOCK");
        m_w.handle(5, begin);
        m_w.handle(330, owner);
        m_w.raw(100, "AcDbEntity");
        if (paper) m_w.integer(67, 1);
        m_w.raw(8, "0");
        m_w.raw(100, "AcDbBlockBegin");
        m_w.raw(2, name);
        m_w.integer(70, 0);
        m_w.point(10, {0, 0, 0});
        m_w.raw(3, name);
        m_w.raw(1, "");
        m_w.raw(0, "ENDBLK");
        m_w.handle(5, end);
        m_w.handle(330, owner);
        m_w.raw(100, "AcDbEntity");
        if (paper) m_w.integer(67, 1);
        m_w.raw(8, "0");
        m_w.raw(100, "AcDbBlockEnd");
    };
    block(m_h.modelBlock, m_h.modelEnd, m_h.modelRecord, "*Model_Space", false);
    block(m_h.paperBlock, m_h.paperEnd, m_h.paperRecord, "*Paper_Space", true);
    m_w.raw(0, "ENDSEC");
}

AcDbHandle DrawingWriter::ownerHandle(AcDbObject& obj) {
    const AcDbObjectId owner = obj.ownerId();
    // For an object in m_objects the fallback to the root dictionary applies when it has no owner
    // or one in another database, so the owner handle still leads to a record in the file.
    if (owner.isValid() && owner.database() == &m_db && isSaved(owner.stub())) return owner.handle();
    return m_h.root;
}

void DrawingWriter::entities() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "ENTITIES");
    for (AcDbObject* ent : m_entities) {
        AcDbInternalOpen open(*ent, false);
        const auto* proxy = AcDbProxyEntity::cast(ent);
        // A proxy goes out under the record type it was read with, not under that of the proxy
        // class. The owner is the model space record, whatever ownerId() says.
        objectHead(proxy ? proxy->proxyData().dxfName : dxf::RecordType(ent->isA()), *ent, m_h.modelRecord);
        body(*ent);
    }
    m_w.raw(0, "ENDSEC");
}

void DrawingWriter::layout(AcDbHandle handle, const char* name, int tab, AcDbHandle record, bool model) {
    m_w.raw(0, "LAYOUT");
    m_w.handle(5, handle);
    m_w.handle(330, m_h.layouts);
    m_w.raw(100, "AcDbPlotSettings");
    m_w.raw(1, "");
    m_w.raw(4, "");
    m_w.raw(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) m_w.real(code, 0.0);
    m_w.real(142, 1.0);
    m_w.real(143, 1.0);
    m_w.integer(70, model ? 1712 : 688);
    m_w.integer(72, 1);  // millimetres
    m_w.integer(73, 0);
    m_w.integer(74, 5);
    m_w.raw(7, "");
    m_w.integer(75, 16);
    m_w.real(147, 1.0);
    m_w.integer(76, 0);
    m_w.integer(77, 2);
    m_w.integer(78, 300);
    m_w.real(148, 0.0);
    m_w.real(149, 0.0);
    // From this marker on, the codes belong to the layout and no longer to the plot settings.
    // Codes 1, 70 and 76 occur in both parts with different meanings, so lines must not move
    // across it.
    m_w.raw(100, "AcDbLayout");
    m_w.raw(1, name);
    m_w.integer(70, 1);
    m_w.integer(71, tab);
    m_w.point(10, {0, 0, 0});
    m_w.point(11, {420, 297, 0});
    m_w.point(12, {0, 0, 0});
    m_w.point(14, {0, 0, 0});
    m_w.point(15, {0, 0, 0});
    m_w.real(146, 0.0);
    m_w.point(13, {0, 0, 0});
    m_w.point(16, {1, 0, 0});
    m_w.point(17, {0, 1, 0});
    m_w.integer(76, 0);
    // The second 330 of the record is the block record of the layout; the first, near the top, is
    // the owner.
    m_w.handle(330, record);
}

void DrawingWriter::objects() {
    m_w.raw(0, "SECTION");
    m_w.raw(2, "OBJECTS");
    auto dictionary = [&](AcDbHandle h, AcDbHandle owner, std::initializer_list<std::pair<const char*, AcDbHandle>> entries) {
        m_w.raw(0, "DICTIONARY");
        m_w.handle(5, h);
        m_w.handle(330, owner);
        m_w.raw(100, "AcDbDictionary");
        m_w.integer(281, 1);
        for (const auto& [name, handle] : entries) {
            m_w.raw(3, name);
            m_w.handle(350, handle);
        }
    };
    // The root dictionary has to be the first object of the section, as readers find the other
    // dictionaries through it. Its owner is the null handle.
    dictionary(m_h.root, AcDbHandle(),
               {{"ACAD_GROUP", m_h.groups}, {"ACAD_LAYOUT", m_h.layouts}, {"ACAD_PLOTSTYLENAME", m_h.plotStyles}});
    dictionary(m_h.groups, m_h.root, {});
    dictionary(m_h.layouts, m_h.root, {{"Layout1", m_h.paperLayout}, {"Model", m_h.modelLayout}});
    // Written out by hand because it needs a second subclass part with the default entry (340),
    // which the lambda does not provide.
    m_w.raw(0, "ACDBDICTIONARYWDFLT");
    m_w.handle(5, m_h.plotStyles);
    m_w.handle(330, m_h.root);
    m_w.raw(100, "AcDbDictionary");
    m_w.integer(281, 1);
    m_w.raw(3, "Normal");
    m_w.handle(350, m_h.plotStyleNormal);
    m_w.raw(100, "AcDbDictionaryWithDefault");
    m_w.handle(340, m_h.plotStyleNormal);
    m_w.raw(0, "ACDBPLACEHOLDER");
    m_w.handle(5, m_h.plotStyleNormal);
    m_w.handle(330, m_h.plotStyles);
    layout(m_h.modelLayout, "Model", 0, m_h.modelRecord, true);
    layout(m_h.paperLayout, "Layout1", 1, m_h.paperRecord, false);
    for (AcDbObject* obj : m_objects) {
        AcDbInternalOpen open(*obj, false);
        const auto* proxy = AcDbProxyObject::cast(obj);
        objectHead(proxy ? proxy->proxyData().dxfName : dxf::RecordType(obj->isA()), *obj, ownerHandle(*obj));
        body(*obj);
    }
    m_w.raw(0, "ENDSEC");
}

bool DrawingWriter::write(std::string& text, std::wstring& error) {
    // The order is fixed: allocateHandles() numbers the names found by collect(), and the header
    // already needs the final handle seed.
    collect();
    allocateHandles();
    // Only an estimate to save reallocations: 1000 entities and objects together reserve 272384
    // bytes.
    m_w.output().reserve(256 * (m_entities.size() + m_objects.size()) + 16384);
    header();
    classes();
    tables();
    blocks();
    entities();
    objects();
    m_w.raw(0, "EOF");
    // On failure text is left untouched. On success the writer's buffer is moved out instead of
    // copied.
    if (!m_error.empty()) {
        error = m_error;
        return false;
    }
    text = std::move(m_w.output());
    return true;
}

// Reads errno, so it must be called right after the failed call, before another one can change it.
std::wstring systemError(const std::string& what, const std::string& path) {
    return cvFromUtf8(what + " " + path + ": " + std::strerror(errno));
}

// Writes the text to a new file in the target's folder, then renames it over the target.
bool replaceFile(const std::string& path, const std::string& text, std::wstring& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.filename().empty()) {
        error = L"no file name in " + cvFromUtf8(path);
        return false;
    }
    // A bare file name has no parent path and means the current folder. Using the target's own
    // folder keeps the rename within one file system.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = target.filename().string();
        // For plan.dxf, process 1234 and the first attempt the name becomes
        // .plan.dxf.1234-0.saving.
        name.append(".").append(std::to_string(::getpid())).append("-").append(std::to_string(attempt)).append(".saving");
        temp = (folder / name.insert(0, 1, '.')).string();
        // O_EXCL refuses a file that already exists, so a leftover is not overwritten. In that
        // case the next attempt number is tried; other errors end the loop at once.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = systemError("cannot create a temporary file beside", path);
        return false;
    }
    struct stat old {};
    // Carries the permission bits of the file being replaced over to the new one, since the rename
    // would otherwise change them.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    bool ok = true;
    // A write may take only part of the text, so the loop continues from what is done. An
    // interrupted call is simply repeated.
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (!ok) error = systemError("cannot write", temp);
    else if (::fsync(fd) != 0) ok = false, error = systemError("cannot write", temp);
    // The file is closed in either case, but an earlier error message is kept. The text was synced
    // before this, so the rename does not put unwritten data under the target's name.
    if (::close(fd) != 0 && ok) ok = false, error = systemError("cannot write", temp);
    // Until this step the old file is intact, and the rename swaps it in one go. After a failure
    // only the temporary file is removed.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = systemError("cannot replace", path);
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

bool WriteDxfText(const AcDbDatabase& db, std::string& text, std::wstring& error) {
    return DrawingWriter(db).write(text, error);
}

bool SaveDxf(const AcDbDatabase& db, const std::string& path, std::wstring& error) {
    std::string text;
    // The disk is not touched unless the complete text could be built.
    return WriteDxfText(db, text, error) && replaceFile(path, text, error);
}

}  // namespace cvhost
