// Merging the nodes of one analysis that share a wall end: which nodes end up together, in which
// order, and with which codes.

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "JunctionTest.h"
#include "analysis/CInsectNode.h"
#include "analysis/NodeMerge.h"

namespace {

using anatest::W;

// An item as a wall index into the fixture's walls and an edge code.
using Item = std::pair<int, int>;
using Node = std::vector<Item>;

struct MergeCase {
    const char* name;
    std::vector<Node> nodes;
    std::vector<Node> merged;
};

int IndexOf(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    int index = -1;
    ids.find(id, index);
    return index;
}

class NodeMergeTest : public anatest::JunctionTest {
protected:
    // Six walls apart from each other; only their ids and centre lines matter to the nodes.
    void SetUp() override {
        anatest::JunctionTest::SetUp();
        std::vector<cvt::WallRow> rows;
        for (int i = 0; i < 6; ++i) rows.push_back(W(0, 1000.0 * i, 2000, 1000.0 * i));
        m_ids = Build(rows);
        ASSERT_EQ(m_ids.length(), 6);
    }

    std::vector<Node> Merged(const std::vector<Node>& nodes) const {
        CArray<CInsectImpGroup*> groups;
        for (const Node& node : nodes) {
            auto* group = new CInsectImpGroup;
            for (const auto& [wall, code] : node) EXPECT_EQ(group->AddItem(CInsectItem(m_ids[wall], code)), 1);
            groups.Add(group);
        }
        NodeMerge::MergeSharedEnds(groups);
        std::vector<Node> out;
        CArray<const CInsectItem*> items;
        for (CInsectImpGroup* group : groups) {
            group->GetItems(items);
            Node node;
            for (const CInsectItem* item : items) node.emplace_back(IndexOf(m_ids, item->id), item->code);
            out.push_back(node);
            delete group;
        }
        return out;
    }

    AcDbObjectIdArray m_ids;
};

TEST_F(NodeMergeTest, NodesSharingAWallEndBecomeOneInSweepOrder) {
    const std::vector<MergeCase> cases = {
        {"nothing shared", {{{0, 3}, {1, 1}}, {{0, 1}, {2, 3}}, {{1, 0}, {2, 0}}},
         {{{0, 3}, {1, 1}}, {{0, 1}, {2, 3}}, {{1, 0}, {2, 0}}}},
        {"two pairs, each keeping its first node's place",
         {{{0, 3}, {1, 1}}, {{2, 3}, {3, 1}}, {{1, 1}, {4, 3}}, {{3, 1}, {5, 3}}},
         {{{0, 3}, {1, 1}, {4, 3}}, {{2, 3}, {3, 1}, {5, 3}}}},
        {"an earlier node reached through a later one",
         {{{0, 3}, {1, 0}}, {{2, 1}, {3, 3}}, {{0, 3}, {2, 1}}},
         {{{0, 3}, {1, 0}, {2, 1}, {3, 3}}}},
        {"a side met again with an end shares that end",
         {{{0, 3}, {1, 0}}, {{1, 1}, {2, 3}}, {{0, 3}, {1, 1}}},
         {{{0, 3}, {1, 1}, {2, 3}}}},
        {"the other end of a wall already present is refused and shares nothing",
         {{{0, 3}, {1, 3}}, {{0, 1}, {2, 3}}, {{1, 3}, {0, 1}, {3, 1}}},
         {{{0, 3}, {1, 3}, {3, 1}}, {{0, 1}, {2, 3}}}},
        {"an end a later node gained is found from an earlier node",
         {{{0, 3}, {2, 0}}, {{0, 1}, {3, 0}}, {{1, 1}, {0, 1}}, {{1, 1}, {0, 3}}},
         {{{0, 3}, {2, 0}, {1, 1}, {3, 0}}}},
        {"the same side of a wall is no shared end", {{{0, 0}, {1, 3}}, {{0, 0}, {2, 1}}},
         {{{0, 0}, {1, 3}}, {{0, 0}, {2, 1}}}},
    };
    for (const MergeCase& c : cases) EXPECT_EQ(Merged(c.nodes), c.merged) << c.name;
}

// A floor's worth of ends, far more than the index starts with room for: a chain of nodes each
// sharing one end with the next becomes one node in chain order, while the nodes between them,
// each with ends of its own, stay as they are and in their order.
TEST(NodeMergeManyTest, AChainAmongLonersMergesIntoItsFirstNode) {
    const CGeBorder centre(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    constexpr int kLinks = 1500;
    auto id = [](int n) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(0x1000 + 0x40 * static_cast<long>(n))); };
    auto chainWall = [&](int k) { return id(k); };
    auto lonerWall = [&](int k, int side) { return id(kLinks + 1 + 2 * k + side); };
    CArray<CInsectImpGroup*> nodes;
    for (int k = 0; k < kLinks; ++k) {
        auto* link = new CInsectImpGroup;
        EXPECT_EQ(link->AddItem(CInsectItem(chainWall(k), 3), centre), 1);
        EXPECT_EQ(link->AddItem(CInsectItem(chainWall(k + 1), 3), centre), 1);
        nodes.Add(link);
        auto* loner = new CInsectImpGroup;
        EXPECT_EQ(loner->AddItem(CInsectItem(lonerWall(k, 0), 1), centre), 1);
        EXPECT_EQ(loner->AddItem(CInsectItem(lonerWall(k, 1), 3), centre), 1);
        nodes.Add(loner);
    }
    NodeMerge::MergeSharedEnds(nodes);
    ASSERT_EQ(nodes.GetSize(), kLinks + 1);
    ASSERT_EQ(nodes[0]->GetCount(), kLinks + 1);
    for (int k = 0; k <= kLinks; ++k) EXPECT_TRUE(nodes[0]->GetItem(k).id == chainWall(k)) << k;
    for (int k = 0; k < kLinks; ++k) {
        const CInsectImpGroup& loner = *nodes[k + 1];
        ASSERT_EQ(loner.GetCount(), 2) << k;
        EXPECT_TRUE(loner.GetItem(0).id == lonerWall(k, 0) && loner.GetItem(1).id == lonerWall(k, 1)) << k;
    }
    for (CInsectImpGroup* node : nodes) delete node;
}

// Nodes made from item pairs only where they take others or are left, each set of pairs joined
// through their ends merged on its own: the same nodes, items, codes, flags and order as making
// every pair's node and merging them all, for sets small enough to test each two of their nodes
// and for sets large enough to go through the index, lying among each other.
TEST(NodeMergePairsTest, MergingThePairsGivesTheNodesOfMergingAllTheirNodes) {
    const CGeBorder centre(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    auto id = [](int n) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(0x1000 + 0x40 * static_cast<long>(n))); };
    using Seen = std::vector<std::vector<std::tuple<AcDbStub*, int, int>>>;
    auto seen = [](CArray<CInsectImpGroup*>& nodes) {
        Seen out;
        for (CInsectImpGroup* node : nodes) {
            auto& items = out.emplace_back();
            for (const CInsectItem& item : node->Items()) items.emplace_back(item.id.stub(), item.code, item.flag);
            delete node;
        }
        nodes.RemoveAll();
        return out;
    };
    struct Round {
        int pairs, walls, rounds;
    };
    // Few walls: sets of a few pairs, or one set of all. Many walls: sets of all sizes.
    const Round rounds[] = {{6, 4, 300}, {12, 6, 300}, {80, 5, 20}, {400, 60, 20}};
    std::mt19937 random(7);
    for (const Round& round : rounds)
        for (int r = 0; r < round.rounds; ++r) {
            std::vector<CInsectItemPair> pairs;
            while (static_cast<int>(pairs.size()) < round.pairs) {
                const int a = static_cast<int>(random() % static_cast<unsigned>(round.walls));
                const int b = static_cast<int>(random() % static_cast<unsigned>(round.walls));
                if (a == b) continue;
                pairs.push_back({CInsectItem(id(a), static_cast<int>(random() % 4), static_cast<int>(random() % 2)),
                                 CInsectItem(id(b), static_cast<int>(random() % 4), static_cast<int>(random() % 2))});
            }
            CArray<CInsectImpGroup*> all, made;
            for (const CInsectItemPair& pair : pairs) {
                auto* node = new CInsectImpGroup;
                for (const CInsectItem& item : pair) EXPECT_EQ(node->AddItem(item, centre), 1);
                all.Add(node);
            }
            NodeMerge::MergeSharedEnds(all);
            NodeMerge::MergePairs(pairs, made);
            ASSERT_EQ(seen(made), seen(all)) << round.pairs << " pairs of " << round.walls << " walls, round " << r;
        }
}

// Nodes share blocks of memory handed out again as nodes go: a node made in a freed block, or
// beside many others across several blocks, keeps its own items, also after every node went.
TEST(NodeBlocksTest, NodesKeepTheirItemsWhileOthersComeAndGo) {
    const CGeBorder centre(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    // Node k holds k % 5 + 1 items (more than fit in place for some), codes telling k apart.
    auto make = [&](int k) {
        auto* node = new CInsectImpGroup;
        for (int i = 0; i <= k % 5; ++i) {
            const AcDbObjectId id(reinterpret_cast<AcDbStub*>(0x1000 * (i + 1)));
            EXPECT_EQ(node->AddItem(CInsectItem(id, k % 4, k), centre), 1);
        }
        return node;
    };
    auto holds = [](const CInsectImpGroup& node, int k) {
        if (node.GetCount() != k % 5 + 1) return false;
        for (int i = 0; i < node.GetCount(); ++i)
            if (node.GetItem(i).code != k % 4 || node.GetItem(i).flag != k) return false;
        return true;
    };
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<int, CInsectImpGroup*>> live;
        for (int k = 0; k < 1000; ++k) live.emplace_back(k, make(k));
        for (std::size_t n = 0; n < live.size(); n += 2) {
            delete live[n].second;
            live[n] = {1000 + static_cast<int>(n), make(1000 + static_cast<int>(n))};
        }
        for (const auto& [k, node] : live) EXPECT_TRUE(holds(*node, k)) << k;
        for (const auto& entry : live) delete entry.second;
    }
}

}  // namespace
