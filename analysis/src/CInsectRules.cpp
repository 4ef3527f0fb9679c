// The three rules of the chain: what each picks and how it joins a single pick.

#include "analysis/CInsectNode.h"
#include "analysis/CInsectPriority.h"
#include "analysis/CInsectRule.h"
#include "base/qdcommon.h"
#include "base/CTiming.h"

namespace {

template <typename Pick>
int PickByType(CGeWallMap* walls, const CInsectItemList& items, CInsectItemList& picked, Pick pick) {
    for (const CInsectItem* item : items) {
        const CGeWall* wall = GeWall::FindWall(walls, item->id);
        if (wall != nullptr && pick(wall->comType)) picked.Add(item);
    }
    return picked.GetSize();
}

}  // namespace

int CRuleTZ::Select(const CInsectItemList& items, CInsectItemList& picked) {
    return PickByType(walls, items, picked, [](int type) { return type == 302 || type == 303 || type == 308; });
}

int CRuleTZ::ApplyOne(const CInsectItem* picked, const CInsectItemList& items) { return JoinBest(picked, items, 2); }

int CRuleWN::Select(const CInsectItemList& items, CInsectItemList& picked) {
    return PickByType(walls, items, picked, [](int type) { return type == 302 || type == 304; });
}

int CRuleWN::ApplyOne(const CInsectItem* picked, const CInsectItemList& items) { return JoinBest(picked, items, 4); }

int CRuleBG::Select(const CInsectItemList& items, CInsectItemList& picked) {
    CTiming timing(L"CInsectRule::GroupByBG", true, L"CInsectRule", false);
    double lo = 999999.0, hi = -999999.0;
    for (const CInsectItem* item : items) {
        const CGeWall* wall = GeWall::FindWall(walls, item->id);
        if (wall == nullptr) continue;
        double b = 0.0, t = 0.0;
        if (item->code == 1) {
            b = wall->bottomEnd;
            t = wall->topEnd;
        } else if (item->code == 3) {
            b = wall->bottomBegin;
            t = wall->topBegin;
        } else if (qdcommon::CompareDbl(wall->bottomBegin, wall->bottomEnd) == 0 &&
                   qdcommon::CompareDbl(wall->topBegin, wall->topEnd) == 0) {
            b = wall->bottomBegin;
            t = wall->topBegin;
        } else {
            continue;
        }
        const bool sameLo = qdcommon::CompareDbl(b, lo) == 0;
        const bool sameHi = qdcommon::CompareDbl(t, hi) == 0;
        if (sameLo && sameHi) {
            picked.Add(item);
        } else if ((lo > b && t > hi) || (sameLo && t > hi) || (lo > b && sameHi)) {
            lo = b;
            hi = t;
            picked.RemoveAll();
            picked.Add(item);
        }
    }
    return picked.GetSize();
}

int CRuleBG::ApplyOne(const CInsectItem* picked, const CInsectItemList& items) { return JoinBest(picked, items, 8); }

int CRuleBG::JoinBest(const CInsectItem* item, const CInsectItemList& items, int ruleCode) {
    if (items.IsEmpty()) return 0;
    CInsectItemList partners;
    partners.Copy(items);
    CInsectPriority priority(8);
    GeWall::SortPartners(priority, walls, item, partners);
    // The item may have been the only entry: then there is no partner to join.
    if (partners.IsEmpty()) return 0;
    const CInsectItem* partner = partners[0];
    CGeWall* own = GeWall::FindWall(walls, item->id);
    CGeWall* other = GeWall::FindWall(walls, partner->id);
    if (own == nullptr || other == nullptr || own == other) return 0;
    if (!SolvePair(other, partner->code, own, item->code, ruleCode)) return 0;
    handled.Add(partner);
    handled.Add(item);
    return 1;
}
