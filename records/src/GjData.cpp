/*
 * Carries walls and strip footings between the drawing and in-memory snapshots. A read copies
 * component, name, centre line, widths and bound rectangle out of the open entity, closes it, then
 * loads the elevation record and the component's project defaults; a write sends component, name,
 * centre line and record back. The elevation getters work on these fields alone, so a read has to
 * come first. They choose between the record's own values and the defaults by the record's mode
 * bits. Defaults come from a per-thread store that is dropped whenever the project revision
 * changes.
 */
#include "records/GjData.h"

#include <optional>
#include <unordered_map>

#include "base/CParm.h"
#include "base/qdcommon.h"
#include "entities/CQdAcWall.h"
#include "entities/CQdAcTrimableEnt.h"
#include "kernel/NQPubFun.h"
#include "mfc/CString.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/CProjectGdtz.h"
#include "projectdb/ParmNames.h"
#include "projectdb/ProjectDb.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace {

// Text that does not start with a number gives 0.0, and anything after the leading number is
// ignored.
double Number(const CString& text) { return _wtof(text); }

struct Defaults {
    int found = 0;
    int kind = 0;
    double bottom = 0.0, top = 0.0;
};

Defaults ReadDefaults(int comId) {
    [[maybe_unused]] CAccessSysData_ComParamsSet_GdtzTable table;
    CParm bottomParm, topParm;
    Defaults d;
    // A refused lookup returns a fresh record, so whatever the call wrote into d.kind is dropped
    // and found stays 0.
    if (!CProjectGdtz::GetBg(comId, d.kind, bottomParm, topParm)) return {};
    d.found = 1;
    d.bottom = Number(bottomParm.GetParmValue());
    d.top = Number(topParm.GetParmValue());
    return d;
}

// The defaults of the component in the project of that revision, kept per component while the
// project stays the same; an entry moves only when a new revision drops them all. Out of line, so
// the lookup of the last component's takes no room for a read.
[[gnu::noinline]] const Defaults& KeptDefaults(int comId, unsigned long long revision) {
    thread_local std::unordered_map<int, Defaults> kept;
    thread_local std::optional<unsigned long long> keptRevision;
    // The empty optional differs from every revision, so the first call on a thread records its
    // revision even when that is 0.
    if (keptRevision != revision) {
        kept.clear();
        keptRevision = revision;
    }
    auto it = kept.find(comId);
    // A component without defaults is kept too, with found 0, so it is not asked for again until
    // the revision changes. Adding entries never moves existing ones in an unordered_map, which is
    // what lets ProjectDefaults hold on to a pointer to one.
    if (it == kept.end()) it = kept.emplace(comId, ReadDefaults(comId)).first;
    return it->second;
}

// The project's default bottom and top of the component as numbers; 0 when it has none. Every
// wall record reads them, so the last component's are at hand without a lookup while the project
// stays the same, as walls of one component mostly come together.
int ProjectDefaults(int comId, int& kind, double& bottom, double& top) {
    thread_local const Defaults* last = nullptr;  // a kept entry, of lastRevision
    thread_local unsigned long long lastRevision = 0;
    thread_local int lastComId = 0;
    const unsigned long long revision = CProjectDb::Revision();
    // The null test covers a thread's first call, when revision 0 and component 0 would otherwise
    // match the initial values. The revision test keeps the pointer from being used after
    // KeptDefaults has cleared the map it points into.
    if (last == nullptr || lastRevision != revision || lastComId != comId) {
        last = &KeptDefaults(comId, revision);
        lastRevision = revision;
        lastComId = comId;
    }
    const Defaults& d = *last;
    // Written even when the answer is 0, whereas bottom and top are then left as the caller had
    // them.
    kind = d.kind;
    if (!d.found) return 0;
    bottom = d.bottom;
    top = d.top;
    return 1;
}

// Adds to both arrays without emptying them; point i and bulge i describe the same vertex, so the
// two must go in together.
void AppendBoundary(const AcDbPolyline& rect, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    for (unsigned int i = 0; i < rect.numVerts(); ++i) {
        AcGePoint3d pt;
        double bulge = 0.0;
        rect.getPointAt(i, pt);
        rect.getBulgeAt(i, bulge);
        points.append(pt);
        bulges.append(bulge);
    }
}

// One face at both ends: the record's own values when it keeps the face, else the default.
void Face(bool own, double ownStart, double ownEnd, double fallback, double& start, double& end) {
    start = own ? ownStart : fallback;
    end = own ? ownEnd : fallback;
}

void Bottom(const CWallData& data, double fallback, double& start, double& end) {
    Face((data.GetBGMode() & CWallData::kOwnBottom) != 0, data.GetStartDibg(), data.GetEndDibg(), fallback, start, end);
}

void Top(const CWallData& data, double fallback, double& start, double& end) {
    Face((data.GetBGMode() & CWallData::kOwnTop) != 0, data.GetStartDingbg(), data.GetEndDingbg(), fallback, start, end);
}

int BGKind(const CWallData& data, double bulge) {
    if (data.GetBGMode() != 0) return 1;
    return qdcommon::CompareDbl(bulge, 0.0) != 0 ? 2 : 0;
}

// Writes the component, name and centre line into a trimmable entity, then the record.
int WriteSnapshot(const AcDbObjectId& id, int comId, const CString& name, const AcGePoint3d& start,
                  const AcGePoint3d& end, double bulge, CWallData& data) {
    // Carries the answer out of the inner block, whose end closes the entity; the record opens it
    // again by id, so it must not still be open for write here.
    int accepted = 0;
    {
        TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
        CQdAcTrimableEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
        // The component goes first because the entity may refuse it, and then neither name, centre
        // line nor record is written.
        accepted = ent->SetComId(comId);
        if (accepted) {
            ent->SetName(name);
            ent->setStartPoint(start);
            ent->setEndPoint(end);
            ent->SetBulge(bulge);
        }
    }
    if (!accepted) return 0;
    return data.WriteToEnt(id);
}

}  // namespace

// ---- wall

int CWallGJData::GetComId(int& comId) { comId = m_comId; return 1; }
// Changes the snapshot only. The default elevations stay those of the component read last until
// another read.
int CWallGJData::SetComId(int comId) { m_comId = comId; return 1; }
int CWallGJData::SetName(const CString& name) { m_name = name; return 1; }
int CWallGJData::GetName(CString& name) { name = m_name; return 1; }
// The centre line halves a wall, so a thickness of 240 gives 120.
int CWallGJData::GetLeftWidth(double& width) { width = m_thickness / 2.0; return 1; }
int CWallGJData::GetWidth(double& width) { width = m_thickness; return 1; }
int CWallGJData::GetStartEndPt(AcGePoint3d& start, AcGePoint3d& end) { start = m_start; end = m_end; return 1; }
int CWallGJData::GetBoundary(AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    AppendBoundary(m_boundRect, points, bulges);
    return 1;
}
int CWallGJData::GetBGKind() { return BGKind(m_data, m_bulge); }

// Thickness and bound rectangle are not among the values written.
int CWallGJData::WriteToEnt(const AcDbObjectId& id) {
    return WriteSnapshot(id, m_comId, m_name, m_start, m_end, m_bulge, m_data);
}

int CWallGJData::ReadFromEnt(const AcDbObjectId& id) {
    {
        TQdAcDbOpenAcTion<CQdAcWall> guard;
        CQdAcWall* wall = nullptr;
        // Nothing in the snapshot has changed at this point; a 0 from the elevation step below
        // comes after the fields were replaced.
        if (guard.Open(wall, id, AcDb::kForRead) != AcDb::eOk) return 0;
        m_comId = wall->GetComId();
        m_name = wall->GetName();
        m_start = wall->GetBeginPoint();
        m_end = wall->GetEndPoint();
        m_bulge = wall->GetBulge();
        m_thickness = wall->GetQH();
        wall->GetBoundRect(m_boundRect);
    }
    return ReadElevations(id);
}

// One open serves the component and the elevation fields; the record's further value is no
// elevation and is not read.
int CWallGJData::ReadElevationsFromEnt(const AcDbObjectId& id) {
    {
        TQdAcDbOpenAcTion<CQdAcWall> guard;
        CQdAcWall* wall = nullptr;
        if (guard.Open(wall, id, AcDb::kForRead) != AcDb::eOk) return 0;
        m_comId = wall->GetComId();
        m_data.ReadBGFrom(*wall);
    }
    return ReadComponentDefaults();
}

// The fields the elevation record would take, read from the wall at once: each face takes its
// own values only where the mode keeps it.
int CWallGJData::ReadElevationsOf(const CQdAcWall& wall, double& bottomStart, double& bottomEnd, double& topStart,
                                  double& topEnd) {
    // The entity's bits are the other way round: its mode 1 turns into 2, the own bottom, before
    // the flags are tested.
    const int mode = CWallData::SwapModeBits(wall.GetBGMode());
    int kind = 0;
    double bottom = 0.0, top = 0.0;
    // On 0 the four results are untouched, even for a wall that keeps both its faces.
    if (!ProjectDefaults(wall.GetComId(), kind, bottom, top)) return 0;
    if ((mode & CWallData::kOwnBottom) != 0) {
        bottomStart = wall.GetStartDibg();
        bottomEnd = wall.GetEndDibg();
    } else {
        bottomStart = bottomEnd = bottom;
    }
    if ((mode & CWallData::kOwnTop) != 0) {
        topStart = wall.GetStartDingbg();
        topEnd = wall.GetEndDingbg();
    } else {
        topStart = topEnd = top;
    }
    return 1;
}

// The answer depends on the project defaults alone; the result of reading the record is not looked
// at.
int CWallGJData::ReadElevations(const AcDbObjectId& id) {
    m_data.ReadFromEnt(id);
    return ReadComponentDefaults();
}

// Needs m_comId set beforehand. On 0 the previous defaults stay in place.
int CWallGJData::ReadComponentDefaults() {
    int kind = 0;
    double bottom = 0.0, top = 0.0;
    if (!ProjectDefaults(m_comId, kind, bottom, top)) return 0;
    m_defaultBottom = bottom;
    m_defaultTop = top;
    return 1;
}

int CWallGJData::GetDiBG(double& start, double& end) {
    Bottom(m_data, m_defaultBottom, start, end);
    return 1;
}

int CWallGJData::GetDingBG(double& start, double& end) {
    Top(m_data, m_defaultTop, start, end);
    return 1;
}

// ---- strip footing

int CTJGJData::GetComId(int& comId) { comId = m_comId; return 1; }
int CTJGJData::SetComId(int comId) { m_comId = comId; return 1; }
int CTJGJData::SetName(const CString& name) { m_name = name; return 1; }
int CTJGJData::GetName(CString& name) { name = m_name; return 1; }
int CTJGJData::GetLeftWidth(double& width) { width = m_leftWidth; return 1; }
int CTJGJData::GetWidth(double& width) { width = m_width; return 1; }
int CTJGJData::GetStartEndPt(AcGePoint3d& start, AcGePoint3d& end) { start = m_start; end = m_end; return 1; }
int CTJGJData::GetBoundary(AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    AppendBoundary(m_boundRect, points, bulges);
    return 1;
}
int CTJGJData::GetBGKind() { return BGKind(m_data, m_bulge); }

int CTJGJData::WriteToEnt(const AcDbObjectId& id) {
    return WriteSnapshot(id, m_comId, m_name, m_start, m_end, m_bulge, m_data);
}

// Fills the snapshot, then derives the default faces from the project values, the base elevation
// and the component's height. Without project defaults it returns 0 with the entity fields already
// replaced but height and default faces as before.
int CTJGJData::ReadFromEnt(const AcDbObjectId& id) {
    {
        TQdAcDbOpenAcTion<CQdAcTiaoJi> guard;
        CQdAcTiaoJi* footing = nullptr;
        if (guard.Open(footing, id, AcDb::kForRead) != AcDb::eOk) return 0;
        m_comId = footing->GetComId();
        m_name = footing->GetName();
        m_start = footing->GetBeginPoint();
        m_end = footing->GetEndPoint();
        m_bulge = footing->GetBulge();
        m_width = footing->GetWidth();
        m_leftWidth = footing->GetLeftWidth();
        footing->GetBoundRect(m_boundRect);
    }
    m_data.ReadFromEnt(id);
    CNQComponentManager* components = CNQComponentManager::Instance();
    m_comType = components->GetComType(m_comId);
    int floorId = 0;
    components->GetFloorId(m_comId, floorId);
    int floorMode = 0;
    double base = 0.0;
    NQPubFun::GetBGMode(m_comType, floorId, floorMode, base);

    int kind = 0;
    double bottom = 0.0, top = 0.0;
    if (!ProjectDefaults(m_comId, kind, bottom, top)) return 0;
    CString height;
    CComponentsContainer::GetComAttribute(m_comId, CComParmsSet_ParmName::Height, height);
    m_height = Number(height);
    // Project defaults are shifted by the base here, while the record's own elevations are used by
    // the getters as stored.
    bottom -= base;
    top -= base;
    // Kind 1 fixes the bottom and kind 2 the top, the other face following from the height. With
    // bottom -2000, base -500 and height 600, kind 1 gives faces -1500 and -900. Any other kind
    // takes both faces from the project, and their distance need not equal the height.
    if (kind == 1) {
        m_defaultBottom = bottom;
        m_defaultTop = bottom + m_height;
    } else if (kind == 2) {
        m_defaultTop = top;
        m_defaultBottom = top - m_height;
    } else {
        m_defaultBottom = bottom;
        m_defaultTop = top;
    }
    return 1;
}

// Only the bit of the face the footing is placed by counts. If that is the bottom, a record with
// mode 1, own top alone, still yields the defaults.
bool CTJGJData::KeepsOwnFace() const {
    const int flag = KeepsBottom() ? CWallData::kOwnBottom : CWallData::kOwnTop;
    return (m_data.GetBGMode() & flag) != 0;
}

int CTJGJData::GetDiBG(double& start, double& end) {
    if (!KeepsOwnFace()) {
        start = end = m_defaultBottom;
    } else if (KeepsBottom()) {
        start = m_data.GetStartDibg();
        end = m_data.GetEndDibg();
    } else {
        // The record's top leads and the height is taken off at each end: tops -400 and -700 with
        // height 600 give bottoms -1000 and -1300, so a sloping footing keeps its height
        // throughout.
        start = m_data.GetStartDingbg() - m_height;
        end = m_data.GetEndDingbg() - m_height;
    }
    return 1;
}

// Mirrors GetDiBG with the same choice of face, so with an own face the two results differ by
// exactly m_height at both ends.
int CTJGJData::GetDingBG(double& start, double& end) {
    if (!KeepsOwnFace()) {
        start = end = m_defaultTop;
    } else if (KeepsBottom()) {
        start = m_data.GetStartDibg() + m_height;
        end = m_data.GetEndDibg() + m_height;
    } else {
        start = m_data.GetStartDingbg();
        end = m_data.GetEndDingbg();
    }
    return 1;
}
