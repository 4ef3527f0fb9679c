#include "analysis/CInsectNode.h"

#include <utility>

#include "base/qdcommon.h"
#include "records/WallComnLine.h"

namespace {

bool IsEndCode(int code) { return code == 1 || code == 3; }

// The direction in which the wall leaves the node.
AcGeVector3d LeavingDirection(const CInsectItem& item) {
    CGeBorder centre;
    WallComn::GetLCent(item.id, centre);
    switch (item.code) {
        case 3: return centre.GetVectorBegin();
        case 1: return -centre.GetVectorEnd();
        default: return centre.GetVectorLCent();
    }
}

}  // namespace

int CInsectImpGroup::AddItem(CInsectItem* item) { return Add(item, nullptr); }

int CInsectImpGroup::AddItem(CInsectItem* item, const CGeBorder& centre) { return Add(item, &centre); }

int CInsectImpGroup::Add(CInsectItem* item, const CGeBorder* knownCentre) {
    if (item == nullptr) return 0;
    for (CInsectItem* present : m_items)
        if (present->id == item->id) {
            if (IsEndCode(item->code) && !IsEndCode(present->code)) present->code = item->code;
            return 0;
        }
    CGeBorder centre;
    if (knownCentre != nullptr)
        centre = *knownCentre;
    else if (!WallComn::GetLCent(item->id, centre))
        return 0;
    if (centre.IsNull()) return 0;
    m_items.Add(item);
    return 1;
}

void CInsectImpGroup::GetItems(CArray<CInsectItem*>& out) const {
    out.RemoveAll();
    for (CInsectItem* item : m_items) out.Add(item);
}

void CInsectImpGroup::GetItems(CArray<const CInsectItem*>& out) const {
    out.RemoveAll();
    for (const CInsectItem* item : m_items) out.Add(item);
}

void CInsectImpGroup::GetEnds(std::vector<CInsectWallEnd>& out) const {
    out.clear();
    for (const CInsectItem* item : m_items)
        if (IsEndCode(item->code)) out.emplace_back(item->id, item->code);
}

void CInsectImpGroup::Merge(const CInsectImpGroup* other) {
    if (other == nullptr || other == this) return;
    for (const CInsectItem* item : other->m_items) {
        CInsectItem* copy = item->Clone();
        if (!AddItem(copy)) delete copy;
    }
}

void CInsectImpGroup::SortByAngle() {
    const int count = m_items.GetSize();
    CArray<double> angles;
    for (const CInsectItem* item : m_items) angles.Add(qdcommon::GetAngleOnXY(LeavingDirection(*item)));
    for (int i = 0; i < count; ++i)
        for (int j = 0; j + 1 < count - i; ++j)
            if (angles[j] > angles[j + 1]) {
                std::swap(angles[j], angles[j + 1]);
                std::swap(m_items[j], m_items[j + 1]);
            }
}

void CInsectImpGroup::RemoveAll() {
    for (CInsectItem* item : m_items) delete item;
    m_items.RemoveAll();
}
