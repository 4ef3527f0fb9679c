// Nodes of item pairs are made in one pass over the pairs in order, wherever the sweeps of their
// nodes would take each pair into the one node sharing its ends. The sets of pairs joined through
// their ends merge apart from each other, so a set where a pair shares ends with two nodes is
// merged on its own: a small set is swept testing each two of its nodes, and only the nodes that
// take another or are left are made.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "NodeMergeDetail.h"

using NodeMerge::detail::IsEndCode;
using NodeMerge::detail::KeyOf;
using NodeMerge::detail::MergeInPlace;
using NodeMerge::detail::RunTable;

namespace {

// The sets of item pairs joined through the ends they hold, each pair's set told by its first
// pair. A node holds only ends that a pair it took held, so pairs of different sets never merge
// and each set can be merged on its own.
class EndSets {
public:
    explicit EndSets(std::span<const CInsectItemPair> pairs)
        : m_count(pairs.size()),
          m_first(std::make_unique_for_overwrite<int[]>(m_count)),
          m_next(std::make_unique_for_overwrite<int[]>(m_count)) {
        const std::unique_ptr<int[]> last = std::make_unique_for_overwrite<int[]>(m_count);
        for (std::size_t n = 0; n < m_count; ++n) m_first[n] = static_cast<int>(n);
        {
            RunTable runs(m_count + m_count / 2, 2 * m_count);
            const std::unique_ptr<int[]> holder = std::make_unique_for_overwrite<int[]>(2 * m_count);
            int known = 0;
            for (std::size_t n = 0; n < m_count; ++n)
                for (const CInsectItem& item : pairs[n]) {
                    if (!IsEndCode(item.code)) continue;
                    const int run = runs.Insert(KeyOf(item.id, item.code));
                    if (run == known)
                        holder[static_cast<std::size_t>(known++)] = static_cast<int>(n);
                    else
                        Join(holder[static_cast<std::size_t>(run)], static_cast<int>(n));
                }
        }
        // Each pair links to an earlier one or itself, so one pass in order finds every set's
        // first pair from that of the pair linked to. The first pair of a set comes first, so its
        // chain is begun before any other member joins.
        for (std::size_t n = 0; n < m_count; ++n) {
            const int first = m_first[static_cast<std::size_t>(m_first[n])];
            m_first[n] = first;
            m_next[n] = kNone;
            const std::size_t set = static_cast<std::size_t>(first);
            if (first != static_cast<int>(n)) m_next[static_cast<std::size_t>(last[set])] = static_cast<int>(n);
            last[set] = static_cast<int>(n);
        }
    }

    // Whether pair n is the first of its set.
    bool IsFirst(int n) const { return m_first[static_cast<std::size_t>(n)] == n; }
    // The first pair of pair n's set.
    int First(int n) const { return m_first[static_cast<std::size_t>(n)]; }
    // The pair after n in its set, ascending; none after the last.
    int Next(int n) const { return m_next[static_cast<std::size_t>(n)]; }

    static constexpr int kNone = -1;

private:
    // While the sets are joined, m_first links each pair towards its set's first pair, to an
    // earlier pair or itself.
    int Root(int n) {
        while (m_first[static_cast<std::size_t>(n)] != n) {
            int& up = m_first[static_cast<std::size_t>(n)];
            up = m_first[static_cast<std::size_t>(up)];
            n = up;
        }
        return n;
    }
    void Join(int a, int b) {
        a = Root(a);
        b = Root(b);
        m_first[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }

    std::size_t m_count;
    std::unique_ptr<int[]> m_first;
    std::unique_ptr<int[]> m_next;
};

// Whether b holds an item with an end code that a holds as well.
bool SharesEnd(std::span<const CInsectItem> a, std::span<const CInsectItem> b) {
    for (const CInsectItem& x : a) {
        if (!IsEndCode(x.code)) continue;
        for (const CInsectItem& y : b)
            if (y.code == x.code && y.id == x.id) return true;
    }
    return false;
}

// The indices of the items of the pair's two walls among a node's items, -1 for a wall it does
// not hold: a node holds each wall once, and a pair's items are of two walls.
std::array<int, 2> WallsHeld(std::span<const CInsectItem> node, const CInsectItemPair& pair) {
    std::array<int, 2> held{-1, -1};
    for (std::size_t k = 0; k < node.size(); ++k) {
        if (node[k].id == pair[0].id)
            held[0] = static_cast<int>(k);
        else if (node[k].id == pair[1].id)
            held[1] = static_cast<int>(k);
    }
    return held;
}

// Whether the node's item at index held, of the item's wall, holds the item's end.
bool HoldsEndAt(std::span<const CInsectItem> node, int held, const CInsectItem& item) {
    return held >= 0 && IsEndCode(item.code) && node[static_cast<std::size_t>(held)].code == item.code;
}

// Sets up to this size are merged by testing each two of their nodes; larger ones go through
// the index.
constexpr std::size_t kMostTested = 32;

// The nodes sets of pairs leave, each with the index of its pair.
using LeftNodes = std::vector<std::pair<int, CInsectImpGroup*>>;

// The node of member m of a set, made from its pair if it is not yet.
void MadeOf(std::span<const CInsectItemPair> pairs, std::span<const int> set, std::size_t m,
            std::span<CInsectImpGroup*> made) {
    if (made[m] != nullptr) return;
    const CInsectItemPair& own = pairs[static_cast<std::size_t>(set[m])];
    made[m] = new CInsectImpGroup(own[0], own[1]);
}

// The merge of one set of pairs (their indices, ascending) as MergeSharedEnds sweeps it, each
// two nodes tested: a pair's node is made only when it takes another or is left. The nodes
// left are appended in their pairs' order.
void MergeTested(std::span<const CInsectItemPair> pairs, std::span<const int> set, LeftNodes& kept) {
    const std::size_t count = set.size();
    // Per member its node once made, null while it holds its pair's items; taken members are
    // dropped.
    CInsectImpGroup* made[kMostTested];
    bool live[kMostTested];
    std::fill_n(made, count, nullptr);
    std::fill_n(live, count, true);
    auto items = [&](std::size_t m) -> std::span<const CInsectItem> {
        return made[m] != nullptr ? made[m]->Items()
                                  : std::span<const CInsectItem>(pairs[static_cast<std::size_t>(set[m])]);
    };
    std::size_t left = count;
    for (bool merged = true; merged && left > 1;) {
        merged = false;
        for (std::size_t a = 0; a < count; ++a) {
            if (!live[a]) continue;
            for (std::size_t b = a + 1; b < count; ++b) {
                if (!live[b]) continue;
                if (made[b] == nullptr) {
                    // One pass over node a's items finds both of the pair's walls: whether it
                    // shares an end and, if so, where its other item goes. The item node a holds
                    // with the same end code leaves it as it is, and so do both when both match.
                    const CInsectItemPair& pair = pairs[static_cast<std::size_t>(set[b])];
                    const std::span<const CInsectItem> own = items(a);
                    const std::array<int, 2> held = WallsHeld(own, pair);
                    const bool first = HoldsEndAt(own, held[0], pair[0]);
                    const bool second = HoldsEndAt(own, held[1], pair[1]);
                    if (!first && !second) continue;
                    MadeOf(pairs, set, a, made);
                    if (first != second) made[a]->Merge(pair[first ? 1 : 0], held[first ? 1 : 0]);
                } else {
                    if (!SharesEnd(items(a), items(b))) continue;
                    MadeOf(pairs, set, a, made);
                    made[a]->Merge(items(b));
                }
                delete made[b];
                made[b] = nullptr;
                live[b] = false;
                --left;
                merged = true;
            }
        }
    }
    for (std::size_t m = 0; m < count; ++m) {
        if (!live[m]) continue;
        const CInsectItemPair& own = pairs[static_cast<std::size_t>(set[m])];
        kept.emplace_back(set[m], made[m] != nullptr ? made[m] : new CInsectImpGroup(own[0], own[1]));
    }
}

// The same for a set too large to test each two: its nodes are made and merged through the index.
void MergeIndexed(std::span<const CInsectItemPair> pairs, std::span<const int> set, LeftNodes& left) {
    std::vector<CInsectImpGroup*> nodes;
    nodes.reserve(set.size());
    for (const int n : set) {
        const CInsectItemPair& own = pairs[static_cast<std::size_t>(n)];
        nodes.push_back(new CInsectImpGroup(own[0], own[1]));
    }
    MergeInPlace(nodes);
    for (std::size_t m = 0; m < set.size(); ++m)
        if (nodes[m] != nullptr) left.emplace_back(set[m], nodes[m]);
}

// The node takes the item as a merge does; whether it then holds the item's wall with its code.
bool Takes(CInsectImpGroup& node, const CInsectItem& item) {
    const std::span<const CInsectItem> items = node.Items();
    int present = -1;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].id == item.id) {
            present = static_cast<int>(k);
            break;
        }
    node.Merge(item, present);
    return present < 0 || node.GetItem(present).code == item.code;
}

// The merge of the pairs in one pass in their order, as the sweeps give it wherever no pair shares
// ends with two nodes: a pair sharing an end with no node made so far starts a node, and one
// sharing ends with a single node is taken by it. The first sweep then makes the same nodes, each
// taking its pairs in order, and leaves no two sharing an end, since a node holding an end already
// would have shared it with the pair that gave it to another. A pair sharing ends with two nodes
// is noted as tangled: the sweeps' order decides the nodes of its set, which the pass leaves to the
// merge of the set; the pass's nodes of other sets never meet that set's pairs. Each end's node
// is kept by the end's run, so a pair takes two lookups and a node's items are not searched for
// its ends.
class PairPass {
public:
    explicit PairPass(std::span<const CInsectItemPair> pairs)
        : m_runs(pairs.size(), 2 * pairs.size()), m_holder(std::make_unique_for_overwrite<int[]>(2 * pairs.size())) {
        m_made.reserve(pairs.size() / 2);
        for (std::size_t n = 0; n < pairs.size(); ++n) Take(static_cast<int>(n), pairs[n]);
    }

    // The nodes made with their first pairs, in that order; those of tangled sets are the pass's.
    LeftNodes& Made() { return m_made; }
    // The pairs that shared ends with two nodes, ascending.
    std::span<const int> Tangled() const { return m_tangled; }
    // Whether a pair holds an item without an end code.
    bool AnySide() const { return m_anySide; }

private:
    static constexpr int kNone = -1;

    // The run of an item's end, none for a side; a new end is held by no node.
    int RunOf(const CInsectItem& item) {
        if (!IsEndCode(item.code)) {
            m_anySide = true;
            return kNone;
        }
        const int run = m_runs.Insert(KeyOf(item.id, item.code));
        if (run == m_known) m_holder[static_cast<std::size_t>(m_known++)] = kNone;
        return run;
    }
    int HolderOf(int run) const { return run == kNone ? kNone : m_holder[static_cast<std::size_t>(run)]; }
    void Hold(int run, int node) {
        if (run != kNone) m_holder[static_cast<std::size_t>(run)] = node;
    }

    void Take(int n, const CInsectItemPair& pair) {
        const int runs[2] = {RunOf(pair[0]), RunOf(pair[1])};
        const int held[2] = {HolderOf(runs[0]), HolderOf(runs[1])};
        if (held[0] == held[1] && held[0] != kNone) return;  // both items there already
        if (held[0] != kNone && held[1] != kNone) {
            m_tangled.push_back(n);
            return;
        }
        const int taker = std::max(held[0], held[1]);
        if (taker == kNone) {
            const int node = static_cast<int>(m_made.size());
            m_made.emplace_back(n, new CInsectImpGroup(pair[0], pair[1]));
            Hold(runs[0], node);
            Hold(runs[1], node);
            return;
        }
        // The item of the end the taker holds leaves it as it is.
        const int other = held[0] == taker ? 1 : 0;
        if (Takes(*m_made[static_cast<std::size_t>(taker)].second, pair[other])) Hold(runs[other], taker);
    }

    RunTable m_runs;
    std::unique_ptr<int[]> m_holder;  // per run the node holding its end, none when no node does
    int m_known = 0;                  // runs met
    LeftNodes m_made;
    std::vector<int> m_tangled;
    bool m_anySide = false;
};

// The merge of the sets of the tangled pairs, which the pass's nodes of those sets leave to it:
// the pass's other nodes and the sets' nodes, in the order of their first pairs.
void MergeTangled(std::span<const CInsectItemPair> pairs, std::span<const int> tangled, LeftNodes& made) {
    const EndSets sets(pairs);
    std::vector<bool> redone(pairs.size());
    for (const int n : tangled) redone[static_cast<std::size_t>(sets.First(n))] = true;
    LeftNodes left;
    for (const auto& [pair, node] : made)
        if (redone[static_cast<std::size_t>(sets.First(pair))])
            delete node;
        else
            left.emplace_back(pair, node);
    std::vector<int> set;
    for (int first = 0; first < static_cast<int>(pairs.size()); ++first) {
        if (!redone[static_cast<std::size_t>(first)]) continue;
        set.clear();
        for (int n = first; n != EndSets::kNone; n = sets.Next(n)) set.push_back(n);
        if (set.size() <= kMostTested)
            MergeTested(pairs, set, left);
        else
            MergeIndexed(pairs, set, left);
    }
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    made.swap(left);
}

}  // namespace

namespace NodeMerge {

bool MergePairs(std::span<const CInsectItemPair> pairs, CArray<CInsectImpGroup*>& nodes) {
    PairPass pass(pairs);
    LeftNodes& made = pass.Made();
    if (!pass.Tangled().empty()) MergeTangled(pairs, pass.Tangled(), made);
    for (const auto& [pair, node] : made) nodes.Add(node);
    return pass.AnySide();
}

}  // namespace NodeMerge
