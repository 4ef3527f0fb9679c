/*
 * Decides which of two walls meeting at a node takes precedence, and orders a node's walls by that
 * rule. Compare tries up to four tests, each switched on by a flag, and stops at the first that
 * decides: 2 favours the first wall, 3 the second, 1 neither, and 0 means no verdict. Judge stores
 * the result in verdict, while Order turns it into a sign for sorting and leaves the stored one
 * alone.
 */
#include "analysis/CInsectPriority.h"

#include <utility>

#include "analysis/CInsectNode.h"
#include "base/qdcommon.h"
#include "kernel/CGeLineOpr.h"

namespace {

// Kept apart from 0, which is itself an answer and ends the chain of tests.
constexpr int kUndecided = -1;

bool EndsAtNode(int code) { return code != 0 && code != 2; }

// Two walls that both run through give 0, and that is final: Compare then skips even the default.
int EndTest(int codeA, int codeB) {
    const bool a = EndsAtNode(codeA), b = EndsAtNode(codeB);
    if (!a && !b) return 0;
    if (!a) return 2;  // only b ends: a runs through the node
    if (!b) return 3;
    return kUndecided;
}

int TypeClassTest(const CGeWall& a, const CGeWall& b) {
    const int ka = CInsectPriority::GetTypeClass(a.comType), kb = CInsectPriority::GetTypeClass(b.comType);
    if (ka == CInsectPriority::kConcreteClass && kb == CInsectPriority::kMasonryClass) return 2;
    if (ka == CInsectPriority::kMasonryClass && kb == CInsectPriority::kConcreteClass) return 3;
    return kUndecided;
}

int OuterInnerTest(const CGeWall& a, const CGeWall& b) {
    if (CInsectPriority::IsInner(a.comType) && CInsectPriority::IsOuter(b.comType)) return 3;
    if (CInsectPriority::IsOuter(a.comType) && CInsectPriority::IsInner(b.comType)) return 2;
    return kUndecided;
}

// Top and bottom at the end the code names: the end cap gives the end, any other the begin.
std::pair<double, double> TopBottomAt(const CGeWall& w, int code) {
    return code == 1 ? std::pair{w.topEnd, w.bottomEnd} : std::pair{w.topBegin, w.bottomBegin};
}

// The higher top wins and, with equal tops, the lower bottom: tops of 3000 each with bottoms of
// -100 and 0 give 2. The ends are checked here too because the end test may be switched off.
int ElevationTest(const CGeWall& a, int codeA, const CGeWall& b, int codeB) {
    if (!EndsAtNode(codeA) || !EndsAtNode(codeB)) return kUndecided;
    const auto [topA, bottomA] = TopBottomAt(a, codeA);
    const auto [topB, bottomB] = TopBottomAt(b, codeB);
    const int tops = qdcommon::CompareDbl(topA, topB);
    if (tops > 0) return 2;
    if (tops < 0) return 3;
    const int bottoms = qdcommon::CompareDbl(bottomA, bottomB);
    if (bottoms < 0) return 2;
    if (bottoms > 0) return 3;
    return kUndecided;
}

const CGeWall* RecordOf(CGeWallMap* walls, const CInsectItem* item) {
    return item == nullptr ? nullptr : GeWall::FindWall(walls, item->id);
}

int OrderOf(const CInsectPriority& priority, CGeWallMap* walls, const CInsectItem* a, const CInsectItem* b) {
    const CGeWall* wa = RecordOf(walls, a);
    const CGeWall* wb = RecordOf(walls, b);
    if (wa == nullptr || wb == nullptr) return 0;
    return priority.Order(wa, a->code, wb, b->code);
}

// Swaps neighbours only when told to, so tied neighbours stay put. It ends after count passes even
// if the relation is not transitive, which std::sort would not allow.
template <typename Swap>
void BubbleSort(const CInsectItem** items, int count, Swap shouldSwap) {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j + 1 < count - i; ++j)
            if (shouldSwap(items[j], items[j + 1])) std::swap(items[j], items[j + 1]);
}

}  // namespace

int CInsectPriority::Judge(const CGeWall* a, int codeA, const CGeWall* b, int codeB) {
    verdict = Compare(a, codeA, b, codeB);
    return verdict;
}

int CInsectPriority::Compare(const CGeWall* a, int codeA, const CGeWall* b, int codeB) const {
    if (a == nullptr || b == nullptr || !a->IsBGInsect(b)) return 0;
    int result = kUndecided;
    if ((flags & kEnds) != 0) result = EndTest(codeA, codeB);
    // Type class goes before outer and inner: a 304 against a 303 gives 3 here, though the outer
    // test alone would give 2.
    if (result == kUndecided && (flags & kTypeClass) != 0) result = TypeClassTest(*a, *b);
    if (result == kUndecided && (flags & kOuterInner) != 0) result = OuterInnerTest(*a, *b);
    if (result == kUndecided && (flags & kElevation) != 0) result = ElevationTest(*a, codeA, *b, codeB);
    if (result == kUndecided) result = (flags & kDefault) != 0 ? 1 : 0;
    return result;
}

int CInsectPriority::Order(const CGeWall* a, int codeA, const CGeWall* b, int codeB) const {
    switch (Compare(a, codeA, b, codeB)) {
        case 2: return 1;
        case 3: return -1;
        default: return 0;
    }
}

int CInsectPriority::GetTypeClass(int type) {
    switch (type) {
        case 302: case 303: case 308: return kConcreteClass;
        case 304: case 305: return kMasonryClass;
        default: return type;
    }
}

int CInsectPriority::IsOuter(int type) { return type == 302 || type == 304 ? 1 : 0; }

int CInsectPriority::IsInner(int type) { return type == 303 || type == 305 ? 1 : 0; }

namespace GeWall {

void SortByPriority(const CInsectPriority& priority, CGeWallMap* walls, CArray<const CInsectItem*>& items) {
    SortByPriority(priority, walls, items.GetData(), items.GetSize());
}

// The count must not be negative, as the cast to size_t would make it huge.
void SortByPriority(const CInsectPriority& priority, CGeWallMap* walls, const CInsectItem** items, int count) {
    SortByPriority(
        priority, std::span<const CInsectItem*>(items, static_cast<std::size_t>(count)),
        [](const CInsectItem* item) { return item; },
        [walls](const CInsectItem* item) { return RecordOf(walls, item); });
}

void SortPartners(const CInsectPriority& priority, CGeWallMap* walls, const CInsectItem* item,
                  CArray<const CInsectItem*>& items) {
    for (int i = 0; i < items.GetSize(); ++i)
        if (items[i] == item) {
            items.RemoveAt(i);
            break;
        }
    const CGeWall* own = RecordOf(walls, item);
    // Without a record the width is 0, so no wall of zero or greater width counts as narrower and
    // the tie rule below does not apply.
    const double width = own != nullptr ? own->width : 0.0;
    const CGeBorder centre = item != nullptr ? CGeLineOpr::Instance()->CreateBorder(item->id) : CGeBorder();
    const auto parallelToItem = [&](const CGeWall* w) { return centre.IsParallelTo(w->lCent, 0.001, 1.0); };
    BubbleSort(items.GetData(), items.GetSize(), [&](const CInsectItem* a, const CInsectItem* b) {
        const int order = OrderOf(priority, walls, a, b);
        if (order != 0) return order == -1;
        const CGeWall* wa = RecordOf(walls, a);
        const CGeWall* wb = RecordOf(walls, b);
        if (wa == nullptr || wb == nullptr) return false;
        // Among tied partners both narrower than the item, one parallel to it moves behind one
        // that is not. For an item 370 wide, a parallel wall of 240 goes behind a crossing one of
        // 200; were either 370 wide, they would stay.
        return wa->width < width && wb->width < width && parallelToItem(wa) && !parallelToItem(wb);
    });
}

}  // namespace GeWall
