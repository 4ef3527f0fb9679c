#pragma once

// The complex junction solver. As the relation of a pair of walls it classifies how each of the
// four wall ends meets the other wall (within 10.0) and reports the nodes that gives; as the
// finisher of a node it cuts the ends no priority rule solved between their solved angular
// neighbours; its general treatment solves a node of three or more walls pair by pair.
//
// Relation codes of one wall end against the other wall, with the edge code of the item the
// other wall gets: 0 none; 1 continues collinearly into its begin (3, flag 1); 2 into its end
// (1, flag 1); 3 butts onto its side 0 (0); 4 onto its side 2 (2); 5 corner with its end (1);
// 6 corner with its begin (3).
//
// Facing sides at a node (items in counterclockwise order of the walls' directions away from
// it): a wall that begins there faces its clockwise neighbour with side 2 and its
// counterclockwise neighbour with side 0, a wall that ends there the reverse, a wall passing the
// node faces both with the side it touches.

#include <span>
#include <vector>

#include "analysis/CInsectImp.h"
#include "analysis/CInsectNode.h"
#include "mfc/CArray.h"

class CInsectImpComplex : public CInsectImp {
public:
    // 0 for a missing wall or parallel walls that touch other than as a collinear continuation.
    virtual int Init(CGeWall* a, CGeWall* b);
    // Appends this pair's nodes (the caller owns them).
    void GetGroups(CArray<CInsectImpGroup*>& groups);

    // What the nodes of a pair need once Init has run: the walls' ids, the four relation codes
    // and what the nodes read of the records, taken while the records are at hand. An analysis
    // keeps this instead of a whole solver with its edge points per pair, and makes the nodes
    // later without going back to the records.
    struct PairRelation {
        AcDbObjectId a, b;
        signed char beginA = 0, endA = 0, beginB = 0, endB = 0;
        bool arc = false;       // either centre line is an arc
        bool centres = false;   // neither centre line is null
    };
    // Init must have run with both walls, which must not change before the relation is used.
    PairRelation GetRelation() const;
    // Appends the nodes a fresh solver with that relation gives.
    static void GetGroups(const PairRelation& relation, CArray<CInsectImpGroup*>& groups);
    // Appends the items of those nodes, node by node, without making the nodes.
    static void GetNodeItems(const PairRelation& relation, std::vector<CInsectItemPair>& nodes);
    // GetNodeItems of GetRelation() after Init, nothing after an Init that missed a wall; a pair of
    // straight walls makes no relation for it.
    void AppendNodeItems(std::vector<CInsectItemPair>& nodes) const;
    // Init of this class, then AppendNodeItems where it answers 1, in one call: the same relation
    // codes and items, without first asking whether any edge pair meets, which only Init's answer
    // tells.
    void InitAndAppendNodeItems(CGeWall* a, CGeWall* b, std::vector<CInsectItemPair>& nodes);
    // Cuts the leftover ends of the node between their solved neighbours; 1 when any was cut.
    int DoInsect(CGeWallMap* walls, const CArray<const CInsectItem*>& items,
                 const CArray<const CInsectItem*>& leftover);
    // The same for a caller that holds the items' records in order, as walls gives them.
    int DoInsect(CGeWallMap* walls, const CArray<const CInsectItem*>& items, std::span<CGeWall* const> records,
                 const CArray<const CInsectItem*>& leftover);
    // Every adjacent pair of the node mitred, failed ends cut square; 0 for fewer than three.
    int DoInsectGeneral(CGeWallMap* walls, const CArray<const CInsectItem*>& items);
    // The same for a caller that holds the items' records in order, as walls gives them.
    int DoInsectGeneral(const CArray<const CInsectItem*>& items, std::span<CGeWall* const> records);

    int relBeginA = 0, relEndA = 0, relBeginB = 0, relEndB = 0;
    int doneBeginA = 0, doneEndA = 0, doneBeginB = 0, doneEndB = 0;

protected:
    // DoInsect for a caller that holds the items' records in order and has asked for their sides
    // (PrefetchSides); none: they are looked up and asked for here.
    int CutLeftovers(CGeWallMap* walls, const CArray<const CInsectItem*>& items, std::span<CGeWall* const> records,
                     std::span<const CInsectItem* const> leftover);
    // Asks for the cache lines of the wall's long sides (edges 0 and 2), which the leftover cut
    // reads: issued for all the walls of a node at once, their misses overlap instead of coming
    // one after another as the cut reaches each wall.
    static void PrefetchSides(const CGeWall& wall) {
        const CGeBorderArray& edges = wall.edges;
        for (int i = 0; i <= 2 && i < edges.GetSize(); i += 2) {
            const CGeBorder* side = edges.GetData() + i;
            __builtin_prefetch(side);
            __builtin_prefetch(reinterpret_cast<const char*>(side + 1) - 1);
        }
    }

private:
    // The bodies of Init and AppendNodeItems, inline in each of their callers. Without answer, no
    // search tells first whether any edge pair meets: the relation codes are the same, the answer
    // may be 0 where Init's is 1.
    int Classify(CGeWall* a, CGeWall* b, bool answer);
    void AppendItems(std::vector<CInsectItemPair>& nodes) const;
    // Whether edge i of the first wall meets edge j of the second, as GetPtNum(i, j) > 0; a pair
    // Init found clearly apart is not intersected.
    [[gnu::always_inline]] bool Meets(int i, int j) const { return MeetsKey(i * 4 + j); }
    [[gnu::always_inline]] bool MeetsKey(int key) const { return (apart >> key & 1u) == 0 && CountOf(key) > 0; }
    // Whether any edge pair meets, asking the pairs in the given order of keys (every key once)
    // so that the pairs read next are asked first.
    bool MeetsAny(const int (&order)[kEdgePairs]) const;
    // knownSame: whether the centre lines run the same way (1) or not (0) when told, else -1.
    int InitParallel(const CGeBorder& ca, const CGeBorder& cb, int knownSame);
    void InitCorners();
    // boxedA, boxedB: whether the records' shapes have an area box.
    void InitButts(bool boxedA, bool boxedB);

    unsigned apart = 0;  // bit key: Init found the edge pair clearly apart
    bool straightPair = false;  // Init had both walls, both with straight centre lines
    bool centresTold = false;   // Init had both walls and found neither centre line null on the way
};
