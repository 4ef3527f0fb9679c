// The drawing steps: walls around a grid cell, along a rectangle or a circle, and outlines.
#include "interaction/CWallHIM.h"

#include "axis/CAxisExport.h"
#include "dbaccess/CDrawCircle.h"
#include "dbaccess/CDrawPLine.h"
#include "dbaccess/CDrawRec.h"
#include "dbaccess/QdFun.h"
#include "geometry/CQDGeoOpr.h"
#include "host/aced.h"

int CWallHIM::UI_DrawMouthWall(AcDbObjectIdArray& ids) { return CAxisExport::GetLine_Around(ids, L"\n输入点:"); }

int CWallHIM::UI_DrawRectWall(AcDbObjectId& id) {
    CDrawRec rect;
    const int drawn = rect.DoDrawRec();
    // The bitwise & runs GetId whatever DoDrawRec returned, and keeps only the bits both results
    // share.
    return drawn & rect.GetId(id);
}

int CWallHIM::UI_DrawCircleWall(AcDbObjectId& id) {
    CDrawCircle circle;
    circle.SetPickCenterPtPromp(L"\n 请输入圆心:");
    circle.SetRPromp(L"\n 输入半径:");
    // A circle not drawn gives RTCAN, where the outline step gives 0.
    if (!circle.DoDrawCircle()) return RTCAN;
    circle.GetId(id);
    // RTNORM below tells that the circle was drawn; the validity check guards only the removal of
    // vertices.
    if (QdFun::ent::IsObjectValid(id)) CQDGeoOpr::RemoveVertexNotNeed(id, 3);
    return RTNORM;
}

int CWallHIM::UI_DrawOutline(AcDbObjectId& id, int canCrossSelf) {
    CDrawPLine pline(1, 0x1111);
    pline.SetCanInterSelf(canCrossSelf);
    // id is left untouched when the drawing ends early; otherwise GetZxId decides the result.
    if (!pline.DoLxDraw()) return 0;
    return pline.GetZxId(id, 1);
}
