#pragma once

// The database's region index of model space: every entity filed under the box a measure gives
// it. The database tells the index of each object that may have changed (appended, opened for
// write, put back by undo); the index measures those again at the next query, so it stays
// current without measuring the whole drawing each time.

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "host/AcDbDatabase.h"

class RegionIndex {
public:
    void touch(AcDbStub* stub) {
        if (m_built) m_dirty.insert(stub);
    }
    // The model-space stubs whose box meets one of the boxes, or that have no box now.
    std::vector<AcDbStub*> meeting(const std::vector<AcDbExtents>& boxes, const std::vector<AcDbObjectId>& modelSpace,
                                   const AcDbRegionMeasure& measure);

private:
    using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using Entry = std::pair<Box, AcDbStub*>;
    using Tree = boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>>;

    void rebuild(const std::vector<AcDbObjectId>& modelSpace);
    void refresh();
    // Takes the stub out, then files it under its box now, or among the unboxed.
    void remeasure(AcDbStub* stub);
    // The stub's box now; false when it has none or cannot be read (open for write).
    bool measure(AcDbStub* stub, Box& box) const;
    static bool Same(const Box& a, const Box& b);  // exactly, corner by corner

    AcDbRegionMeasure m_measure{};
    Tree m_tree;
    std::unordered_map<AcDbStub*, Box> m_boxes;
    std::unordered_set<AcDbStub*> m_unboxed;  // in model space without a box: they meet every box
    std::unordered_set<AcDbStub*> m_dirty;
    bool m_built = false;
};
