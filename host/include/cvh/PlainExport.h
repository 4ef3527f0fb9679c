#pragma once

// The plain export: the drawing as a DXF of standard entities only, for programs that know
// none of the module's classes. Lines, arcs, circles, ellipses, polylines and texts are copied
// as they are (without extended data); every other entity is written as what it draws
// (worldDraw): runs of segments with bulges as polylines, filled and closed regions as closed
// polylines, circles, arcs and texts, each on the entity's layer and in the colour it drew with
// (by layer when that is the layer's colour). The layer table is copied.

#include <memory>
#include <string>

#include "corvane_export.h"

class AcDbDatabase;

namespace cvh {

// A new database holding the plain copy of db's model space (erased entities left out).
CV_EXPORT std::unique_ptr<AcDbDatabase> PlainCopy(const AcDbDatabase& db);
// Writes the plain copy as a DXF file; false with the reason.
CV_EXPORT bool WritePlainDxf(const AcDbDatabase& db, const std::string& path, std::wstring& error);

}  // namespace cvh
