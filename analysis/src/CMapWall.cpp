#include "analysis/CMapWall.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/qdcommon.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbEntity.h"
#include "host/AcDbObject.h"
#include "kernel/CGjOp.h"
#include "kernel/CRegistOpSingle.h"
#include "kernel/NQPubFun.h"
#include "projectdb/ProjectDb.h"

namespace {

// Widens [lo, hi] by reach on both sides unless that would not leave lo below hi.
void Widen(double& lo, double& hi, double reach) {
    if (lo - reach < hi + reach) {
        lo -= reach;
        hi += reach;
    }
}

// A straight edge as the sure-crossing test reads it: its begin and its run; NaN for no edge,
// which crosses nothing. Plain numbers, so the legs of a record are written once, not cleared
// first.
struct Leg {
    double x, y, runX, runY;
    // The sum of the run's absolute coordinates, never below its length.
    double Size() const { return std::abs(runX) + std::abs(runY); }
};

// How far off a leg where it meets another may lie and still surely cross it, a quarter of the
// touch test's tolerance.
constexpr double kSureReach = 0.25;

// Whether the crossing test of the touch test (tolerance 1.0) is sure to find the two edges
// crossing, in either order: their lines meet at a sine of 1/16 or more, and where they meet
// lies within a quarter of the tolerance of both edges. At that angle the rounding moves either
// order's meeting point by less than 1e-4 for ends within 1e9 of the origin, which leaves it
// well within the tolerance of both edges and their boxes not apart.
bool SurelyCross(const Leg& a, const Leg& b) {
    const double den = a.runX * b.runY - a.runY * b.runX;
    const double aSize = a.Size(), bSize = b.Size();
    if (!(std::abs(den) * 16.0 >= aSize * bSize)) return false;
    const double gapX = b.x - a.x, gapY = b.y - a.y;
    const double t = (gapX * b.runY - gapY * b.runX) / den, s = (gapX * a.runY - gapY * a.runX) / den;
    const auto within = [](double at, double size) { return at * size >= -kSureReach && (at - 1.0) * size <= kSureReach; };
    return within(t, aSize) && within(s, bSize);
}

// The same for an upright leg (no run along x) and a level one (none along y), told without a
// division: they meet at the upright's x and the level one's y, surely when each offset from a
// leg's begin lies within kSureReach of its span, that is, its distance from the span's middle
// within half the span and kSureReach. Each such distance takes two roundings of coordinates
// within 1e9 of the origin, off by less than 1e-6, which leaves the meeting as surely within
// the tolerance. Inline: the touch lists ask it of most pairs.
[[gnu::always_inline]] inline bool SurelyCrossSquare(const Leg& upright, const Leg& level) {
    const auto within = [](double at, double run) {
        const double half = 0.5 * run;
        return std::abs(at - half) <= std::abs(half) + kSureReach;
    };
    return within(level.y - upright.y, upright.runY) && within(upright.x - level.x, level.runX);
}

// The touch test proper: an edge of one record meets an edge of the other, the lengthened ones,
// or one outline covers the other.
bool Touch(const CGeWallExtend& r, const CGeWallExtend& s) {
    return r.IsInsectWith(s, 1) || r.area.IsCover(s.area, 1e-6) || s.area.IsCover(r.area, 1e-6);
}

// The operation objects of the walls and the strip footings, whose boundary is the bound
// rectangle of the entity: the outline a record reads in its own open.
class OutlineOps {
public:
    OutlineOps() {
        CRegistOpSingle::GetMe(CRegistOpSingle::kWall, m_walls);
        CRegistOpSingle::GetMe(CRegistOpSingle::kStripFooting, m_footings);
    }
    bool Holds(const CGjOp* op) const { return op == m_walls || op == m_footings; }
    bool IsWalls(const CGjOp* op) const { return op == m_walls; }
    // Whether op takes the entity open as obj, as its IsMyEntity tells: these two take the
    // entities of their class, which the open object tells without another open.
    bool Takes(CGjOp* op, const AcDbObject& obj, const AcDbObjectId& id) const {
        if (op == m_walls) return obj.isKindOf(CQdAcWall::desc());
        if (op == m_footings) return obj.isKindOf(CQdAcTiaoJi::desc());
        return op->IsMyEntity(id) != 0;
    }

private:
    CGjOp* m_walls = nullptr;
    CGjOp* m_footings = nullptr;
};

// The outline box of a record just read whose four straight sides near the origin gave its pair
// shape at once, from their corners in the order the outline box takes the sides' ends: that
// shape's outline, the smallest and largest of the same finite coordinates taken first found, is
// the outline box in every bit, and its ends lie within 1e9 of the origin. Null for any other
// record, whose box is then asked for.
const CGeWall::PairShape* ReadRectBox(const CGeWall& record, double& minX, double& maxX, double& minY, double& maxY) {
    if (!record.PairShapeFilled() || qdcommon::CompareDbl(record.width, 0.0) == 0) return nullptr;
    const CGeWall::PairShape& shape = record.GetPairShape();
    if (!shape.edgesHeld) return nullptr;
    minX = shape.outline.loX;
    maxX = shape.outline.hiX;
    minY = shape.outline.loY;
    maxY = shape.outline.hiY;
    return &shape;
}

// Empties the records last made first, which costs the allocator markedly less than freeing their
// arrays in the order they were made.
void DropLastFirst(std::vector<CGeWallExtend>& records) {
    while (!records.empty()) records.pop_back();
}

}  // namespace

// The straight edges of a record's lengthened outline, up to four, of a size from 1 up and with
// ends within 1e9 of the origin, the places left over NaN; the touch test proper looks at every
// edge. The caps (edges 1 and 3) come first: walls touch mostly end to end, where a cap crosses
// the other's first edges. Two cache lines.
struct alignas(64) CMapWall::Legs {
    static constexpr int kMax = 4;
    Leg legs[kMax];

    // endsNear tells that every edge's ends are known to lie within 1e9 of the origin, which
    // spares asking each.
    explicit Legs(const CArray<CGeBorder>& edges, bool endsNear = false) {
        const CGeBorder* edge = edges.GetData();
        const int size = std::min(edges.GetSize(), kMax);
        int count = 0;
        for (int code : {1, 3, 0, 2})
            if (code < size && Take(edge[code], legs[count], endsNear)) ++count;
        constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
        for (; count < kMax; ++count) legs[count] = {kNone, kNone, kNone, kNone};
    }

    // The same for four straight edges held by their corners near the origin (see the pair shape's
    // edgesHeld), which are the edges' ends in every bit, in the same order.
    // Mostly all four are long enough and stay where they are made.
    explicit Legs(const AcGePoint2d (&corner)[4]) {
        const auto between = [](const AcGePoint2d& p, const AcGePoint2d& q) { return Leg{p.x, p.y, q.x - p.x, q.y - p.y}; };
        legs[0] = between(corner[1], corner[2]);
        legs[1] = between(corner[0], corner[3]);
        legs[2] = between(corner[0], corner[1]);
        legs[3] = between(corner[3], corner[2]);
        if (!(legs[0].Size() >= 1.0 && legs[1].Size() >= 1.0 && legs[2].Size() >= 1.0 && legs[3].Size() >= 1.0)) DropShort();
    }

    // Whether a pair of the two records' legs surely crosses. Walls mostly meet at their ends: of
    // the two first legs, mostly the caps, the one beginning nearer the other's first leg is
    // tried first, against each of the other's legs.
    bool SurelyMeet(const Legs& other) const {
        const Leg& theirs = other.legs[0];
        const auto away = [&theirs](const Leg& a) { return std::abs(a.x - theirs.x) + std::abs(a.y - theirs.y); };
        const int first = away(legs[1]) < away(legs[0]) ? 1 : 0;
        // Most legs are upright or level: two along the same axis are parallel, never sure, and an
        // upright one and a level one are told by their offsets.
        for (int k = 0; k < kMax; ++k) {
            const Leg& a = legs[k == 0 ? first : k == 1 ? 1 - first : k];
            if (a.runX == 0.0) {
                for (const Leg& b : other.legs)
                    if (b.runY == 0.0 ? SurelyCrossSquare(a, b) : b.runX != 0.0 && SurelyCross(a, b)) return true;
            } else if (a.runY == 0.0) {
                for (const Leg& b : other.legs)
                    if (b.runX == 0.0 ? SurelyCrossSquare(b, a) : b.runY != 0.0 && SurelyCross(a, b)) return true;
            } else {
                for (const Leg& b : other.legs)
                    if (SurelyCross(a, b)) return true;
            }
        }
        return false;
    }

private:
    // Moves the legs of a size from 1 up to the front, in order, the places left over NaN.
    [[gnu::noinline]] void DropShort() {
        int count = 0;
        for (const Leg& leg : legs)
            if (leg.Size() >= 1.0) legs[count++] = leg;
        constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
        for (; count < kMax; ++count) legs[count] = {kNone, kNone, kNone, kNone};
    }
    static bool Take(const CGeBorder& edge, Leg& leg, bool endsNear) {
        if (edge.GetBulge() != 0.0) return false;
        const AcGePoint3d p = edge.GetPointBegin(), q = edge.GetPointEnd();
        // An end far off or infinite leaves the edge out; a NaN one does too, by the size test,
        // as it makes the run NaN.
        if (!endsNear && std::max({std::abs(p.x), std::abs(p.y), std::abs(q.x), std::abs(q.y)}) > 1e9) return false;
        leg = {p.x, p.y, q.x - p.x, q.y - p.y};
        return leg.Size() >= 1.0;
    }
};

CMapWall::CMapWall() = default;

CMapWall::~CMapWall() { DropLastFirst(m_records); }

void CMapWall::AddWalls(const AcDbObjectIdArray& ids1, const AcDbObjectIdArray& ids2) {
    // Ids rising from the last one held are each new and once: a whole floor's ids mostly come so,
    // and are then appended without a lookup. The set of ids held is made only when a call needs it.
    const AcDbObjectId* last = m_walls.isEmpty() ? nullptr : &m_walls.last();
    const auto rising = [&last](const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId& id : ids) {
            if (last != nullptr && !(*last < id)) return false;
            last = &id;
        }
        return true;
    };
    if (rising(ids1) && rising(ids2)) {
        m_walls.append(ids1);
        m_walls.append(ids2);
        return;
    }
    m_added.Reserve(static_cast<size_t>(m_walls.length() + ids1.length() + ids2.length()));
    if (m_added.Size() != static_cast<size_t>(m_walls.length()))
        for (const AcDbObjectId& id : m_walls) m_added.Add(id);
    for (const AcDbObjectIdArray* ids : {&ids1, &ids2})
        for (const AcDbObjectId& id : *ids)
            if (m_added.Add(id)) m_walls.append(id);
}

void CMapWall::BuildMap(double reach) {
    if (m_walls.isEmpty()) return;
    m_writesRead = acdbObjectWrites();
    m_revisionRead = CProjectDb::Revision();
    m_recordsValid = true;
    // A later call builds the map afresh.
    m_byId.Clear();
    m_indexed = false;
    DropLastFirst(m_records);
    m_ids.clear();
    m_legs.clear();
    m_lists = nullptr;
    m_listPlaces.clear();
    m_places.reset();
    CBoundIntersect index;
    index.Reserve(m_walls.length());
    m_records.reserve(static_cast<size_t>(m_walls.length()));
    m_ids.reserve(static_cast<size_t>(m_walls.length()));
    m_legs.reserve(static_cast<size_t>(m_walls.length()));
    const OutlineOps outlineOps;
    CGjOp* op = NQPubFun::GetGJOpSuitable(m_walls[0]);
    for (const AcDbObjectId& wall : m_walls) {
        // One open, erased objects included as the operation check takes them, serves that check
        // and the record's read.
        CQdAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        const bool open = action.OpenObject(obj, wall, AcDb::kForRead, true) == AcDb::eOk;
        const bool kept = op != nullptr && (open ? outlineOps.Takes(op, *obj, wall) : op->IsMyEntity(wall) != 0);
        if (!kept) op = NQPubFun::GetGJOpSuitable(wall);
        if (op == nullptr) continue;
        const bool erased = open && obj->isErased();
        // The walls' operation kept by the check of the object's class holds a wall, which the
        // record need not ask its class again.
        const CQdAcWall* asWall = kept && open && !erased && outlineOps.IsWalls(op) ? static_cast<const CQdAcWall*>(obj) : nullptr;
        const CGeWallExtend& record = asWall != nullptr ? m_records.emplace_back(*asWall)
                                      : open            ? m_records.emplace_back(*obj)
                                                        : m_records.emplace_back(wall);
        if (!open || erased) m_recordsValid = false;
        action.CloseAction();
        double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
        bool endsNear = false;
        const CGeWall::PairShape* held = outlineOps.Holds(op) ? ReadRectBox(record, minX, maxX, minY, maxY) : nullptr;
        if (held == nullptr) {
            AcDbExtents extents;
            const bool outlined = outlineOps.Holds(op) && record.GetOutlineBox(extents);
            if (!outlined && !op->GetBoundaryBox(wall, extents)) {
                m_records.pop_back();
                continue;
            }
            minX = extents.minPoint().x;
            maxX = extents.maxPoint().x;
            minY = extents.minPoint().y;
            maxY = extents.maxPoint().y;
            // A record's four edges run between the ends of its long sides, which its outline box
            // holds (a NaN end, which the box may leave out, takes its edge out by the size test):
            // a box within 1e9 of the origin keeps every end there.
            endsNear = outlined && minX >= -1e9 && maxX <= 1e9 && minY >= -1e9 && maxY <= 1e9;
        }
        Widen(minX, maxX, reach);
        Widen(minY, maxY, reach);
        const int at = static_cast<int>(m_records.size()) - 1;
        if (held != nullptr)
            m_legs.emplace_back(held->corners);
        else
            m_legs.emplace_back(record.ExtEdges(), endsNear);
        m_ids.push_back(wall);
        index.AddRegion(at, minX, minY, maxX, maxY);
    }
    m_near = index.GetLaterInBoundLists();
}

void CMapWall::GetTouchWalls(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& others, CWallTouchMap& out) const {
    // Per record what the call reads of it, in one place: whether its wall is a key (bit 1) or one
    // of the others (bit 2), walls without a record taking no part; its legs, null for a record
    // taking no part (not marked, or its wall not valid); and for a valid key where the next place
    // of its list goes, null for any other record. Each wall is asked once whether it is valid.
    constexpr unsigned char kKey = 1, kOther = 2;
    struct Part {
        const Legs* legs = nullptr;
        std::uint32_t* next = nullptr;
        unsigned char role = 0;
    };
    const std::size_t count = m_records.size();
    std::vector<Part> parts(count);
    // The ids mostly come in the order the walls were added: each is first looked for just after
    // the last one found.
    // The arrays are read through pointers taken once, as the marks, written as characters, might
    // otherwise be taken to change them.
    const auto mark = [this, &parts](const AcDbObjectIdArray& ids, unsigned char role) {
        const AcDbObjectId* const mapIds = m_ids.data();
        const std::size_t mapCount = m_ids.size();
        Part* const marked = parts.data();
        std::size_t next = 0;
        for (const AcDbObjectId& id : ids) {
            if (next >= mapCount || mapIds[next] != id) {
                const int* at = ById().Find(id);
                if (at == nullptr) continue;
                next = static_cast<std::size_t>(*at);
            }
            marked[next++].role |= role;
        }
    };
    mark(keys, kKey);
    mark(others, kOther);
    // The legs the records were made with serve this call, which frees them when done, so that
    // what follows reuses their room; a later call makes its own, for the walls taking part.
    std::vector<Legs> legs = std::exchange(m_legs, {});
    const bool byPosition = !legs.empty();
    if (!byPosition)
        legs.reserve(static_cast<std::size_t>(std::count_if(parts.begin(), parts.end(), [](const Part& part) { return part.role != 0; })));
    // Each candidate pair is met once, from its first record. A key's list can take all of its
    // candidates, the later ones and the earlier ones listing it, which have all been counted
    // when its turn comes: its places get room for them all, at the key's next place, in one
    // block for all lists with room for every pair both ways. Each list's places are noted in
    // the order of the keys.
    m_places = std::make_unique_for_overwrite<std::uint32_t[]>(2 * m_near.regions.size());
    m_listPlaces.clear();
    m_listPlaces.reserve(count);
    std::uint32_t room = 0;
    const bool valid = RecordsStillValid();  // then only a taken record's null id is not valid
    bool onlyKeys = true;
    // Read through pointers taken once, as the places written might otherwise be taken to move
    // them.
    std::uint32_t* const places = m_places.get();
    const std::uint32_t* const start = m_near.start.data();
    const std::uint32_t* const earlier = m_near.earlier.data();
    for (std::size_t i = 0; i < count; ++i) {
        Part& part = parts[i];
        if (part.role == 0 || (valid ? m_ids[i].isNull() : !m_ids[i].isValidUnerased())) continue;
        if (!byPosition) legs.emplace_back(m_records[i].ExtEdges());
        part.legs = byPosition ? &legs[i] : &legs.back();
        if (!(part.role & kKey)) {
            onlyKeys = false;
            continue;
        }
        part.next = places + room;
        m_listPlaces.push_back({static_cast<std::uint32_t>(i), room, 0});
        room += earlier[i] + (start[i + 1] - start[i]);
    }
    m_onlyKeys = onlyKeys;
    // A key's list takes its candidates in order, the earlier ones noted from their own turns.
    // Each candidate comes after the record asked, whose next place is kept at hand meanwhile.
    const std::uint32_t* const near = m_near.regions.data();
    for (std::size_t i = 0; i < count; ++i) {
        const Part mine = parts[i];
        if (mine.legs == nullptr) continue;
        std::uint32_t* myNext = mine.next;
        for (std::size_t k = start[i], end = start[i + 1]; k < end; ++k) {
            const std::size_t j = near[k];
            Part& theirs = parts[j];
            if (theirs.legs == nullptr || (mine.next == nullptr && theirs.next == nullptr)) continue;
            // Most touching walls have a pair of straight edges plainly across each other,
            // which needs no crossing point and no look at the records, and holds both ways.
            const bool sure = mine.legs->SurelyMeet(*theirs.legs);
            if (mine.next != nullptr && (sure || Touch(m_records[i], m_records[j]))) *myNext++ = static_cast<std::uint32_t>(j);
            if (theirs.next != nullptr && (sure || Touch(m_records[j], m_records[i]))) *theirs.next++ = static_cast<std::uint32_t>(i);
        }
        parts[i].next = myNext;
    }
    // The lists are made from their places, each at its length, in one block they share.
    out.Reserve(out.GetCount() + static_cast<int>(m_listPlaces.size()));
    const auto lists = boost::make_shared<std::vector<AcDbObjectIdArray>>(m_listPlaces.size());
    m_lists = lists->data();
    AcDbObjectIdArray* list = lists->data();
    m_placedWalls = 0;
    for (ListPlaces& placed : m_listPlaces) {
        const std::uint32_t* const from = m_places.get() + placed.from;
        placed.count = static_cast<std::uint32_t>(parts[placed.key].next - from);
        m_placedWalls += placed.count;
        list->setLogicalLength(static_cast<int>(placed.count));
        AcDbObjectId* const ids = list->asArrayPtr();
        for (std::uint32_t k = 0; k < placed.count; ++k) ids[k] = m_ids[from[k]];
        out.Add(m_ids[placed.key], boost::shared_ptr<AcDbObjectIdArray>(lists, list));
        ++list;
    }
}

void CMapWall::ExtendWalls(double distance) {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_ids[i].isNull()) continue;  // taken: its outline is its taker's
        m_records[i].ExtendOutline(distance);
        if (!m_legs.empty()) m_legs[i] = Legs(m_records[i].ExtEdges());
    }
}

const CGeWallExtend* CMapWall::GetRecord(const AcDbObjectId& id) const {
    const int* at = ById().Find(id);
    if (at == nullptr || m_ids[static_cast<size_t>(*at)].isNull()) return nullptr;
    return &m_records[static_cast<size_t>(*at)];
}

// The touch lists look a wall up by its id at its position, or else by its index entry, which
// gives the same position or, for an index made after the take, none: a null id there tells the
// wall as not valid, and no entry leaves it out as well.
CGeWallExtend& CMapWall::TakeRecord(const CGeWallExtend& record) {
    const auto at = static_cast<std::size_t>(&record - m_records.data());
    m_ids[at] = AcDbObjectId();
    return m_records[at];
}

// Only the records not taken are indexed, by the ids the map keeps: a taken record is its taker's
// to change, and the map answers its wall as having none either way.
const IdTable<int>& CMapWall::ById() const {
    if (!m_indexed) {
        m_byId.Reserve(m_ids.size());
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            if (!m_ids[i].isNull()) m_byId[m_ids[i]] = static_cast<int>(i);
        m_indexed = true;
    }
    return m_byId;
}

bool CMapWall::Unchanged() const { return acdbObjectWrites() == m_writesRead && CProjectDb::Revision() == m_revisionRead; }

bool CMapWall::ListsItsRecords(const AcDbObjectIdArray& ids) const {
    return static_cast<std::size_t>(ids.length()) == m_ids.size() &&
           std::equal(m_ids.begin(), m_ids.end(), ids.begin(),
                      [](const AcDbObjectId& mine, const AcDbObjectId& given) { return !mine.isNull() && mine == given; });
}
