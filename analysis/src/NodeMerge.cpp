// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "analysis/IdTable.h"

namespace {

using WallEnd = CInsectWallEnd;

bool IsEndCode(int code) { return code == 1 || code == 3; }

bool HoldsEnd(const CInsectImpGroup& node, const WallEnd& end) {
    for (int k = 0; k < node.GetCount(); ++k) {
        const CInsectItem& item = node.GetItem(k);
        if (item.id == end.first && item.code == end.second) return true;
    }
    return false;
}

// Nodes hold only end codes 1 and 3, told apart by the low bits; entry addresses leave the top
// bits free.
std::uint64_t KeyOf(const WallEnd& end) {
    return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(end.first.stub())) << 2) |
           static_cast<std::uint64_t>(end.second & 3);
}

// The first entry not below from in an ascending list; lists hold a few nodes, so a scan beats a
// binary search.
template <class List>
auto FirstFrom(List& list, int from) {
    auto at = list.begin();
    while (at != list.end() && *at < from) ++at;
    return at;
}

// The live nodes that hold each wall end, by ascending index, and the ends each node holds.
// Every end a node gains by a merge is an end of the node it took, so all ends are met when
// the index is built and a merge only moves list entries; no end is looked up again.
class EndIndex {
public:
    explicit EndIndex(const CArray<CInsectImpGroup*>& nodes) : m_endsOf(static_cast<std::size_t>(nodes.GetSize())) {
        // Most nodes are a pair's and hold up to two ends.
        const std::size_t ends = 2 * static_cast<std::size_t>(nodes.GetSize());
        KeyTable<int> listOf;  // an end's place in m_holders
        listOf.Reserve(ends);
        m_holders.reserve(ends);
        m_endOfList.reserve(ends);
        for (int n = 0; n < nodes.GetSize(); ++n) {
            const CInsectImpGroup& node = *nodes[n];
            for (int k = 0; k < node.GetCount(); ++k) {
                const CInsectItem& item = node.GetItem(k);
                if (!IsEndCode(item.code)) continue;
                const WallEnd end(item.id, item.code);
                const auto [list, fresh] = listOf.Insert(KeyOf(end));
                if (fresh) {
                    *list = static_cast<int>(m_holders.size());
                    m_holders.emplace_back();
                    m_endOfList.push_back(end);
                }
                Holders& holders = m_holders[static_cast<std::size_t>(*list)];
                holders.push_back(n);  // a node holds each end once, and n only grows
                if (holders.size() == 2) ++m_shared;
                m_endsOf[static_cast<std::size_t>(n)].push_back(*list);
            }
        }
    }

    // Whether two live nodes share an end.
    bool AnyShared() const { return m_shared > 0; }

    // The first node at index from or later sharing an end with node n; none gives none.
    int NextSharing(int n, int from, int none) const {
        int next = none;
        for (const int list : m_endsOf[static_cast<std::size_t>(n)]) {
            const Holders& holders = m_holders[static_cast<std::size_t>(list)];
            const auto found = FirstFrom(holders, from);
            if (found != holders.end()) next = std::min(next, *found);
        }
        return next;
    }

    // Node taken was merged into node n: it leaves the index, and n is indexed under the ends
    // it now holds of those taken held.
    void Merged(int n, const CInsectImpGroup& node, int taken) {
        Lists& takenLists = m_endsOf[static_cast<std::size_t>(taken)];
        for (const int list : takenLists) {
            Holders& holders = m_holders[static_cast<std::size_t>(list)];
            const std::size_t before = holders.size();
            // n comes before taken: when n newly holds the end, the entries between move up one
            // into taken's place and n goes in front of them.
            const auto gone = FirstFrom(holders, taken);
            const auto at = FirstFrom(holders, n);
            if (*at != n && HoldsEnd(node, m_endOfList[static_cast<std::size_t>(list)])) {
                std::move_backward(at, gone, gone + 1);
                *at = n;
                m_endsOf[static_cast<std::size_t>(n)].push_back(list);
            } else {
                holders.erase(gone);
            }
            if (before >= 2 && holders.size() < 2) --m_shared;
        }
        takenLists.clear();
    }

private:
    using Holders = boost::container::small_vector<int, 4>;
    using Lists = boost::container::small_vector<int, 4>;

    std::vector<Holders> m_holders;
    std::vector<WallEnd> m_endOfList;
    std::vector<Lists> m_endsOf;  // per node, the lists that hold it
    int m_shared = 0;             // lists of two or more nodes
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
