#pragma once

// Which of a list of operation objects owns an entity.

#include <vector>

#include "host/AcDbObjectId.h"

class CGjOp;

namespace kernel {

// The component type the entity carries; false when it carries none.
bool ComTypeOf(const AcDbObjectId& id, int& comType);

// The first object whose IsMyComType accepts the entity's component type (when it carries one)
// and whose IsMyEntity accepts the entity; failing that, the first whose IsMyEntity accepts it;
// null when none.
CGjOp* FindSuitableOp(const std::vector<CGjOp*>& ops, const AcDbObjectId& id);

}  // namespace kernel
