#pragma once

// What other libraries plug into the host program: the drawing-file format (OPEN, SAVE,
// SAVEAS, NEW and the --open and --save options), the picture writer (--picture) and the erase
// of the ERASE command. Until one is plugged in, the host says the feature is not available.

#include <functional>
#include <memory>
#include <string>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class AcDbDatabase;

namespace cvh {

class CV_EXPORT DrawingFileFormat {
public:
    virtual ~DrawingFileFormat() = default;
    // Reads the file into the empty database; false with the reason.
    virtual bool Read(const std::string& path, AcDbDatabase& db, std::wstring& error) = 0;
    virtual bool Write(const AcDbDatabase& db, const std::string& path, std::wstring& error) = 0;
};
CV_EXPORT void SetDrawingFileFormat(std::unique_ptr<DrawingFileFormat> format);
CV_EXPORT DrawingFileFormat* CurrentDrawingFileFormat();

using PictureWriter = std::function<bool(const AcDbDatabase& db, const std::string& path, std::wstring& error)>;
CV_EXPORT void SetPictureWriter(PictureWriter writer);
CV_EXPORT const PictureWriter& CurrentPictureWriter();

// Erases what ERASE selected; the default erases each entity on its own.
using EraseHandler = std::function<void(const AcDbObjectIdArray& ids)>;
CV_EXPORT void SetEraseHandler(EraseHandler handler);
CV_EXPORT void EraseEntities(const AcDbObjectIdArray& ids);

// The drawing the host works on: its file, empty for a new drawing.
CV_EXPORT const std::string& CurrentDrawingPath();
CV_EXPORT void SetCurrentDrawingPath(const std::string& path);
// Makes the database the working one, owned by the host; the one before goes away.
CV_EXPORT void ReplaceWorkingDatabase(std::unique_ptr<AcDbDatabase> db);
// Reads the file into a new working database; false with the reason (no format, missing file,
// unreadable file), the working database then unchanged.
CV_EXPORT bool OpenDrawing(const std::string& path, std::wstring& error);
// Drops the database the host owns (at exit, before modules unload).
CV_EXPORT void CloseDrawing();

}  // namespace cvh
