#pragma once

// Elevations of any one-line entity (infill walls): its own start and end bottom and top, or
// the component's project defaults while the entity follows them.

#include "host/AcDbObjectId.h"

namespace TcqOp {

int SetDibg(const AcDbObjectId& id, double start, double end);
int SetDibgLevel(const AcDbObjectId& id, double value);
int SetDingbg(const AcDbObjectId& id, double start, double end);
int SetDingbgLevel(const AcDbObjectId& id, double value);
// 1 when the entity's values or the component's defaults were delivered; isDefault says
// whether the entity follows the defaults (1 when it cannot be opened).
int GetDibg(const AcDbObjectId& id, double& start, double& end, int& isDefault);
int GetDingbg(const AcDbObjectId& id, double& start, double& end, int& isDefault);

}  // namespace TcqOp
