#include "analysis/CInsectRule.h"

#include <cmath>
#include <numbers>

#include "analysis/CInsectImp2.h"
#include "analysis/CInsectImp3.h"
#include "analysis/CInsectImp4.h"
#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectImpLine2.h"
#include "analysis/CInsectPriority.h"
#include "analysis/CInsectNode.h"
#include "SolverWrite.h"
#include "kernel/CGeLineOpr.h"
#include "base/CTiming.h"

namespace {

constexpr double kStraightTol = 0.08726646259971647;  // 5 degrees

bool IsEndCode(int code) { return code == 1 || code == 3; }

// The bottom and top of the wall at the end the item names.
void EndRange(const CGeWall& wall, int code, double& bottom, double& top) {
    if (code == 1) {
        bottom = wall.bottomEnd;
        top = wall.topEnd;
    } else {
        bottom = wall.bottomBegin;
        top = wall.topBegin;
    }
}

bool Contains(const CInsectItemList& list, const CInsectItem* item) {
    for (const CInsectItem* p : list)
        if (p == item) return true;
    return false;
}

}  // namespace

void CInsectRule::DoRule(CGeWallMap* walls, const CInsectItemList& items) {
    CRuleTZ tz(walls);
    CRuleWN wn(walls);
    CRuleBG bg(walls);
    tz.SetNext(&wn);
    wn.SetNext(&bg);
    CArray<CInsectItemList*> groups;
    // The groups go also when a solver's write-back throws.
    struct Owner {
        CArray<CInsectItemList*>& groups;
        ~Owner() {
            for (CInsectItemList* group : groups) delete group;
            groups.RemoveAll();
        }
    } owner{groups};
    GroupByBG(walls, items, groups);
    for (CInsectItemList* group : groups) {
        tz.Apply(*group);
        tz.SolveLeftovers(*group);
    }
}

void CInsectRule::GroupByBG(CGeWallMap* walls, const CInsectItemList& items, CArray<CInsectItemList*>& groups) {
    CTiming timing(L"CInsectRule::GroupByBG", true, L"CInsectRule", false);
    CInsectItemList sides;
    CArray<double> lows, highs;
    const int first = groups.GetSize();
    for (const CInsectItem* item : items) {
        const CGeWall* wall = GeWall::FindWall(walls, item->id);
        if (wall == nullptr) continue;
        if (!IsEndCode(item->code)) {
            sides.Add(item);
            continue;
        }
        double b = 0.0, t = 0.0;
        EndRange(*wall, item->code, b, t);
        bool joined = false;
        for (int g = 0; g < lows.GetSize() && !joined; ++g) {
            if (!CGeLineOpr::Instance()->IsRangeInsect(b, t, lows[g], highs[g], 0, 1.0)) continue;
            groups[first + g]->Add(item);
            lows[g] = std::min(b, lows[g]);
            highs[g] = std::max(t, highs[g]);
            joined = true;
        }
        if (joined) continue;
        auto* group = new CInsectItemList;
        group->Add(item);
        groups.Add(group);
        lows.Add(b);
        highs.Add(t);
    }
    for (int g = first; g < groups.GetSize(); ++g) groups[g]->Append(sides);
}

int CInsectRule::Apply(const CInsectItemList& items) {
    CInsectItemList picked;
    Select(items, picked);
    if (picked.GetSize() == 1) return ApplyOne(picked[0], items);
    if (picked.GetSize() < 2 && items.GetSize() <= 1) return 0;
    const CInsectItemList& work = picked.GetSize() >= 2 ? picked : items;
    if (next == nullptr) return DirectInsect(work);
    const int r = next->Apply(work);
    if (r != 0) {
        handled.Append(next->handled);
        return r;
    }
    return DirectInsect(work);
}

int CInsectRule::ApplyOne(const CInsectItem*, const CInsectItemList&) { return 0; }

int CInsectRule::SolvePair(CGeWall* first, int firstCode, CGeWall* second, int secondCode, int ruleCode) {
    if (first->IsArc() || second->IsArc()) {
        CInsectImp2 solver;
        solver.priority.flags = ruleCode;
        return solver.Init(first, firstCode, second, secondCode) && solver.DoInsect(first, firstCode, second, secondCode);
    }
    CInsectImpLine2 solver;
    solver.priority.flags = ruleCode;
    return solver.Init(first, firstCode, second, secondCode) && solver.DoInsect(first, firstCode, second, secondCode);
}

int CInsectRule::JoinBest(const CInsectItem* item, const CInsectItemList& items, int ruleCode) {
    CGeWall* own = GeWall::FindWall(walls, item->id);
    if (items.GetSize() < 2 || own == nullptr) return 0;
    double best = 2.0 * std::numbers::pi;
    const CInsectItem* partner = nullptr;
    for (const CInsectItem* candidate : items) {
        CGeWall* other = GeWall::FindWall(walls, candidate->id);
        if (other == nullptr || other == own) continue;
        CInsectImp2 probe;
        probe.priority.flags = ruleCode;
        if (!probe.Init(own, item->code, other, candidate->code) || probe.priority.verdict == 0) continue;
        const double deviation = std::fabs(probe.GetAngle() - std::numbers::pi);
        if (deviation < kStraightTol || !(deviation < best)) continue;
        best = deviation;
        partner = candidate;
    }
    if (partner == nullptr || partner == item) return 0;
    CGeWall* other = GeWall::FindWall(walls, partner->id);
    if (!SolvePair(own, item->code, other, partner->code, ruleCode)) return 0;
    handled.Add(item);
    handled.Add(partner);
    return 1;
}

int CInsectRule::DirectInsect(const CInsectItemList& items) {
    const int count = items.GetSize();
    if (count < 2) return 0;
    int result = 0;
    if (count == 2) {
        CGeWall* a = GeWall::FindWall(walls, items[0]->id);
        CGeWall* b = GeWall::FindWall(walls, items[1]->id);
        const int ca = items[0]->code, cb = items[1]->code;
        if (a != nullptr && b != nullptr) {
            if (a->IsArc() || b->IsArc()) {
                CInsectImp2 solver;
                solver.Init(a, ca, b, cb);
                result = solver.DoInsect(a, ca, b, cb);
                SolverWrite::SidesByCode(*a, ca);
                SolverWrite::SidesByCode(*b, cb);
            } else {
                CInsectImpLine2 solver;
                solver.Init(a, ca, b, cb);
                result = solver.DoInsect(a, ca, b, cb);
            }
        }
    } else if (count == 3) {
        CInsectImp3 solver;
        result = solver.DoInsect(walls, items);
    } else {
        CInsectImp4 solver;
        result = solver.DoInsect(walls, items);
    }
    handled.Append(items);
    return result;
}

void CInsectRule::SolveLeftovers(const CInsectItemList& group) {
    CInsectItemList leftovers;
    for (const CInsectItem* item : group)
        if (!Contains(handled, item)) leftovers.Add(item);
    if (leftovers.IsEmpty()) return;
    CInsectImpComplex solver;
    solver.DoInsect(walls, group, leftovers);
}
