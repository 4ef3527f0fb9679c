#include "dbaccess/CDrawTempLayer.h"

#include "dbaccess/CGUtilDb.h"
#include "dbaccess/QdLayer.h"

int AppendOnTempLayer(AcDbEntity* ent, AcDbObjectId& id) {
    if (!ent) return 0;
    if (!QdLayer::SetLayer(ent, kTempLayerName)) {
        delete ent;
        return 0;
    }
    return CGUtilDb::append(ent, id);
}
