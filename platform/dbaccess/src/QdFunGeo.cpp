#include <cmath>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineEnt.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"

namespace QdFun {

namespace geo {
int GetLenth(const AcDbObjectId& id, double& len) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    int done = 0;
    if (const AcDbCurve* curve = AcDbCurve::cast(ent)) {
        double end = 0.0, dist = 0.0;
        if (curve->getEndParam(end) == AcDb::eOk && curve->getDistAtParam(end, dist) == AcDb::eOk) {
            len = dist;
            done = 1;
        }
    } else if (const CQdAcLineEnt* line = CQdAcLineEnt::cast(ent)) {
        AcDbPolyline pl;
        line->GetPolyCent(pl);
        len = pl.getLength();
        done = 1;
    }
    ent->close();
    return done;
}
}  // namespace geo

namespace cad {
int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id) {
    if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId found;
    if (handle.isNull() || db->getAcDbObjectId(found, handle) != AcDb::eOk || !found.isValid()) {
        id = AcDbObjectId();
        return 0;
    }
    id = found;
    return 1;
}
}  // namespace cad

namespace {
// The bulge of an arc from its start to its end angle, counterclockwise.
double ArcBulge(double startAngle, double endAngle) {
    double sweep = endAngle - startAngle;
    while (sweep <= 0.0) sweep += 2.0 * M_PI;
    while (sweep > 2.0 * M_PI) sweep -= 2.0 * M_PI;
    return std::tan(sweep / 4.0);
}

AcGePoint3d OnCircle(const AcGePoint3d& c, double r, double a) {
    return AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
}
}  // namespace

int GetBorderFrom(const AcDbObjectId& curveId, CArray<CGeBorder>& borders) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, curveId, AcDb::kForRead) != AcDb::eOk) return 0;
    CArray<CGeBorder> found;
    if (const AcDbLine* line = AcDbLine::cast(ent)) {
        found.Add(CGeBorder(line->startPoint(), line->endPoint(), 0.0));
    } else if (const AcDbArc* arc = AcDbArc::cast(ent)) {
        const AcGePoint3d c = arc->center();
        found.Add(CGeBorder(OnCircle(c, arc->radius(), arc->startAngle()), OnCircle(c, arc->radius(), arc->endAngle()),
                            ArcBulge(arc->startAngle(), arc->endAngle())));
    } else if (const AcDbCircle* circle = AcDbCircle::cast(ent)) {
        const AcGePoint3d c = circle->center();
        const double r = circle->radius();
        found.Add(CGeBorder(OnCircle(c, r, 0.0), OnCircle(c, r, M_PI), 1.0));
        found.Add(CGeBorder(OnCircle(c, r, M_PI), OnCircle(c, r, 0.0), 1.0));
    } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
        AreaOpr::GetBorderFrom(pl, found);
    }
    ent->close();
    int n = 0;
    for (int i = 0; i < found.GetSize(); ++i)
        if (!found[i].IsNull()) {
            found[i].SetAttachObj(curveId);
            borders.Add(found[i]);
            ++n;
        }
    return n;
}

}  // namespace QdFun
