#pragma once

#include <span>

#include "analysis/CInsectNode.h"
#include "mfc/CArray.h"

namespace NodeMerge {
// Merges nodes that share a wall end (same wall, same end code) until none do. Each node in turn
// takes every later node that shares an end with it as it grows, and the sweep is repeated until
// nothing merges; a taken node is deleted. The survivors keep their order.
void MergeSharedEnds(CArray<CInsectImpGroup*>& nodes);
// Appends to nodes those MergeSharedEnds leaves of nodes made of the item pairs in order, but
// makes no node for a pair that a node made before it takes. True when a pair holds an item
// without an end code (1 or 3).
bool MergePairs(std::span<const CInsectItemPair> pairs, CArray<CInsectImpGroup*>& nodes);
// Removes the null entries, keeping the order of the others.
void Compact(CArray<CInsectImpGroup*>& nodes);
}  // namespace NodeMerge
