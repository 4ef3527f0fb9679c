// The three rules of the chain: what each picks and how it joins a single pick.

#include <algorithm>

#include "analysis/CInsectNode.h"
#include "analysis/CInsectPriority.h"
#include "analysis/CInsectRule.h"
#include "base/qdcommon.h"
#include "base/CTiming.h"

namespace {

// Picks are appended in list order and the count returned is the whole list's size, so picked must
// come in empty; every entry needs a record, as its type is read unasked.
template <typename Pick>
int PickByType(const CRuleItemList& items, CRuleItemList& picked, Pick pick) {
    for (const CRuleItem& entry : items)
        if (pick(entry.wall->comType)) picked.push_back(entry);
    return static_cast<int>(picked.size());
}

}  // namespace

int CRuleTZ::Select(const CRuleItemList& items, CRuleItemList& picked) { return PickByType(items, picked, Picks); }

// A lone pick is joined by angle, and Apply returns this result without asking the next rule.
int CRuleTZ::ApplyOne(const CRuleItem& picked, const CRuleItemList& items) { return JoinBest(picked, items, 2); }

int CRuleWN::Select(const CRuleItemList& items, CRuleItemList& picked) { return PickByType(items, picked, Picks); }

int CRuleWN::ApplyOne(const CRuleItem& picked, const CRuleItemList& items) { return JoinBest(picked, items, 4); }

// Keeps the entries whose elevation range encloses the best so far; one that only partly overlaps
// it is passed over, so order matters. From 0..3000, 0..3500 takes over, while 100..3600 is then
// ignored.
int CRuleBG::Select(const CRuleItemList& items, CRuleItemList& picked) {
    static const CTiming::Label label(L"CInsectRule::GroupByBG", L"CInsectRule");
    CTiming timing(label);
    // Starting inverted lets the first ordinary range replace it.
    double lo = 999999.0, hi = -999999.0;
    for (const CRuleItem& entry : items) {
        const CGeWall* wall = entry.wall;
        const int code = entry.item->code;
        double b = 0.0, t = 0.0;
        if (code == 1) {
            b = wall->bottomEnd;
            t = wall->topEnd;
        } else if (code == 3) {
            b = wall->bottomBegin;
            t = wall->topBegin;
        } else if (qdcommon::CompareDbl(wall->bottomBegin, wall->bottomEnd) == 0 &&
                   qdcommon::CompareDbl(wall->topBegin, wall->topEnd) == 0) {
            // An item that names neither end has one range only if both ends agree; otherwise it
            // is skipped.
            b = wall->bottomBegin;
            t = wall->topBegin;
        } else {
            continue;
        }
        const bool sameLo = qdcommon::CompareDbl(b, lo) == 0;
        const bool sameHi = qdcommon::CompareDbl(t, hi) == 0;
        if (sameLo && sameHi) {
            picked.push_back(entry);
        } else if ((lo > b && t > hi) || (sameLo && t > hi) || (lo > b && sameHi)) {
            lo = b;
            hi = t;
            // A larger range drops all earlier picks.
            picked.assign(1, entry);
        }
    }
    return static_cast<int>(picked.size());
}

int CRuleBG::ApplyOne(const CRuleItem& picked, const CRuleItemList& items) { return JoinBest(picked, items, 8); }

// Unlike the base rule, the partner comes from the priority order, not the angle.
int CRuleBG::JoinBest(const CRuleItem& item, const CRuleItemList& items, int ruleCode) {
    if (items.empty()) return 0;
    CInsectItemList partners;
    for (const CRuleItem& entry : items) partners.Add(entry.item);
    CInsectPriority priority(8);
    GeWall::SortPartners(priority, walls, item.item, partners);
    // The item may have been the only entry: then there is no partner to join.
    if (partners.IsEmpty()) return 0;
    const auto partner =
        std::find_if(items.begin(), items.end(), [&](const CRuleItem& entry) { return entry.item == partners[0]; });
    CGeWall* own = item.wall;
    CGeWall* other = partner->wall;
    // Both ends of one wall may meet here; returning 0 leaves the items to the calling rule's
    // direct solve.
    if (own == other) return 0;
    // The partner goes in as the first wall, and both are noted as handled only on success.
    if (!SolvePair(other, partner->item->code, own, item.item->code, ruleCode)) return 0;
    handled.push_back(*partner);
    handled.push_back(item);
    return 1;
}
