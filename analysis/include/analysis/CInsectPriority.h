#pragma once

// Which of two walls meeting at a node has priority there: the winner keeps its outline and the
// other is cut or extended to it. A fixed chain of tests, each switched on by a flag bit, runs
// in the order end test (0x10), type class (2), outer/inner (4), elevations at the meeting ends
// (8); the first that decides gives the verdict, else bit 1 gives 1 (set) or 0 (clear).
//
// Verdicts: 0 no junction (height ranges apart, neither wall ends under the end test, or no
// decision without the default bit), 1 neither has priority, 2 the first wall, 3 the second.

#include <cstddef>
#include <span>
#include <utility>

#include "analysis/CGeWall.h"
#include "mfc/CArray.h"

class CInsectItem;

class CInsectPriority {
public:
    enum Flag { kDefault = 1, kTypeClass = 2, kOuterInner = 4, kElevation = 8, kEnds = 0x10 };
    static constexpr int kConcreteClass = 313;
    static constexpr int kMasonryClass = 314;

    explicit CInsectPriority(int flags = 15) : flags(flags) {}

    // Compare, keeping the result in verdict. Edge codes as at the node: 3 begin cap, 1 end
    // cap, 0 and 2 long sides. A null wall gives 0.
    int Judge(const CGeWall* a, int codeA, const CGeWall* b, int codeB);
    int Compare(const CGeWall* a, int codeA, const CGeWall* b, int codeB) const;
    // 1 when the first wins, -1 when the second wins, 0 otherwise.
    int Order(const CGeWall* a, int codeA, const CGeWall* b, int codeB) const;

    // 313 for the concrete types 302, 303, 308; 314 for the masonry types 304, 305; any other
    // type is its own class.
    static int GetTypeClass(int type);
    static int IsOuter(int type);  // 302, 304
    static int IsInner(int type);  // 303, 305

    int flags;
    int verdict = 0;
};

namespace GeWall {
// Stable bubble sort of entries, each standing for a node's item, winners first: itemOf and
// recordOf give an entry's item and its wall's record; entries without a record stay put.
template <typename Entry, typename ItemOf, typename RecordOf>
void SortByPriority(const CInsectPriority& priority, std::span<Entry> entries, ItemOf itemOf, RecordOf recordOf) {
    const auto secondWins = [&](const Entry& a, const Entry& b) {
        const CGeWall* wa = recordOf(a);
        const CGeWall* wb = recordOf(b);
        return wa != nullptr && wb != nullptr && priority.Order(wa, itemOf(a)->code, wb, itemOf(b)->code) == -1;
    };
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j + 1 < count - i; ++j)
            if (secondWins(entries[j], entries[j + 1])) std::swap(entries[j], entries[j + 1]);
}
// The same over a node's items, their records looked up in walls.
void SortByPriority(const CInsectPriority& priority, CGeWallMap* walls, CArray<const CInsectItem*>& items);
// The same over count items in place.
void SortByPriority(const CInsectPriority& priority, CGeWallMap* walls, const CInsectItem** items, int count);
// Removes the item from items and orders the rest as its partners: winners first, and of two
// undecided partners both thinner than the item's wall, one not parallel to it before one that
// is.
void SortPartners(const CInsectPriority& priority, CGeWallMap* walls, const CInsectItem* item,
                  CArray<const CInsectItem*>& items);
}  // namespace GeWall
