// The generating steps: pieces of axes, whole axes, picked curves and walls.
#include "interaction/CWallHIM.h"

#include "TempPieces.h"
#include "axis/CAxisExport.h"
#include "dbaccess/CHighLightManager.h"
#include "dbaccess/QdFun.h"
#include "dbaccess/QdFunSel.h"
#include "entities/CQdAcWall.h"
#include "host/aced.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/CQdLayerManager.h"
#include "records/WallComnCurve.h"

// Turns the chosen axis lines into temporary pieces, then lets the user drop pieces until an empty
// answer ends the loop. The axis lines from the selection are erased on both paths, so only the
// pieces in ids outlive the call.
int CWallHIM::UI_GenByAxis(AcDbObjectIdArray& ids) {
    AcDbObjectIdArray lines;
    const int status = CAxisExport::GetLine_Axis(lines, L"\n 选择轴网线:", 0);
    if (status != RTNORM) {
        QdFun::ent::Erase(lines);
        return status;
    }
    CArray<CGeBorder> borders, pieces;
    for (const AcDbObjectId& line : lines) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(line);
        if (!border.IsNull()) borders.Add(border);
    }
    CGeLineOpr::Instance()->GetBorderInsect(borders, pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) cvinter::AppendTempPiece(pieces[i], ids);
    QdFun::ent::Erase(lines);

    for (;;) {
        AcDbObjectIdArray picked, drop;
        const int pick = QdFun::cad::OneSel(picked, L"\n 请选择需要剔除的线:");
        if (pick == RTNONE) return RTNORM;
        // Any other ending gives RTCAN, with the pieces not yet dropped still in ids and in the
        // drawing.
        if (pick != RTNORM) return RTCAN;
        // Only entities that are in both lists are dropped: with ids A, B, C and picked B, X, B is
        // erased, ids keeps A, C and X is not touched.
        QdFun::ent::GetObjIdSame(ids, picked, drop);
        QdFun::ent::RemoveObjIdArray(ids, drop);
        QdFun::ent::Erase(drop);
    }
}

int CWallHIM::UI_GenWallByAxisLine(AcDbObjectIdArray& ids) {
    return CAxisExport::GetLine_Select(ids, L"\n 选择轴网线:", 0);
}

// Collects curves over several rounds of picking. The result is 1 or 0, not an RT code, and after
// a 0 ids still holds what earlier rounds added.
int CWallHIM::UI_GenWallByLine(AcDbObjectIdArray& ids) {
    CQdLayerManager layers;
    layers.HideLayerOnly(L"QD_轴网dim");
    CHighLightManager highlight;
    for (;;) {
        AcDbObjectIdArray picked;
        const int status = QdFun::cad::OneSel(picked, L"\n请选择线(直线，弧线或二者的连线)：");
        if (status == RTNONE) return 1;
        if (status != RTNORM) return 0;
        for (const AcDbObjectId& curve : picked) WallComn::BreakCurveToLineArc(curve, ids, 0);
        highlight.Append(picked);
    }
}

int CWallHIM::UI_GenTJByWall(AcDbObjectIdArray& ids) { return UI_SelWalls(ids, L"\n 请选择墙:"); }

int CWallHIM::UI_SelWalls(AcDbObjectIdArray& ids, const CString& prompt) {
    AcDbObjectIdArray picked;
    const int status = QdFun::cad::OneSel(picked, prompt);
    if (status != RTNORM) return status;
    // Counts the walls of this call alone, because ids may already hold entries. Three picked
    // entities with two walls among them give RTNORM; a selection without a wall gives RTNONE.
    int walls = 0;
    for (const AcDbObjectId& id : picked) {
        if (!QdFun::ent::IsKindOf(id, CQdAcWall::desc())) continue;
        ids.append(id);
        ++walls;
    }
    return walls ? RTNORM : RTNONE;
}
