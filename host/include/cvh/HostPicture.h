#pragma once

// Pictures of the drawing's model space, PNG or SVG by the file's extension (.png, .svg, in
// any case), written by the --picture option at the end of a run and by the PICTURE command.

#include <string>

#include "corvane_export.h"

class AcDbDatabase;

namespace cvh {

inline constexpr int kDefaultPictureWidth = 1600;
inline constexpr int kDefaultPictureHeight = 1200;

CV_EXPORT bool IsPictureFile(const std::string& path);
// False with the reason for another extension, a size out of range or a file not written.
CV_EXPORT bool WritePicture(const AcDbDatabase& db, const std::string& path, int width, int height,
                            std::wstring& error);
// Plugs WritePicture at the default size in as the host's picture writer.
CV_EXPORT void InstallPictureWriter();

}  // namespace cvh
