// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it. Nodes of
// item pairs are first split into the sets joined through their ends, which merge apart from
// each other: a small set is swept testing each two of its nodes, and only the nodes that take
// another or are left are made.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

bool IsEndCode(int code) { return code == 1 || code == 3; }

// Nodes hold only end codes 1 and 3, told apart by the low bits; entry addresses leave the top
// bits free.
std::uint64_t KeyOf(const AcDbObjectId& wall, int code) {
    return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(wall.stub())) << 2) |
           static_cast<std::uint64_t>(code & 3);
}

bool HoldsEnd(const CInsectImpGroup& node, std::uint64_t end) {
    for (int k = 0; k < node.GetCount(); ++k) {
        const CInsectItem& item = node.GetItem(k);
        if (IsEndCode(item.code) && KeyOf(item.id, item.code) == end) return true;
    }
    return false;
}

// The runs of wall ends by key: open addressing over run numbers in one small array, the keys
// kept in run order apart from it. Four bytes a slot keep the table of a whole floor's ends in
// the cache, where a table of keys and values would spill from it. Room for the most keys it
// may get is made at once, so a key is kept with no check for room.
class RunTable {
public:
    RunTable(std::size_t expected, std::size_t most)
        : m_keys(std::make_unique_for_overwrite<std::uint64_t[]>(most)) {
        Resize(Capacity(expected));
    }

    // The run under the key; a new key gets the next run.
    int Insert(std::uint64_t key) {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & m_mask) {
            const std::uint32_t held = m_slots[slot];
            if (held == 0) break;
            if (m_keys[held - 1] == key) return static_cast<int>(held - 1);
        }
        const std::size_t run = m_count++;
        m_keys[run] = key;
        if (m_count > m_limit) {
            Resize(2 * m_slots.size());
            for (std::size_t held = 0; held < m_count; ++held) Place(m_keys[held], held);
        } else {
            Place(key, run);
        }
        return static_cast<int>(run);
    }

    // The key of a run Insert gave.
    std::uint64_t Key(int run) const { return m_keys[static_cast<std::size_t>(run)]; }

private:
    // A power of two at least 8 that holds expected keys below the load limit.
    static std::size_t Capacity(std::size_t expected) {
        std::size_t capacity = 8;
        while (capacity * 7 / 10 < expected) capacity *= 2;
        return capacity;
    }
    void Resize(std::size_t capacity) {
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
        m_limit = capacity * 7 / 10;
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c /= 2) --m_shift;
    }
    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    void Place(std::uint64_t key, std::size_t run) {
        std::size_t slot = SlotOf(key);
        while (m_slots[slot] != 0) slot = (slot + 1) & m_mask;
        m_slots[slot] = static_cast<std::uint32_t>(run + 1);
    }

    std::vector<std::uint32_t> m_slots;  // run + 1, 0 for free
    std::unique_ptr<std::uint64_t[]> m_keys;
    std::size_t m_count = 0;
    std::size_t m_mask = 0;
    std::size_t m_limit = 0;  // keys held before the table doubles
    int m_shift = 64;
};

// The live nodes that hold each wall end, by ascending index, and the ends each node holds.
// Every end a node gains by a merge is an end of the node it took, so all ends are met when
// the index is built and a merge only relinks entries; no end is looked up again. One entry
// per node and end it holds sits in two chains: the node's ends, and the end's holders in
// ascending order. Nodes are met in order, so the holders' chains are built by appending, in
// one pass; the search for a node's next sharer walks on from the node's own entries.
class EndIndex {
public:
    explicit EndIndex(std::span<CInsectImpGroup* const> nodes) : EndIndex(nodes, MostEnds(nodes)) {}

    // Whether two live nodes share an end.
    bool AnyShared() const { return m_shared > 0; }

    // The first node at index from (above n) or later sharing an end with node n; none gives
    // none.
    int NextSharing(int n, int from, int none) const {
        int next = none;
        for (int own = m_firstOfNode[static_cast<std::size_t>(n)]; own != kNone; own = At(own).nextEnd) {
            int holder = At(own).nextHolder;
            while (holder != kNone && At(holder).node < from) holder = At(holder).nextHolder;
            if (holder != kNone) next = std::min(next, At(holder).node);
        }
        return next;
    }

    // Node taken was merged into node n (below it): it leaves the index, and n is indexed under
    // the ends it now holds of those taken held, taken's entry moving to n's place.
    void Merged(int n, const CInsectImpGroup& node, int taken) {
        int entry = m_firstOfNode[static_cast<std::size_t>(taken)];
        m_firstOfNode[static_cast<std::size_t>(taken)] = kNone;
        while (entry != kNone) {
            Entry& moved = At(entry);
            const int nextEnd = moved.nextEnd;
            Run& run = m_runs[static_cast<std::size_t>(moved.run)];
            // The holders before taken's entry, and the last of them below n.
            int beforeN = kNone, beforeTaken = kNone;
            bool held = false;
            for (int at = run.first; at != entry; at = At(at).nextHolder) {
                const int holder = At(at).node;
                if (holder < n) beforeN = at;
                held = held || holder == n;
                beforeTaken = at;
            }
            Unlink(run, beforeTaken, entry);
            if (!held && HoldsEnd(node, m_runOf.Key(moved.run))) {
                moved.node = n;
                Link(run, beforeN, entry);
                moved.nextEnd = m_firstOfNode[static_cast<std::size_t>(n)];
                m_firstOfNode[static_cast<std::size_t>(n)] = entry;
            } else if (--run.size == 1) {
                --m_shared;
            }
            entry = nextEnd;
        }
    }

private:
    static constexpr int kNone = -1;

    // A node holding an end: its chain of the node's ends (in any order) and of the end's
    // holders (ascending).
    struct Entry {
        int node;
        int run;
        int nextEnd;
        int nextHolder;
    };
    // The chain of an end's holders.
    struct Run {
        int first;
        int last;  // while the index is built
        int size;
    };

    // Room for every entry is made first, from the nodes' sizes, so the entries and runs are
    // written with no check for room. Most ends are held by a few nodes.
    EndIndex(std::span<CInsectImpGroup* const> nodes, std::size_t most)
        : m_firstOfNode(std::make_unique_for_overwrite<int[]>(nodes.size())),
          m_runOf(most / 4, most),
          m_entries(std::make_unique_for_overwrite<Entry[]>(most)),
          m_runs(std::make_unique_for_overwrite<Run[]>(most)) {
        int entries = 0, runs = 0;
        for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
            const CInsectImpGroup& node = *nodes[static_cast<std::size_t>(n)];
            int first = kNone;
            for (int k = 0; k < node.GetCount(); ++k) {
                const CInsectItem& item = node.GetItem(k);
                if (!IsEndCode(item.code)) continue;
                const int run = m_runOf.Insert(KeyOf(item.id, item.code));
                const int entry = entries++;
                m_entries[static_cast<std::size_t>(entry)] = {n, run, first, kNone};
                first = entry;
                Run& held = m_runs[static_cast<std::size_t>(run)];
                if (run == runs) {
                    ++runs;
                    held = {entry, entry, 1};
                    continue;
                }
                // A node holds each end once.
                At(held.last).nextHolder = entry;
                held.last = entry;
                if (++held.size == 2) ++m_shared;
            }
            m_firstOfNode[static_cast<std::size_t>(n)] = first;
        }
    }

    // Items a node may hold with an end code: its items.
    static std::size_t MostEnds(std::span<CInsectImpGroup* const> nodes) {
        std::size_t most = 0;
        for (const CInsectImpGroup* node : nodes) most += static_cast<std::size_t>(node->GetCount());
        return most;
    }

    Entry& At(int entry) { return m_entries[static_cast<std::size_t>(entry)]; }
    const Entry& At(int entry) const { return m_entries[static_cast<std::size_t>(entry)]; }
    // Takes the entry out of the run's chain, after before (none for the first).
    void Unlink(Run& run, int before, int entry) {
        (before == kNone ? run.first : At(before).nextHolder) = At(entry).nextHolder;
    }
    // Puts the entry into the run's chain after before (none for in front).
    void Link(Run& run, int before, int entry) {
        int& next = before == kNone ? run.first : At(before).nextHolder;
        At(entry).nextHolder = next;
        next = entry;
    }

    std::unique_ptr<int[]> m_firstOfNode;  // per node its first entry
    RunTable m_runOf;
    std::unique_ptr<Entry[]> m_entries;
    std::unique_ptr<Run[]> m_runs;
    int m_shared = 0;  // runs of two or more nodes
};

// Merges the nodes, of which none is null, as MergeSharedEnds does but leaves a null in place of
// each node taken.
void MergeInPlace(std::span<CInsectImpGroup*> all) {
    const int count = static_cast<int>(all.size());
    EndIndex index(all);
    // A sweep over nodes of which two share an end merges at least once.
    while (index.AnyShared()) {
        for (int i = 0; i < count; ++i) {
            CInsectImpGroup* const taker = all[static_cast<std::size_t>(i)];
            if (taker == nullptr) continue;
            for (int j = index.NextSharing(i, i + 1, count); j < count; j = index.NextSharing(i, j + 1, count)) {
                CInsectImpGroup*& taken = all[static_cast<std::size_t>(j)];
                taker->Merge(taken);
                index.Merged(i, *taker, j);
                delete taken;
                taken = nullptr;
            }
        }
    }
}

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

}  // namespace

namespace NodeMerge {

// The nodes are read through their array's data, as the merge asks for each node many times.
void MergeSharedEnds(CArray<CInsectImpGroup*>& nodes) {
    MergeInPlace(std::span<CInsectImpGroup*>(nodes.GetData(), static_cast<std::size_t>(nodes.GetSize())));
    Compact(nodes);
}

void MergePairs(std::span<const CInsectItemPair> pairs, CArray<CInsectImpGroup*>& nodes) {
    const EndSets sets(pairs);
    LeftNodes left;
    std::vector<int> set;
    for (int first = 0; first < static_cast<int>(pairs.size()); ++first) {
        if (!sets.IsFirst(first)) continue;
        set.clear();
        for (int n = first; n != EndSets::kNone; n = sets.Next(n)) set.push_back(n);
        if (set.size() <= kMostTested)
            MergeTested(pairs, set, left);
        else
            MergeIndexed(pairs, set, left);
    }
    // The sets come in the order of their first pairs, so the nodes left are in pair order
    // unless a set left more than one.
    const auto byPair = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(left.begin(), left.end(), byPair)) std::sort(left.begin(), left.end(), byPair);
    for (const auto& [pair, node] : left) nodes.Add(node);
}

void Compact(CArray<CInsectImpGroup*>& nodes) {
    CInsectImpGroup** const all = nodes.GetData();
    CInsectImpGroup** const kept = std::remove(all, all + nodes.GetSize(), nullptr);
    nodes.SetSize(static_cast<int>(kept - all));
}

}  // namespace NodeMerge
