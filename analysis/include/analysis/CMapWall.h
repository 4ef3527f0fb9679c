#pragma once

// Which walls touch a set of walls. Filled with every wall (or strip footing) that may take
// part, it makes one record per wall whose operation object gives a boundary and indexes the
// boundaries widened by a reach; a touch is then an edge of one record meeting an edge of the
// other (the lengthened edges once ExtendWalls has run), or one outline covering the other.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "analysis/CGeWall.h"
#include "analysis/IdTable.h"
#include "base/CBoundIntersect.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "records/MapA2BArray.h"

// For each key wall the walls touching it.
using CWallTouchMap = CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcDbObjectIdArray>>;

class CMapWall {
public:
    CMapWall();
    CMapWall(const CMapWall&) = delete;
    CMapWall& operator=(const CMapWall&) = delete;
    virtual ~CMapWall();

    // Appends both lists to the walls, keeping each id once.
    void AddWalls(const AcDbObjectIdArray& ids1, const AcDbObjectIdArray& ids2);
    // Makes the records and the candidate pairs, the boundaries widened by reach, after the
    // last AddWalls; a second call makes them afresh, the records given out before gone.
    void BuildMap(double reach);
    // Appends one entry per candidate item of a key wall that has a record: the walls of keys or
    // others that touch it (possibly none), never the key itself.
    void GetTouchWalls(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& others, CWallTouchMap& out) const;
    // Lengthens every record's outline by distance for the later touch tests.
    void ExtendWalls(double distance);

    // The record of a wall, null when it has none or its record was taken.
    const CGeWallExtend* GetRecord(const AcDbObjectId& id) const;
    // Hands a record GetRecord gave over to the caller, which may change it in place while the
    // map lives and is not built again. From then on the map answers as if the wall had no
    // record: GetRecord gives null and the touch lists leave the wall out, as they leave out a
    // wall whose object is not valid.
    CGeWallExtend& TakeRecord(const CGeWallExtend& record);
    // Starts fetching what GetRecord of the wall reads first.
    void PrefetchRecord(const AcDbObjectId& id) const { ById().Prefetch(id); }
    // Whether no object has been written and the project's defaults have stayed since the last
    // BuildMap began: then the entities of the records, those still valid, are as the records
    // read them.
    bool Unchanged() const;
    // Whether, besides, every record's wall opened for read (none had it open for write) and was
    // not erased as the last BuildMap read it: then each is still valid and unerased, as an
    // object going or being erased moves the count of writes.
    bool RecordsStillValid() const { return m_recordsValid && Unchanged(); }
    // Whether ids are the walls with records, each once, in the order the map made them: then a
    // wall has a record exactly when ids holds it. A null id, the place of a taken record among
    // them, is no wall with a record.
    bool ListsItsRecords(const AcDbObjectIdArray& ids) const;

    // Where the records of a touch list's key and walls lie, the walls' in the order the list was
    // given: the record at a place holds the key's or the entry's id while the list is as given,
    // which whoever reads a place checks. list: its number among the lists of its call, which
    // come in the order of their keys' places.
    struct TouchPlaces {
        std::uint32_t key = 0;
        std::span<const std::uint32_t> walls;
        std::uint32_t list = 0;
    };
    // The places of a list the last GetTouchWalls gave, told by where it lies, compared as a
    // number only, as the lists themselves may be gone; false for a list lying elsewhere. Inline:
    // the analysis asks it for every list.
    bool PlacesOf(const AcDbObjectIdArray& list, TouchPlaces& places) const {
        const auto at = reinterpret_cast<std::uintptr_t>(&list), first = reinterpret_cast<std::uintptr_t>(m_lists);
        if (at < first || (at - first) % sizeof(AcDbObjectIdArray) != 0) return false;
        const std::size_t k = (at - first) / sizeof(AcDbObjectIdArray);
        if (k >= m_listPlaces.size()) return false;
        const ListPlaces& placed = m_listPlaces[k];
        places = {placed.key, {m_places.get() + placed.from, placed.count}, static_cast<std::uint32_t>(k)};
        return true;
    }
    // Whether every wall the last GetTouchWalls listed was one of its keys, each of which then has
    // a list of its own there.
    bool ListedOnlyKeys() const { return m_onlyKeys; }
    // How many walls the lists the last GetTouchWalls gave held, all together, as it gave them.
    std::size_t PlacedWalls() const { return m_placedWalls; }
    // The record at a place (below the number of walls with records), taken or not.
    CGeWallExtend& RecordAt(std::uint32_t place) { return m_records[place]; }
    bool IsTaken(std::uint32_t place) const { return m_ids[place].isNull(); }
    void PrefetchPlace(std::uint32_t place) const { __builtin_prefetch(&m_records[place]); }

private:
    // The straight edges of a record's lengthened outline that the touch test looks at first.
    struct Legs;

    AcDbObjectIdArray m_walls;
    IdSet m_added;  // the ids of m_walls, made by the first AddWalls needing it
    // The count of object writes and the project's revision as the last BuildMap began.
    std::uint64_t m_writesRead = 0;
    unsigned long long m_revisionRead = 0;
    _boundInLists m_near;  // by position in m_records, the later records only
    // Position in m_records by id, made at the first lookup by id after the records: the touch
    // lists of keys in the map's order and an analysis of a whole map's lists look none up.
    const IdTable<int>& ById() const;
    mutable IdTable<int> m_byId;
    mutable bool m_indexed = false;
    bool m_recordsValid = false;  // every record's wall opened and unerased in BuildMap
    std::vector<CGeWallExtend> m_records;  // room made once, so a record never moves
    // By position in m_records, apart from the records. A taken record's id is the null id,
    // which names no valid object.
    std::vector<AcDbObjectId> m_ids;
    // By position in m_records, made with the records while they are at hand, until the first
    // touch lists take them over.
    mutable std::vector<Legs> m_legs;
    // The last touch lists given, one after the other, per list its key's place, where its walls'
    // places lie in m_places and how many it holds, and the places of all lists' walls.
    struct ListPlaces {
        std::uint32_t key, from, count;
    };
    mutable const AcDbObjectIdArray* m_lists = nullptr;
    mutable std::vector<ListPlaces> m_listPlaces;
    mutable std::unique_ptr<std::uint32_t[]> m_places;
    mutable std::size_t m_placedWalls = 0;
    mutable bool m_onlyKeys = false;
};
