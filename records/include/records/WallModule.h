#pragma once

// The module's class-library extension record. The library entry attaches it when the module
// is loaded; its resource handle is the module's own.

#include "mfc/Module.h"

AFX_EXTENSION_MODULE& WallExtensionModule();
