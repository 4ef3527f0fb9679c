#include "dbaccess/CreateEntityPubFun.h"

#include <vector>

#include "entities/QdComSection.h"

namespace CreateEntityPubFun {

int GetSectionPolyLine(int comId, AcDbPolyline& pl) {
    std::vector<AcGePoint2d> pts;
    if (!QdComSection::Read(comId, pts)) return 0;
    pl.reset(false, 0);
    for (const AcGePoint2d& p : pts) pl.addVertexAt(pl.numVerts(), p);
    pl.setClosed(true);
    return 1;
}

}  // namespace CreateEntityPubFun
