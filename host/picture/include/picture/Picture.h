#pragma once

// Pictures of a drawing's model space: every entity that is not erased draws itself into a
// recording (worldDraw), and the recording is painted with cairo into a PNG or SVG of the given
// pixel size, fitted to the drawing's extents with a margin, on a white background, colours by
// the 256 index colours (7 paints black), filled regions filled, texts in "Noto Sans CJK SC",
// and a scale bar in the lower left corner.

#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcGiWorldDraw.h"

class AcDbDatabase;

namespace cvpicture {

struct PictureOptions {
    int width = 1600;
    int height = 1200;
    double margin = 0.05;  // share of the smaller side left free around the drawing
    bool scaleBar = true;
};

struct Rgb {
    double r, g, b;  // 0..1
};

// The colour of an index (1..255; 0 and 256, by block and by layer, paint as 7).
CV_EXPORT Rgb IndexColor(int index);

CV_EXPORT std::vector<AcGiPrimitive> RecordModelSpace(const AcDbDatabase& db);

// False with a message in *error when the file cannot be written or the size is not positive.
CV_EXPORT bool WritePng(const std::vector<AcGiPrimitive>& drawing, const std::string& path,
                        const PictureOptions& options = {}, std::wstring* error = nullptr);
CV_EXPORT bool WriteSvg(const std::vector<AcGiPrimitive>& drawing, const std::string& path,
                        const PictureOptions& options = {}, std::wstring* error = nullptr);
CV_EXPORT bool WritePng(const AcDbDatabase& db, const std::string& path, const PictureOptions& options = {},
                        std::wstring* error = nullptr);
CV_EXPORT bool WriteSvg(const AcDbDatabase& db, const std::string& path, const PictureOptions& options = {},
                        std::wstring* error = nullptr);

}  // namespace cvpicture
