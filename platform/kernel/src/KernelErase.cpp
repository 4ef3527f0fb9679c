/*
 * Opens and erases the ids one by one; a failure turns the result to 0 but the remaining ids are
 * still tried.
 */
#include "KernelErase.h"

#include "host/AcDbEntity.h"

namespace kernel {

int ErasePlain(const AcDbObjectIdArray& ids) {
    if (ids.isEmpty()) return 0;
    int result = 1;
    for (const AcDbObjectId& id : ids) {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForWrite) != AcDb::eOk) {
            result = 0;
            continue;
        }
        if (obj->erase() != AcDb::eOk) result = 0;
        obj->close();
    }
    return result;
}

}  // namespace kernel
