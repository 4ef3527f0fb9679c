/*
 * Produces the size text and the tip text of a wall and places its label. Both texts are built by
 * inner functions that return 0 when data is missing, and the public wrappers also turn an
 * exception into a printed message and 0. Elevations are read from the entity's records and moved
 * by a base value before they are shown. The label offset comes from the wall's length and top
 * elevation.
 */
#include "records/WallComnText.h"

#include <algorithm>
#include <cmath>

#include "base/CParm.h"
#include "base/qdcommon.h"
#include "base/qdcommonStr.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcTrimableEnt.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CComsService.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/GjData.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnBG.h"
#include "records/WallComnKind.h"
#include "records/WallComnLine.h"
#include "records/WallData.h"

namespace WallComn {

namespace {

const wchar_t* const kFile = L".\\WallComn.cpp";

CString PairText(double start, double end) {
    // Ends that compare equal are shown as one number, otherwise as start and end joined by a
    // tilde.
    if (qdcommon::CompareDbl(start, end) == 0) return qdcommon::SimpleStr(start, 3);
    return qdcommon::SimpleStr(start, 3) + L"~" + qdcommon::SimpleStr(end, 3);
}

int SizeInfo(const AcDbObjectId& id, CString& text) {
    int comId = -1;
    if (!GetComIdFromObjId(id, comId)) return 0;
    int mode = 0;
    double base = 0.0;
    if (!NQPubFun::GetBGModeFromComId(comId, mode, base)) return 0;
    double width = 0.0;
    if (!GetWidth(id, width)) return 0;
    CWallGJData snapshot;
    if (!snapshot.ReadFromEnt(id)) return 0;
    double bottomStart = 0, bottomEnd = 0, topStart = 0, topEnd = 0;
    snapshot.GetDiBG(bottomStart, bottomEnd);
    snapshot.GetDingBG(topStart, topEnd);
    // Width, bottom and top, separated by semicolons. The text is assigned only here, so an
    // earlier failure leaves the caller's string alone.
    text = qdcommon::SimpleStr(width, 3) + L";" + PairText(bottomStart + base, bottomEnd + base) + L";" +
           PairText(topStart + base, topEnd + base);
    return 1;
}

// Puts a pair of own elevations into the named display parameter, when there is one.
void PutPair(CParms& parms, const wchar_t* name, double start, double end) {
    CParm* parm = parms.GetParm(name);
    // A component that does not display this parameter is simply passed over.
    if (parm == nullptr) return;
    if (qdcommon::CompareDbl(start, end) != 0)
        parm->SetParmValue(PairText(start, end));
    else
        parm->SetParmValue(start);
}

int TipInfo(const AcDbObjectId& id, CString& text) {
    int comId = -1;
    GetComIdFromObjId(id, comId);
    CParms parms;
    if (!CComsService::Instance()->GetGJDisAttParm(comId, parms))
        acutPrintf(L"\n %s,<file:%s>,<Line:%d>", L"CComsService::Instance()->GetGJDisAttParm 调用失败!", kFile,
                   __LINE__);
    const int type = CNQComponentManager::Instance()->GetComType(comId);
    int floorId = -1000, base = 0, floorMode = 0;
    if (!CComsService::Instance()->GetCurFloorBGInfo_ComType(type, floorId, base, floorMode)) return 0;
    CWallData data;
    data.ReadFromEnt(id);
    double topStart = data.GetStartDingbg(), topEnd = data.GetEndDingbg();
    double bottomStart = data.GetStartDibg(), bottomEnd = data.GetEndDibg();
    // The floor base is added in mode 1 only; in other modes the elevations are shown as stored.
    if (floorMode == 1) {
        topStart += base;
        topEnd += base;
        bottomStart += base;
        bottomEnd += base;
    }
    const int flags = data.GetBGMode();
    // Only an elevation the wall sets for itself replaces the displayed parameter. Without the
    // flag, the value loaded with the parameters stays.
    if (flags & CWallData::kOwnTop) PutPair(parms, GjParam::WallParam::strDbg, topStart, topEnd);
    if (flags & CWallData::kOwnBottom) PutPair(parms, GjParam::WallParam::strDibg, bottomStart, bottomEnd);
    const CString info = parms.GetParmsInfo(0);
    if (info.IsEmpty()) return 0;
    text = info;
    return 1;
}

// Subtracts (adds) whole steps until d <= limit (d >= -limit), without running step by step
// through absurd values.
double Fold(double d) {
    constexpr double kLimit = 1.1;
    constexpr double kSteps = 16.0;
    // Infinity would never come down to the limit by steps of 1, so values that are not finite end
    // here.
    if (!std::isfinite(d)) return 0.0;
    // Takes off the bulk as one whole number: 100.5 loses 84 and becomes 16.5, and the loop below
    // then brings it to 0.5, just as single steps would.
    if (d > kSteps) d -= std::floor(d - kSteps);
    if (d < -kSteps) d += std::floor(-kSteps - d);
    while (d > kLimit) d -= 1.0;
    while (d < -kLimit) d += 1.0;
    return d;
}

}  // namespace

int GetWallSizeInfo(const AcDbObjectId& id, CString& text) {
    try {
        return SizeInfo(id, text);
    } catch (...) {
        QdAcutPrintfErrMsg(L"\n FILE:WallFun 9/5/2008 18:06");
        return 0;
    }
}

int GetWallTipInfo(const AcDbObjectId& id, CString& text) {
    try {
        return TipInfo(id, text);
    } catch (...) {
        QdAcutPrintfErrMsg(L"\n FILE:QdWallPubCls 19/5/2008 18:11");
        return 0;
    }
}

double GetTextOffset(double a, double b, double topElevation) {
    const double m = std::max(a, b);
    const double d = Fold((topElevation - 3000.0) / 3000.0);
    // The larger of a and b scales the offset but is capped at 400. With top 4500 the factor is
    // 0.5, so a maximum of 300 gives 150 and a maximum of 1000 gives 200. A top of 3000 gives 0.
    return m > 400.0 ? d * 400.0 : d * m;
}

int InitWallTextPos(const AcDbObjectId& id) {
    int bottom = 0, top = 0, differs = 0;
    if (!GetBGInfo(id, bottom, top, differs)) return 0;
    double length = 0.0;
    QdFun::geo::GetLenth(id, length);
    // A third of the length to either side, so a wall 900 long passes -300 and 300. Length and
    // elevations are fetched before the entity is opened for write.
    const double offset = GetTextOffset(-length / 3.0, length / 3.0, top);
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    ent->InitTextPosition(offset);
    return 1;
}

}  // namespace WallComn
