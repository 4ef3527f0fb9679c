#include "analysis/CWallAnalyse.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
#include "analysis/CInsectRule.h"
#include "analysis/NodeMerge.h"
#include "base/CTiming.h"
#include "base/qdcommon.h"

namespace {

constexpr size_t kRecordBlock = 256;

bool IsEndCode(int code) { return code == 1 || code == 3; }

bool Holds(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

// Empties the vector and frees its room.
template <class T>
void Release(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

}  // namespace

CWallAnalyse::~CWallAnalyse() { FreeAll(); }

void CWallAnalyse::DoAnalyse(const AcDbObjectIdArray&, const AcDbObjectIdArray&, CWallTouchMap& touch) {
    CTiming timing(L"CWallAnalyse::DoAnalyse", L"DoAnalyse");
    IdSet unrecorded;  // keys handled that have no record
    walls.Reserve(static_cast<size_t>(touch.GetCount()));  // every key has a record, near walls are mostly keys
    // One solver serves every pair: Init sets up all that its relation reads.
    CInsectImpComplex solver;
    // Each touch of the lists is paired at most once, so their length bounds the node items but
    // for arcs: their room is made once, and no growth touches or copies more. A whole map knows
    // the length of the lists it gave, which are mostly the ones given here.
    std::size_t touches = 0;
    if (wholeMap != nullptr)
        touches = wholeMap->PlacedWalls();
    else
        for (int i = 0; i < touch.GetCount(); ++i)
            if (const boost::shared_ptr<AcDbObjectIdArray> others = touch.GetValueAt(i))
                touches += static_cast<std::size_t>(others->length());
    items.reserve(touches);
    // The last entry of each key so far, kept only from the first key that comes again on.
    IdTable<int> lastEntry;
    bool entriesKept = false;
    // How many of a whole map's lists, from its first on, have come in their order with their
    // keys, the walls at their places, handled; none count when the map listed walls other than
    // keys. Then each wall the map listed is the key of a list of its own, the lists coming in
    // the order of their keys' places: a wall that the next list names at a place below its
    // key's is a key handled before.
    constexpr std::uint32_t kNone = UINT32_MAX;  // no list's number
    std::uint32_t listsHandled = wholeMap != nullptr && wholeMap->ListedOnlyKeys() ? 0 : kNone;
    for (int i = 0; i < touch.GetCount(); ++i) {
        const AcDbObjectId key = touch.GetKeyAt(i);
        boost::shared_ptr<AcDbObjectIdArray> others = touch.GetValueAt(i);
        if (!others) {
            others.reset(new AcDbObjectIdArray);
            touch.SetValueAt(i, others);
        }
        CMapWall::TouchPlaces places;
        const bool placed = wholeMap != nullptr && wholeMap->PlacesOf(*others, places);
        bool again = false;
        const bool inOrder = placed && places.list == listsHandled;
        CGeWall* keyWall = placed ? AddChangedWall(key, places.key, again) : AddChangedWall(key, again);
        if (keyWall == nullptr) unrecorded.Add(key);
        // Only a key whose wall is the record at its place, marked, handles that place's key.
        if (inOrder) listsHandled += keyWall == &taker->RecordAt(places.key);
        const AcDbObjectIdArray* earlier = nullptr;
        if (again) {
            if (!entriesKept)
                for (int j = 0; j < i; ++j) lastEntry[touch.GetKeyAt(j)] = j;
            entriesKept = true;
            // A record marked by no entry of these lists pairs as a new key.
            if (const int* last = lastEntry.Find(key)) earlier = touch.GetValueAt(*last).get();
        }
        if (entriesKept) lastEntry[key] = i;
        PairNearWalls(keyWall, *others, places.walls, inOrder ? places.key : 0, unrecorded, earlier, solver);
    }
    BuildGroups();
    DoRules();
    FreeAll();
}

void CWallAnalyse::DoAnalyse(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& ids2, CWallTouchMap& touch,
                             CMapWall& map, const AcDbObjectIdArray& current, TakeRecords) {
    struct Unsource {
        CWallAnalyse& analyse;
        ~Unsource() {
            analyse.sourced.Clear();
            analyse.wholeMap = nullptr;
            analyse.taker = nullptr;
        }
    } unsource{*this};
    taker = &map;
    takerUnchanged = map.Unchanged();
    takerValid = map.RecordsStillValid();
    // A map whose every record is taken answers for itself. Otherwise it is asked here, in one
    // run of independent lookups, rather than record by record.
    if (map.ListsItsRecords(current)) {
        wholeMap = &map;
    } else {
        sourced.Reserve(static_cast<size_t>(current.length()));
        for (const AcDbObjectId& id : current)
            if (const CGeWallExtend* record = map.GetRecord(id)) sourced[id] = record;
    }
    DoAnalyse(ids, ids2, touch);
}

// A map's record is taken only when it has four edges and its elevations are read; it is left
// in the map when its object would make it null, as ReadElevationsIfValid then changes nothing,
// so a wall asked for again finds the map's record as it was. Either way the record made is null
// exactly when the map's is.
CGeWall* CWallAnalyse::MakeWall(const AcDbObjectId& id) { return MakeWall(id, SourceOf(id)); }

CGeWall* CWallAnalyse::MakeWall(const AcDbObjectId& id, const CGeWallExtend* source) {
    if (source != nullptr) {
        if (source->edges.GetSize() != 4) return nullptr;
        // The record is the taker's, which gives it const only as the lookups read it.
        CGeWallExtend& wall = const_cast<CGeWallExtend&>(*source);
        // Kept elevations of a wall known to be still valid need no look at the object.
        if (!(wall.elevationsKept && takerValid) && !wall.ReadElevationsIfValid(takerUnchanged)) return nullptr;
        return &taker->TakeRecord(wall);
    }
    if (made.empty() || made.back().size() == made.back().capacity()) made.emplace_back().reserve(kRecordBlock);
    std::vector<CGeWall>& block = made.back();
    CGeWall& wall = block.emplace_back(id);
    if (!wall.IsNull()) return &wall;
    block.pop_back();
    return nullptr;
}

const CGeWallExtend* CWallAnalyse::SourceOf(const AcDbObjectId& id) const {
    if (wholeMap != nullptr) return wholeMap->GetRecord(id);
    const CGeWallExtend* const* record = sourced.Find(id);
    return record != nullptr ? *record : nullptr;
}

void CWallAnalyse::PrefetchSource(const AcDbObjectId& id) const {
    if (wholeMap != nullptr)
        wholeMap->PrefetchRecord(id);
    else
        sourced.Prefetch(id);
}

// A wall without a record keeps an empty entry, which finds no record as no entry would.
CGeWall* CWallAnalyse::AddChangedWall(const AcDbObjectId& id, bool& again) {
    CGeWall*& slot = walls[id];
    if (slot == nullptr) slot = MakeWall(id);
    if (slot == nullptr) return nullptr;
    again = slot->changed != 0;
    slot->changed = 1;
    return slot;
}

// As PairNearWalls finds a wall at its place.
CGeWall* CWallAnalyse::AddChangedWall(const AcDbObjectId& id, std::uint32_t place, bool& again) {
    CGeWallExtend& record = taker->RecordAt(place);
    if (record.id != id) return AddChangedWall(id, again);
    CGeWall* wall = &record;
    if (!taker->IsTaken(place)) wall = walls[id] = MakeWall(id, &record);
    if (wall == nullptr) return nullptr;
    again = wall->changed != 0;
    wall->changed = 1;
    return wall;
}

CWallAnalyse::Heights CWallAnalyse::HeightsOf(const CGeWall& wall) {
    return {std::min(wall.bottomBegin, wall.bottomEnd), std::max(wall.topBegin, wall.topEnd)};
}

// A relation's node items are all the node stage reads of it, so they are taken at once. Inline:
// it runs for every wall of the lists.
[[gnu::always_inline]] inline void CWallAnalyse::BuildInsect(CGeWall& keyWall, const Heights& keyHeights,
                                                             const AcDbObjectId& other, CGeWall* otherWall,
                                                             const AcDbObjectIdArray* earlier,
                                                             CInsectImpComplex& solver) {
    if (otherWall == nullptr) return;
    const Heights heights = HeightsOf(*otherWall);
    if (!qdcommon::IsRangeInsect(keyHeights.low, keyHeights.high, heights.low, heights.high, 0, 1.0)) return;
    if (earlier != nullptr && Holds(*earlier, other)) return;
    solver.InitAndAppendNodeItems(&keyWall, otherWall, items);
}

// Keys already handled drop out of later lists, so each pair is examined once. Only keys mark
// their records changed, so a wall's record tells whether it was a key; unrecorded tells it for
// keys without a record. One lookup per wall finds its record and whether it drops out. A whole
// map's list as the map gave it names the place of each wall's record there, so the walls are
// found without a lookup: as a whole map had no record taken when the analysis began, a record
// taken since is in walls, and one left in the map is made now.
//
// Each wall kept is paired with the key as soon as it is found: a pair reads only the key's and
// that wall's records, which no later wall's record making changes. The others never hold a key
// handled before, so a pair examined before is one the key itself made when it came earlier in
// the touch lists, with a wall its last entry kept: a wall of that list it paired with gave its
// items then, and for any other the pair gives none now as it gave none then, the records being
// the same. A key without a record pairs with nothing, at every entry of the touch lists, while
// the records of its walls are still made.
//
// A key handled has marked its record or is unrecorded, and neither is undone, so a wall that the
// list names at a place below handledBelow, its id the record's there, drops out as it would by
// its record's mark, with no look at it. The map lists a key's walls at earlier places first, so
// these lead the list; the first wall that is not one ends them.
void CWallAnalyse::PairNearWalls(CGeWall* keyWall, AcDbObjectIdArray& ids, std::span<const std::uint32_t> places,
                                 std::uint32_t handledBelow, const IdSet& unrecorded,
                                 const AcDbObjectIdArray* earlier, CInsectImpComplex& solver) {
    AcDbObjectId* const list = ids.asArrayPtr();
    const std::size_t count = static_cast<std::size_t>(ids.length());
    const std::size_t placed = std::min(count, places.size());
    std::size_t first = 0;
    if (placed != 0) {
        const CGeWallExtend* const records = &taker->RecordAt(0);
        while (first < placed && places[first] < handledBelow && records[places[first]].id == list[first]) ++first;
        // The list's lookups are started together, so that their misses overlap.
        for (std::size_t i = first; i < placed; ++i) wholeMap->PrefetchPlace(places[i]);
    }
    for (std::size_t i = placed; i < count; ++i) {
        walls.Prefetch(list[i]);
        PrefetchSource(list[i]);
    }
    const Heights keyHeights = keyWall != nullptr ? HeightsOf(*keyWall) : Heights{};
    int kept = 0;
    for (std::size_t i = first; i < count; ++i) {
        const AcDbObjectId id = list[i];
        CGeWall* wall = nullptr;
        if (i < places.size() && taker->RecordAt(places[i]).id == id) {
            CGeWallExtend& record = taker->RecordAt(places[i]);
            if (taker->IsTaken(places[i])) {
                if (record.changed != 0) continue;
                wall = &record;
            } else {
                if (unrecorded.Size() != 0 && unrecorded.Contains(id)) continue;  // mostly none to look in
                wall = MakeWall(id, &record);
                walls[id] = wall;
            }
        } else if (!FindNearWall(id, unrecorded, wall)) {
            continue;
        }
        list[kept++] = id;
        if (keyWall != nullptr) BuildInsect(*keyWall, keyHeights, id, wall, earlier, solver);
    }
    ids.setLogicalLength(kept);
}

bool CWallAnalyse::FindNearWall(const AcDbObjectId& id, const IdSet& unrecorded, CGeWall*& wall) {
    CGeWall*& slot = walls[id];
    if (slot != nullptr ? slot->changed != 0 : unrecorded.Contains(id)) return false;
    if (slot == nullptr) slot = MakeWall(id);
    wall = slot;
    return true;
}

namespace {

// Two walls that end at the two faces of one wall do not meet each other, even when their pair
// solver saw their ends within reach across that wall: the node of their items is dropped.
// Whether any was.
bool DropOpposites(std::vector<CInsectItemPair>& nodes) {
    struct Abuts {
        AcDbObjectIdArray left, right;
    };
    std::map<AcDbObjectId, Abuts> abuts;
    for (const CInsectItemPair& node : nodes) {
        const CInsectItem& a = node[0];
        const CInsectItem& b = node[1];
        if (a.code == 0 && IsEndCode(b.code))
            abuts[a.id].left.append(b.id);
        else if (a.code == 2 && IsEndCode(b.code))
            abuts[a.id].right.append(b.id);
        else if (b.code == 0 && IsEndCode(a.code))
            abuts[b.id].left.append(a.id);
        else if (b.code == 2 && IsEndCode(a.code))
            abuts[b.id].right.append(a.id);
    }
    std::map<AcDbObjectId, AcDbObjectIdArray> opposites;
    for (const auto& [wall, lists] : abuts)
        for (int i = 0; i < lists.left.length(); ++i) {
            AcDbObjectIdArray& entry = opposites[lists.left[i]];
            for (int j = 0; j < lists.right.length(); ++j) entry.append(lists.right[j]);
        }
    auto opposite = [&opposites](const AcDbObjectId& x, const AcDbObjectId& y) {
        const auto found = opposites.find(x);
        return found != opposites.end() && Holds(found->second, y);
    };
    return std::erase_if(nodes, [&](const CInsectItemPair& node) {
               return opposite(node[0].id, node[1].id) || opposite(node[1].id, node[0].id);
           }) != 0;
}

}  // namespace

// Only the nodes that take others or are left are made, from the pairs' items. Opposite pairs
// come only of walls ending at another's sides: a floor whose pairs hold no side item, as where
// walls meet end to end only, needs no search for them, and the nodes are made again only when
// some pair was dropped.
void CWallAnalyse::BuildGroups() {
    if (NodeMerge::MergePairs(items, nodes) && DropOpposites(items)) {
        FreeNodes();
        NodeMerge::MergePairs(items, nodes);
    }
    Release(items);
}

// A record's centre line is the entity's until the rules of a node holding the wall have run:
// nothing before changes either, and the rules change only the walls of their node. A node's
// records are looked up once, for the sort and the rules, and marked ruled after the rules, so
// no set of ruled ids is kept or asked.
void CWallAnalyse::DoRules() {
    using Records = boost::container::small_vector<CGeWall*, 8>;  // per item, in the items' order
    CInsectItemList list;
    Records found[2];
    boost::container::small_vector<const CGeBorder*, 8> held;
    // The records of a node's items are looked up while the node before is sorted and solved, so
    // that their misses overlap with its work; the solvers only look records up, so the table
    // gives the same records then. The records' first lines, which the ruled test reads, are
    // asked for as they are found.
    const auto lookUp = [&](int n, Records& records) {
        if (n >= nodes.GetSize()) return;
        const std::span<const CInsectItem> items = nodes[n]->Items();
        records.resize(items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            CGeWall* wall = GetWall(items[k].id);
            if (wall != nullptr) __builtin_prefetch(wall);
            records[k] = wall;
        }
    };
    lookUp(0, found[0]);
    for (int n = 0; n < nodes.GetSize(); ++n) {
        CInsectImpGroup* node = nodes[n];
        Records& records = found[n & 1];
        lookUp(n + 1, found[(n + 1) & 1]);
        held.resize(records.size());
        for (std::size_t k = 0; k < records.size(); ++k) {
            CGeWall* wall = records[k];
            held[k] = wall != nullptr && !IsRuled(*wall) ? &wall->lCent : nullptr;
        }
        node->SortByAngle({held.data(), held.size()}, {records.data(), records.size()});
        // The sorted items as the rules take them, written in place of the last node's.
        const std::span<const CInsectItem> sorted = node->Items();
        list.SetSize(static_cast<int>(sorted.size()));
        const CInsectItem** const listed = list.GetData();
        for (std::size_t k = 0; k < sorted.size(); ++k) listed[k] = &sorted[k];
        CInsectRule::DoRule(&walls, list, {records.data(), records.size()});
        for (CGeWall* wall : records)
            if (wall != nullptr) MarkRuled(*wall);
        // Nothing reads a node after its rules: it is freed while it is still in the cache.
        delete node;
        nodes[n] = nullptr;
    }
}

void CWallAnalyse::FreeNodes() {
    for (CInsectImpGroup* node : nodes) delete node;
    nodes.RemoveAll();
}

void CWallAnalyse::FreeAll() {
    FreeNodes();
    items.clear();
    made.clear();
    walls.Clear();
}

CGeWall* CWallAnalyse::GetWall(const AcDbObjectId& id) const { return GeWall::FindWall(const_cast<CGeWallMap*>(&walls), id); }

bool CWallAnalyse::IsRuled(const CGeWall& wall) { return wall.m_ruled; }

void CWallAnalyse::MarkRuled(CGeWall& wall) { wall.m_ruled = true; }
