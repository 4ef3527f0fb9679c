#include "base/CBoundIntersect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();

// Sorts a region's few positions; insertion for the usual handful, std::sort beyond.
void SortPositions(std::uint32_t* first, std::uint32_t* last) {
    if (last - first > 32) {
        std::sort(first, last);
        return;
    }
    for (std::uint32_t* a = first + 1; a < last; ++a) {
        const std::uint32_t v = *a;
        std::uint32_t* b = a;
        for (; b > first && *(b - 1) > v; --b) *b = *(b - 1);
        *b = v;
    }
}

}  // namespace

// A uniform grid over the finite regions, its cells about twice the mean region size, so that a
// region is filed in and searched through fewer cells for a few more regions met in each. Each
// region is filed in every cell it covers; a region covering very many cells is kept aside and
// met by every search. Cells are numbered by a rounding that does not decrease along an axis, so two regions
// that overlap share a cell. Each region's cells are worked out once, for filing and search.
class CBoundIntersect::RegionGrid {
public:
    RegionGrid(const std::vector<Region>& regions, const std::vector<unsigned char>& isFinite)
        : m_spans(std::make_unique_for_overwrite<Span[]>(regions.size())),
          m_places(std::make_unique_for_overwrite<Place[]>(regions.size())) {
        std::size_t finite = 0;
        for (unsigned char f : isFinite) finite += f;
        if (finite == 0) return;
        double meanW = 0.0, meanH = 0.0;
        m_x0 = m_y0 = std::numeric_limits<double>::max();
        double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (!isFinite[i]) continue;
            const Region& r = regions[i];
            m_x0 = std::min(m_x0, r.minX);
            m_y0 = std::min(m_y0, r.minY);
            x1 = std::max(x1, r.maxX);
            y1 = std::max(y1, r.maxY);
            meanW += (r.maxX - r.minX) / static_cast<double>(finite);
            meanH += (r.maxY - r.minY) / static_cast<double>(finite);
        }
        const double limit = std::sqrt(static_cast<double>(finite)) + 1.0;
        m_nx = Cells(x1 - m_x0, meanW, limit);
        const std::size_t ny = Cells(y1 - m_y0, meanH, limit);
        m_sx = m_nx > 1 ? static_cast<double>(m_nx) / (x1 - m_x0) : 0.0;  // 0 puts every region in one column
        m_sy = ny > 1 ? static_cast<double>(ny) / (y1 - m_y0) : 0.0;
        m_lastX = static_cast<double>(m_nx - 1);
        m_lastY = static_cast<double>(ny - 1);

        // Counting pass, then filling backwards from each cell's end, so all cells share one
        // array and every cell lists its regions in order.
        const std::size_t cells = m_nx * ny;
        m_start.assign(cells, 0);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (!isFinite[i]) continue;
            const Region& r = regions[i];
            Span& s = m_spans[i];
            s = {Cell(r.minX, m_x0, m_sx, m_lastX), Cell(r.maxX, m_x0, m_sx, m_lastX),
                 Cell(r.minY, m_y0, m_sy, m_lastY), Cell(r.maxY, m_y0, m_sy, m_lastY)};
            Place& place = m_places[i];
            place = PlaceOf(s);
            if (place.second != kMany) {
                ++m_start[place.first];
                if (place.second != kOne) ++m_start[place.second];
            } else if (IsWide(s)) {
                m_wide.push_back(static_cast<std::uint32_t>(i));
            } else {
                ForEachCell(s, [this](std::size_t c) { ++m_start[c]; });
            }
        }
        for (std::size_t c = 1; c < cells; ++c) m_start[c] += m_start[c - 1];
        m_end = m_start;
        m_filed = std::make_unique_for_overwrite<std::uint32_t[]>(m_end[cells - 1]);
        for (std::size_t i = regions.size(); i-- > 0;) {
            if (!isFinite[i]) continue;
            const auto at = static_cast<std::uint32_t>(i);
            const Place& place = m_places[i];
            if (place.second != kMany) {
                m_filed[--m_start[place.first]] = at;
                if (place.second != kOne) m_filed[--m_start[place.second]] = at;
            } else if (const Span& s = m_spans[i]; !IsWide(s)) {
                ForEachCell(s, [this, at](std::size_t c) { m_filed[--m_start[c]] = at; });
            }
        }
    }

    // Calls meet with every region filed in a cell the finite region i covers (only those after
    // i when kLaterOnly), and every wide region; a region may come more than once. A cell lists
    // its regions in order, so the later ones are read from its end back, up to i itself.
    template <bool kLaterOnly, class F>
    void ForEachNear(std::size_t i, F&& meet) const {
        if (m_start.empty()) return;
        for (std::uint32_t j : m_wide) meet(j);
        const Span& s = m_spans[i];
        for (std::size_t cy = s.y0; cy <= s.y1; ++cy)
            for (std::size_t c = cy * m_nx + s.x0, end = cy * m_nx + s.x1; c <= end; ++c) {
                if constexpr (kLaterOnly) {
                    for (std::size_t k = m_end[c]; k > m_start[c] && m_filed[k - 1] > i; --k) meet(m_filed[k - 1]);
                } else {
                    for (std::size_t k = m_start[c]; k < m_end[c]; ++k) meet(m_filed[k]);
                }
            }
    }

    // For a search of the later regions only, asking the finite regions in order, each once:
    // meets the regions filed after i in the cells i covers, each once and in order, and true; or
    // false, meeting none, where the search must go the general way (ForEachNear<true>, which
    // still meets all that follows i), for a region covering more than two cells or beside wide
    // ones. Either way it passes each of i's cells on from i: a cell's regions come in order, so
    // where it was passed to, i itself stands, and what follows was filed after i.
    template <class F>
    bool ForEachLaterInOrder(std::size_t i, F&& meet) {
        const Place& place = m_places[i];
        if (!m_wide.empty() || place.second == kMany) {
            if (place.second != kMany) {
                ++m_start[place.first];
                if (place.second != kOne) ++m_start[place.second];
            } else if (const Span& s = m_spans[i]; !IsWide(s)) {
                ForEachCell(s, [this](std::size_t c) { ++m_start[c]; });
            }
            return false;
        }
        const std::uint32_t* a = m_filed.get() + ++m_start[place.first];
        const std::uint32_t* const aEnd = m_filed.get() + m_end[place.first];
        if (place.second != kOne) {
            // The two cells' later regions merged, one met once where both hold it.
            const std::size_t second = place.second;
            const std::uint32_t* b = m_filed.get() + ++m_start[second];
            const std::uint32_t* const bEnd = m_filed.get() + m_end[second];
            while (a < aEnd && b < bEnd) {
                if (*a < *b) {
                    meet(*a++);
                } else {
                    if (*a == *b) ++a;
                    meet(*b++);
                }
            }
            for (; b < bEnd; ++b) meet(*b);
        }
        for (; a < aEnd; ++a) meet(*a);
        return true;
    }

private:
    static constexpr std::size_t kMaxCellsPerRegion = 64;

    struct Span {
        std::uint32_t x0, x1, y0, y1;  // first and last cell along each axis
    };
    // Where a region covering one or two cells is filed: its first cell and its second, or kOne;
    // second is kMany for a region covering more.
    static constexpr std::uint32_t kOne = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t kMany = kOne - 1;
    struct Place {
        std::uint32_t first, second;
    };
    Place PlaceOf(const Span& s) const {
        const std::uint32_t first = static_cast<std::uint32_t>(s.y0 * m_nx + s.x0);
        const std::uint32_t across = (s.x1 - s.x0) + (s.y1 - s.y0);
        if (across == 0) return {first, kOne};
        if (across > 1) return {first, kMany};
        return {first, static_cast<std::uint32_t>(s.x1 > s.x0 ? first + 1 : first + m_nx)};
    }
    // Calls f with each cell of the span, row by row.
    template <class F>
    void ForEachCell(const Span& s, F&& f) const {
        for (std::size_t row = s.y0 * m_nx, last = s.y1 * m_nx; row <= last; row += m_nx)
            for (std::size_t c = row + s.x0, end = row + s.x1; c <= end; ++c) f(c);
    }
    static bool IsWide(const Span& s) {
        return std::size_t{s.x1 - s.x0 + 1} * std::size_t{s.y1 - s.y0 + 1} > kMaxCellsPerRegion;
    }
    // Cells along an axis of the extent: about one per twice the mean size, at most limit.
    static std::size_t Cells(double extent, double mean, double limit) {
        const double wanted = mean > 0.0 ? extent / (2.0 * mean) : limit;
        if (!(extent > 0.0) || !(wanted > 1.0)) return 1;  // also for a non-finite extent or mean
        return static_cast<std::size_t>(std::min(wanted, limit));
    }
    static std::uint32_t Cell(double v, double origin, double scale, double last) {
        const double t = (v - origin) * scale;
        return static_cast<std::uint32_t>(t > 0.0 ? std::min(t, last) : 0.0);
    }

    double m_x0 = 0.0, m_y0 = 0.0, m_sx = 0.0, m_sy = 0.0, m_lastX = 0.0, m_lastY = 0.0;
    std::size_t m_nx = 1;
    // Written before read, so left uninitialised: the spans and places (unused for the non-finite
    // regions) and the regions filed cell by cell.
    std::unique_ptr<Span[]> m_spans;
    std::unique_ptr<Place[]> m_places;
    // Per cell, where its regions begin in m_filed (or, in a search of later regions, where it
    // was passed to) and where they end.
    std::vector<std::uint32_t> m_start, m_end;
    std::unique_ptr<std::uint32_t[]> m_filed;
    std::vector<std::uint32_t> m_wide;
};

template <bool kLaterOnly, class F>
void CBoundIntersect::Search(std::vector<std::uint32_t>& out, std::uint32_t* earlier, F&& found) const {
    RegionGrid grid(m_regions, m_finite);
    std::vector<std::uint32_t> seen;  // the last region whose search met each, made when first needed
    for (std::size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        const std::size_t from = out.size();
        const auto mark = static_cast<std::uint32_t>(i);
        if (!m_finite[i]) {
            if (!kLaterOnly) out.push_back(mark);
            found(i, from);
            continue;
        }
        if constexpr (kLaterOnly) {
            // Mostly met in order and once each, which needs no marks and no sort.
            const auto meet = [&](std::uint32_t j) {
                if (!Overlap(r, m_regions[j])) return;
                out.push_back(j);
                ++earlier[j];
            };
            if (grid.ForEachLaterInOrder(i, meet)) {
                found(i, from);
                continue;
            }
        }
        if (seen.empty()) seen.assign(m_regions.size(), kUnseen);
        grid.ForEachNear<kLaterOnly>(i, [&](std::uint32_t j) {
            if ((kLaterOnly && j <= i) || seen[j] == mark) return;
            seen[j] = mark;
            if (!Overlap(r, m_regions[j])) return;
            out.push_back(j);
            if constexpr (kLaterOnly) ++earlier[j];
        });
        SortPositions(out.data() + from, out.data() + out.size());
        found(i, from);
    }
}

std::vector<_boundInItem> CBoundIntersect::GetInBound() const {
    std::vector<_boundInItem> items(m_regions.size());
    std::vector<std::uint32_t> near;
    Search<false>(near, nullptr, [&](std::size_t i, std::size_t) {
        items[i].key = m_keys[i];
        items[i].inKeys.reserve(near.size());
        for (std::uint32_t j : near) items[i].inKeys.push_back(m_keys[j]);
        near.clear();
    });
    return items;
}

_boundInLists CBoundIntersect::GetLaterInBoundLists() const {
    _boundInLists lists;
    lists.start.resize(m_regions.size() + 1);
    lists.regions.reserve(4 * m_regions.size());  // most regions overlap a few later ones
    lists.earlier.assign(m_regions.size(), 0);
    Search<true>(lists.regions, lists.earlier.data(),
                 [&](std::size_t i, std::size_t) { lists.start[i + 1] = static_cast<std::uint32_t>(lists.regions.size()); });
    return lists;
}
