// The operation registry and the generic delete command.
#include "kernel/CRegistOpSingle.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "KernelErase.h"
#include "OpSuitable.h"
#include "kernel/CGjOp.h"

namespace {

// Both lists hold raw pointers and nothing here deletes them, so an operation object must be
// unregistered from each list before it is destroyed. One object may stand under several kinds and
// one kind may have several objects; only an exact repeat of a pair is refused.
struct Registry {
    std::vector<std::pair<int, CGjOp*>> entries;  // registration order
    std::vector<CGjOp*> deleteOps;                // registration order
    // Moves only when entries changes, not for deleteOps. GetObjsNear passes it along with its box
    // function, because the contact outline of an entity depends on which operations are
    // registered.
    std::uint64_t generation = 0;
};

// Built on the first call, so static objects in other source files can register during start-up
// whatever the order of initialisation.
Registry& Reg() {
    static Registry registry;
    return registry;
}

bool Contains(const std::vector<CGjOp*>& ops, const CGjOp* op) {
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

}  // namespace

// A repeated pair still returns 1, but keeps its old place and leaves the generation alone.
int CRegistOpSingle::RegistMe(int kind, CGjOp* op) {
    if (op == nullptr) return 0;
    auto& entries = Reg().entries;
    if (std::find(entries.begin(), entries.end(), std::make_pair(kind, op)) == entries.end()) {
        entries.emplace_back(kind, op);
        ++Reg().generation;
    }
    return 1;
}

int CRegistOpSingle::UnRegistMe(int kind, CGjOp* op) {
    if (op == nullptr) return 0;
    auto& entries = Reg().entries;
    const auto it = std::find(entries.begin(), entries.end(), std::make_pair(kind, op));
    if (it == entries.end()) return 0;
    entries.erase(it);
    ++Reg().generation;
    return 1;
}

std::uint64_t CRegistOpSingle::Generation() { return Reg().generation; }

// Searches from the newest entry back, so a later registration overrides an earlier one. With (5,
// A) and then (5, B) this gives B, and once (5, B) is unregistered it gives A again.
int CRegistOpSingle::GetMe(int kind, CGjOp*& op) {
    op = nullptr;
    const auto& entries = Reg().entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->first == kind) {
            op = it->second;
            return 1;
        }
    return 0;
}

// The result stays parallel to kinds: an unknown kind leaves a null at its position and turns the
// return value to 0.
int CRegistOpSingle::GetMe(const std::vector<int>& kinds, std::vector<CGjOp*>& ops) {
    ops.clear();
    int all = 1;
    for (const int kind : kinds) {
        CGjOp* op = nullptr;
        if (!GetMe(kind, op)) all = 0;
        ops.push_back(op);
    }
    return all;
}

int CRegistOpSingle::GetOpType(const CGjOp* op, int& kind) {
    const auto& entries = Reg().entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->second == op && op != nullptr) {
            kind = it->first;
            return 1;
        }
    return 0;
}

// Keeps the order of first registration, which matters because FindSuitableOp takes the first
// object that accepts an entity.
std::vector<CGjOp*> CRegistOpSingle::AllOps() {
    std::vector<CGjOp*> ops;
    for (const auto& [kind, op] : Reg().entries)
        if (!Contains(ops, op)) ops.push_back(op);
    return ops;
}

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op) {
    if (op == nullptr) return 0;
    auto& ops = Reg().deleteOps;
    if (!Contains(ops, op)) ops.push_back(op);
    return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op) {
    if (op == nullptr) return 0;
    auto& ops = Reg().deleteOps;
    const auto it = std::find(ops.begin(), ops.end(), op);
    if (it == ops.end()) return 0;
    ops.erase(it);
    return 1;
}

bool CRegisterForCmd::IsRegisteredForDelete(const CGjOp* op) { return op && Contains(Reg().deleteOps, op); }

// Sorts the ids by responsible operation first, then erases group by group, the ids without an
// operation last. A failing group makes the result 0 but does not stop the others.
int CRegisterForCmd::DeleteObjs(const AcDbObjectIdArray& ids) {
    std::vector<std::pair<CGjOp*, AcDbObjectIdArray>> groups;
    AcDbObjectIdArray plain;
    std::unordered_set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : ids) {
        if (!id.isValid() || id.isErased() || !seen.insert(id).second) continue;
        CGjOp* op = kernel::FindSuitableOp(Reg().deleteOps, id);
        if (op == nullptr) {
            plain.append(id);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [op](const auto& g) { return g.first == op; });
        if (group == groups.end()) group = groups.insert(groups.end(), {op, AcDbObjectIdArray()});
        group->second.append(id);
    }
    // An erase may take later ids with it (a wall its openings); those are not erased twice.
    const auto stillThere = [](const AcDbObjectIdArray& list) {
        AcDbObjectIdArray left;
        for (const AcDbObjectId& id : list)
            if (!id.isErased()) left.append(id);
        return left;
    };
    int result = 1;
    for (auto& [op, group] : groups) {
        // Filtered just before each call, not once up front, since the previous group's Erase may
        // have removed ids from this one.
        const AcDbObjectIdArray left = stillThere(group);
        if (!left.isEmpty() && !op->Erase(left)) result = 0;
    }
    const AcDbObjectIdArray left = stillThere(plain);
    // ErasePlain returns 0 for an empty list, so without the check a run with nothing left to
    // erase would count as failed.
    if (!left.isEmpty() && !kernel::ErasePlain(left)) result = 0;
    return result;
}
