// Grouping and type priority of components, shared by the merge, the re-analysis and joining.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/CTiming.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"
#include "projectdb/CNQComponentManager.h"
#include "records/MapA2BArray.h"
#include "records/WallComnBG.h"

namespace {

// Strongest first.
constexpr std::array<int, 8> kPriority = {302, 303, 308, 304, 305, 307, 309, 301};

int PriorityIndex(const AcDbObjectId& id) {
    int type = 0;
    NQPubFun::GetComTypeFromObjId(id, type);
    for (size_t i = 0; i < kPriority.size(); ++i)
        if (kPriority[i] == type) return static_cast<int>(i);
    return -1;
}

// Appends ids to the group of key, opening a group for a key not seen before.
template <typename Key>
void AddToGroup(CMapA2BArray<Key, int>& index, CIdGroups& groups, const Key& key, const AcDbObjectId& id) {
    int group = -1;
    if (!index.Lookup(key, group)) {
        group = groups.Add(AcDbObjectIdArray());
        index.Add(key, group);
    }
    groups[group].append(id);
}

}  // namespace

int CWallLogic::TypePriority(const AcDbObjectId& a, const AcDbObjectId& b) {
    const int pa = PriorityIndex(a);
    const int pb = PriorityIndex(b);
    if (pa < 0 || pb < 0) return 0;
    if (pb < pa) return -1;
    if (pa < pb) return 1;
    return 0;
}

void CWallLogic::SortByPriority(AcDbObjectIdArray& ids, int weakestFirst) {
    // A component without priority is never swapped, so none passes it: each run between two
    // of them is sorted on its own, stably, each priority read once.
    std::vector<std::pair<int, AcDbObjectId>> ranked;
    for (const AcDbObjectId& id : ids) ranked.emplace_back(PriorityIndex(id), id);
    const auto before = [weakestFirst](const auto& a, const auto& b) {
        return weakestFirst != 0 ? a.first > b.first : a.first < b.first;
    };
    for (auto run = ranked.begin(); run != ranked.end();) {
        const auto end = std::find_if(run, ranked.end(), [](const auto& r) { return r.first < 0; });
        std::stable_sort(run, end, before);
        run = end == ranked.end() ? end : end + 1;
    }
    for (int i = 0; i < ids.length(); ++i) ids[i] = ranked[static_cast<size_t>(i)].second;
}

void CWallLogic::GroupByBG(AcDbObjectIdArray ids, CIdGroups& groups, AcDbObjectIdArray& sloped) {
    CTiming timing(L"CWallLogic::GroupByBG", L"CWallLogic");
    CMapA2BArray<std::pair<int, int>, int> index;  // by rounded bottom and top
    // Groups of this call only: the caller's earlier groups stay as they are.
    CIdGroups mine;
    for (const AcDbObjectId& id : ids) {
        int bottom = 0, top = 0, differs = 0;
        WallComn::GetBGInfo(id, bottom, top, differs);
        if (differs != 0) {
            sloped.append(id);
            continue;
        }
        AddToGroup(index, mine, std::make_pair(bottom, top), id);
    }
    for (int i = 0; i < mine.GetSize(); ++i) groups.Add(mine[i]);
}

void CWallLogic::GroupByComId(AcDbObjectIdArray ids, CIdGroups& groups) {
    CMapA2BArray<int, int> index;
    CIdGroups mine;
    for (const AcDbObjectId& id : ids) {
        int comId = -1;
        NQPubFun::GetComIdFromObjId(id, comId);
        AddToGroup(index, mine, comId, id);
    }
    for (int i = 0; i < mine.GetSize(); ++i) groups.Add(mine[i]);
}

void CWallLogic::GroupByType(AcDbObjectIdArray ids, CIdGroups& groups) {
    static const std::array<std::vector<int>, 4> kGroups = {
        std::vector<int>{302, 303, 304, 305, 308, 501}, std::vector<int>{502}, std::vector<int>{307},
        std::vector<int>{309}};
    std::array<AcDbObjectIdArray, 4> found;
    for (const AcDbObjectId& id : ids) {
        int comId = -1;
        NQPubFun::GetComIdFromObjId(id, comId);
        const int type = CNQComponentManager::Instance()->GetComType(comId);
        for (size_t g = 0; g < kGroups.size(); ++g)
            if (std::find(kGroups[g].begin(), kGroups[g].end(), type) != kGroups[g].end()) found[g].append(id);
    }
    for (const auto& group : found)
        if (!group.isEmpty()) groups.Add(group);
}
