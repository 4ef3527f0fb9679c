// The nodes holding each wall end are indexed, so a sweep goes straight to the next node that
// shares an end with the growing node instead of testing every later node against it.

#include "analysis/NodeMerge.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using WallEnd = std::pair<AcDbObjectId, int>;

std::vector<WallEnd> EndsOf(const CInsectImpGroup& node) {
    CArray<const CInsectItem*> items;
    node.GetItems(items);
    std::vector<WallEnd> ends;
    for (const CInsectItem* item : items)
        if (item->code == 1 || item->code == 3) ends.emplace_back(item->id, item->code);
    return ends;
}

// The live nodes that hold each wall end, by index.
class EndIndex {
public:
    explicit EndIndex(const CArray<CInsectImpGroup*>& nodes) {
        for (int n = 0; n < nodes.GetSize(); ++n) Add(n, *nodes[n]);
    }

    // Indexes the node's present ends; ends indexed before stay.
    void Add(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) m_holders[end].insert(n);
    }
    void Remove(int n, const CInsectImpGroup& node) {
        for (const WallEnd& end : EndsOf(node)) m_holders[end].erase(n);
    }
    // The first node at index from or later sharing an end with the node; none gives none.
    int NextSharing(const CInsectImpGroup& node, int from, int none) const {
        int next = none;
        for (const WallEnd& end : EndsOf(node)) {
            const std::set<int>& holders = m_holders.at(end);
            const auto found = holders.lower_bound(from);
            if (found != holders.end()) next = std::min(next, *found);
        }
        return next;
    }

private:
    std::map<WallEnd, std::set<int>> m_holders;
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
    CArray<CInsectImpGroup*> kept;
    for (CInsectImpGroup* node : nodes)
        if (node != nullptr) kept.Add(node);
    nodes.Copy(kept);
}

}  // namespace NodeMerge
