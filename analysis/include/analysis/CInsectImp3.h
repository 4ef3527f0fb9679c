#pragma once

// A node of exactly three walls that the priority rules left unpaired. Two regular shapes are
// tried first: three walls ending at the node with exactly one parallel pair (a straight run
// broken at the node with a branch, or a jog: a short wall joining two offset parallel walls),
// and a wall passing the node with the two others ending on its two sides (offset arms). Any
// other node gets the complex solver's general treatment.

#include "analysis/CInsectImp.h"
#include "mfc/CArray.h"

class CInsectItem;

class CInsectImp3 : public CInsectImp {
public:
    // 1 when a case solved the node; 0 for other than three items or no changed wall.
    int DoInsect(CGeWallMap* walls, const CArray<const CInsectItem*>& items);
    int DoParallelPair(CGeWallMap* walls, const CArray<const CInsectItem*>& items);
    int DoThroughWall(CGeWallMap* walls, const CArray<const CInsectItem*>& items);
};
