// What other libraries plug into the host program.
#include "cvh/HostServices.h"

#include "cvh/HostCommands.h"

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "mfc/Utf8.h"

#include <filesystem>

namespace cvh {
namespace {

// One instance holds everything plugged in and the open drawing. It owns the database through
// drawing, while the application services are handed only a raw pointer to it, so the two must
// change together.
struct Services {
    std::unique_ptr<DrawingFileFormat> format;
    PictureWriter picture;
    EraseHandler erase;
    std::string drawingPath;
    std::unique_ptr<AcDbDatabase> drawing;  // the working database, when the host made it
};

// The static is built on first use, so the setters work even when called during static
// initialisation elsewhere.
Services& Plugged() {
    static Services services;
    return services;
}

void EraseEach(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* ent = nullptr;
        // An entity that cannot be opened for writing is skipped and the rest are still erased.
        // One that was opened must be closed again after erase.
        if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != AcDb::eOk) continue;
        ent->erase();
        ent->close();
    }
}

}  // namespace

void SetDrawingFileFormat(std::unique_ptr<DrawingFileFormat> format) { Plugged().format = std::move(format); }
DrawingFileFormat* CurrentDrawingFileFormat() { return Plugged().format.get(); }

void SetPictureWriter(PictureWriter writer) { Plugged().picture = std::move(writer); }
const PictureWriter& CurrentPictureWriter() { return Plugged().picture; }

void SetEraseHandler(EraseHandler handler) { Plugged().erase = std::move(handler); }
// A plugged-in handler replaces the default erasing entirely; EraseEach runs only when none is
// set.
void EraseEntities(const AcDbObjectIdArray& ids) {
    if (Plugged().erase)
        Plugged().erase(ids);
    else
        EraseEach(ids);
}

const std::string& CurrentDrawingPath() { return Plugged().drawingPath; }
void SetCurrentDrawingPath(const std::string& path) { Plugged().drawingPath = path; }

void ReplaceWorkingDatabase(std::unique_ptr<AcDbDatabase> db) {
    // The new database becomes the working one before the assignment below deletes the old, so the
    // services never point at a freed database.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    Plugged().drawing = std::move(db);
    ForgetMarkedCommands();
}

bool OpenDrawing(const std::string& path, std::wstring& error) {
    DrawingFileFormat* format = CurrentDrawingFileFormat();
    if (!format) {
        error = L"Opening drawings is not available in this build: no drawing file format.";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = L"No drawing file " + cvFromUtf8(path) + L".";
        return false;
    }
    // The file is read into a separate database that is swapped in only on success, so a failed
    // read leaves the present drawing and its path as they were.
    auto db = std::make_unique<AcDbDatabase>();
    if (!format->Read(path, *db, error)) {
        error = L"Cannot open " + cvFromUtf8(path) + L": " + error;
        return false;
    }
    ReplaceWorkingDatabase(std::move(db));
    SetCurrentDrawingPath(path);
    return true;
}

void CloseDrawing() {
    // Cleared before the database is deleted, for the same reason as the order in
    // ReplaceWorkingDatabase.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    Plugged().drawing.reset();
}

}  // namespace cvh
