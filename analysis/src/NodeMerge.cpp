// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "NodeMergeDetail.h"

using NodeMerge::detail::IsEndCode;
using NodeMerge::detail::KeyOf;
using NodeMerge::detail::RunTable;

namespace {

bool HoldsEnd(const CInsectImpGroup& node, std::uint64_t end) {
    for (int k = 0; k < node.GetCount(); ++k) {
        const CInsectItem& item = node.GetItem(k);
        if (IsEndCode(item.code) && KeyOf(item.id, item.code) == end) return true;
    }
    return false;
}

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

}  // namespace

namespace NodeMerge {

void detail::MergeInPlace(std::span<CInsectImpGroup*> all) {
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

// The nodes are read through their array's data, as the merge asks for each node many times.
void MergeSharedEnds(CArray<CInsectImpGroup*>& nodes) {
    detail::MergeInPlace(std::span<CInsectImpGroup*>(nodes.GetData(), static_cast<std::size_t>(nodes.GetSize())));
    Compact(nodes);
}

void Compact(CArray<CInsectImpGroup*>& nodes) {
    CInsectImpGroup** const all = nodes.GetData();
    CInsectImpGroup** const kept = std::remove(all, all + nodes.GetSize(), nullptr);
    nodes.SetSize(static_cast<int>(kept - all));
}

}  // namespace NodeMerge
