/*
 * Answers questions about component types and their floors: the layer style, the parameters to
 * display and the elevation frame. Type settings come from the model through TypeOf, and
 * Elevations.h turns floor-relative values into the frame asked for.
 */
#include "projectdb/CComsService.h"

#include <cmath>

#include "Elevations.h"
#include "projectdb/ParmNames.h"

using namespace cvproj;

CComsService* CComsService::Instance() {
    static CComsService instance;
    return &instance;
}

int CComsService::GetGjLayerParamByComType(int comType, NQPubCls::GjLayerParam_T& param, int /*floorId*/) const {
    const ProjectModel* model = Model();
    // Looks in the map itself instead of using TypeOf, whose defaults would hide that the type is
    // unknown.
    if (!model || !model->types.count(comType)) return 0;
    const TypeParams& type = model->types.at(comType);
    param.layerName = type.layer;
    param.style.color = AcCmColor::fromIndex(type.colour);
    param.style.lineType = type.lineType;
    return 1;
}

int CComsService::GetGJDisAttParm(int comId, CParms& parms) const {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    parms.Add(CParm(L"mc", L"名称", c->name));
    // Attributes without a description are internal to the project and are left out of the
    // display.
    for (const Attribute& a : c->attributes)
        if (!a.des.empty()) parms.Add(CParm(a.name, a.des, a.value));
    const TypeParams type = TypeOf(c->type);
    const double base = FloorBase(c->floor);
    CParm bottom(GjParam::WallParam::strDibg, L"底标高(mm)", L"");
    CParm top(GjParam::WallParam::strDbg, L"顶标高(mm)", L"");
    if (type.bgKind & 1) {
        // Displayed elevations are absolute whatever the type's floor mode: a bottom of -100 on a
        // floor with base 3000 shows 2900.
        bottom.SetParmValue(type.bottom + base);
        parms.Add(bottom);
    }
    if (type.bgKind & 2) {
        top.SetParmValue(type.top + base);
        parms.Add(top);
    }
    return 1;
}

int CComsService::GetFloorBGInfo_ComType(int comType, int floorId, int& base, int& mode) const {
    // FloorBase gives 0 for an unknown floor, so the floor is checked first to keep that apart
    // from a real base of 0.
    if (!FindFloor(floorId)) return 0;
    const TypeParams type = TypeOf(comType);
    mode = type.floorMode == 1 ? 1 : 0;
    base = static_cast<int>(std::lround(FrameBase(type, floorId)));
    return 1;
}

int CComsService::GetCurFloorBGInfo_ComType(int comType, int& floorId, int& base, int& mode) const {
    const ProjectModel* model = Model();
    // floorId is set last, so it stays untouched on failure.
    if (!model || !GetFloorBGInfo_ComType(comType, model->currentFloor, base, mode)) return 0;
    floorId = model->currentFloor;
    return 1;
}
