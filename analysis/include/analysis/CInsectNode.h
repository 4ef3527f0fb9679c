#pragma once

// Junction nodes: the places where two or more walls meet. A node holds one item per wall with
// the edge code by which the wall takes part (3 begin cap, 1 end cap, 0 left side, 2 right
// side).

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "mfc/CArray.h"

class CGeWall;

class CInsectItem {
public:
    CInsectItem() = default;
    CInsectItem(const AcDbObjectId& wallId, int edgeCode, int itemFlag = 0) : id(wallId), code(edgeCode), flag(itemFlag) {}

    AcDbObjectId id;
    int code = 3;
    int flag = 0;  // set by the pair solver for some kinds of contact; carried along
};

// A wall end at a node: the wall and its end code.
using CInsectWallEnd = std::pair<AcDbObjectId, int>;

// The two items, in order, of a node the pair solver gives: of two different walls, both with
// centre lines that are not null.
using CInsectItemPair = std::array<CInsectItem, 2>;

// A node keeps its items in place: most nodes hold few walls, so they need no allocation of
// their own.
class CInsectImpGroup {
public:
    CInsectImpGroup() = default;
    // The node AddItem gives with the two items in turn when both walls' centre lines are not
    // null: the caller has told that and that the walls differ.
    CInsectImpGroup(const CInsectItem& first, const CInsectItem& second) : m_items{first, second} {}
    CInsectImpGroup(const CInsectImpGroup&) = delete;
    CInsectImpGroup& operator=(const CInsectImpGroup&) = delete;

    // An analysis makes and drops nodes by the ten thousand: their blocks come from chunks that
    // go back to the heap together once no node is left. Nodes are made and deleted on one
    // thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // 1 when the node took a copy of the item; 0 for a wall already in the node (whose item
    // takes the new code when that is an end code and its own a side code) or a wall whose
    // centre line cannot be read.
    int AddItem(const CInsectItem& item);
    // The same with the wall's centre line as the caller holds it, instead of reading it.
    int AddItem(const CInsectItem& item, const CGeBorder& centre);
    // out is emptied, then gets the node's items in order; they live in the node and stay valid
    // until it changes.
    void GetItems(CArray<const CInsectItem*>& out) const;
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // The item at index i (0 to GetCount() - 1) in order.
    const CInsectItem& GetItem(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    // out is emptied, then gets the wall and code of each item with an end code (1 or 3), in
    // item order. Two nodes share a wall end when their lists have an entry in common.
    void GetEnds(std::vector<CInsectWallEnd>& out) const;
    // The items in order; they stay valid until the node changes.
    std::span<const CInsectItem> Items() const { return {m_items.data(), m_items.size()}; }
    // Offers the other node's items, which join as by AddItem but with the centre lines they
    // joined that node with, unread; the other node is not changed.
    void Merge(const CInsectImpGroup* other);
    // The same with the items of a node that is not made (none of this node's own).
    void Merge(std::span<const CInsectItem> items);
    // The same with one item, present the index of this node's item of the item's wall or -1
    // when it holds none, as the caller found it.
    void Merge(const CInsectItem& item, int present) {
        if (present < 0)
            m_items.push_back(item);
        else
            Refuse(m_items[static_cast<std::size_t>(present)], item);
    }
    // Orders the items by the direction in which their walls leave the node, ascending angle;
    // equal angles keep their order. The centre lines are read from the drawing.
    void SortByAngle();
    // The same with held[k] the centre line the caller holds for item k's wall, which must be
    // the entity's as it is now, or null for one to be read; along, empty or one entry per
    // item, is put in the items' new order with them.
    void SortByAngle(std::span<const CGeBorder* const> held, std::span<CGeWall*> along);
    void RemoveAll() { m_items.clear(); }

private:
    CInsectItem* Find(const AcDbObjectId& id);
    // The present item of the item's wall takes its end code over a side code; always 0.
    static int Refuse(CInsectItem& present, const CInsectItem& item);

    boost::container::small_vector<CInsectItem, 4> m_items;
};
