/*
 * Tries a match on component type and entity first, then on the entity alone; in both passes the
 * order of the list decides.
 */
#include "OpSuitable.h"

#include "kernel/CGjOp.h"

namespace kernel {

CGjOp* FindSuitableOp(const std::vector<CGjOp*>& ops, const AcDbObjectId& id) {
    int comType = -1;
    const bool typed = ComTypeOf(id, comType);
    if (typed)
        for (CGjOp* op : ops)
            if (op->IsMyComType(comType) && op->IsMyEntity(id)) return op;
    for (CGjOp* op : ops)
        if (op->IsMyEntity(id)) return op;
    return nullptr;
}

}  // namespace kernel
