#include "dbaccess/QdFunProject.h"

#include "projectdb/CComsService.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/CProjectGdtz.h"

namespace QdFun {

int GetBGDefault(int comId, int& kind, double& bottom, double& top) {
    int found = 0;
    CParm bottomParm;
    CParm topParm;
    if (!CProjectGdtz::GetBg(comId, found, bottomParm, topParm)) return 0;
    // Foundations' defaults come absolute; entities keep elevations in their floor's frame.
    double shift = 0;
    const CNQComponentManager* manager = CNQComponentManager::Instance();
    const int type = manager->GetComType(comId);
    int floorId = 0, base = 0, mode = 0;
    if (type / 100 == 5 && manager->GetFloorId(comId, floorId) &&
        CComsService::Instance()->GetFloorBGInfo_ComType(type, floorId, base, mode))
        shift = base;
    kind = found;
    if (found & 1) bottom = _wtof(bottomParm.GetParmValue()) - shift;
    if (found & 2) top = _wtof(topParm.GetParmValue()) - shift;
    return 1;
}

}  // namespace QdFun
