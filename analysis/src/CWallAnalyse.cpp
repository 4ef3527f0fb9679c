#include "analysis/CWallAnalyse.h"

#include <algorithm>
#include <utility>

#include "analysis/CInsectImpComplex.h"
#include "analysis/CInsectNode.h"
#include "analysis/CInsectRule.h"
#include "analysis/NodeMerge.h"
#include "kernel/CGeLineOpr.h"
#include "base/CTiming.h"

namespace {

constexpr size_t kRecordBlock = 256;

bool IsEndCode(int code) { return code == 1 || code == 3; }

bool Holds(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

// Keys already handled drop out of later lists, so each pair is examined once.
void RemoveProcessed(AcDbObjectIdArray& ids, const IdSet& processed) {
    int kept = 0;
    for (int i = 0; i < ids.length(); ++i)
        if (!processed.Contains(ids[i])) ids[kept++] = ids[i];
    ids.setLogicalLength(kept);
}

bool HeightsOverlap(const CGeWall& a, const CGeWall& b) {
    return CGeLineOpr::Instance()->IsRangeInsect(std::min(a.bottomBegin, a.bottomEnd), std::max(a.topBegin, a.topEnd),
                                                 std::min(b.bottomBegin, b.bottomEnd), std::max(b.topBegin, b.topEnd),
                                                 0, 1.0) != 0;
}

}  // namespace

CWallAnalyse::~CWallAnalyse() { FreeAll(); }

void CWallAnalyse::DoAnalyse(const AcDbObjectIdArray&, const AcDbObjectIdArray&, CWallTouchMap& touch) {
    CTiming timing(L"CWallAnalyse::DoAnalyse", L"DoAnalyse");
    IdSet processed;
    processed.Reserve(static_cast<size_t>(touch.GetCount()));
    relations.Reserve(static_cast<size_t>(touch.GetCount()));
    walls.Reserve(static_cast<size_t>(touch.GetCount()));  // every key has a record, near walls are mostly keys
    for (int i = 0; i < touch.GetCount(); ++i) {
        const AcDbObjectId key = touch.GetKeyAt(i);
        boost::shared_ptr<AcDbObjectIdArray> near = touch.GetValueAt(i);
        if (!near) {
            near.reset(new AcDbObjectIdArray);
            touch.SetValueAt(i, near);
        }
        AddChangedWall(key);
        AddNearWalls(*near);
        processed.Add(key);
        RemoveProcessed(*near, processed);
        BuildInsects(key, *near);
    }
    BuildGroups();
    DoRules();
    FreeAll();
}

void CWallAnalyse::DoAnalyse(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& ids2, CWallTouchMap& touch,
                             const CMapWall& map, const AcDbObjectIdArray& current) {
    struct Unsource {
        CWallAnalyse& analyse;
        ~Unsource() {
            analyse.source = nullptr;
            analyse.sourced.Clear();
        }
    } unsource{*this};
    source = &map;
    sourced.Reserve(static_cast<size_t>(current.length()));
    for (const AcDbObjectId& id : current) sourced.Add(id);
    DoAnalyse(ids, ids2, touch);
}

// A map's record is copied only when not null (the copy would be null likewise).
CGeWall* CWallAnalyse::MakeWall(const AcDbObjectId& id) {
    if (made.empty() || made.back().size() == made.back().capacity()) made.emplace_back().reserve(kRecordBlock);
    std::vector<CGeWall>& block = made.back();
    if (source != nullptr && sourced.Contains(id))
        if (const CGeWallExtend* record = source->GetRecord(id)) {
            if (record->IsNull()) return nullptr;
            CGeWall& wall = block.emplace_back(static_cast<const CGeWall&>(*record));
            wall.ReadElevations();
            return &wall;
        }
    CGeWall& wall = block.emplace_back(id);
    if (!wall.IsNull()) return &wall;
    block.pop_back();
    return nullptr;
}

void CWallAnalyse::AddChangedWall(const AcDbObjectId& id) {
    if (CGeWall* wall = GetWall(id)) {
        wall->changed = 1;
        return;
    }
    CGeWall* wall = MakeWall(id);
    if (wall == nullptr) return;
    wall->changed = 1;
    walls[id] = wall;
}

void CWallAnalyse::AddNearWalls(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        CGeWall*& slot = walls[ids[i]];
        if (slot != nullptr) continue;
        slot = MakeWall(ids[i]);
    }
}

// The others never hold a key handled before (DoAnalyse drops them), so a pair examined before is
// one the key itself made when it came earlier in the touch lists. One solver serves every
// pair: Init sets up all that its relation reads.
void CWallAnalyse::BuildInsects(const AcDbObjectId& key, const AcDbObjectIdArray& others) {
    Relation relation;
    relation.reserve(static_cast<size_t>(others.length()));
    const Relation* earlier = relations.Find(key);
    CInsectImpComplex solver;
    if (CGeWall* wall = GetWall(key))
        for (int i = 0; i < others.length(); ++i) BuildInsect(*wall, others[i], earlier, solver, relation);
    relations[key] = std::move(relation);
}

void CWallAnalyse::BuildInsect(CGeWall& keyWall, const AcDbObjectId& other, const Relation* earlier,
                               CInsectImpComplex& solver, Relation& relation) {
    CGeWall* b = GetWall(other);
    if (b == nullptr || !HeightsOverlap(keyWall, *b)) return;
    if (const int known = earlier != nullptr ? PairOf(*earlier, other) : -1; known >= 0) {
        SetInsect(relation, other, known);
        return;
    }
    if (!solver.Init(&keyWall, b)) return;
    pairs.push_back(solver.GetRelation());
    SetInsect(relation, other, static_cast<int>(pairs.size()) - 1);
}

void CWallAnalyse::BuildGroups() {
    for (const CInsectImpComplex::PairRelation& pair : pairs) CInsectImpComplex::GetGroups(pair, nodes);
    DropOppositeNodes();
    NodeMerge::MergeSharedEnds(nodes);
}

// Two walls that end at the two faces of one wall do not meet each other, even when their pair
// solver saw their ends within reach across that wall.
void CWallAnalyse::DropOppositeNodes() {
    struct Abuts {
        AcDbObjectIdArray left, right;
    };
    std::map<AcDbObjectId, Abuts> abuts;
    for (const CInsectImpGroup* node : nodes) {
        if (node->GetCount() != 2) continue;
        const CInsectItem& a = node->GetItem(0);
        const CInsectItem& b = node->GetItem(1);
        if (a.code == 0 && IsEndCode(b.code))
            abuts[a.id].left.append(b.id);
        else if (a.code == 2 && IsEndCode(b.code))
            abuts[a.id].right.append(b.id);
        else if (b.code == 0 && IsEndCode(a.code))
            abuts[b.id].left.append(a.id);
        else if (b.code == 2 && IsEndCode(a.code))
            abuts[b.id].right.append(a.id);
    }
    std::map<AcDbObjectId, AcDbObjectIdArray> opposites;
    for (const auto& [wall, lists] : abuts)
        for (int i = 0; i < lists.left.length(); ++i) {
            AcDbObjectIdArray& entry = opposites[lists.left[i]];
            for (int j = 0; j < lists.right.length(); ++j) entry.append(lists.right[j]);
        }
    auto opposite = [&opposites](const AcDbObjectId& x, const AcDbObjectId& y) {
        const auto found = opposites.find(x);
        return found != opposites.end() && Holds(found->second, y);
    };
    for (CInsectImpGroup*& node : nodes) {
        if (node->GetCount() != 2) continue;
        const AcDbObjectId& a = node->GetItem(0).id;
        const AcDbObjectId& b = node->GetItem(1).id;
        if (!opposite(a, b) && !opposite(b, a)) continue;
        delete node;
        node = nullptr;
    }
    NodeMerge::Compact(nodes);
}

// A record's centre line is the entity's until the rules of a node holding the wall have run:
// nothing before changes either, and the rules change only the walls of their node.
void CWallAnalyse::DoRules() {
    CInsectItemList list;
    IdSet ruled;
    ruled.Reserve(walls.Size());
    auto heldCentre = [this, &ruled](const AcDbObjectId& id) -> const CGeBorder* {
        if (ruled.Contains(id)) return nullptr;
        const CGeWall* wall = GetWall(id);
        return wall != nullptr ? &wall->lCent : nullptr;
    };
    for (CInsectImpGroup* node : nodes) {
        node->SortByAngle(heldCentre);
        node->GetItems(list);
        CInsectRule::DoRule(&walls, list);
        for (const CInsectItem* item : list) ruled.Add(item->id);
    }
}

void CWallAnalyse::FreeAll() {
    for (CInsectImpGroup* node : nodes) delete node;
    nodes.RemoveAll();
    relations.Clear();
    pairs.clear();
    made.clear();
    walls.Clear();
}

CGeWall* CWallAnalyse::GetWall(const AcDbObjectId& id) const { return GeWall::FindWall(const_cast<CGeWallMap*>(&walls), id); }

int CWallAnalyse::PairOf(const Relation& relation, const AcDbObjectId& other) {
    for (const auto& [wall, pair] : relation)
        if (wall == other) return pair;
    return -1;
}

void CWallAnalyse::SetInsect(Relation& relation, const AcDbObjectId& other, int pair) {
    for (auto& [wall, known] : relation)
        if (wall == other) {
            known = pair;
            return;
        }
    relation.emplace_back(other, pair);
}
