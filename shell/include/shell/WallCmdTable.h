#pragma once

// The module's command table in registration order: each command's name (global and local
// name at once) and its entry function. Every command is added with the flags 3 (transparent,
// uses the pick-first set) and no string-table id.

#include <span>

#include "host/AcEdCommandStack.h"

struct WallCommandRow {
    const wchar_t* name;
    AcRxFunctionPtr entry;
};

inline constexpr int kWallCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

std::span<const WallCommandRow> WallCommandTable();
