/*
 * Holds the one CWallHIM and runs the free drawing of walls and strip footings. Both entry points
 * lead to DrawFree, which gives a template entity the current component, colour and layer and
 * hands it to a jig. Only a jig that ends normally fills ids and returns 1; a refused component or
 * any other ending returns 0.
 */
#include "interaction/CWallHIM.h"

#include <memory>

#include "entities/CQdAcWall.h"
#include "interaction/CDlgLeftWidth.h"
#include "interaction/CManageDlgWall.h"
#include "kernel/ComAct.h"
#include "kernel/CQdLineEntArrJig.h"
#include "dbaccess/QdLayer.h"
#include "projectdb/CNQComponentManager.h"

namespace {

CWallHIM*& Held() {
    static CWallHIM* held = nullptr;
    return held;
}

}  // namespace

CWallHIM* CWallHIM::Instance() {
    if (!Held()) Held() = new CWallHIM();
    return Held();
}

void CWallHIM::Release() {
    delete Held();
    Held() = nullptr;
}

int CWallHIM::UI_DrawFreeWall(AcDbObjectIdArray& ids) { return DrawFree(ids, false); }
int CWallHIM::UI_DrawFreeTJ(AcDbObjectIdArray& ids) { return DrawFree(ids, true); }

int CWallHIM::DrawFree(AcDbObjectIdArray& ids, bool footings) {
    const int comId = CNQComponentManager::Instance()->GetCurComID();
    std::unique_ptr<CQdAcTrimableEnt> templ;
    if (footings)
        templ = std::make_unique<CQdAcTiaoJi>();
    else
        templ = std::make_unique<CQdAcWall>();
    if (!templ->SetComId(comId)) return 0;
    AcCmColor byLayer;
    byLayer.setByLayer();
    templ->setColor(byLayer);
    QdLayer::SetLayer(templ.get(), ComAct::GetComLayer(comId, footings ? L"QD_条基" : L"QD_墙"));

    // Without a dialog the left distance stays as it was.
    if (CDlgLeftWidth* dialog = CManageDlgWall::Instance()->GetDlgLeftWidth())
        CQdEntJig::CUpdate::Instance()->SetLeftDist(dialog->GetLeftWidth());

    // Declared after templ, so the jig is destroyed before the entity whose raw pointer it was
    // given.
    CQdLineEntArrJig jig;
    jig.SetEnt(templ.get());
    if (jig.doIt() != AcEdJig::kNormal) return 0;
    jig.GetIds(ids);
    return 1;
}
