#pragma once

// What a module exports for the host: its library entry, its application entry and its API
// version. A module defines the first two itself and the version with CV_DEFINE_ACRX_API_VERSION
// in one source file.

#include "corvane_export.h"
#include "host/AcrxSysRegistry.h"
#include "mfc/Module.h"

#define CV_ACRX_API_VERSION 18

extern "C" {
using CvDllMainFunction = BOOL (*)(HINSTANCE instance, DWORD reason, void* reserved);
using CvEntryPointFunction = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* appPacket);
using CvApiVersionFunction = int (*)();
}

#define CV_DEFINE_ACRX_API_VERSION() \
    extern "C" CV_EXPORT int acrxGetApiVersion() { return CV_ACRX_API_VERSION; }
