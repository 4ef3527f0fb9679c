// The pieces of the junction analysis on their own: elevation groups and the elevation rule's
// pick, the pair relation of the complex solver and its nodes, and the arc solver's refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "JunctionTest.h"
#include "analysis/CInsectImp2.h"
#include "analysis/CInsectImp3.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
#include "analysis/CInsectRule.h"
#include "entities/CQdAcTrimableEnt.h"

namespace {

using anatest::W;

struct Range {
    double bottom, top;
};

// Records of walls built from the rows, changed, with the given ranges at both ends.
class RecordTest : public anatest::JunctionTest {
protected:
    std::vector<CGeWall*> Records(const std::vector<cvt::WallRow>& rows, const std::vector<Range>& ranges = {}) {
        const auto ids = Build(rows);
        std::vector<CGeWall*> out;
        for (int i = 0; i < ids.length(); ++i) {
            m_records.emplace_back(CGeWall::Create(ids[i]));
            CGeWall* w = m_records.back().get();
            if (w == nullptr) return {};
            w->changed = 1;
            if (i < static_cast<int>(ranges.size())) {
                w->bottomBegin = w->bottomEnd = ranges[i].bottom;
                w->topBegin = w->topEnd = ranges[i].top;
            }
            m_map[w->id] = w;
            out.push_back(w);
        }
        return out;
    }
    CInsectItemList Items(const std::vector<CGeWall*>& walls, const std::vector<int>& codes) {
        CInsectItemList list;
        for (size_t i = 0; i < walls.size(); ++i) {
            m_items.push_back(std::make_unique<CInsectItem>(walls[i]->id, codes[i]));
            list.Add(m_items.back().get());
        }
        return list;
    }

    CGeWallMap m_map;
    std::vector<std::unique_ptr<CGeWall>> m_records;
    std::vector<std::unique_ptr<CInsectItem>> m_items;
};

TEST_F(RecordTest, ElevationGroupsGrowAndCarryTheSideItems) {
    const auto w = Records({W(0, 0, 1000, 0), W(0, 0, 0, 1000), W(0, 0, -1000, 0), W(-500, -500, 500, -500)},
                           {{0, 30}, {20, 60}, {40, 60}, {0, 100}});
    struct Case {
        std::vector<int> codes;
        std::vector<Range> ranges;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {{3, 3, 3}, {{0, 30}, {20, 60}, {40, 60}}, {3}},        // the group's range grows to [0, 60]
        {{3, 3, 0}, {{0, 10}, {20, 30}, {0, 0}}, {2, 2}},       // two groups, the side item in each
        {{0, 2, 0}, {{0, 10}, {0, 10}, {0, 10}}, {}},           // only side items: no group
        {{3, 1}, {{0, 10}, {10, 20}}, {1, 1}},                  // ranges that only touch stay apart
    };
    for (const Case& c : cases) {
        std::vector<CGeWall*> walls(w.begin(), w.begin() + static_cast<long>(c.codes.size()));
        for (size_t i = 0; i < walls.size(); ++i) {
            walls[i]->bottomBegin = walls[i]->bottomEnd = c.ranges[i].bottom;
            walls[i]->topBegin = walls[i]->topEnd = c.ranges[i].top;
        }
        const CRuleGroups groups = CInsectRule::GroupByBG(&m_map, Items(walls, c.codes));
        std::vector<int> sizes;
        for (const CRuleItemList& g : groups) {
            sizes.push_back(static_cast<int>(g.size()));
            for (const CRuleItem& e : g) EXPECT_EQ(e.wall, m_map[e.item->id]);
        }
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST_F(RecordTest, BranchIsButtedOnlyInTheGroupOfTheRun) {
    // The three walls form one group only when the branch's range overlaps the run's by more than
    // the grouping's tolerance; else each range is a group of its own and the branch stays.
    struct Case {
        Range run, branch;
        bool butted;
    };
    const std::vector<Case> cases = {
        {{0, 3000}, {0, 3000}, true},
        {{0, 3000}, {3000, 6000}, false},  // ranges that only touch
        {{0, 0}, {0, 0}, false},           // a range of no height overlaps nothing, not even itself
        {{0, 1}, {0, 1}, false},
    };
    double x = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch.top);
        const auto w =
            Records({W(x, 0, x + 2000, 0), W(x, 0, x, 2000), W(x, 0, x - 2000, 0)}, {c.run, c.branch, c.run});
        const CGeBorder before = w[1]->edges[0];
        CInsectRule::DoRule(&m_map, Items(w, {3, 3, 3}));
        EXPECT_EQ(!w[1]->edges[0].IsEqual(before, 1e-9), c.butted);
        x += 10000.0;
    }
}

TEST_F(RecordTest, SingleConcreteArmOfACrossIsJoinedToItsNearestTurn) {
    // The concrete rule's one pick takes the first arm turning off its line as its partner and
    // runs through it, instead of the four walls going to the cross solver.
    const auto w = Records({W(0, 0, 2000, 0, 0, 303), W(0, 0, 0, 2000), W(0, 0, -2000, 0), W(0, 0, 0, -2000)});
    CInsectRule::DoRule(&m_map, Items(w, {3, 3, 3, 3}));
    for (int side : {0, 2}) {
        SCOPED_TRACE(side);
        EXPECT_DOUBLE_EQ(w[0]->edges[side].GetPointBegin().x, -100.0);  // the turning arm's far face
    }
}

TEST_F(RecordTest, StraightRunTakesItsSidesFromTheDrawingOnlyWhereNeitherWallChanged) {
    // Two walls ending in line at open ends: unchanged, each takes its sides there from its
    // entity, which marks them; with a change there is nothing to do.
    for (int changed : {0, 1}) {
        SCOPED_TRACE(changed);
        const double x = 10000.0 * changed;
        const auto w = Records({W(x, 0, x + 1000, 0), W(x + 2000, 0, x + 1000, 0)});
        for (CGeWall* wall : w) {
            wall->changed = changed;
            CQdAcTrimableEnt* ent = nullptr;
            ASSERT_EQ(acdbOpenObject(ent, wall->id, AcDb::kForWrite), AcDb::eOk);
            ent->SetEndClose(0);
            ent->close();
        }
        CInsectRule::DoRule(&m_map, Items(w, {1, 1}));
        for (CGeWall* wall : w) {
            EXPECT_EQ(wall->sideFlag0, changed ? 0 : 2);
            EXPECT_EQ(wall->sideFlag2, changed ? 0 : 2);
        }
    }
}

TEST_F(RecordTest, ElevationRulePicksTheWidestRange) {
    const auto w = Records({W(0, 0, 1000, 0), W(0, 0, 0, 1000), W(0, 0, -1000, 0)});
    struct Case {
        std::vector<Range> ranges;
        std::vector<int> picked;  // indices
    };
    const std::vector<Case> cases = {
        {{{0, 30}, {-5, 30}, {-5, 35}}, {2}},  // each encloses the one before
        {{{0, 30}, {1, 40}}, {0}},             // neither equal nor enclosing: not picked
        {{{0, 30}, {0, 30}, {0, 20}}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<CGeWall*> walls(w.begin(), w.begin() + static_cast<long>(c.ranges.size()));
        for (size_t i = 0; i < walls.size(); ++i) {
            walls[i]->bottomBegin = walls[i]->bottomEnd = c.ranges[i].bottom;
            walls[i]->topBegin = walls[i]->topEnd = c.ranges[i].top;
        }
        const CInsectItemList items = Items(walls, std::vector<int>(walls.size(), 3));
        CRuleItemList entries;
        for (int i = 0; i < items.GetSize(); ++i) entries.push_back({items[i], walls[static_cast<size_t>(i)]});
        CRuleItemList handled;
        CRuleBG rule(&m_map, handled);
        CRuleItemList picked;
        rule.Select(entries, picked);
        std::vector<int> got;
        for (const CRuleItem& p : picked)
            for (int i = 0; i < items.GetSize(); ++i)
                if (items[i] == p.item) got.push_back(i);
        EXPECT_EQ(got, c.picked);
    }
}

TEST_F(RecordTest, PairRelationAndItsNode) {
    struct Case {
        const char* name;
        cvt::WallRow a, b;
        int init;
        int rel[4];                                 // begin A, end A, begin B, end B
        std::vector<std::pair<int, int>> node;      // (code, flag) of A's item, then B's; empty: no node
    };
    // A wall along y = 0 whose left side lies 60 from its centre line, its right side 140.
    const auto eccentric = [](double x1, double x2) { return cvt::WallRow{305, 200, 60, {x1, 0, 0}, {x2, 0, 0}}; };
    const std::vector<Case> cases = {
        {"apart", W(0, 0, 1000, 0), W(0, 1000, 1000, 1000), 1, {0, 0, 0, 0}, {}},
        {"side by side", W(0, 0, 1000, 0), W(500, 150, 1500, 150), 0, {0, 0, 0, 0}, {}},
        {"continuation", W(0, 0, 1005, 0), W(1000, 0, 2000, 0), 1, {0, 1, 2, 0}, {{1, 1}, {3, 1}}},
        {"overlap beyond the search", W(0, 0, 1015, 0), W(1000, 0, 2000, 0), 0, {0, 0, 0, 0}, {}},
        {"continuation end to end", W(0, 0, 1005, 0), W(2000, 0, 1000, 0), 1, {0, 2, 0, 2}, {{1, 1}, {1, 1}}},
        // Centre lines meeting at an end in every bit, each way round.
        {"continuation from the very end", W(0, 0, 1000, 0), W(1000, 0, 2000, 0), 1, {0, 1, 2, 0}, {{1, 1}, {3, 1}}},
        {"continuation into the very begin", W(1000, 0, 2000, 0), W(0, 0, 1000, 0), 1, {2, 0, 0, 1}, {{3, 1}, {1, 1}}},
        {"continuation begin to begin", W(1000, 0, 2000, 0), W(1000, 0, 0, 0), 1, {1, 0, 1, 0}, {{3, 1}, {3, 1}}},
        {"continuation at the very end, end to end", W(0, 0, 1000, 0), W(2000, 0, 1000, 0), 1, {0, 2, 0, 2},
         {{1, 1}, {1, 1}}},
        // Sides ending short of the next wall's cap, and sides of which one misses the cap of an
        // eccentric wall next to a centred one.
        {"continuation short of the cap within the tolerance", W(0, 0, 999.5, 0), W(1000, 0, 2000, 0), 1, {0, 1, 2, 0},
         {{1, 1}, {3, 1}}},
        {"continuation into an eccentric wall", W(0, 0, 1000, 0), eccentric(1000, 2000), 1, {0, 1, 2, 0},
         {{1, 1}, {3, 1}}},
        {"continuation of an eccentric wall", eccentric(0, 1000), W(1000, 0, 2000, 0), 1, {0, 1, 2, 0},
         {{1, 1}, {3, 1}}},
        {"continuation short of an eccentric wall's cap", W(0, 0, 999.5, 0), eccentric(1000, 2000), 1, {0, 1, 2, 0},
         {{1, 1}, {3, 1}}},
        {"gap before an eccentric wall", W(0, 0, 980, 0), eccentric(1000, 2000), 1, {0, 0, 0, 0}, {}},
        // A bulge too slight to make an arc leaves a centre line that continues a straight one.
        {"continuation with a flat bulge", W(0, 0, 1005, 0), W(1000, 0, 2000, 0, 1e-12), 1, {0, 1, 2, 0},
         {{1, 1}, {3, 1}}},
        {"L", W(0, 0, 1000, 0), W(1000, 0, 1000, 1000), 1, {0, 6, 5, 0}, {{1, 0}, {3, 0}}},
        {"L of both begins", W(0, 0, 1000, 0), W(0, 0, 0, 1000), 1, {6, 0, 6, 0}, {{3, 0}, {3, 0}}},
        {"T", W(500, 0, 500, 1000), W(0, 0, 1000, 0), 1, {3, 0, 0, 0}, {{3, 0}, {0, 0}}},
        {"T on the right side", W(500, 0, 500, -1000), W(0, 0, 1000, 0), 1, {4, 0, 0, 0}, {{3, 0}, {2, 0}}},
        {"continuation bent just within the parallel tolerance", W(0, 0, 1005, 0), W(1000, 0, 1996.222230, 86.840480), 1,
         {0, 1, 2, 0}, {{1, 1}, {3, 1}}},
        {"the same run the other way", W(0, 0, 1005, 0), W(1996.222230, 86.840480, 1000, 0), 1, {0, 2, 0, 2},
         {{1, 1}, {1, 1}}},
        {"continuation bent just beyond the parallel tolerance", W(0, 0, 1005, 0), W(1000, 0, 1996.213541, 86.940102), 1,
         {0, 6, 5, 0}, {{1, 0}, {3, 0}}},
        {"T through, ending within the tolerance past the far face", W(500, -100.5, 500, 1000), W(0, 0, 1000, 0), 1,
         {3, 0, 0, 0}, {{3, 0}, {0, 0}}},
        {"T through, ending beyond the tolerance past the far face", W(500, -102, 500, 1000), W(0, 0, 1000, 0), 1,
         {0, 0, 0, 0}, {}},
        // A cap just short of the other wall's face: the pairs at the gap are intersected, those at
        // the far ends are told apart by their boxes.
        {"L short of the face by half the tolerance", W(0, 0, 1000, 0), W(1000, 100.5, 1000, 1000), 1, {0, 6, 5, 0},
         {{1, 0}, {3, 0}}},
        {"L short of the face by 1.5", W(0, 0, 1000, 0), W(1000, 101.5, 1000, 1000), 1, {0, 0, 0, 0}, {}},
        {"L short of the face by 2.5", W(0, 0, 1000, 0), W(1000, 102.5, 1000, 1000), 1, {0, 0, 0, 0}, {}},
        // The arc's chords and caps lie 300 short of the first wall's end cap, its bow crosses it.
        {"arc through an end cap", W(0, 0, 1000, 0, 0, 305, 400), W(175.736, 1024.264, 600, 0, -1.4966), 1,
         {0, 5, 0, 5}, {{1, 0}, {1, 0}}},
        // An end far beyond the chords of an arc wall but within its bow butts it.
        {"T onto an arc's bow", W(500, 1500, 500, 500), W(0, 0, 1000, 0, -1.0), 1, {0, 3, 0, 0}, {{1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = Records({c.a, c.b});
        ASSERT_EQ(w.size(), 2u);
        CInsectImpComplex pair;
        EXPECT_EQ(pair.Init(w[0], w[1]), c.init);
        EXPECT_EQ((std::vector<int>{pair.relBeginA, pair.relEndA, pair.relBeginB, pair.relEndB}),
                  (std::vector<int>(c.rel, c.rel + 4)));
        // The solver's own nodes and those an analysis makes from the relation it keeps.
        CArray<CInsectImpGroup*> nodes, fromRelation;
        if (c.init) {
            CInsectImpComplex::GetGroups(pair.GetRelation(), fromRelation);
            pair.GetGroups(nodes);
        }
        for (const CArray<CInsectImpGroup*>* made : {&nodes, &fromRelation}) {
            ASSERT_EQ(made->GetSize(), c.node.empty() ? 0 : 1);
            if (c.node.empty()) continue;
            CArray<const CInsectItem*> items;
            (*made)[0]->GetItems(items);
            ASSERT_EQ(items.GetSize(), 2);
            EXPECT_TRUE(items[0]->id == w[0]->id);
            EXPECT_TRUE(items[1]->id == w[1]->id);
            for (int i = 0; i < 2; ++i) EXPECT_EQ(std::make_pair(items[i]->code, items[i]->flag), c.node[i]) << i;
            delete (*made)[0];
        }
        // The items an analysis takes from the solver at once, and from a fresh solver in the
        // same call as the classification, which asks no edge pair only to tell the answer.
        std::vector<CInsectItemPair> direct, together;
        if (c.init) pair.AppendNodeItems(direct);
        CInsectImpComplex fresh;
        fresh.InitAndAppendNodeItems(w[0], w[1], together);
        EXPECT_EQ((std::vector<int>{fresh.relBeginA, fresh.relEndA, fresh.relBeginB, fresh.relEndB}),
                  (std::vector<int>(c.rel, c.rel + 4)));
        for (const std::vector<CInsectItemPair>* made : {&direct, &together}) {
            ASSERT_EQ(made->size(), c.node.empty() ? 0u : 1u);
            for (const CInsectItemPair& items : *made)
                for (size_t i = 0; i < 2; ++i) {
                    EXPECT_TRUE(items[i].id == w[i]->id) << i;
                    EXPECT_EQ(std::make_pair(items[i].code, items[i].flag), c.node[i]) << i;
                }
        }
    }
}

// An end butts a wall by its centre line's end lying in that wall's area, which the records'
// edges need not bound: a begin cap moved far off the end, or the other wall's centre line and
// faces but the one crossed moved off its area, leave the butt of a T as it was.
TEST_F(RecordTest, ButtOfAnEndTheEdgesDoNotBound) {
    const struct {
        const char* name;
        void (*edit)(CGeWall& a, CGeWall& b);
    } edits[] = {
        {"begin cap far off", [](CGeWall& a, CGeWall&) {
             a.edges[3] = CGeBorder(AcGePoint3d(600, -5000, 0), AcGePoint3d(400, -5000, 0));
         }},
        {"faces and centre line off the area", [](CGeWall&, CGeWall& b) {
             b.lCent = CGeBorder(AcGePoint3d(0, 150, 0), AcGePoint3d(1000, 150, 0));
             b.edges[1] = CGeBorder(AcGePoint3d(1000, 100, 0), AcGePoint3d(1000, 200, 0));
             b.edges[2] = CGeBorder(AcGePoint3d(0, 200, 0), AcGePoint3d(1000, 200, 0));
             b.edges[3] = CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(0, 200, 0));
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        const auto w = Records({W(500, 0, 500, 1000), W(0, 0, 1000, 0)});
        ASSERT_EQ(w.size(), 2u);
        e.edit(*w[0], *w[1]);
        w[0]->DropPairShape();
        w[1]->DropPairShape();
        CInsectImpComplex pair;
        ASSERT_EQ(pair.Init(w[0], w[1]), 1);
        EXPECT_EQ((std::vector<int>{pair.relBeginA, pair.relEndA, pair.relBeginB, pair.relEndB}),
                  (std::vector<int>{3, 0, 0, 0}));
    }
}

TEST_F(RecordTest, ArcPairNodesAtBothEndsOnce) {
    // An arc whose both ends butt one straight wall: two nodes, and none on a second call.
    const auto w = Records({W(0, 0, 2000, 0, -1.0), W(-500, 0, 2500, 0)});
    CInsectImpComplex pair;
    ASSERT_EQ(pair.Init(w[0], w[1]), 1);
    CArray<CInsectImpGroup*> nodes;
    CInsectImpComplex::GetGroups(pair.GetRelation(), nodes);
    pair.GetGroups(nodes);
    pair.GetGroups(nodes);
    // The relation's nodes, then the solver's own, the same and in the same order.
    ASSERT_EQ(nodes.GetSize(), 4);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(nodes[k]->GetCount(), 2);
        ASSERT_EQ(nodes[k + 2]->GetCount(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(nodes[k]->GetItem(i).id == nodes[k + 2]->GetItem(i).id) << k << i;
            EXPECT_EQ(nodes[k]->GetItem(i).code, nodes[k + 2]->GetItem(i).code) << k << i;
        }
    }
    // The items an analysis takes from the solver at once: the relation's, in its order.
    std::vector<CInsectItemPair> direct;
    pair.AppendNodeItems(direct);
    ASSERT_EQ(direct.size(), 2u);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i) {
            const CInsectItem& item = direct[static_cast<size_t>(k)][static_cast<size_t>(i)];
            EXPECT_TRUE(item.id == nodes[k]->GetItem(i).id) << k << i;
            EXPECT_EQ(std::make_pair(item.code, item.flag),
                      std::make_pair(nodes[k]->GetItem(i).code, nodes[k]->GetItem(i).flag))
                << k << i;
        }
    for (CInsectImpGroup* n : nodes) delete n;
}

TEST_F(RecordTest, ArcSolverRefusesNearlyStraightWinnersAndPairsWithoutAChange) {
    // 178 degrees between the walls (the solver measures any two walls), first wall concrete: the
    // winner case refuses and nothing moves.
    const double a = 3.1066860685499065;  // 178 degrees
    const auto w = Records({W(0, 0, 2000, 0, 0, 302), W(0, 0, 2000 * std::cos(a), 2000 * std::sin(a), 0, 305)});
    const CGeBorder before = w[1]->edges[0];
    CInsectImp2 solver;
    ASSERT_EQ(solver.Init(w[0], 3, w[1], 3), 1);
    EXPECT_EQ(solver.priority.verdict, 2);
    EXPECT_EQ(solver.DoInsect(w[0], 3, w[1], 3), 0);
    EXPECT_TRUE(w[1]->edges[0].IsEqual(before, 1e-9));

    w[0]->changed = w[1]->changed = 0;
    CInsectImp2 unchanged;
    EXPECT_EQ(unchanged.Init(w[0], 3, w[1], 3), 0);
    EXPECT_EQ(unchanged.DoInsect(w[0], 3, w[1], 3), 1);  // nothing stored, nothing to do
}

TEST_F(RecordTest, LeftoverEndsAreCutInPriorityOrderWhicheverWayTheyAreListed) {
    // A through pair at the node and two arms beside each other between its halves: the arm cut
    // first lies between the halves, the other between it and a half. The concrete arm goes first.
    const auto node = [this] {
        return Records({W(0, 0, 2000, 0), W(0, 0, 0, 2000, 0, 302), W(0, 0, -1500, 1500), W(0, 0, -2000, 0)});
    };
    const auto listed = node(), reversed = node();
    const CInsectItemList items = Items(listed, {3, 3, 3, 3}), reversedItems = Items(reversed, {3, 3, 3, 3});
    CInsectItemList leftover, reversedLeftover;
    leftover.Add(items[1]);
    leftover.Add(items[2]);
    reversedLeftover.Add(reversedItems[2]);
    reversedLeftover.Add(reversedItems[1]);
    CInsectImpComplex solver;
    ASSERT_EQ(solver.DoInsect(&m_map, items, leftover), 1);
    ASSERT_EQ(solver.DoInsect(&m_map, reversedItems, reversedLeftover), 1);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(listed[k]->edges[i].IsEqual(reversed[k]->edges[i], 0.0)) << "edge " << i;
        EXPECT_TRUE(listed[k]->lCent.IsEqual(reversed[k]->lCent, 0.0));
    }
    // The concrete arm's sides end on the faces of the halves, as when it is the only leftover.
    EXPECT_LE(listed[1]->edges[0].GetPointBegin().distanceTo({-100, 100, 0}), 1e-6);
    EXPECT_LE(listed[1]->edges[2].GetPointBegin().distanceTo({100, 100, 0}), 1e-6);
}

TEST_F(RecordTest, LeftoverArmIsCutOnlyWhereBothNeighboursOverlapItsElevationByMoreThanAMillimetre) {
    // An arm between the halves of a through wall, the arm and the west half from 0 to 3000; the
    // east half's range varies. Each case has a node of its own.
    struct Case {
        Range east;
        bool cut;
    };
    double x = 0;
    for (const Case& c : {Case{{0, 3000}, true}, Case{{2998.5, 6000}, true}, Case{{2999, 6000}, false},
                          Case{{-3000, 1}, false}, Case{{3000, 6000}, false}, Case{{2500, 2500}, false}}) {
        SCOPED_TRACE(c.east.bottom);
        const auto w = Records({W(x, 0, x + 2000, 0), W(x, 0, x, 2000), W(x, 0, x - 2000, 0)},
                               {c.east, {0, 3000}, {0, 3000}});
        const CInsectItemList items = Items(w, {3, 3, 3});
        CInsectItemList leftover;
        leftover.Add(items[1]);
        CInsectImpComplex solver;
        EXPECT_EQ(solver.DoInsect(&m_map, items, leftover), c.cut ? 1 : 0);
        EXPECT_DOUBLE_EQ(w[1]->edges[0].GetPointBegin().y, c.cut ? 100.0 : 0.0);
        x += 10000;
    }
}

TEST_F(RecordTest, ArmMeetingBothFacesAtOnePointTakesTheCentreLineItsRunPicks) {
    // The halves' faces lie on one line, their centre lines apart (the west half is wider): the
    // arm's centre line meets both faces at one point. Ending at the node it is cut to the next
    // half's centre line, beginning there to the previous half's. Each case has a node of its own.
    struct Case {
        double x;                // of the node
        double armFrom, armTo;   // the arm's ends along y
        int code;
        double endY;             // of the arm's centre line at the node
    };
    for (const Case& c : {Case{0, 2000, 0, 1, -100}, Case{10000, 0, 2000, 3, 0}}) {
        SCOPED_TRACE(c.code);
        const auto w = Records({W(c.x, 0, c.x + 2000, 0), W(c.x, c.armFrom, c.x, c.armTo),
                                W(c.x, -100, c.x - 2000, -100, 0, 305, 400)});
        const CInsectItemList items = Items(w, {3, c.code, 3});
        CInsectItemList leftover;
        leftover.Add(items[1]);
        CInsectImpComplex solver;
        ASSERT_EQ(solver.DoInsect(&m_map, items, leftover), 1);
        const AcGePoint3d end = c.code == 3 ? w[1]->lCent.GetPointBegin() : w[1]->lCent.GetPointEnd();
        EXPECT_LE(end.distanceTo({c.x, c.endY, 0}), 1e-9);
    }
}

TEST_F(RecordTest, ArmSideRunningIntoBothFacesIsCutToTheOneItMeetsFirst) {
    // A west and a wide south wall with an arm between them from the south-west, their caps still
    // closed: the run of the arm's north-west side meets the west wall's face, listed first, only
    // after the south wall's, so both its sides end on the south wall's face. The node lies away
    // from the origin, so no place along the run is taken for another.
    const auto w = Records(
        {W(10000, 10000, 8000, 10000), W(10000, 10000, 8500, 8500), W(10000, 10000, 10000, 8000, 0, 305, 600)});
    const CInsectItemList items = Items(w, {3, 3, 3});
    CInsectItemList leftover;
    leftover.Add(items[1]);
    CInsectImpComplex solver;
    ASSERT_EQ(solver.DoInsect(&m_map, items, leftover), 1);
    for (int side : {0, 2}) EXPECT_NEAR(w[1]->edges[side].GetPointBegin().x, 9700, 1e-6) << side;
}

TEST_F(RecordTest, ArmSideIsCutToAnArcFaceOnlyWhereTheFaceBowsAcrossItsLine) {
    // A T with the halves' ends open, so no cap is cut to, and the west half's face replaced by an
    // arc whose ends both lie east of the arm's east side. Bowing west it crosses that side's line
    // before the east half's face does, and the side is cut to it (the arm's west side meets
    // neither, so the cut is not taken as a whole); bowing east it is clear, and the side is cut
    // to the east face.
    struct Case {
        double x;      // of the node
        double bulge;  // of the west face, from its north end
        double endY;   // of the arm's east side
    };
    for (const Case& c : {Case{0, 0.5, 700 - std::sqrt(60000.0)}, Case{10000, -0.5, 100}}) {
        SCOPED_TRACE(c.bulge);
        const auto w = Records({W(c.x, 0, c.x + 2000, 0), W(c.x, 2000, c.x, 0), W(c.x, 0, c.x - 2000, 0)});
        w[0]->beginClose = w[2]->beginClose = 0;
        w[2]->edges[2] = CGeBorder({c.x + 300, 1200, 0}, {c.x + 300, 200, 0}, c.bulge);
        const CInsectItemList items = Items(w, {3, 1, 3});
        CInsectItemList leftover;
        leftover.Add(items[1]);
        CInsectImpComplex solver;
        EXPECT_EQ(solver.DoInsect(&m_map, items, leftover), 0);
        EXPECT_LE(w[1]->edges[0].GetPointEnd().distanceTo({c.x + 100, c.endY, 0}), 1e-6);
    }
}

TEST_F(RecordTest, ArmSideMeetsAnArcFaceOnlyAheadOfItsFarEndAndAcrossIt) {
    // A T with the halves' ends open and the east half's face replaced by an arc. Crossed by the
    // run of the arm's east side, the face takes that side and the west face the west side. Lying
    // behind the side's far end, or bowing away from its line with both ends on one side, it is
    // not met: the arm is cut to the west face, which only its centre line reaches, at the face's
    // end, where the arm's corner goes.
    struct Case {
        const char* what;
        AcGePoint3d from, to;
        double bulge;
        int cut;
        AcGePoint3d at;  // of the east side's end where cut, else of the corner
    };
    const double crossY = 612.5 - std::sqrt(187.5 * 187.5 - 50.0 * 50.0);
    const Case cases[] = {
        {"across the side's run", {0, 500, 0}, {300, 500, 0}, 0.5, 1, {100, crossY, 0}},
        {"behind the far end", {0, 2500, 0}, {300, 2500, 0}, 0.5, 0, {0, 100, 0}},
        {"bowing away", {300, 1000, 0}, {900, 200, 0}, -0.6, 0, {0, 100, 0}},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10000;  // a node of its own
        const AcGeVector3d shift(x, 0, 0);
        const auto w = Records({W(x, 0, x + 2000, 0), W(x, 2000, x, 0), W(x, 0, x - 2000, 0)});
        w[0]->beginClose = w[2]->beginClose = 0;
        w[0]->edges[0] = CGeBorder(c.from + shift, c.to + shift, c.bulge);
        const CInsectItemList items = Items(w, {3, 1, 3});
        CInsectItemList leftover;
        leftover.Add(items[1]);
        CInsectImpComplex solver;
        EXPECT_EQ(solver.DoInsect(&m_map, items, leftover), c.cut);
        const AcGePoint3d got = c.cut ? w[1]->edges[0].GetPointEnd() : w[1]->cornerEnd;
        EXPECT_LE(got.distanceTo(c.at + shift), 1e-6);
    }
}

TEST_F(RecordTest, ArmBetweenCrossingFacesGetsItsCornerWhereTheyCross) {
    // An arm between two walls at a right angle whose caps are still closed: its centre line meets
    // both faces at once before the cap, so its end takes the corner where the faces cross, and
    // the centre line itself runs on to the node.
    const auto w = Records({W(0, 0, 2000, 0), W(0, 0, 1500, 1500), W(0, 0, 0, 2000)});
    const CInsectItemList items = Items(w, {3, 3, 3});
    CInsectItemList leftover;
    leftover.Add(items[1]);
    CInsectImpComplex solver;
    ASSERT_EQ(solver.DoInsect(&m_map, items, leftover), 1);
    EXPECT_LE(w[1]->cornerBegin.distanceTo({100, 100, 0}), 1e-9);
    EXPECT_EQ(w[1]->beginClose, 0);
    EXPECT_LE(w[1]->lCent.GetPointBegin().distanceTo({0, 0, 0}), 1e-9);
}

TEST_F(RecordTest, ANeighbourFailingItsLengthCheckHoldsTheArmUnlessThePriorityDecides) {
    // The east half's face towards the arm runs 3000 past its far end, beyond its cut acceptance.
    // A masonry half holds the arm's side off it; a concrete one outranks the arm, which is cut.
    struct Case {
        double x;  // of the node
        int type;  // of the east half
        int cut;
    };
    for (const Case& c : {Case{0, 305, 0}, Case{10000, 302, 1}}) {
        SCOPED_TRACE(c.type);
        const auto w = Records({W(c.x, 0, c.x + 2000, 0, 0, c.type), W(c.x, 2000, c.x, 0), W(c.x, 0, c.x - 2000, 0)});
        for (int i : {0, 2})
            if (w[0]->edges[i].GetPointBegin().y > 0) w[0]->edges[i].SetPointEnd({c.x + 5000, 100, 0});
        const CInsectItemList items = Items(w, {3, 1, 3});
        CInsectItemList leftover;
        leftover.Add(items[1]);
        CInsectImpComplex solver;
        EXPECT_EQ(solver.DoInsect(&m_map, items, leftover), c.cut);
    }
}

TEST_F(RecordTest, ThroughWallButtsAnArmOnEachFace) {
    // The left arm ends on the through wall's centre line: it is butted by its own end at the node.
    const auto w = Records({W(0, 0, 3000, 0), W(1200, 2000, 1200, 0), W(1800, -100, 1800, -2000)});
    CInsectImp3 solver;
    EXPECT_EQ(solver.DoThroughWall(&m_map, Items(w, {0, 1, 3})), 1);
    EXPECT_TRUE(cvt::WallIs(w[1]->id, {{{1300, 2000, 0}, {1300, 100, 0}}, {{1100, 2000, 0}, {1100, 100, 0}},
                                       {1200, 2000, 0}, {1200, 100, 0}, 1, 0}));
    EXPECT_TRUE(cvt::WallIs(w[2]->id, {{{1900, -100, 0}, {1900, -2000, 0}}, {{1700, -100, 0}, {1700, -2000, 0}},
                                       {1800, -100, 0}, {1800, -2000, 0}, 0, 1}));
    // Both arms on one side: not this shape.
    const auto same = Records({W(0, 5000, 3000, 5000), W(1200, 7000, 1200, 5000), W(1800, 7000, 1800, 5000)});
    EXPECT_EQ(solver.DoThroughWall(&m_map, Items(same, {0, 1, 1})), 0);
}

TEST_F(RecordTest, NodesSolvedInTurnAreSolvedAsAlone) {
    // Two equal three-wall nodes, with a four-wall node solved between them: the second comes out
    // as the first, nothing of the nodes before carried into its solvers.
    const auto first = Records({W(10000, 0, 11000, 0), W(10000, 0, 10000, 1000), W(10000, 0, 9000, 0)});
    const auto cross = Records({W(0, 0, 1000, 0), W(0, 0, 0, 1000), W(0, 0, -1000, 0), W(0, 0, 0, -1000)});
    const auto second = Records({W(10000, 0, 11000, 0), W(10000, 0, 10000, 1000), W(10000, 0, 9000, 0)});
    CInsectRule::DoRule(&m_map, Items(first, {3, 3, 3}));
    CInsectRule::DoRule(&m_map, Items(cross, {3, 3, 3, 3}));
    CInsectRule::DoRule(&m_map, Items(second, {3, 3, 3}));
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(second[i]->lCent.IsEqual(first[i]->lCent, 1e-9));
        ASSERT_EQ(second[i]->edges.GetSize(), first[i]->edges.GetSize());
        for (int k = 0; k < first[i]->edges.GetSize(); ++k)
            EXPECT_TRUE(second[i]->edges[k].IsEqual(first[i]->edges[k], 1e-9));
    }
    // The node was solved: the middle wall is butted at the face of the through one.
    EXPECT_DOUBLE_EQ(first[1]->edges[0].GetPointBegin().y, 100.0);
}

}  // namespace
