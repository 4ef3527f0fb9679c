#pragma once

// Region index: rectangles under 64-bit keys, asked all at once which rectangles overlap
// which. Rectangles that only touch overlap.

#include <cstdint>
#include <vector>

#include "corvane_export.h"

struct _boundInItem {
    std::int64_t key = 0;
    std::vector<std::int64_t> inKeys;  // keys of the overlapping regions, the region's own included
};

class CV_EXPORT CBoundIntersect {
public:
    // Registers a region. The corners may come in either order; a region with a non-finite
    // coordinate overlaps nothing but itself.
    void AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY);
    int GetCount() const { return static_cast<int>(m_regions.size()); }
    void Clear() { m_regions.clear(); }

    // One item per region in AddRegion order; the keys of each item in AddRegion order too.
    std::vector<_boundInItem> GetInBound() const;

private:
    struct Region {
        std::int64_t key;
        double minX, minY, maxX, maxY;
        bool finite;
    };
    class RegionGrid;
    static bool Overlap(const Region& a, const Region& b);

    std::vector<Region> m_regions;
};
