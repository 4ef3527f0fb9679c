// Simple reads of components and the style of their layer.
#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineEnt.h"
#include "host/AcDbDatabase.h"
#include "kernel/ComAct.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CComsService.h"

namespace ComAct {

// Returns the origin when the entity does not open or has no usable point, so a caller cannot tell
// that from a real point at the origin. For areas it is the first vertex of the outline.
AcGePoint3d GetInsertPt(const AcDbObjectId& id) {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) return AcGePoint3d();
    AcGePoint3d at;
    if (const CQdAcDotEnt* dot = CQdAcDotEnt::cast(ent)) {
        at = dot->GetInsertPt();
    } else if (const CQdAcLineEnt* line = CQdAcLineEnt::cast(ent)) {
        if (line->numVerts() > 0) line->getPointAt(0, at);
    } else if (CQdAcAreaEnt::cast(ent)) {
        AcDbPolyline outline;
        if (ent->GetBound(outline) && outline.numVerts() > 0) outline.getPointAt(0, at);
    }
    ent->close();
    return at;
}

// On 0 the caller's width is left as it was.
int GetWidth(const AcDbObjectId& id, double& width) {
    CQdAcLineEnt* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != AcDb::eOk) return 0;
    width = line->GetWidth();
    line->close();
    return 1;
}

// Changes the layer record itself, so everything drawn by layer on it follows, not just this
// entity.
int UpdateLayer(const AcDbObjectId& id) {
    int type = -1;
    NQPubCls::GjLayerParam_T param;
    if (!NQPubFun::GetComTypeFromObjId(id, type) || !CComsService::Instance()->GetGjLayerParamByComType(type, param))
        return 0;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    AcDbLayerInfo info;
    // The layer name is read while the entity is still open. The existing record is the starting
    // point, so its fields other than colour and linetype are written back as they were.
    const bool found = id.database()->getLayer(ent->layer(), info);
    ent->close();
    if (!found) return 0;
    info.color = param.style.color;
    info.linetype = param.style.lineType.GetString();
    return id.database()->setLayer(info) == AcDb::eOk ? 1 : 0;
}

}  // namespace ComAct
