#pragma once

// The drawing-file format of OPEN, SAVE, SAVEAS, NEW and the --open and --save options: DXF.

#include "corvane_export.h"

namespace cvh {
// Plugs the DXF reader and writer in as the host's drawing-file format.
CV_EXPORT void InstallDrawingFileFormat();
}  // namespace cvh
