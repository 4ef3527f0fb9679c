// Vertices of centre lines and chains of pieces as polylines.
#include "entities/CQdAcLineEnt.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbPolyline.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"

int CGeLineOpr::GetVertexs(const AcDbObjectId& id, AcGePoint3dArray& vertices) const {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    AcDbPolyline run;
    bool found = true;
    if (const CQdAcLineEnt* line = CQdAcLineEnt::cast(ent))
        line->GetPolyCent(run);
    else if (CQdAcEntity::cast(ent))
        found = false;
    ent->close();
    if (!found || (run.numVerts() == 0 && !NQPubFun::GetBound(id, run))) return 0;
    vertices.removeAll();
    for (unsigned i = 0; i < run.numVerts(); ++i) {
        AcGePoint3d p;
        run.getPointAt(i, p);
        vertices.append(p);
    }
    return vertices.length();
}

int CGeLineOpr::JoinToPolyline(const CArray<CGeBorder>& chain, AcDbPolyline& polyline, double tol) const {
    if (chain.GetSize() == 0) return 0;
    CGePolyline joined;
    AcGePoint3d end = chain[0].GetPointBegin();
    for (int i = 0; i < chain.GetSize(); ++i) {
        CGeBorder piece = chain[i];
        if (i > 0 && piece.GetPointEnd().distanceTo(end) <= tol && piece.GetPointBegin().distanceTo(end) > tol)
            piece.Reverse();
        if (piece.GetPointBegin().distanceTo(end) > tol) return 0;
        joined.addVertex(i == 0 ? piece.GetPointBegin() : end, piece.GetBulge());
        end = piece.GetPointEnd();
    }
    joined.addVertex(end);
    QdPoly::ToDbPolyline(joined, polyline);
    return 1;
}
