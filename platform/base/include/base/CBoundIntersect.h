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
// earlier[i] is how many lists other than the i-th hold i.
struct _boundInLists {
    std::vector<std::uint32_t> start;  // one more than there are regions
    std::vector<std::uint32_t> regions;
    std::vector<std::uint32_t> earlier;
};

class CV_EXPORT CBoundIntersect {
public:
    // Registers a region. The corners may come in either order; a region with a non-finite
    // coordinate overlaps nothing but itself. Inline: a map adds every wall's box.
    void AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY) {
        if (minX > maxX) std::swap(minX, maxX);
        if (minY > maxY) std::swap(minY, maxY);
        const bool finite = std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
        m_regions.push_back({minX, minY, maxX, maxY});
        m_keys.push_back(key);
        m_finite.push_back(finite);
    }
    // Room for count regions in all.
    void Reserve(int count) {
        const std::size_t room = count > 0 ? static_cast<std::size_t>(count) : 0;
        m_regions.reserve(room);
        m_keys.reserve(room);
        m_finite.reserve(room);
    }
    int GetCount() const { return static_cast<int>(m_regions.size()); }
    void Clear() {
        m_regions.clear();
        m_keys.clear();
        m_finite.clear();
    }

    // One item per region in AddRegion order; the keys of each item in AddRegion order too.
    std::vector<_boundInItem> GetInBound() const;
    // The same by position, flat, without a list per region, each region listing only the
    // regions added after it: every overlapping pair once, each region's count of the earlier
    // regions listing it beside.
    _boundInLists GetLaterInBoundLists() const;

private:
    struct Region {
        double minX, minY, maxX, maxY;
    };
    class RegionGrid;
    // Closed rectangles: touching ones overlap. Inline, as the search asks it for every
    // candidate.
    static bool Overlap(const Region& a, const Region& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    }
    // For each region in AddRegion order: appends the positions of the regions it overlaps (only
    // those added after it when kLaterOnly, each then counted in earlier), in order, to out, then
    // calls found(i, from) with the place in out where they begin.
    template <bool kLaterOnly, class F>
    void Search(std::vector<std::uint32_t>& out, std::uint32_t* earlier, F&& found) const;

    // By position: the boxes the search reads apart from the keys it does not, and whether each
    // box is finite.
    std::vector<Region> m_regions;
    std::vector<std::int64_t> m_keys;
    std::vector<unsigned char> m_finite;
};
