#include "base/CBoundIntersect.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, std::size_t>;
}  // namespace

void CBoundIntersect::AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY) {
    if (minX > maxX) std::swap(minX, maxX);
    if (minY > maxY) std::swap(minY, maxY);
    const bool finite = std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
    m_regions.push_back({key, minX, minY, maxX, maxY, finite});
}

std::vector<_boundInItem> CBoundIntersect::GetInBound() const {
    std::vector<Entry> entries;
    entries.reserve(m_regions.size());
    for (std::size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        if (r.finite) entries.emplace_back(Box(Point(r.minX, r.minY), Point(r.maxX, r.maxY)), i);
    }
    const bgi::rtree<Entry, bgi::rstar<16>> tree(entries.begin(), entries.end());  // bulk loaded

    std::vector<_boundInItem> items(m_regions.size());
    std::vector<Entry> hits;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        items[i].key = r.key;
        if (!r.finite) {
            items[i].inKeys.push_back(r.key);
            continue;
        }
        hits.clear();
        tree.query(bgi::intersects(Box(Point(r.minX, r.minY), Point(r.maxX, r.maxY))), std::back_inserter(hits));
        order.clear();
        for (const Entry& e : hits) order.push_back(e.second);
        std::sort(order.begin(), order.end());
        items[i].inKeys.reserve(order.size());
        for (std::size_t j : order) items[i].inKeys.push_back(m_regions[j].key);
    }
    return items;
}
