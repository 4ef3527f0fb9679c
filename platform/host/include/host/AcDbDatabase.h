#pragma once

// The drawing database: the object table (every object by id and handle), model space in
// append order, the layer table, the command-mark undo and a fault hook for tests. Several
// databases can live at once; the working one is acdbHostApplicationServices()->workingDatabase().

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corvane_export.h"
#include "host/AcCmColor.h"
#include "host/AcDbObject.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbStatus.h"

class AcDbEntity;
class AcDbExtents;
class AcDbBlockTableRecordIterator;
class RegionIndex;

// How the region index of model space measures an entity: box answers false when the entity
// has none. The box must follow from the entity alone; a new generation (or function) has the
// index measure everything again.
struct AcDbRegionMeasure {
    bool (*box)(const AcDbObjectId& id, AcDbExtents& box) = nullptr;
    std::uint64_t generation = 0;
};

// What a layer is made of.
struct CV_EXPORT AcDbLayerInfo {
    std::wstring name;
    AcCmColor color = AcCmColor::fromIndex(7);
    std::wstring linetype = L"CONTINUOUS";
    bool isOff = false;
    bool isHidden = false;  // hidden from the layer lists of the user interface
};

class CV_EXPORT AcDbDatabase {
public:
    AcDbDatabase();
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Objects. An added object is open for write, as the host leaves it; the caller closes it.
    // On failure the caller keeps the object.
    AcDb::ErrorStatus addAcDbObject(AcDbObject* obj, AcDbObjectId& id);
    AcDb::ErrorStatus appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id);
    // The same with a handle of the caller's (reading a file); eHandleInUse when taken.
    AcDb::ErrorStatus addAcDbObject(AcDbObject* obj, AcDbObjectId& id, AcDbHandle handle);
    AcDb::ErrorStatus appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id, AcDbHandle handle);
    AcDb::ErrorStatus getAcDbObjectId(AcDbObjectId& id, AcDbHandle handle) const;  // eUnknownHandle
    AcDbHandle nextHandle() const { return AcDbHandle(m_nextHandle); }
    void setNextHandle(AcDbHandle h);  // never below a handle in use
    int numObjects() const;            // objects present, erased ones included

    // Model space in append order, erased entities included.
    const std::vector<AcDbObjectId>& modelSpace() const { return m_modelSpace; }
    AcDbBlockTableRecordIterator* newModelSpaceIterator() const;  // the caller deletes it
    // The model-space entities of the class or a derived one, in order, without those erased or
    // open for write (which cannot be opened for read).
    std::vector<AcDbObjectId> entitiesOfClass(const AcRxClass* cls) const;
    // Region index of model space: the entities whose box (by measure) meets one of the boxes,
    // in model-space order, erased ones left out; an entity without a box, or open for write,
    // meets every box. The index is kept between queries; appends, opens for write and undo
    // have what they touched measured again at the next one.
    std::vector<AcDbObjectId> entitiesMeeting(const std::vector<AcDbExtents>& boxes, const AcDbRegionMeasure& measure);

    // Deep copy of an object: a clone appended beside the source (entities to model space,
    // other objects with the source's owner), with copies of its extension dictionary records.
    // The copy is closed on return.
    AcDb::ErrorStatus deepCloneObject(AcDbObjectId source, AcDbObjectId& copy);

    // Layers; names compare without regard to case. Layer "0" always exists.
    bool hasLayer(const ACHAR* name) const;
    bool getLayer(const ACHAR* name, AcDbLayerInfo& info) const;
    AcDbObjectId layerId(const ACHAR* name) const;  // null when missing
    // eDuplicateRecordName when present, eInvalidInput for an empty name or one holding
    // characters a layer name cannot hold (<>/\":;?*|=`).
    AcDb::ErrorStatus addLayer(const AcDbLayerInfo& info, AcDbObjectId* id = nullptr);
    AcDb::ErrorStatus setLayer(const AcDbLayerInfo& info);  // eKeyNotFound when missing
    std::vector<std::wstring> layerNames() const;
    const std::wstring& clayer() const { return m_clayer; }
    AcDb::ErrorStatus setClayer(const ACHAR* name);
    static bool isValidLayerName(const ACHAR* name);

    // Undo. Between beginCommandMark and endCommandMark the database records, for every object,
    // a snapshot at its first open for write, and every append; undoLastMark ends an open mark
    // and takes the last mark back: fields, erased state, objects replaced by handOverTo,
    // appended objects (their ids become invalid), model-space order, layers, next handle.
    // Marks nest: inner begin/end pairs belong to the outer mark.
    void beginCommandMark();
    void endCommandMark();
    bool inCommandMark() const { return m_markDepth > 0; }
    int numUndoMarks() const { return static_cast<int>(m_marks.size()); }
    AcDb::ErrorStatus undoLastMark();  // eNotApplicable when there is nothing to undo
    void clearUndo();

    // A full binary dump of the drawing (objects in handle order with their state and fields,
    // model space, layers, next handle), for comparing two states of a database.
    std::vector<std::uint8_t> dump() const;

    // Internal use of the object layer.
    AcDbStub* stubOf(const AcDbObjectId& id) const;
    void recordOpenForWrite(AcDbStub* stub);
    void keepHandedOver(std::unique_ptr<AcDbObject> old);

private:
    struct Snapshot;
    struct Mark;
    AcDb::ErrorStatus add(AcDbObject* obj, AcDbObjectId& id, std::uint64_t handle, bool modelSpace);
    void restore(const Snapshot& snap);
    void forget(AcDbStub* stub);
    Mark* currentMark();
    static std::wstring layerKey(const ACHAR* name);

    std::uint64_t m_nextHandle = 1;
    std::map<std::uint64_t, std::unique_ptr<AcDbStub>> m_stubs;  // by handle
    std::vector<AcDbObjectId> m_modelSpace;
    std::map<std::wstring, AcDbObjectId> m_layers;  // by upper-case name
    std::wstring m_clayer = L"0";
    std::vector<std::unique_ptr<AcDbObject>> m_handedOver;  // out of the drawing, freed with it
    std::vector<std::unique_ptr<AcDbStub>> m_deadStubs;      // entries of undone appends
    std::vector<std::unique_ptr<Mark>> m_marks;
    int m_markDepth = 0;
    std::uint32_t m_markCount = 0;  // marks begun, for each mark's serial
    std::unique_ptr<RegionIndex> m_regionIndex;
};

// Walks model space in append order.
class CV_EXPORT AcDbBlockTableRecordIterator {
public:
    explicit AcDbBlockTableRecordIterator(const AcDbDatabase* db, bool skipErased = true);
    void start(bool atBeginning = true, bool skipErased = true);
    bool done() const;
    void step(bool forward = true, bool skipErased = true);
    AcDb::ErrorStatus getEntityId(AcDbObjectId& id) const;
    AcDb::ErrorStatus getEntity(AcDbEntity*& ent, AcDb::OpenMode mode, bool openErased = false) const;

private:
    void skip(bool forward, bool skipErased);
    const AcDbDatabase* m_db;
    long m_index = 0;
};

class CV_EXPORT AcDbHostApplicationServices {
public:
    // The working database; a default one is made on first use when none was set.
    AcDbDatabase* workingDatabase();
    void setWorkingDatabase(AcDbDatabase* db);  // null goes back to the default one
    void databaseDestroyed(AcDbDatabase* db);

private:
    AcDbDatabase* m_working = nullptr;
    std::unique_ptr<AcDbDatabase> m_default;
};

CV_EXPORT AcDbHostApplicationServices* acdbHostApplicationServices();

namespace cvhost {
// Fault hook for tests: the n-th append from now (1 = the next) fails with eOutOfMemory, or the
// n-th open for write from now throws AcDbInjectedFault. 0 switches the fault off.
class CV_EXPORT AcDbInjectedFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
CV_EXPORT void FailNthAppend(int n);
CV_EXPORT void ThrowOnNthOpenForWrite(int n);
CV_EXPORT void ClearFaults();
}  // namespace cvhost
