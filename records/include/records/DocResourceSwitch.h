#pragma once

// Makes the module's resources current on the document manager for the life of the scope, so
// its dialogs load from the module; one pop follows each push on every path.

#include "host/AcApDocManager.h"
#include "records/WallModule.h"

class CDocResourceSwitch {
public:
    CDocResourceSwitch() { acDocManagerPtr()->pushResourceHandle(WallExtensionModule().hResource); }
    ~CDocResourceSwitch() { acDocManagerPtr()->popResourceHandle(); }
    CDocResourceSwitch(const CDocResourceSwitch&) = delete;
    CDocResourceSwitch& operator=(const CDocResourceSwitch&) = delete;
};
