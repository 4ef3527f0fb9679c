// Overlap removal: within one elevation group the weaker of two overlapping components loses
// the part the stronger one covers.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "kernel/NQPubFun.h"
#include "geometry/CGeBorder.h"
#include "host/CommandLine.h"
#include "kernel/CGeLineOpr.h"
#include "logic/CWallLogic.h"
#include "records/WallComnCreate.h"
#include "records/WallComnLine.h"

namespace {

constexpr double kCoverTol = 1.0;

// One member of an overlap run: its centre line as it is being cut, and the remainders that
// came off beyond an overlap strictly inside it (they become components of their own).
// Working-set position of each member.
using Positions = std::unordered_map<AcDbObjectId, int>;

struct Member {
    AcDbObjectId id;
    CGeBorder border;
    std::vector<CGeBorder> extras;
};

// a loses what b covers; a remainder beyond b is kept apart. True when a changed.
bool Cut(Member& a, const CGeBorder& b) {
    CGeBorder second;
    if (CGeLineOpr::Instance()->Subtract(a.border, b, kCoverTol, second) == 0) return false;
    if (!second.IsNull()) a.extras.push_back(second);
    a.border.SetTag1(1);
    return true;
}

// Copies of the component on the lines; all or none (the made ones are erased again when one
// fails, so the component can stay whole).
bool MakeCopies(const AcDbObjectId& source, const std::vector<CGeBorder>& lines, AcDbObjectIdArray& made) {
    AcDbObjectIdArray mine;
    try {
        for (const CGeBorder& line : lines) {
            AcDbObjectId id;
            if (WallComn::CopyEntByLCent(source, line, id) == 0) {
                QdFun::ent::Erase(mine);
                return false;
            }
            mine.append(id);
        }
    } catch (...) {
        QdFun::ent::Erase(mine);
        throw;
    }
    made.append(mine);
    return true;
}

// Cuts within one elevation group, new members weakest first.
void CutGroup(CWallLogic& logic, std::vector<Member>& members, const Positions& at, const AcDbObjectIdArray& group,
              const AcDbObjectIdArray& newIds, const std::vector<std::vector<int>>& neighbours) {
    AcDbObjectIdArray news;
    QdFun::ent::GetObjIdSame(group, newIds, news);
    logic.SortByPriority(news, 1);
    const std::unordered_set<AcDbObjectId> inGroup(group.begin(), group.end());
    std::unordered_set<AcDbObjectId> processed;
    for (const AcDbObjectId& nid : news) {
        processed.insert(nid);
        const auto found = at.find(nid);
        if (found == at.end()) continue;
        Member& nm = members[static_cast<size_t>(found->second)];
        if (nm.border.IsNull()) continue;
        for (int o : neighbours[static_cast<size_t>(found->second)]) {
            Member& om = members[static_cast<size_t>(o)];
            if (om.border.IsNull() || inGroup.count(om.id) == 0 || processed.count(om.id) != 0) continue;
            if (logic.TypePriority(nm.id, om.id) == 1)
                Cut(om, nm.border);
            else
                Cut(nm, om.border);
            if (nm.border.IsNull()) break;
        }
    }
}

// Writes the cut centre lines back. Emptied components are erased; cut ones rewritten, their
// remainders made first so that nothing of a component is lost when one cannot be made.
void WriteBack(const std::vector<Member>& members, AcDbObjectIdArray& newIds, AcDbObjectIdArray& changed,
               AcDbObjectIdArray& copied) {
    for (const Member& m : members) {
        if (m.border.GetTag1() != 1) continue;
        CGeBorder own = m.border;
        std::vector<CGeBorder> rest = m.extras;
        if (own.IsNull() && !rest.empty()) {
            // Only remainders are left: the first one stays with the component itself.
            own = rest.front();
            rest.erase(rest.begin());
        }
        if (own.IsNull()) {
            QdFun::ent::Erase(m.id);
            newIds.remove(m.id);
            continue;
        }
        AcDbObjectIdArray copies;
        if (!MakeCopies(m.id, rest, copies)) continue;
        WallComn::SetLCent(m.id, own, 1);
        changed.append(m.id);
        newIds.append(copies);
        changed.append(copies);
        copied.append(copies);
    }
}

// The operation kind of the run: walls 0, strip footings 3.
int KindOf(const AcDbObjectIdArray& old) { return QdFun::ent::IsKindOf(old.first(), CQdAcWall::desc()) ? 0 : 3; }

// A copy whose maker failed after appending it belongs to no component list: it goes, so
// that a failed run leaves no doubled part of a component.
void EraseStrays(AcDbDatabase* db, const AcDbObjectIdArray& old, const AcDbObjectIdArray& newIds) {
    AcDbObjectIdArray now;
    NQPubFun::GetObjsOfKey(db, KindOf(old) == 0 ? CQdAcWall::desc() : CQdAcTiaoJi::desc(), now);
    QdFun::ent::RemoveObjIdArray(now, old);
    QdFun::ent::RemoveObjIdArray(now, newIds);
    QdFun::ent::Erase(now);
}

}  // namespace

int CWallLogic::Lgc_RemoveOverlap(AcDbDatabase* db, CMapWall& map, const AcDbObjectIdArray& old,
                                  AcDbObjectIdArray& newIds, double tolerance) {
    return RemoveOverlapAmong(db, map, old, old, newIds, tolerance);
}

int CWallLogic::RemoveOverlapAmong(AcDbDatabase* db, CMapWall& map, const AcDbObjectIdArray& old,
                                   const AcDbObjectIdArray& near, AcDbObjectIdArray& newIds, double tolerance) {
    if (old.isEmpty()) return 0;
    try {
        CWallTouchMap touch;
        map.GetTouchWalls(newIds, near, touch);
        AcDbObjectIdArray work;
        for (int i = 0; i < touch.GetCount(); ++i)
            if (const auto list = touch.GetValueAt(i)) work.append(*list);
        work.append(newIds);
        QdFun::ent::RemoveSameObjs(work);

        std::vector<Member> members;
        for (const AcDbObjectId& id : work) {
            Member m{id, CGeLineOpr::Instance()->CreateBorder(id), {}};
            if (m.border.IsNull()) continue;
            m.border.SetTag1(0);
            members.push_back(m);
        }
        AcDbObjectIdArray ids;
        Positions at;
        for (const Member& m : members) at.emplace(m.id, ids.append(m.id));

        std::vector<std::vector<int>> neighbours(members.size());
        for (int i = 0; i < touch.GetCount(); ++i) {
            const auto key = at.find(touch.GetKeyAt(i));
            const auto list = touch.GetValueAt(i);
            if (key == at.end() || !list) continue;
            for (const AcDbObjectId& o : *list) {
                const auto other = at.find(o);
                if (other != at.end() && other->second != key->second)
                    neighbours[static_cast<size_t>(key->second)].push_back(other->second);
            }
        }

        CIdGroups groups;
        AcDbObjectIdArray sloped;
        GroupByBG(ids, groups, sloped);
        for (int g = 0; g < groups.GetSize(); ++g) CutGroup(*this, members, at, groups[g], newIds, neighbours);

        AcDbObjectIdArray changed, copied;
        WriteBack(members, newIds, changed, copied);

        AcDbObjectIdArray toAnalyse = changed;
        toAnalyse.append(newIds);
        AcDbObjectIdArray valid;
        QdFun::ent::GetObjectValid(toAnalyse, valid);
        QdFun::ent::RemoveSameObjs(valid);
        AcDbObjectIdArray remaining;
        QdFun::ent::GetObjectValid(ids, remaining);
        map.ExtendWalls(tolerance);
        Lgc_AnalyseByMap(db, valid, remaining, map, 1);
        // Remainders are newer than the map: their junctions are found on a map of their own.
        if (!copied.isEmpty()) Lgc_AnalyseWall(db, KindOf(old), copied, tolerance);
    } catch (...) {
        acutPrintf(L"\n重复处理失败!");
        EraseStrays(db, old, newIds);
        AcDbObjectIdArray valid;
        QdFun::ent::GetObjectValid(newIds, valid);
        newIds = valid;
        return 0;
    }
    AcDbObjectIdArray valid;
    QdFun::ent::GetObjectValid(newIds, valid);
    newIds = valid;
    return 1;
}
