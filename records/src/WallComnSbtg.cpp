#include <boost/shared_ptr.hpp>

#include "base/CParm.h"
#include "base/qdcommon.h"
#include "dbaccess/QdFun.h"
#include "kernel/BGOpr.h"
#include "projectdb/CProjectGdtz.h"
#include "records/WallComnBG.h"
#include "records/WallComnLine.h"
#include "records/WallData.h"

namespace WallComn {

namespace {

// A top between -1 and 0 is noise around the floor and counts as 0.
double CleanTop(double top) { return top > -1.0 && top < 0.0 ? 0.0 : top; }

// The project's default top of the component in its own frame; 0 when the project gives none.
double ProjectDefaultTop(int comId) {
    [[maybe_unused]] CAccessSysData_ComParamsSet_GdtzTable table;
    int kind = 0;
    CParm bottom, top;
    if (!CProjectGdtz::GetBg(comId, kind, bottom, top)) return 0.0;
    return _wtof(top.GetParmValue());
}

}  // namespace

int GetDingBGAtBorderEnds(const AcDbObjectId& id, CGeBorder border, AcGePoint3d& p1, AcGePoint3d& p2) {
    boost::shared_ptr<CEntBG> bg;
    if (!BGOpr::GetEntBG(id, bg)) return 0;
    double atBegin = 0.0, atEnd = 0.0;
    bg->GetDingBGAtPoint(border.GetPointBegin(), atBegin, 0);
    bg->GetDingBGAtPoint(border.GetPointEnd(), atEnd, 0);
    p1 = border.GetPointBegin();
    p1.z = CleanTop(atBegin);
    p2 = border.GetPointEnd();
    p2.z = CleanTop(atEnd);
    return 1;
}

int SetSbtgBG(int comId, const AcDbObjectId& wallId, CGeBorder border) {
    if (border.IsNull()) return 0;
    boost::shared_ptr<CEntBG> wallBG;
    BGOpr::GetEntBG(wallId, wallBG);
    const AcDbObjectId support = border.GetAttachObj();
    if (!QdFun::ent::IsObjectValid(support)) return 1;
    const double defaultTop = ProjectDefaultTop(comId);
    AcGePoint3d p1, p2;
    if (!GetDingBGAtBorderEnds(support, border, p1, p2)) return 0;
    // A wall that cannot be read cannot follow: not done.
    if (!wallBG) return 0;
    if (qdcommon::CompareDbl(p1.z, p2.z) != 0 || qdcommon::CompareDbl(p1.z, defaultTop) != 0) {
        AcGeDoubleArray tops;
        tops.append(p1.z);
        tops.append(p2.z);
        if (!wallBG->SetBG(0, tops, CEntBG::kTop, 0)) return 0;
        return wallBG->UpdateToEnt();
    }
    // The support lies at the default top: the top follows the project again, the own bottom
    // (if any) stays.
    CWallData data;
    if (!data.ReadBGFromEnt(wallId)) return 0;
    data.ReadFromData(wallId);
    data.SetBGMode(data.GetBGMode() & ~CWallData::kOwnTop);
    SetLCent(wallId, border, 1);
    data.WriteToEnt(wallId);
    return 1;
}

}  // namespace WallComn
