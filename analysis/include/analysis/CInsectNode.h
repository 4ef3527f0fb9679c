#pragma once

// Junction nodes: the places where two or more walls meet. A node holds one item per wall with
// the edge code by which the wall takes part (3 begin cap, 1 end cap, 0 left side, 2 right
// side).

#include <utility>
#include <vector>

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "mfc/CArray.h"

class CInsectItem {
public:
    CInsectItem() = default;
    CInsectItem(const AcDbObjectId& wallId, int edgeCode, int itemFlag = 0) : id(wallId), code(edgeCode), flag(itemFlag) {}
    // A new copy owned by the caller.
    CInsectItem* Clone() const { return new CInsectItem(*this); }

    AcDbObjectId id;
    int code = 3;
    int flag = 0;  // set by the pair solver for some kinds of contact; carried along
};

// A wall end at a node: the wall and its end code.
using CInsectWallEnd = std::pair<AcDbObjectId, int>;

class CInsectImpGroup {
public:
    CInsectImpGroup() = default;
    CInsectImpGroup(const CInsectImpGroup&) = delete;
    CInsectImpGroup& operator=(const CInsectImpGroup&) = delete;
    ~CInsectImpGroup() { RemoveAll(); }

    // 1 when the node took the item and owns it now; 0 for a null item, a wall already in the
    // node (whose item takes the new code when that is an end code and its own a side code)
    // or a wall whose centre line cannot be read: the caller keeps the item.
    int AddItem(CInsectItem* item);
    // The same with the wall's centre line as the caller holds it, instead of reading it.
    int AddItem(CInsectItem* item, const CGeBorder& centre);
    // out is emptied, then gets the node's items in order; the node keeps them.
    void GetItems(CArray<CInsectItem*>& out) const;
    void GetItems(CArray<const CInsectItem*>& out) const;
    int GetCount() const { return m_items.GetSize(); }
    // out is emptied, then gets the wall and code of each item with an end code (1 or 3), in
    // item order. Two nodes share a wall end when their lists have an entry in common.
    void GetEnds(std::vector<CInsectWallEnd>& out) const;
    // Offers a copy of each of the other node's items; the other node is not changed.
    void Merge(const CInsectImpGroup* other);
    // Orders the items by the direction in which their walls leave the node, ascending angle;
    // equal angles keep their order.
    void SortByAngle();
    void RemoveAll();

private:
    int Add(CInsectItem* item, const CGeBorder* knownCentre);

    CArray<CInsectItem*> m_items;
};
