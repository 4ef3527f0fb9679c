#include "analysis/CInsectNode.h"

#include <utility>

#include "base/qdcommon.h"
#include "records/WallComnLine.h"

namespace {

bool IsEndCode(int code) { return code == 1 || code == 3; }

// The direction in which the wall leaves the node, along the centre line the caller holds or,
// without one, the entity's.
AcGeVector3d LeavingDirection(const CInsectItem& item, const CGeBorder* held) {
    CGeBorder read;
    if (held == nullptr) {
        WallComn::GetLCent(item.id, read);
        held = &read;
    }
    switch (item.code) {
        case 3: return held->GetVectorBegin();
        case 1: return -held->GetVectorEnd();
        default: return held->GetVectorLCent();
    }
}

}  // namespace

int CInsectImpGroup::AddItem(const CInsectItem& item) {
    if (CInsectItem* present = Find(item.id)) return Refuse(*present, item);
    CGeBorder centre;
    return WallComn::GetLCent(item.id, centre) ? AddItem(item, centre) : 0;
}

int CInsectImpGroup::AddItem(const CInsectItem& item, const CGeBorder& centre) {
    if (CInsectItem* present = Find(item.id)) return Refuse(*present, item);
    if (centre.IsNull()) return 0;
    m_items.push_back(item);
    return 1;
}

CInsectItem* CInsectImpGroup::Find(const AcDbObjectId& id) {
    for (CInsectItem& present : m_items)
        if (present.id == id) return &present;
    return nullptr;
}

int CInsectImpGroup::Refuse(CInsectItem& present, const CInsectItem& item) {
    if (IsEndCode(item.code) && !IsEndCode(present.code)) present.code = item.code;
    return 0;
}

void CInsectImpGroup::GetItems(CArray<const CInsectItem*>& out) const {
    out.RemoveAll();
    for (const CInsectItem& item : m_items) out.Add(&item);
}

void CInsectImpGroup::GetEnds(std::vector<CInsectWallEnd>& out) const {
    out.clear();
    for (const CInsectItem& item : m_items)
        if (IsEndCode(item.code)) out.emplace_back(item.id, item.code);
}

void CInsectImpGroup::Merge(const CInsectImpGroup* other) {
    if (other == nullptr || other == this) return;
    for (const CInsectItem& item : other->m_items)
        if (CInsectItem* present = Find(item.id))
            Refuse(*present, item);
        else
            m_items.push_back(item);
}

void CInsectImpGroup::SortByAngle() {
    SortByAngle([](const AcDbObjectId&) -> const CGeBorder* { return nullptr; });
}

void CInsectImpGroup::SortByAngle(absl::FunctionRef<const CGeBorder*(const AcDbObjectId&)> heldCentre) {
    const int count = GetCount();
    boost::container::small_vector<double, 8> angles;
    for (const CInsectItem& item : m_items)
        angles.push_back(qdcommon::GetAngleOnXY(LeavingDirection(item, heldCentre(item.id))));
    for (int i = 0; i < count; ++i)
        for (int j = 0; j + 1 < count - i; ++j)
            if (angles[j] > angles[j + 1]) {
                std::swap(angles[j], angles[j + 1]);
                std::swap(m_items[j], m_items[j + 1]);
            }
}
