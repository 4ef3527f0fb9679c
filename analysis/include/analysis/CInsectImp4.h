#pragma once

// A node of four or more walls that no priority rule paired. A cross of two straight walls
// broken at the node keeps its through pair and cuts the other two ends between it; a node whose
// opposite walls continue each other solves that pair first and cuts the rest between; any other
// node gets the general treatment.

#include <span>

#include "analysis/CInsectImpComplex.h"

class CInsectImp4 : public CInsectImpComplex {
public:
    using CInsectImpComplex::DoInsect;
    // Non-zero when the node was handled; 0 for three items or fewer or no changed wall. records
    // are the items' records in order, as walls gives them.
    int DoInsect(CGeWallMap* walls, const CArray<const CInsectItem*>& items, std::span<CGeWall* const> records);

private:
    // The cross and the opposite pair, given the records of the items, all straight and all
    // ending at the node.
    int DoCross(CGeWallMap* walls, const CArray<const CInsectItem*>& items, std::span<CGeWall* const> w);
    int DoOppositePair(CGeWallMap* walls, const CArray<const CInsectItem*>& items, std::span<CGeWall* const> w);
};
