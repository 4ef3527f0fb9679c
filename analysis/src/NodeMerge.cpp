// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/container_hash/hash.hpp>

namespace {

using WallEnd = CInsectWallEnd;

struct WallEndHash {
    std::size_t operator()(const WallEnd& end) const {
        std::size_t seed = std::hash<AcDbObjectId>()(end.first);
        boost::hash_combine(seed, end.second);
        return seed;
    }
};

// The live nodes that hold each wall end, by ascending index. A wall end is held by few nodes,
// so a small sorted vector kept in place serves.
class EndIndex {
public:
    explicit EndIndex(const CArray<CInsectImpGroup*>& nodes) {
        m_holders.reserve(2 * static_cast<std::size_t>(nodes.GetSize()));
        for (int n = 0; n < nodes.GetSize(); ++n) Add(n, *nodes[n]);
    }

    // Indexes the node's present ends; ends indexed before stay.
    void Add(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) {
            Holders& holders = m_holders[end];
            const auto at = std::lower_bound(holders.begin(), holders.end(), n);
            if (at == holders.end() || *at != n) holders.insert(at, n);
        }
    }
    void Remove(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) {
            Holders& holders = m_holders.at(end);
            holders.erase(std::lower_bound(holders.begin(), holders.end(), n));
        }
    }
    // The first node at index from or later sharing an end with the node; none gives none.
    int NextSharing(const CInsectImpGroup& node, int from, int none) {
        int next = none;
        for (const WallEnd& end : EndsOf(node)) {
            const Holders& holders = m_holders.at(end);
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

    std::unordered_map<WallEnd, Holders, WallEndHash> m_holders;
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
