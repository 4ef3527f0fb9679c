// Neighbourhoods from the drawing's region index: what lies near a few entities without
// measuring the whole drawing.
#include "dbaccess/QdFun.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/CRegistOpSingle.h"
#include "kernel/NQPubFun.h"

namespace NQPubFun {

namespace {

// The contact outline and the centre line together: what the contact search and the cutting
// of lines look at. An entity with neither (a text) is placed by its drawn extents, so that it
// is not near everything.
bool RegionBox(const AcDbObjectId& id, AcDbExtents& box) {
    AcDbPolyline outline;
    AcDbExtents extents;
    if (GetContactOutline(id, outline) && outline.getGeomExtents(extents) == AcDb::eOk) box.addExt(extents);
    const CGeLineOpr::Box centre = CGeLineOpr::BoxOf(CGeLineOpr::Instance()->CreateBorder(id));
    if (centre.valid) {
        box.addPoint(AcGePoint3d(centre.minX, centre.minY, 0.0));
        box.addPoint(AcGePoint3d(centre.maxX, centre.maxY, 0.0));
    }
    AcDbEntity* ent = nullptr;
    if (box.isEmpty() && acdbOpenAcDbEntity(ent, id, AcDb::kForRead) == AcDb::eOk) {
        if (ent->getGeomExtents(extents) == AcDb::eOk) box.addExt(extents);
        ent->close();
    }
    return !box.isEmpty();
}

AcDbExtents Widened(const AcDbExtents& box, double margin) {
    const AcGeVector3d by(margin, margin, 0.0);
    return AcDbExtents(box.minPoint() - by, box.maxPoint() + by);
}

}  // namespace

int GetObjsNear(AcDbDatabase* db, AcRxClass* cls, const AcDbObjectIdArray& ids, double margin,
                AcDbObjectIdArray& near) {
    if (db == nullptr || cls == nullptr) return 0;
    std::vector<AcDbExtents> boxes;
    for (const AcDbObjectId& id : ids) {
        if (!QdFun::ent::IsObjectValid(id)) continue;
        AcDbExtents box;
        if (!RegionBox(id, box)) {
            AcDbObjectIdArray all;
            GetObjsOfKey(db, cls, all);
            near.append(all);
            return all.length();
        }
        boxes.push_back(Widened(box, margin));
    }
    int n = 0;
    for (const AcDbObjectId& id : db->entitiesMeeting(boxes, {RegionBox, CRegistOpSingle::Generation()}))
        if (QdFun::ent::IsKindOf(id, cls)) {
            near.append(id);
            ++n;
        }
    return n;
}

}  // namespace NQPubFun
