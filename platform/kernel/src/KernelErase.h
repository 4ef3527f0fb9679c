#pragma once

// Plain erasing inside the kernel: no operation object is asked.

#include "host/AcDbObjectId.h"

namespace kernel {

// Erases each id that opens for write; 1 when every id was erased, else 0 (0 for none).
int ErasePlain(const AcDbObjectIdArray& ids);

}  // namespace kernel
