#include "analysis/CMapWall.h"

#include <vector>

#include <boost/make_shared.hpp>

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
    m_added.Reserve(m_added.Size() + static_cast<size_t>(ids1.length() + ids2.length()));
    for (const AcDbObjectIdArray* ids : {&ids1, &ids2})
        for (const AcDbObjectId& id : *ids)
            if (m_added.Add(id)) m_walls.append(id);
}

void CMapWall::BuildMap(double reach) {
    if (m_walls.isEmpty()) return;
    CBoundIntersect index;
    m_byId.Reserve(static_cast<size_t>(m_walls.length()));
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
        m_byId[wall] = m_records.Add(record);
        index.AddRegion(wall.asOldId(), minX, minY, maxX, maxY);
    }
    m_pairs = index.GetInBound();
}

void CMapWall::GetTouchWalls(AcDbObjectIdArray keys, const AcDbObjectIdArray& others, CWallTouchMap& out) const {
    // Per record: bit 1 a key, bit 2 one of the others; walls without a record take no part.
    // Bit 4 once the wall is known to be valid, bit 8 once known not to be: nothing is written
    // here, so each wall is asked once.
    constexpr unsigned char kKey = 1, kOther = 2, kValid = 4, kInvalid = 8;
    std::vector<unsigned char> roles(static_cast<size_t>(m_records.GetSize()), 0);
    const auto mark = [this, &roles](const AcDbObjectIdArray& ids, unsigned char role) {
        for (const AcDbObjectId& id : ids)
            if (const int* at = m_byId.Find(id)) roles[static_cast<size_t>(*at)] |= role;
    };
    mark(keys, kKey);
    mark(others, kOther);
    const auto valid = [&roles](int at, const AcDbObjectId& id) {
        unsigned char& role = roles[static_cast<size_t>(at)];
        if (!(role & (kValid | kInvalid))) role |= QdFun::ent::IsObjectValid(id) ? kValid : kInvalid;
        return (role & kValid) != 0;
    };
    for (const _boundInItem& item : m_pairs) {
        const AcDbObjectId key = IdOfKey(item.key);
        const int* at = m_byId.Find(key);
        if (at == nullptr || !(roles[static_cast<size_t>(*at)] & kKey) || !valid(*at, key)) continue;
        const CGeWallExtend* r = m_records[*at];
        // One allocation for the list and its count, room for every candidate but the key.
        auto touching = boost::make_shared<AcDbObjectIdArray>();
        touching->setPhysicalLength(static_cast<int>(item.inKeys.size()) - 1);
        for (std::int64_t inKey : item.inKeys) {
            const AcDbObjectId w = IdOfKey(inKey);
            if (w == key) continue;
            const int* found = m_byId.Find(w);
            if (found == nullptr || !(roles[static_cast<size_t>(*found)] & (kKey | kOther)) || !valid(*found, w)) continue;
            const CGeWallExtend* s = m_records[*found];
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
    const int* at = m_byId.Find(id);
    return at == nullptr ? nullptr : m_records[*at];
}
