#include "dbaccess/CDrawRec.h"

#include <cmath>

#include "dbaccess/CDrawTempLayer.h"
#include "host/AcDbPolyline.h"
#include "host/CommandLine.h"
#include "host/aced.h"

int CDrawRec::DoDrawRec() {
    ads_point first, other;
    if (acedGetPoint(nullptr, L"\n请输入矩形的第一个角点:", first) != RTNORM) return 0;
    for (;;) {
        if (acedGetCorner(first, L"\n请输入矩形的另一个角点:", other) != RTNORM) return 0;
        if (std::abs(other[0] - first[0]) > 1e-6 && std::abs(other[1] - first[1]) > 1e-6) break;
        acutPrintf(L"\n矩形的边长不能为零。");
    }
    auto* rect = new AcDbPolyline(4);
    rect->addVertexAt(0, AcGePoint2d(first[0], first[1]));
    rect->addVertexAt(1, AcGePoint2d(other[0], first[1]));
    rect->addVertexAt(2, AcGePoint2d(other[0], other[1]));
    rect->addVertexAt(3, AcGePoint2d(first[0], other[1]));
    rect->setClosed(true);
    return AppendOnTempLayer(rect, m_id);
}

int CDrawRec::GetId(AcDbObjectId& id) const {
    if (m_id.isNull()) return 0;
    id = m_id;
    return 1;
}
