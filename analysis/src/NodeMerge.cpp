// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <cstdint>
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
// kept by the caller in run order. Four bytes a slot keep the table of a whole floor's ends in
// the cache, where a table of keys and values would spill from it.
class RunTable {
public:
    explicit RunTable(std::size_t expected) { Resize(Capacity(expected)); }

    // The run under the key among keys (by run); a new key gets run keys.size() and is appended.
    int Insert(std::uint64_t key, std::vector<std::uint64_t>& keys) {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & m_mask) {
            const std::uint32_t held = m_slots[slot];
            if (held == 0) break;
            if (keys[held - 1] == key) return static_cast<int>(held - 1);
        }
        keys.push_back(key);
        if (keys.size() > m_limit) {
            Resize(2 * m_slots.size());
            for (std::size_t run = 0; run < keys.size(); ++run) Place(keys[run], run);
        } else {
            Place(key, keys.size() - 1);
        }
        return static_cast<int>(keys.size() - 1);
    }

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
    std::size_t m_mask = 0;
    std::size_t m_limit = 0;  // keys held before the table doubles
    int m_shift = 64;
};

// The first entry not below from in an ascending run; runs hold a few nodes, so a scan beats a
// binary search.
int* FirstFrom(int* at, int* end, int from) {
    while (at != end && *at < from) ++at;
    return at;
}

// The live nodes that hold each wall end, by ascending index, and the ends each node holds.
// Every end a node gains by a merge is an end of the node it took, so all ends are met when
// the index is built and a merge only moves entries; no end is looked up again. A merge never
// adds a holder to an end (the taker replaces the taken or the taken leaves), so each end's
// holders live in a fixed run of one flat list.
class EndIndex {
public:
    explicit EndIndex(const CArray<CInsectImpGroup*>& nodes)
        : m_firstLink(static_cast<std::size_t>(nodes.GetSize()), kNone) {
        // Most nodes are a pair's and hold up to two ends, most ends a few nodes.
        const std::size_t ends = 2 * static_cast<std::size_t>(nodes.GetSize());
        RunTable runOf(ends / 4);
        m_runs.reserve(ends / 2);
        m_keyOfRun.reserve(ends / 2);
        m_links.reserve(ends);
        for (int n = 0; n < nodes.GetSize(); ++n) {
            const CInsectImpGroup& node = *nodes[n];
            for (int k = 0; k < node.GetCount(); ++k) {
                const CInsectItem& item = node.GetItem(k);
                if (!IsEndCode(item.code)) continue;
                const int run = runOf.Insert(KeyOf(item.id, item.code), m_keyOfRun);
                if (static_cast<std::size_t>(run) == m_runs.size()) m_runs.push_back({});
                ++m_runs[static_cast<std::size_t>(run)].size;  // a node holds each end once
                int& first = m_firstLink[static_cast<std::size_t>(n)];
                m_links.push_back({run, first});
                first = static_cast<int>(m_links.size()) - 1;
            }
        }
        int start = 0;
        for (Run& run : m_runs) {
            run.start = start;
            start += run.size;
            if (run.size >= 2) ++m_shared;
            run.size = 0;
        }
        m_holders.resize(static_cast<std::size_t>(start));
        // n only grows, so every run comes out ascending.
        for (int n = 0; n < nodes.GetSize(); ++n)
            for (int link = m_firstLink[static_cast<std::size_t>(n)]; link != kNone; link = LinkAt(link).next) {
                Run& run = m_runs[static_cast<std::size_t>(LinkAt(link).run)];
                m_holders[static_cast<std::size_t>(run.start + run.size++)] = n;
            }
    }

    // Whether two live nodes share an end.
    bool AnyShared() const { return m_shared > 0; }

    // The first node at index from or later sharing an end with node n; none gives none.
    int NextSharing(int n, int from, int none) {
        int next = none;
        for (int link = m_firstLink[static_cast<std::size_t>(n)]; link != kNone; link = LinkAt(link).next) {
            const Run& run = m_runs[static_cast<std::size_t>(LinkAt(link).run)];
            int* const end = Begin(run) + run.size;
            const int* const found = FirstFrom(Begin(run), end, from);
            if (found != end) next = std::min(next, *found);
        }
        return next;
    }

    // Node taken was merged into node n: it leaves the index, and n is indexed under the ends
    // it now holds of those taken held.
    void Merged(int n, const CInsectImpGroup& node, int taken) {
        int link = m_firstLink[static_cast<std::size_t>(taken)];
        m_firstLink[static_cast<std::size_t>(taken)] = kNone;
        while (link != kNone) {
            const int next = LinkAt(link).next;
            Run& run = m_runs[static_cast<std::size_t>(LinkAt(link).run)];
            int* const end = Begin(run) + run.size;
            const int before = run.size;
            // n comes before taken: when n newly holds the end, the entries between move up one
            // into taken's place and n goes in front of them.
            int* const gone = FirstFrom(Begin(run), end, taken);
            int* const at = FirstFrom(Begin(run), end, n);
            if (*at != n && HoldsEnd(node, m_keyOfRun[static_cast<std::size_t>(LinkAt(link).run)])) {
                std::move_backward(at, gone, gone + 1);
                *at = n;
                Link(n, link);
            } else {
                std::move(gone + 1, end, gone);
                --run.size;
            }
            if (before >= 2 && run.size < 2) --m_shared;
            link = next;
        }
    }

private:
    static constexpr int kNone = -1;

    struct Run {
        int start = 0;
        int size = 0;
    };
    // One end a node holds: its run and the node's next such link.
    struct EndLink {
        int run;
        int next;
    };

    int* Begin(const Run& run) { return m_holders.data() + run.start; }
    EndLink& LinkAt(int link) { return m_links[static_cast<std::size_t>(link)]; }
    // Puts the link in front of node n's links; the order of a node's ends does not matter.
    void Link(int n, int link) {
        int& first = m_firstLink[static_cast<std::size_t>(n)];
        LinkAt(link).next = first;
        first = link;
    }

    std::vector<Run> m_runs;
    std::vector<std::uint64_t> m_keyOfRun;
    std::vector<int> m_holders;    // the runs, one after another
    std::vector<EndLink> m_links;  // per node a chain of the ends it holds
    std::vector<int> m_firstLink;  // per node its first link
    int m_shared = 0;              // runs of two or more nodes
};

}  // namespace

namespace NodeMerge {

void MergeSharedEnds(CArray<CInsectImpGroup*>& nodes) {
    const int count = nodes.GetSize();
    EndIndex index(nodes);
    // A sweep over nodes of which two share an end merges at least once.
    while (index.AnyShared()) {
        for (int i = 0; i < count; ++i) {
            if (nodes[i] == nullptr) continue;
            for (int j = index.NextSharing(i, i + 1, count); j < count; j = index.NextSharing(i, j + 1, count)) {
                nodes[i]->Merge(nodes[j]);
                index.Merged(i, *nodes[i], j);
                delete nodes[j];
                nodes[j] = nullptr;
            }
        }
    }
    Compact(nodes);
}

void Compact(CArray<CInsectImpGroup*>& nodes) {
    int kept = 0;
    for (int i = 0; i < nodes.GetSize(); ++i)
        if (nodes[i] != nullptr) nodes[kept++] = nodes[i];
    nodes.SetSize(kept);
}

}  // namespace NodeMerge
