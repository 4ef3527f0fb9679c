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

// Nodes hold only end codes 1 and 3, told apart by the low bits; entry addresses leave the top
// bits free. The complement is never 0, the table's empty key.
std::uint64_t KeyOf(const WallEnd& end) {
    return ~((static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(end.first.stub())) << 2) |
             static_cast<std::uint64_t>(end.second & 3));
}

// The live nodes that hold each wall end, by ascending index. A wall end is held by few nodes,
// so a small sorted vector kept in place serves. The lists lie in the order their ends were
// first met, which is about the order of the nodes, and the table maps an end to its list.
class EndIndex {
public:
    explicit EndIndex(const CArray<CInsectImpGroup*>& nodes) {
        m_holders.reserve(static_cast<std::size_t>(nodes.GetSize()));
        for (int n = 0; n < nodes.GetSize(); ++n) Add(n, *nodes[n]);
    }

    // Indexes the node's present ends; ends indexed before stay.
    void Add(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) {
            const auto [list, fresh] = m_listOf.Insert(KeyOf(end));
            if (fresh) {
                *list = static_cast<int>(m_holders.size());
                m_holders.emplace_back();
            }
            Holders& holders = m_holders[static_cast<std::size_t>(*list)];
            const auto at = std::lower_bound(holders.begin(), holders.end(), n);
            if (at == holders.end() || *at != n) holders.insert(at, n);
        }
    }
    void Remove(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) {
            Holders& holders = At(end);
            holders.erase(std::lower_bound(holders.begin(), holders.end(), n));
        }
    }
    // The first node at index from or later sharing an end with the node; none gives none.
    int NextSharing(const CInsectImpGroup& node, int from, int none) {
        int next = none;
        for (const WallEnd& end : EndsOf(node)) {
            const Holders& holders = At(end);
            const auto found = std::lower_bound(holders.begin(), holders.end(), from);
            if (found != holders.end()) next = std::min(next, *found);
        }
        return next;
    }

private:
    // The node's wall ends, in a buffer reused by every call.
    const std::vector<WallEnd>& EndsOf(const CInsectImpGroup& node) {
        node.GetEnds(m_ends);
        return m_ends;
    }

    using Holders = boost::container::small_vector<int, 4>;

    // The holders of an end of a node that was indexed.
    Holders& At(const WallEnd& end) { return m_holders[static_cast<std::size_t>(*m_listOf.Find(KeyOf(end)))]; }

    KeyTable<int> m_listOf;  // the end's place in m_holders
    std::vector<Holders> m_holders;
    std::vector<WallEnd> m_ends;
};

}  // namespace

namespace NodeMerge {

void MergeSharedEnds(CArray<CInsectImpGroup*>& nodes) {
    const int count = nodes.GetSize();
    EndIndex index(nodes);
    bool merged = true;
    while (merged) {
        merged = false;
        for (int i = 0; i < count; ++i) {
            if (nodes[i] == nullptr) continue;
            for (int j = index.NextSharing(*nodes[i], i + 1, count); j < count;
                 j = index.NextSharing(*nodes[i], j + 1, count)) {
                nodes[i]->Merge(nodes[j]);
                index.Remove(j, *nodes[j]);
                index.Add(i, *nodes[i]);
                delete nodes[j];
                nodes[j] = nullptr;
                merged = true;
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
