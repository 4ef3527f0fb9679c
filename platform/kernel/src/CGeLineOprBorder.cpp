// Centre lines of objects.
#include <cmath>

#include "entities/CQdAcLineEnt.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "kernel/CGeLineOpr.h"

namespace {

CGeBorder BorderOfCurve(const AcDbEntity* ent) {
    if (const CQdAcOneLineEnt* one = CQdAcOneLineEnt::cast(ent)) return one->GetBorder();
    if (const AcDbLine* line = AcDbLine::cast(ent)) return CGeBorder(line->startPoint(), line->endPoint());
    if (const AcDbArc* arc = AcDbArc::cast(ent)) {
        AcGePoint3d begin, end;
        double s = 0, e = 0;
        arc->getStartParam(s);
        arc->getEndParam(e);
        arc->getPointAtParam(s, begin);
        arc->getPointAtParam(e, end);
        return CGeBorder(begin, end, std::tan(arc->sweep() / 4.0));
    }
    return CGeBorder();
}

}  // namespace

CGeBorder CGeLineOpr::CreateBorder(const AcDbObjectId& id) const {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return CGeBorder();
    CGeBorder border = BorderOfCurve(ent);
    ent->close();
    if (border.IsNull()) return CGeBorder();
    border.SetAttachObj(id);
    return border;
}

int CGeLineOpr::CreateBorder(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders) const {
    borders.RemoveAll();
    for (const AcDbObjectId& id : ids) borders.Add(CreateBorder(id));
    return borders.GetSize();
}
