/*
 * Reads and writes the bottom and top elevations of two kinds of haunch. The QQ kind holds one
 * bottom and one top; while it is on defaults, both are worked out from the two walls it joins.
 * The QB kind holds a top for its vertices; its default comes from the host slab or raft. A getter
 * first asks IsDefault which route applies, and numeric component attributes then override the
 * worked-out values. Entities are opened briefly inside the helpers, and results are 1 or 0.
 */
#include "records/JiaYeBG.h"

#include <algorithm>

#include "base/qdcommonStr.h"
#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/GjData.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnBorder.h"
#include "records/WallComnKind.h"
#include "records/WallComnLine.h"

namespace WallData {

namespace {

enum class Face { kBottom, kTop };

constexpr double kDefaultBottom = 0.0;
constexpr double kDefaultTop = 3000.0;

// Returns 0 and changes nothing when the entity does not open or carries no elevation data.
int SetFace(const AcDbObjectId& id, Face face, double value) {
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    OdBGData* bg = ent->GetBGData();
    if (bg == nullptr) return 0;
    // The other face keeps its flag: setting one face never drops the other's own value.
    const int own = face == Face::kBottom ? OdBGData::kOwnBottom : OdBGData::kOwnTop;
    bg->SetBGMode(bg->GetBGMode() | ent->GetBGModeProject() | own);
    if (face == Face::kBottom)
        bg->SetDiBG(value);
    else
        bg->SetDingBG(value);
    return 1;
}

// A failed read leaves value at 0.0, which is also a legal elevation, so callers must look at the
// result to tell the two apart.
int GetFace(const AcDbObjectId& id, Face face, double& value) {
    value = 0.0;
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const OdBGData* bg = ent->GetBGData();
    if (bg == nullptr) return 0;
    value = face == Face::kBottom ? bg->GetDiBG() : bg->GetDingBG();
    return 1;
}

// An entity that does not open or has no elevation data counts as default. This sends the getters
// to the worked-out elevations instead of to a record that is not there.
int IsDefault(const AcDbObjectId& id) {
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 1;
    const OdBGData* bg = ent->GetBGData();
    return bg == nullptr || bg->IsDefault() ? 1 : 0;
}

// The component attribute as a number, when it is one.
bool NumericAttribute(int comId, const wchar_t* name, double& value) {
    // Value is written only after the attribute is found and proves numeric. Callers depend on
    // this: they put the worked-out elevation in first and let the attribute replace it if there
    // is one.
    CString text;
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::NQ_ParmType, name, text)) return false;
    if (!qdcommon::IsNumeric(text)) return false;
    value = _wtof(text);
    return true;
}

int ComponentOf(const AcDbObjectId& id) {
    int comId = -1;
    WallComn::GetComIdFromObjId(id, comId);
    return comId;
}

// A wall's bottom and top carried along its centre line to the point.
bool WallRangeAt(const AcDbObjectId& wall, const AcGePoint3d& pt, double& bottom, double& top) {
    CWallGJData snapshot;
    if (!snapshot.ReadFromEnt(wall)) return false;
    double start = 0, end = 0;
    snapshot.GetDiBG(start, end);
    // Bottom has to be taken before the next call, because start and end are reused for the top.
    // With start 0, end 400, a wall 4000 long and a point 1000 along it, the bottom is 0 + 400 *
    // 1000 / 4000 = 100.
    bottom = WallComn::GetValueAtExtend(snapshot.GetBorder(), start, end, pt);
    snapshot.GetDingBG(start, end);
    top = WallComn::GetValueAtExtend(snapshot.GetBorder(), start, end, pt);
    return true;
}

bool InsertPointOf(const AcDbObjectId& id, AcGePoint3d& pt) {
    TQdAcDbOpenAcTion<CQdAcDotEnt> guard;
    CQdAcDotEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return false;
    pt = ent->GetInsertPt();
    return true;
}

// The top and bottom the slab or raft keeps in its own frame.
bool HostRange(const AcDbObjectId& host, double& bottom, double& top) {
    TQdAcDbOpenAcTion<CQdAcAreaEnt> guard;
    CQdAcAreaEnt* ent = nullptr;
    if (guard.Open(ent, host, AcDb::kForRead) != AcDb::eOk) return false;
    const OdBGData* bg = ent->GetBGData();
    top = bg->GetDingBG();
    bottom = bg->GetDiBG();
    return true;
}

// Works out the top of a QB haunch that has none of its own. The component's vector id selects the
// rule, the host supplies the level, and a numeric dbg attribute has the last word in the cases
// below.
double DefaultQBTop(const AcDbObjectId& id) {
    double hostBottom = 0.0, hostTop = 0.0;
    AcDbObjectId host;
    // HostRange runs only if a host was found; known is true only when both steps succeed, so the
    // zeros above are not mistaken for a host's levels.
    const bool known = WallComn::GetJiaYeQBBan(id, host) && HostRange(host, hostBottom, hostTop);
    const int comId = ComponentOf(id);
    double value = kDefaultTop;
    switch (CComponentsContainer::GetComParms_VectorID(comId)) {
        case 31901:  // under a slab
            // The haunch hangs from the slab, so its top is the slab's underside. Without a host
            // the 3000 set above stays.
            if (known) value = hostBottom;
            NumericAttribute(comId, L"dbg", value);
            break;
        case 31902:  // over a slab
        case 31903: {  // on a raft
            CString h;
            CNQComponentManager::Instance()->GetVectorParmValue(comId, L"H", h);
            // The haunch stands on the host, so its own height is added to the host's top: a host
            // top of 3000 and an H of 300 give 3300. Without a host the result is 0, not the 3000
            // used under a slab.
            value = known ? hostTop + _wtof(h) : 0.0;
            NumericAttribute(comId, L"dbg", value);
            break;
        }
        default: break;
    }
    return value;
}

// One value per vertex of the haunch; 0 when it cannot be opened.
int FillVertexTops(const AcDbObjectId& id, double value, AcGeDoubleArray& tops, bool ownValue) {
    TQdAcDbOpenAcTion<CQdAcJiaYe_QB> guard;
    CQdAcJiaYe_QB* haunch = nullptr;
    if (guard.Open(haunch, id, AcDb::kForRead) != AcDb::eOk) return 0;
    // With ownValue set, the value passed in is ignored and the one in the haunch's record is
    // used.
    if (ownValue) {
        const OdBGData* bg = haunch->GetBGData();
        if (bg == nullptr) return 0;
        value = bg->GetBG();
    }
    // Values are appended, so the caller has to hand in an emptied array to get exactly one per
    // vertex.
    for (unsigned int i = 0; i < haunch->numVerts(); ++i) tops.append(value);
    return 1;
}

}  // namespace

int SetJiaYeQQDiBG(const AcDbObjectId& id, double value) { return SetFace(id, Face::kBottom, value); }
int SetJiaYeQQDingBG(const AcDbObjectId& id, double value) { return SetFace(id, Face::kTop, value); }
int GetJiaYeQQDiBG(const AcDbObjectId& id, double& value) { return GetFace(id, Face::kBottom, value); }
int GetJiaYeQQDingBG(const AcDbObjectId& id, double& value) { return GetFace(id, Face::kTop, value); }
int IsJiaYeQQDefaultBG(const AcDbObjectId& id) { return IsDefault(id); }
int IsJiaYeQBDefaultBG(const AcDbObjectId& id) { return IsDefault(id); }

// The worked-out range is the height both walls share at the insertion point. Walls of 0 to 3000
// and 300 to 2800 give 300 to 2800. Bottom and top are filled in even when the result is 0.
int GetJiaYeQQBG(const AcDbObjectId& id, double& bottom, double& top) {
    // Own elevations are returned as stored; the check that bottom lies below top applies only to
    // the worked-out range.
    if (!IsJiaYeQQDefaultBG(id)) {
        GetJiaYeQQDiBG(id, bottom);
        GetJiaYeQQDingBG(id, top);
        return 1;
    }
    bottom = kDefaultBottom;
    top = kDefaultTop;
    AcGePoint3d insert;
    InsertPointOf(id, insert);
    AcDbObjectId wall1, wall2;
    // Without its two walls the haunch gets the fixed 0 to 3000, and the component attributes are
    // not consulted.
    if (!WallComn::GetJiaYeQQWalls(id, wall1, wall2)) return 1;
    double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0;
    // Both walls must be readable. If only one is, its range is dropped and the fixed defaults
    // remain.
    if (WallRangeAt(wall1, insert, bottom1, top1) && WallRangeAt(wall2, insert, bottom2, top2)) {
        bottom = std::max(bottom1, bottom2);
        top = std::min(top1, top2);
    }
    const int comId = ComponentOf(id);
    // These come after the wall range so that a numeric attribute wins over it; each face is
    // overridden on its own.
    NumericAttribute(comId, L"dbg", top);
    NumericAttribute(comId, L"dibg", bottom);
    // Walls that do not overlap in height, or attributes that cross, leave no room for a haunch,
    // and this is reported as 0.
    return bottom >= top ? 0 : 1;
}

int SetJiaYeQBDingBG(const AcDbObjectId& id, int, const AcGeDoubleArray& tops) {
    if (tops.isEmpty()) return 0;
    TQdAcDbOpenAcTion<CQdAcJiaYe_QB> guard;
    CQdAcJiaYe_QB* haunch = nullptr;
    if (guard.Open(haunch, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    OdBGData* data = haunch->GetBGData();
    OdBGLine_JD* bg = data != nullptr && data->isA()->isDerivedFrom(OdBGLine_JD::desc()) ? static_cast<OdBGLine_JD*>(data)
                                                                                         : nullptr;
    // There must be exactly one top per vertex: three values for a haunch of four vertices are
    // refused before the record is touched.
    if (bg == nullptr || tops.length() != static_cast<int>(haunch->numVerts())) return 0;
    bg->SetBGMode(bg->GetBGMode() | haunch->GetBGModeProject() | OdBGData::kOwnTop);
    bg->SetDingBGArr(tops);
    return 1;
}

int GetJiaYeQBDingBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& tops) {
    mode = 0;
    // Emptied first, because FillVertexTops appends and a reused array would keep its old values.
    tops.setLogicalLength(0);
    // DefaultQBTop finishes before FillVertexTops opens the haunch, so the lookup of the host does
    // not run inside that open.
    if (IsJiaYeQBDefaultBG(id)) return FillVertexTops(id, DefaultQBTop(id), tops, false);
    return FillVertexTops(id, 0.0, tops, true);
}

}  // namespace WallData
