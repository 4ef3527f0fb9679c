// The component type of an entity, for choosing its operation object.
#include "OpSuitable.h"

namespace kernel {

bool ComTypeOf(const AcDbObjectId&, int&) { return false; }

}  // namespace kernel
