#pragma once

// Where CGUtilDb::SaveCurDb writes the recovery copy of the working drawing: NAME.recover.dxf
// beside the drawing's file, or in the data folder when the drawing has no file or its folder
// cannot be written. It never writes over the drawing's own file and prints the path written.
// The host tells where the drawing's file and its data folder are.

#include <functional>
#include <string>

#include "corvane_export.h"

namespace cvrecovery {

using PathSource = std::function<std::string()>;

// The working drawing's file (empty for a drawing without one) and the data folder; until set,
// every recovery file goes to the current folder.
CV_EXPORT void SetRecoveryPlaces(PathSource drawingFile, PathSource dataFolder);

// The recovery file of a drawing file: "plan.dxf" gives "plan.recover.dxf" in the same folder.
CV_EXPORT std::string RecoveryPathBeside(const std::string& drawingFile);

// The file the last successful SaveCurDb wrote; empty before.
CV_EXPORT const std::string& LastRecoveryPath();

}  // namespace cvrecovery
