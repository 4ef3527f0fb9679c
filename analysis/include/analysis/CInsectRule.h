#pragma once

// The priority rule chain of one junction node. The node's items are split into elevation
// groups; in each group the concrete rule, then the outer-wall rule, then the elevation rule
// pick the walls that take precedence. A single picked wall is joined to its best partner,
// several are handed on to the next rule, and the last rule (or a rule whose successor fails)
// solves its list directly with the solver that fits the number of walls. Walls of a group that
// no rule solved are fitted to the solved ones by the complex solver.
//
// Rule codes (the priority flags of the solvers a rule builds for a partner): 2 concrete
// against masonry, 4 outer against inner, 8 the elevations at the node.

#include <span>

#include <boost/container/small_vector.hpp>

#include "analysis/CGeWall.h"
#include "mfc/CArray.h"

class CInsectItem;

using CInsectItemList = CArray<const CInsectItem*>;

// An item of the node with its wall's record, looked up once for all the rules.
struct CRuleItem {
    const CInsectItem* item;
    CGeWall* wall;
};
// The rules' lists of a node's items: a node holds few walls, so they need no allocation.
using CRuleItemList = boost::container::small_vector<CRuleItem, 8>;
// The elevation groups of a node; most nodes make one.
using CRuleGroups = boost::container::small_vector<CRuleItemList, 2>;

class CInsectRule {
public:
    // The rules of one chain share the list of the items they solved.
    CInsectRule(CGeWallMap* walls, CRuleItemList& handled) : walls(walls), handled(handled) {}
    virtual ~CInsectRule() = default;
    CInsectRule(const CInsectRule&) = delete;
    CInsectRule& operator=(const CInsectRule&) = delete;

    // Solves one node; items in angular order.
    static void DoRule(CGeWallMap* walls, const CInsectItemList& items);
    // The same with records[k] the record of items[k], null where it has none, as the caller
    // looked them up.
    static void DoRule(CGeWallMap* walls, const CInsectItemList& items, std::span<CGeWall* const> records);
    // The node's end items grouped by overlapping elevation ranges, every side item appended to
    // each group; items without a record are left out.
    static CRuleGroups GroupByBG(CGeWallMap* walls, const CInsectItemList& items);
    // The same with the items' records as DoRule takes them.
    static CRuleGroups GroupByBG(const CInsectItemList& items, std::span<CGeWall* const> records);

    virtual int Apply(const CRuleItemList& items);
    virtual int ApplyOne(const CRuleItem& picked, const CRuleItemList& items);
    virtual int Select(const CRuleItemList& items, CRuleItemList& picked) = 0;
    virtual int JoinBest(const CRuleItem& item, const CRuleItemList& items, int ruleCode);

    // The two-wall, three-wall or many-wall solver on the list; 0 for fewer than two items.
    int DirectInsect(const CRuleItemList& items);
    // The items of the group no rule of the chain has solved, fitted by the complex solver.
    void SolveLeftovers(const CRuleItemList& group);

    // The items the chain's rules solved, some maybe more than once.
    const CRuleItemList& Handled() const { return handled; }
    void SetNext(CInsectRule* rule) { next = rule; }

protected:
    // Solves the pair with the arc or the straight two-wall solver under the rule code.
    int SolvePair(CGeWall* first, int firstCode, CGeWall* second, int secondCode, int ruleCode);

    CGeWallMap* walls;
    CRuleItemList& handled;
    CInsectRule* next = nullptr;
};

// Concrete walls (302, 303, 308) take precedence.
class CRuleTZ : public CInsectRule {
public:
    using CInsectRule::CInsectRule;
    // Whether the rule picks a wall of the type.
    static bool Picks(int type) { return type == 302 || type == 303 || type == 308; }
    int Select(const CRuleItemList& items, CRuleItemList& picked) override;
    int ApplyOne(const CRuleItem& picked, const CRuleItemList& items) override;
};

// Outer walls (302, 304) take precedence.
class CRuleWN : public CInsectRule {
public:
    using CInsectRule::CInsectRule;
    static bool Picks(int type) { return type == 302 || type == 304; }
    int Select(const CRuleItemList& items, CRuleItemList& picked) override;
    int ApplyOne(const CRuleItem& picked, const CRuleItemList& items) override;
};

// The walls with the widest elevation range at the node take precedence.
class CRuleBG : public CInsectRule {
public:
    using CInsectRule::CInsectRule;
    int Select(const CRuleItemList& items, CRuleItemList& picked) override;
    int ApplyOne(const CRuleItem& picked, const CRuleItemList& items) override;
    int JoinBest(const CRuleItem& item, const CRuleItemList& items, int ruleCode) override;
};
