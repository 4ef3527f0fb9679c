#include "dbaccess/CDrawCircle.h"

#include "dbaccess/CDrawTempLayer.h"
#include "host/AcDbPolyline.h"
#include "host/aced.h"

int CDrawCircle::DoDrawCircle() {
    ads_point centre;
    if (acedGetPoint(nullptr, m_centrePrompt, centre) != RTNORM) return 0;
    double radius = 0.0;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(centre, m_radiusPrompt, &radius) != RTNORM) return 0;
    auto* circle = new AcDbPolyline(2);
    circle->addVertexAt(0, AcGePoint2d(centre[0] + radius, centre[1]), 1.0);
    circle->addVertexAt(1, AcGePoint2d(centre[0] - radius, centre[1]), 1.0);
    circle->setClosed(true);
    return AppendOnTempLayer(circle, m_id);
}

int CDrawCircle::GetId(AcDbObjectId& id) const {
    if (m_id.isNull()) return 0;
    id = m_id;
    return 1;
}
