#pragma once

// Layer and display parameters by component type, and the elevation frame of a type on a floor.

#include "base/CParm.h"
#include "corvane_export.h"
#include "projectdb/GjLayerParam.h"

class CV_EXPORT CComsService {
public:
    static CComsService* Instance();

    // The layer of a component type: 1, or 0 with param untouched for an unknown type. The floor
    // argument is accepted for every floor alike (-1000: the current one).
    int GetGjLayerParamByComType(int comType, NQPubCls::GjLayerParam_T& param, int floorId = -1000) const;

    // The component's display parameters, appended to parms: its name ("mc"), every attribute
    // that has a description, then the default bottom (strDibg) and top (strDbg) that the project
    // gives, as absolute elevations. 1, or 0 for an unknown component.
    int GetGJDisAttParm(int comId, CParms& parms) const;

    // The current floor's id, and the elevation frame of the type on it: mode 1 (relative; base =
    // the floor's base) or 0 (absolute; base 0). 1, or 0 with the outputs untouched.
    int GetCurFloorBGInfo_ComType(int comType, int& floorId, int& base, int& mode) const;
    // The same for a given floor.
    int GetFloorBGInfo_ComType(int comType, int floorId, int& base, int& mode) const;
};
