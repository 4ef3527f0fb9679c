/*
 * Opens the object for write, has QdPoly remove the vertices, and closes it before returning the
 * count; a failed open gives 0.
 */
#include "geometry/CQDGeoOpr.h"

#include "geometry/QdPolyDb.h"
#include "host/AcDbObject.h"
#include "host/AcDbPolyline.h"

namespace CQDGeoOpr {

int RemoveVertexNotNeed(const AcDbObjectId& id, int decimals) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const int removed = QdPoly::RemoveVertexNotNeed(AcDbPolyline::cast(obj), decimals);
    obj->close();
    return removed;
}

}  // namespace CQDGeoOpr
