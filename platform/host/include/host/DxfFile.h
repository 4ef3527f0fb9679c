#pragma once

// Drawing files: whole drawings saved and opened as DXF (version AC1021, UTF-8). The file holds
// the header, the classes of custom objects, the tables (layers with their colour, line type and
// on/off state, and the records other readers need), model space, extension dictionaries with
// their records, and the objects' handles; object ids inside fields and records travel as
// handles. Entities and objects of unknown classes are kept as proxies and written back as read.

#include <memory>
#include <string>
#include <string_view>

#include "corvane_export.h"

class AcDbDatabase;

namespace cvhost {

// The drawing as file text; false with the reason when an object cannot be written.
CV_EXPORT bool WriteDxfText(const AcDbDatabase& db, std::string& text, std::wstring& error);

// Saves the drawing: writes a temporary file beside path and renames it over path. On failure
// (false, with the reason) an old file at path is left as it was and no temporary file stays.
CV_EXPORT bool SaveDxf(const AcDbDatabase& db, const std::string& path, std::wstring& error);

// Reads file text into db, which must be new (nothing but layer "0"). False with the reason,
// which names the line for a malformed or truncated file; db then holds part of the drawing and
// is to be dropped. Used for reading a drawing beside the working one.
CV_EXPORT bool ReadDxfText(std::string_view text, AcDbDatabase& db, std::wstring& error);
CV_EXPORT bool ReadDxf(const std::string& path, AcDbDatabase& db, std::wstring& error);

// Reads the file into a new database and, only on success, puts it in db's place. On failure
// db is left as it was.
CV_EXPORT bool OpenDxf(const std::string& path, std::unique_ptr<AcDbDatabase>& db, std::wstring& error);

}  // namespace cvhost
