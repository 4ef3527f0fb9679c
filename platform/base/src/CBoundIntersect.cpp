#include "base/CBoundIntersect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kUnseen = std::numeric_limits<std::size_t>::max();

}  // namespace

// A uniform grid over the finite regions, cells about the mean region size, each region filed
// in every cell it covers; a region covering very many cells is kept aside and met by every
// search. Cells are numbered by a rounding that does not decrease along an axis, so two regions
// that overlap share a cell.
class CBoundIntersect::RegionGrid {
public:
    RegionGrid(const std::vector<Region>& regions, const std::vector<std::size_t>& finite) {
        if (finite.empty()) return;
        double meanW = 0.0, meanH = 0.0;
        m_x0 = m_y0 = std::numeric_limits<double>::max();
        double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
        for (std::size_t i : finite) {
            const Region& r = regions[i];
            m_x0 = std::min(m_x0, r.minX);
            m_y0 = std::min(m_y0, r.minY);
            x1 = std::max(x1, r.maxX);
            y1 = std::max(y1, r.maxY);
            meanW += (r.maxX - r.minX) / static_cast<double>(finite.size());
            meanH += (r.maxY - r.minY) / static_cast<double>(finite.size());
        }
        const double limit = std::sqrt(static_cast<double>(finite.size())) + 1.0;
        m_nx = Cells(x1 - m_x0, meanW, limit);
        m_ny = Cells(y1 - m_y0, meanH, limit);
        m_sx = m_nx > 1 ? static_cast<double>(m_nx) / (x1 - m_x0) : 0.0;  // 0 puts every region in one column
        m_sy = m_ny > 1 ? static_cast<double>(m_ny) / (y1 - m_y0) : 0.0;

        // Counting pass, then filling, so all cells share one array.
        m_start.assign(m_nx * m_ny + 1, 0);
        const auto span = [this](const Region& r, std::size_t& cx0, std::size_t& cx1, std::size_t& cy0, std::size_t& cy1) {
            cx0 = Cell(r.minX, m_x0, m_sx, m_nx);
            cx1 = Cell(r.maxX, m_x0, m_sx, m_nx);
            cy0 = Cell(r.minY, m_y0, m_sy, m_ny);
            cy1 = Cell(r.maxY, m_y0, m_sy, m_ny);
            return (cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kMaxCellsPerRegion;
        };
        std::size_t cx0, cx1, cy0, cy1;
        for (std::size_t i : finite) {
            if (!span(regions[i], cx0, cx1, cy0, cy1)) continue;
            for (std::size_t cy = cy0; cy <= cy1; ++cy)
                for (std::size_t cx = cx0; cx <= cx1; ++cx) ++m_start[cy * m_nx + cx + 1];
        }
        for (std::size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
        m_filed.resize(m_start.back());
        std::vector<std::size_t> next(m_start.begin(), m_start.end() - 1);
        for (std::size_t i : finite) {
            if (!span(regions[i], cx0, cx1, cy0, cy1)) {
                m_wide.push_back(i);
                continue;
            }
            for (std::size_t cy = cy0; cy <= cy1; ++cy)
                for (std::size_t cx = cx0; cx <= cx1; ++cx) m_filed[next[cy * m_nx + cx]++] = i;
        }
    }

    // Calls meet with every region filed in a cell the region covers, and every wide region; a
    // region may come more than once.
    template <class F>
    void ForEachNear(const Region& r, F&& meet) const {
        if (m_start.empty()) return;
        for (std::size_t i : m_wide) meet(i);
        const std::size_t cx0 = Cell(r.minX, m_x0, m_sx, m_nx), cx1 = Cell(r.maxX, m_x0, m_sx, m_nx);
        const std::size_t cy0 = Cell(r.minY, m_y0, m_sy, m_ny), cy1 = Cell(r.maxY, m_y0, m_sy, m_ny);
        for (std::size_t cy = cy0; cy <= cy1; ++cy)
            for (std::size_t cx = cx0; cx <= cx1; ++cx) {
                const std::size_t c = cy * m_nx + cx;
                for (std::size_t k = m_start[c]; k < m_start[c + 1]; ++k) meet(m_filed[k]);
            }
    }

private:
    static constexpr std::size_t kMaxCellsPerRegion = 64;

    // Cells along an axis of the extent: about one per mean size, at most limit.
    static std::size_t Cells(double extent, double mean, double limit) {
        const double wanted = mean > 0.0 ? extent / mean : limit;
        if (!(extent > 0.0) || !(wanted > 1.0)) return 1;  // also for a non-finite extent or mean
        return static_cast<std::size_t>(std::min(wanted, limit));
    }
    static std::size_t Cell(double v, double origin, double scale, std::size_t count) {
        const double t = (v - origin) * scale;
        if (!(t > 0.0)) return 0;
        if (t >= static_cast<double>(count - 1)) return count - 1;
        return static_cast<std::size_t>(t);
    }

    double m_x0 = 0.0, m_y0 = 0.0, m_sx = 0.0, m_sy = 0.0;
    std::size_t m_nx = 1, m_ny = 1;
    std::vector<std::size_t> m_start;  // per cell, where its regions begin in m_filed
    std::vector<std::size_t> m_filed;
    std::vector<std::size_t> m_wide;
};

void CBoundIntersect::AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY) {
    if (minX > maxX) std::swap(minX, maxX);
    if (minY > maxY) std::swap(minY, maxY);
    const bool finite = std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
    m_regions.push_back({key, minX, minY, maxX, maxY, finite});
}

template <class F>
void CBoundIntersect::Search(F&& found) const {
    std::vector<std::size_t> finite;
    finite.reserve(m_regions.size());
    for (std::size_t i = 0; i < m_regions.size(); ++i)
        if (m_regions[i].finite) finite.push_back(i);
    const RegionGrid grid(m_regions, finite);

    std::vector<std::size_t> seen(m_regions.size(), kUnseen);  // the last region whose search met each
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        near.clear();
        if (!r.finite) {
            near.push_back(i);
            found(i, near);
            continue;
        }
        const auto meet = [&](std::size_t j) {
            if (seen[j] == i) return;
            seen[j] = i;
            if (Overlap(r, m_regions[j])) near.push_back(j);
        };
        grid.ForEachNear(r, meet);
        std::sort(near.begin(), near.end());
        found(i, near);
    }
}

std::vector<_boundInItem> CBoundIntersect::GetInBound() const {
    std::vector<_boundInItem> items(m_regions.size());
    Search([&](std::size_t i, const std::vector<std::size_t>& near) {
        items[i].key = m_regions[i].key;
        items[i].inKeys.reserve(near.size());
        for (std::size_t j : near) items[i].inKeys.push_back(m_regions[j].key);
    });
    return items;
}

_boundInLists CBoundIntersect::GetInBoundLists() const {
    _boundInLists lists;
    lists.start.reserve(m_regions.size() + 1);
    lists.start.push_back(0);
    lists.regions.reserve(8 * m_regions.size());  // most regions overlap a few others
    Search([&](std::size_t, const std::vector<std::size_t>& near) {
        lists.regions.insert(lists.regions.end(), near.begin(), near.end());
        lists.start.push_back(lists.regions.size());
    });
    return lists;
}
