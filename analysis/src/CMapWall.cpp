#include "analysis/CMapWall.h"

#include <unordered_set>

#include "dbaccess/QdFun.h"
#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "kernel/CGjOp.h"
#include "kernel/NQPubFun.h"

namespace {

AcDbObjectId IdOfKey(std::int64_t key) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(key)); }

// Widens [lo, hi] by reach on both sides unless that would not leave lo below hi.
void Widen(double& lo, double& hi, double reach) {
    if (lo - reach < hi + reach) {
        lo -= reach;
        hi += reach;
    }
}

}  // namespace

CMapWall::~CMapWall() {
    try {
        for (CGeWallExtend* record : m_records) delete record;
    } catch (...) {
        acutPrintf(L"CMapWall释放存在问题!");
    }
}

void CMapWall::AddWalls(AcDbObjectIdArray ids1, AcDbObjectIdArray ids2) {
    for (const AcDbObjectIdArray* ids : {&ids1, &ids2})
        for (const AcDbObjectId& id : *ids)
            if (m_added.insert(id).second) m_walls.append(id);
}

void CMapWall::BuildMap(double reach) {
    if (m_walls.isEmpty()) return;
    CBoundIntersect index;
    CGjOp* op = NQPubFun::GetGJOpSuitable(m_walls[0]);
    for (const AcDbObjectId& wall : m_walls) {
        if (op == nullptr || !op->IsMyEntity(wall)) op = NQPubFun::GetGJOpSuitable(wall);
        if (op == nullptr) continue;
        AcDbExtents extents;
        if (!op->GetBoundaryBox(wall, extents)) continue;
        double minX = extents.minPoint().x, maxX = extents.maxPoint().x;
        double minY = extents.minPoint().y, maxY = extents.maxPoint().y;
        Widen(minX, maxX, reach);
        Widen(minY, maxY, reach);
        auto* record = new CGeWallExtend(wall);
        m_records.Add(record);
        m_byId[wall] = record;
        index.AddRegion(wall.asOldId(), minX, minY, maxX, maxY);
    }
    m_pairs = index.GetInBound();
}

void CMapWall::GetTouchWalls(AcDbObjectIdArray keys, const AcDbObjectIdArray& others, CWallTouchMap& out) const {
    const std::unordered_set<AcDbObjectId> keySet(keys.begin(), keys.end());
    const std::unordered_set<AcDbObjectId> otherSet(others.begin(), others.end());
    for (const _boundInItem& item : m_pairs) {
        const AcDbObjectId key = IdOfKey(item.key);
        const CGeWallExtend* r = GetRecord(key);
        if (!keySet.count(key) || !QdFun::ent::IsObjectValid(key) || r == nullptr) continue;
        auto touching = boost::shared_ptr<AcDbObjectIdArray>(new AcDbObjectIdArray());
        for (std::int64_t inKey : item.inKeys) {
            const AcDbObjectId w = IdOfKey(inKey);
            if (w == key || (!otherSet.count(w) && !keySet.count(w)) || !QdFun::ent::IsObjectValid(w)) continue;
            const CGeWallExtend* s = GetRecord(w);
            if (s == nullptr) continue;
            if (r->IsInsectWith(*s, 1) || r->area.IsCover(s->area, 1e-6) || s->area.IsCover(r->area, 1e-6))
                touching->append(w);
        }
        out.Add(key, touching);
    }
}

void CMapWall::ExtendWalls(double distance) {
    for (CGeWallExtend* record : m_records) record->ExtendOutline(distance);
}

const CGeWallExtend* CMapWall::GetRecord(const AcDbObjectId& id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}
