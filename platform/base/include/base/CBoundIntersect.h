#pragma once

// Region index: rectangles under 64-bit keys, asked all at once which rectangles overlap
// which. Rectangles that only touch overlap.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "corvane_export.h"

struct _boundInItem {
    std::int64_t key = 0;
    std::vector<std::int64_t> inKeys;  // keys of the overlapping regions, the region's own included
};

// The same answer by position: the regions overlapping the i-th region added (itself among
// them) are regions[start[i]] up to regions[start[i + 1]] (not included), in AddRegion order.
struct _boundInLists {
    std::vector<std::size_t> start;  // one more than there are regions
    std::vector<std::size_t> regions;
};

class CV_EXPORT CBoundIntersect {
public:
    // Registers a region. The corners may come in either order; a region with a non-finite
    // coordinate overlaps nothing but itself. Inline: a map adds every wall's box.
    void AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY) {
        if (minX > maxX) std::swap(minX, maxX);
        if (minY > maxY) std::swap(minY, maxY);
        const bool finite = std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
        m_regions.push_back({key, minX, minY, maxX, maxY, finite});
    }
    // Room for count regions in all.
    void Reserve(int count) { m_regions.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }
    int GetCount() const { return static_cast<int>(m_regions.size()); }
    void Clear() { m_regions.clear(); }

    // One item per region in AddRegion order; the keys of each item in AddRegion order too.
    std::vector<_boundInItem> GetInBound() const;
    // The same by position, flat, without a list per region, each region listing only the
    // regions added after it: every overlapping pair once.
    _boundInLists GetLaterInBoundLists() const;

private:
    struct Region {
        std::int64_t key;
        double minX, minY, maxX, maxY;
        bool finite;
    };
    class RegionGrid;
    // Closed rectangles: touching ones overlap. Inline, as the search asks it for every
    // candidate.
    static bool Overlap(const Region& a, const Region& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    }
    // For each region in AddRegion order: appends the positions of the regions it overlaps (only
    // those added after it when kLaterOnly), in order, to out, then calls found(i, from) with the
    // place in out where they begin.
    template <bool kLaterOnly, class F>
    void Search(std::vector<std::size_t>& out, F&& found) const;

    std::vector<Region> m_regions;
};
