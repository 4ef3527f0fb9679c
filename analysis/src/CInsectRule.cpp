#include "analysis/CInsectRule.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/CInsectImp2.h"
#include "analysis/CInsectImp3.h"
#include "analysis/CInsectImp4.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectImpLine2.h"
#include "analysis/CInsectPriority.h"
#include "analysis/CInsectNode.h"
#include "SolverWrite.h"
#include "base/qdcommon.h"
#include "base/CTiming.h"

namespace {

constexpr double kStraightTol = 0.08726646259971647;  // 5 degrees

bool IsEndCode(int code) { return code == 1 || code == 3; }

// The bottom and top of the wall at the end the item names.
void EndRange(const CGeWall& wall, int code, double& bottom, double& top) {
    if (code == 1) {
        bottom = wall.bottomEnd;
        top = wall.topEnd;
    } else {
        bottom = wall.bottomBegin;
        top = wall.topBegin;
    }
}

bool Contains(const CRuleItemList& list, const CInsectItem* item) {
    for (const CRuleItem& p : list)
        if (p.item == item) return true;
    return false;
}

// The solvers take a node's items as arrays. Every node makes a few, so each kind of list is one
// array kept for the process and refilled: it keeps its room and takes no allocation per node. The
// analysis runs on the host's main thread only and no solver runs the rules again.
enum ScratchList { kDirectItems, kGroupItems, kLeftoverItems, kScratchLists };

CInsectItemList& Scratch(ScratchList which) {
    static CInsectItemList lists[kScratchLists];
    return lists[which];
}

// The items of the list as the solvers take them, in order, in the scratch list named.
const CInsectItemList& ItemsOf(const CRuleItemList& list, ScratchList which) {
    CInsectItemList& items = Scratch(which);
    items.RemoveAll();
    for (const CRuleItem& entry : list) items.Add(entry.item);
    return items;
}

// The records of the items, in order, null for an item without one.
using RecordList = boost::container::small_vector<CGeWall*, 8>;
RecordList RecordsOf(CGeWallMap* walls, const CInsectItemList& items) {
    RecordList records;
    for (const CInsectItem* item : items) records.push_back(GeWall::FindWall(walls, item->id));
    return records;
}

// The records of the list's items, in order.
RecordList RecordsOf(const CRuleItemList& list) {
    RecordList records;
    for (const CRuleItem& entry : list) records.push_back(entry.wall);
    return records;
}

// The label the grouping is timed under.
const CTiming::Label& GroupingLabel() {
    static const CTiming::Label label(L"CInsectRule::GroupByBG", L"CInsectRule");
    return label;
}

// The two-wall solver that fits the pair.
int SolvePairDirectly(CGeWall* a, int ca, CGeWall* b, int cb) {
    if (a->IsArc() || b->IsArc()) {
        CInsectImp2 solver;
        solver.Init(a, ca, b, cb);
        // Of two walls, each one's writes read only its own record and entity, so its sides
        // may go with its end's write.
        solver.sidesWithEnds = a != b;
        const int result = solver.DoInsect(a, ca, b, cb);
        if ((solver.sidesWritten & 1) == 0) SolverWrite::SidesByCode(*a, ca);
        if ((solver.sidesWritten & 2) == 0) SolverWrite::SidesByCode(*b, cb);
        return result;
    }
    if (CInsectImpLine2::LeavesParallelPair(a, b)) return 1;
    CInsectImpLine2 solver;
    solver.Init(a, ca, b, cb);
    return solver.DoInsect(a, ca, b, cb);
}

// The three-wall or many-wall solver on the items, records[k] the record of items[k].
int SolveManyDirectly(CGeWallMap* walls, const CInsectItemList& items, std::span<CGeWall* const> records) {
    if (items.GetSize() == 3) {
        CInsectImp3 solver;
        return solver.DoInsect(walls, items);
    }
    CInsectImp4 solver;
    return solver.DoInsect(walls, items, records);
}

// Whether the set of items' bits holds exactly one.
bool IsSingle(std::uint64_t set) { return set != 0 && (set & (set - 1)) == 0; }

// A node of up to 64 items, each with a record and ending at the node, all at one elevation range
// at their ends that overlaps itself: its one group is all its items in order, and the elevation
// rule picks all or none of any list, either way handing the list on. The concrete and outer rules
// then decide the chain's lists from the walls' types alone, as sets of the items' bits.
class UniformNode {
public:
    UniformNode(CGeWallMap* walls, const CInsectItemList& items, std::span<CGeWall* const> records)
        : walls(walls), items(items), records(records) {}

    // Runs the chain as its rules would, false (with nothing done) for a node of another shape or
    // a rule picking a single wall, which the chain joins to a partner.
    bool Solve() {
        std::uint64_t concreteList = 0, outerList = 0;
        {
            CTiming timing(GroupingLabel());
            if (!ListsOfChain(concreteList, outerList)) return false;
        }
        // The elevation rule solves the outer rule's list, which solves it again when that fails,
        // and then the concrete rule solves its own.
        if (Direct(outerList) == 0 && Direct(outerList) == 0) Direct(concreteList);
        Leftovers();
        return true;
    }

private:
    // The lists the concrete rule and the outer rule hand on.
    bool ListsOfChain(std::uint64_t& concreteList, std::uint64_t& outerList) {
        const int count = items.GetSize();
        if (count < 2 || count > 64) return false;
        std::uint64_t concrete = 0, outer = 0;
        double bottom = 0.0, top = 0.0;
        for (int k = 0; k < count; ++k) {
            const CGeWall* wall = records[static_cast<std::size_t>(k)];
            const int code = items[k]->code;
            if (wall == nullptr || !IsEndCode(code)) return false;
            double b = 0.0, t = 0.0;
            EndRange(*wall, code, b, t);
            if (k == 0) {
                bottom = b;
                top = t;
            } else if (!(b == bottom && t == top)) {
                return false;
            }
            const std::uint64_t bit = std::uint64_t{1} << k;
            if (CRuleTZ::Picks(wall->comType)) concrete |= bit;
            if (CRuleWN::Picks(wall->comType)) outer |= bit;
        }
        if (!qdcommon::IsRangeInsect(bottom, top, bottom, top, 0, 1.0)) return false;
        all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        if (IsSingle(concrete)) return false;
        concreteList = concrete != 0 ? concrete : all;
        const std::uint64_t outerPicked = outer & concreteList;
        if (IsSingle(outerPicked)) return false;
        outerList = outerPicked != 0 ? outerPicked : concreteList;
        return true;
    }

    // The direct solve of the items in the set, noting them solved.
    int Direct(std::uint64_t set) {
        solved |= set;
        const std::uint64_t second = set & (set - 1);  // the set without its first item
        if (IsSingle(second)) return SolvePair(std::countr_zero(set), std::countr_zero(second));
        if (set == all) return SolveManyDirectly(walls, items, records);
        CInsectItemList& picked = Scratch(kDirectItems);
        picked.RemoveAll();
        RecordList pickedRecords;
        for (int k = 0; k < items.GetSize(); ++k)
            if ((set >> k & 1) != 0) {
                picked.Add(items[k]);
                pickedRecords.push_back(records[static_cast<std::size_t>(k)]);
            }
        return SolveManyDirectly(walls, picked, {pickedRecords.data(), pickedRecords.size()});
    }

    // The two-wall solver on the items at the two indices.
    int SolvePair(int first, int second) const {
        return SolvePairDirectly(records[static_cast<std::size_t>(first)], items[first]->code,
                                 records[static_cast<std::size_t>(second)], items[second]->code);
    }

    // The items no direct solve took, fitted by the complex solver.
    void Leftovers() const {
        const std::uint64_t left = all & ~solved;
        if (left == 0) return;
        CInsectItemList& leftovers = Scratch(kLeftoverItems);
        leftovers.RemoveAll();
        for (int k = 0; k < items.GetSize(); ++k)
            if ((left >> k & 1) != 0) leftovers.Add(items[k]);
        CInsectImpComplex solver;
        solver.DoInsect(walls, items, records, leftovers);
    }

    CGeWallMap* walls;
    const CInsectItemList& items;
    std::span<CGeWall* const> records;
    std::uint64_t all = 0;  // the set of all the node's items
    std::uint64_t solved = 0;
};

}  // namespace

void CInsectRule::DoRule(CGeWallMap* walls, const CInsectItemList& items) {
    const RecordList records = RecordsOf(walls, items);
    DoRule(walls, items, {records.data(), records.size()});
}

void CInsectRule::DoRule(CGeWallMap* walls, const CInsectItemList& items, std::span<CGeWall* const> records) {
    if (UniformNode(walls, items, records).Solve()) return;
    CRuleItemList handled;
    CRuleTZ tz(walls, handled);
    CRuleWN wn(walls, handled);
    CRuleBG bg(walls, handled);
    tz.SetNext(&wn);
    wn.SetNext(&bg);
    for (const CRuleItemList& group : GroupByBG(items, records)) {
        tz.Apply(group);
        tz.SolveLeftovers(group);
    }
}

CRuleGroups CInsectRule::GroupByBG(CGeWallMap* walls, const CInsectItemList& items) {
    const RecordList records = RecordsOf(walls, items);
    return GroupByBG(items, {records.data(), records.size()});
}

CRuleGroups CInsectRule::GroupByBG(const CInsectItemList& items, std::span<CGeWall* const> records) {
    CTiming timing(GroupingLabel());
    struct Range {
        double low, high;
    };
    CRuleGroups groups;
    boost::container::small_vector<Range, 2> ranges;
    bool anySide = false;
    for (int k = 0; k < items.GetSize(); ++k) {
        const CInsectItem* item = items[k];
        CGeWall* wall = records[static_cast<std::size_t>(k)];
        if (wall == nullptr) continue;
        if (!IsEndCode(item->code)) {
            anySide = true;
            continue;
        }
        double b = 0.0, t = 0.0;
        EndRange(*wall, item->code, b, t);
        bool joined = false;
        for (size_t g = 0; g < ranges.size() && !joined; ++g) {
            if (!qdcommon::IsRangeInsect(b, t, ranges[g].low, ranges[g].high, 0, 1.0)) continue;
            groups[g].push_back({item, wall});
            ranges[g].low = std::min(b, ranges[g].low);
            ranges[g].high = std::max(t, ranges[g].high);
            joined = true;
        }
        if (joined) continue;
        groups.emplace_back().push_back({item, wall});
        ranges.push_back({b, t});
    }
    if (!anySide) return groups;
    for (CRuleItemList& group : groups)
        for (int k = 0; k < items.GetSize(); ++k) {
            CGeWall* wall = records[static_cast<std::size_t>(k)];
            if (wall != nullptr && !IsEndCode(items[k]->code)) group.push_back({items[k], wall});
        }
    return groups;
}

int CInsectRule::Apply(const CRuleItemList& items) {
    CRuleItemList picked;
    Select(items, picked);
    if (picked.size() == 1) return ApplyOne(picked[0], items);
    if (picked.size() < 2 && items.size() <= 1) return 0;
    const CRuleItemList& work = picked.size() >= 2 ? picked : items;
    if (next == nullptr) return DirectInsect(work);
    // A rule that fails after it noted items as solved is followed by the direct solve of a
    // list holding them, so the chain's list holds the same items as when each rule noted its
    // own and took over its successor's only on success.
    const int r = next->Apply(work);
    if (r != 0) return r;
    return DirectInsect(work);
}

int CInsectRule::ApplyOne(const CRuleItem&, const CRuleItemList&) { return 0; }

int CInsectRule::SolvePair(CGeWall* first, int firstCode, CGeWall* second, int secondCode, int ruleCode) {
    if (first->IsArc() || second->IsArc()) {
        CInsectImp2 solver;
        solver.priority.flags = ruleCode;
        return solver.Init(first, firstCode, second, secondCode) && solver.DoInsect(first, firstCode, second, secondCode);
    }
    CInsectImpLine2 solver;
    solver.priority.flags = ruleCode;
    return solver.Init(first, firstCode, second, secondCode) && solver.DoInsect(first, firstCode, second, secondCode);
}

int CInsectRule::JoinBest(const CRuleItem& item, const CRuleItemList& items, int ruleCode) {
    CGeWall* own = item.wall;
    if (items.size() < 2 || own == nullptr) return 0;
    double best = 2.0 * std::numbers::pi;
    const CRuleItem* partner = nullptr;
    for (const CRuleItem& candidate : items) {
        CGeWall* other = candidate.wall;
        if (other == nullptr || other == own) continue;
        CInsectImp2 probe;
        probe.priority.flags = ruleCode;
        if (!probe.Init(own, item.item->code, other, candidate.item->code) || probe.priority.verdict == 0) continue;
        const double deviation = std::fabs(probe.GetAngle() - std::numbers::pi);
        if (deviation < kStraightTol || !(deviation < best)) continue;
        best = deviation;
        partner = &candidate;
    }
    if (partner == nullptr) return 0;
    if (!SolvePair(own, item.item->code, partner->wall, partner->item->code, ruleCode)) return 0;
    handled.push_back(item);
    handled.push_back(*partner);
    return 1;
}

int CInsectRule::DirectInsect(const CRuleItemList& items) {
    const size_t count = items.size();
    if (count < 2) return 0;
    int result = 0;
    if (count == 2) {
        result = SolvePairDirectly(items[0].wall, items[0].item->code, items[1].wall, items[1].item->code);
    } else {
        const RecordList records = RecordsOf(items);
        result = SolveManyDirectly(walls, ItemsOf(items, kDirectItems), {records.data(), records.size()});
    }
    handled.insert(handled.end(), items.begin(), items.end());
    return result;
}

void CInsectRule::SolveLeftovers(const CRuleItemList& group) {
    CInsectItemList& leftovers = Scratch(kLeftoverItems);
    leftovers.RemoveAll();
    for (const CRuleItem& entry : group)
        if (!Contains(handled, entry.item)) leftovers.Add(entry.item);
    if (leftovers.IsEmpty()) return;
    CInsectImpComplex solver;
    const RecordList records = RecordsOf(group);
    solver.DoInsect(walls, ItemsOf(group, kGroupItems), {records.data(), records.size()}, leftovers);
}
