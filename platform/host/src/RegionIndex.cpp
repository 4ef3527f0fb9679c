/*
 * Finds the model-space entities whose boxes meet given boxes, by an R-tree over the boxes last
 * measured. A query first brings the tree up to date: it rebuilds everything when no tree exists
 * yet or the measure has changed, and otherwise measures just the stubs touched since. The tree
 * and m_boxes must hold the same pairs, because an entry leaves the tree by its stored value.
 * Stubs without a box join each answer, so callers get candidates to test further, not exact hits.
 */
#include "RegionIndex.h"

#include <algorithm>
#include <iterator>

#include "AcDbStub.h"
#include "host/AcDbEntity.h"

namespace bgi = boost::geometry::index;

bool RegionIndex::Same(const Box& a, const Box& b) {
    return a.min_corner().get<0>() == b.min_corner().get<0>() && a.min_corner().get<1>() == b.min_corner().get<1>() &&
           a.max_corner().get<0>() == b.max_corner().get<0>() && a.max_corner().get<1>() == b.max_corner().get<1>();
}

bool RegionIndex::measure(AcDbStub* stub, Box& box) const {
    if (!stub->object || stub->modelIndex < 0 || stub->object->isWriteEnabled()) return false;
    AcDbExtents extents;
    if (!m_measure.box(AcDbObjectId(stub), extents) || extents.isEmpty()) return false;
    // Just x and y are filed, so entities at different heights still meet in the tree.
    box = Box(Point(extents.minPoint().x, extents.minPoint().y), Point(extents.maxPoint().x, extents.maxPoint().y));
    return true;
}

void RegionIndex::rebuild(const std::vector<AcDbObjectId>& modelSpace) {
    m_boxes.clear();
    m_unboxed.clear();
    m_dirty.clear();
    std::vector<Entry> entries;
    for (const AcDbObjectId& id : modelSpace) {
        AcDbStub* stub = id.stub();
        Box box;
        if (measure(stub, box)) {
            entries.emplace_back(box, stub);
            m_boxes.emplace(stub, box);
        } else if (stub->object) {
            m_unboxed.insert(stub);
            if (stub->object->isWriteEnabled()) m_dirty.insert(stub);  // measured once closed
        }
    }
    m_tree = Tree(entries.begin(), entries.end());  // packed
    m_built = true;
}

void RegionIndex::remeasure(AcDbStub* stub) {
    Box box;
    const bool boxed = stub->object && stub->modelIndex >= 0 && measure(stub, box);
    const auto filed = m_boxes.find(stub);
    if (filed != m_boxes.end()) {
        if (boxed && Same(filed->second, box)) return;  // the change left its box as it was
        // The tree looks an entry up by its value, so this needs the old box from m_boxes, read
        // before the erase below drops it.
        m_tree.remove(Entry(filed->second, stub));
        m_boxes.erase(filed);
    }
    m_unboxed.erase(stub);
    if (boxed) {
        m_tree.insert(Entry(box, stub));
        m_boxes.emplace(stub, box);
    } else if (stub->object && stub->modelIndex >= 0) {  // not gone by undo nor outside model space
        m_unboxed.insert(stub);
    }
}

void RegionIndex::refresh() {
    std::vector<AcDbStub*> later;  // open for write: measured once closed
    for (AcDbStub* stub : m_dirty) {
        remeasure(stub);
        if (stub->object && stub->object->isWriteEnabled()) later.push_back(stub);
    }
    m_dirty.clear();
    // A stub still open for write stays dirty and, through remeasure, unboxed, so it is in each
    // answer until a query finds it closed.
    m_dirty.insert(later.begin(), later.end());
}

std::vector<AcDbStub*> RegionIndex::meeting(const std::vector<AcDbExtents>& boxes,
                                            const std::vector<AcDbObjectId>& modelSpace,
                                            const AcDbRegionMeasure& measure) {
    if (!m_built || measure.box != m_measure.box || measure.generation != m_measure.generation) {
        m_measure = measure;
        rebuild(modelSpace);
    } else {
        refresh();
    }
    // A set, since one entity may meet several of the boxes but must be returned once.
    std::unordered_set<AcDbStub*> found(m_unboxed.begin(), m_unboxed.end());
    std::vector<Entry> hits;
    for (const AcDbExtents& e : boxes) {
        if (e.isEmpty()) continue;
        hits.clear();
        m_tree.query(bgi::intersects(Box(Point(e.minPoint().x, e.minPoint().y), Point(e.maxPoint().x, e.maxPoint().y))),
                     std::back_inserter(hits));
        for (const Entry& hit : hits) found.insert(hit.second);
    }
    std::vector<AcDbStub*> ordered(found.begin(), found.end());
    // The set has no order of its own; sorting by modelIndex gives the same model-space order each
    // time.
    std::sort(ordered.begin(), ordered.end(),
              [](const AcDbStub* a, const AcDbStub* b) { return a->modelIndex < b->modelIndex; });
    return ordered;
}
