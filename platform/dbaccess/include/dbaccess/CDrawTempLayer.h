#pragma once

// The layer of temporary curves that input steps leave for their command to erase.

#include "corvane_export.h"
#include "host/AcDbEntity.h"

inline constexpr const wchar_t* kTempLayerName = L"tempLayerName";

// Puts the entity on the temporary layer (made when missing) and appends it to the working
// database: 1 with id set. The database owns the entity in every case.
CV_EXPORT int AppendOnTempLayer(AcDbEntity* ent, AcDbObjectId& id);
