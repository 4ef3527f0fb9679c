// Objects by class and kind, their operation objects and outlines.
#include "kernel/NQPubFun.h"

#include <cmath>

#include "OpSuitable.h"
#include "entities/CQdAcEntity.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "kernel/CGjOp.h"
#include "kernel/CRegistOpSingle.h"

namespace NQPubFun {

namespace {

// An entity without a component type is judged by IsMyEntity alone; one that carries a type must
// pass both tests.
bool Serves(CGjOp* op, const AcDbObjectId& id) {
    if (!op->IsMyEntity(id)) return false;
    int comType = -1;
    return !kernel::ComTypeOf(id, comType) || op->IsMyComType(comType);
}

// Handles polylines, lines, arcs and circles; another class leaves the outline without vertices,
// which GetBound reports as 0.
void OutlineOfCurve(const AcDbEntity* ent, AcDbPolyline& outline) {
    outline.reset(false, 0);
    if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
        outline = *pl;
    } else if (const AcDbLine* line = AcDbLine::cast(ent)) {
        outline.addVertexAt(0, line->startPoint().convert2d());
        outline.addVertexAt(1, line->endPoint().convert2d());
    } else if (const AcDbArc* arc = AcDbArc::cast(ent)) {
        AcGePoint3d begin, end;
        double s = 0, e = 0;
        arc->getStartParam(s);
        arc->getEndParam(e);
        arc->getPointAtParam(s, begin);
        arc->getPointAtParam(e, end);
        // The bulge is the tangent of a quarter of the swept angle: a half circle sweeps pi, and
        // tan(pi / 4) is 1.
        outline.addVertexAt(0, begin.convert2d(), std::tan(arc->sweep() / 4.0));
        outline.addVertexAt(1, end.convert2d());
    } else if (const AcDbCircle* circle = AcDbCircle::cast(ent)) {
        const AcGePoint3d c = circle->center();
        const double r = circle->radius();
        // A circle becomes two half circles of bulge 1 between its rightmost and leftmost points,
        // closed so that the second arc returns to the first vertex.
        outline.addVertexAt(0, AcGePoint2d(c.x + r, c.y), 1.0);
        outline.addVertexAt(1, AcGePoint2d(c.x - r, c.y), 1.0);
        outline.setClosed(true);
    }
}

}  // namespace

CGjOp* GetGJOpSuitable(const AcDbObjectId& id) { return kernel::FindSuitableOp(CRegistOpSingle::AllOps(), id); }

int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids) {
    ids.removeAll();
    if (!db || !cls) return 0;
    for (const AcDbObjectId& id : db->entitiesOfClass(cls)) ids.append(id);
    return ids.length();
}

// Only the newest operation registered under the kind is asked. An unknown kind yields an empty
// list and 0.
int GetObjsOfKey(AcDbDatabase* db, int kind, AcDbObjectIdArray& ids) {
    ids.removeAll();
    CGjOp* op = nullptr;
    if (!db || !CRegistOpSingle::GetMe(kind, op)) return 0;
    for (const AcDbObjectId& id : db->modelSpace())
        if (!id.isErased() && Serves(op, id)) ids.append(id);
    return ids.length();
}

// The result is emptied before ids is read, so the two must not be the same array.
int GetObjsSuitGjOp(const AcDbObjectIdArray& ids, int kind, AcDbObjectIdArray& suited) {
    suited.removeAll();
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(kind, op)) return 0;
    for (const AcDbObjectId& id : ids)
        if (id.isValidUnerased() && Serves(op, id)) suited.append(id);
    return suited.length();
}

int GetBound(const AcDbObjectId& id, AcDbPolyline& outline) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    if (const CQdAcEntity* component = CQdAcEntity::cast(ent)) {
        // Whatever outline the caller passed in is cleared on failure; otherwise old vertices
        // would make the count below report success.
        if (!component->GetBound(outline)) outline.reset(false, 0);
    } else {
        OutlineOfCurve(ent, outline);
    }
    ent->close();
    return outline.numVerts() > 0 ? 1 : 0;
}

// The operation's own boundary comes first; the plain outline serves when no operation accepts the
// entity or its GetBoundary declines. This is the outline the contact search measures.
int GetContactOutline(const AcDbObjectId& id, AcDbPolyline& outline) {
    if (CGjOp* op = GetGJOpSuitable(id); op && op->GetBoundary(id, outline)) return 1;
    return GetBound(id, outline);
}

}  // namespace NQPubFun
