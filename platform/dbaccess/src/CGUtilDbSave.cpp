// The recovery copy of the working drawing.
#include "dbaccess/CGUtilDbSave.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "dbaccess/CGUtilDb.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"

namespace fs = std::filesystem;

namespace cvrecovery {
namespace {

struct Places {
    PathSource drawingFile;
    PathSource dataFolder;
    std::string lastWritten;
};

Places& Current() {
    static Places places;
    return places;
}

std::string Ask(const PathSource& source) { return source ? source() : std::string(); }

// A name for the recovery file of a drawing without a file: by time and process, so recovery
// files of other sessions stay.
std::string UnnamedRecoveryName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("unnamed-") + stamp + "-" + std::to_string(::getpid()) + ".recover.dxf";
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || fs::equivalent(a, b, ec);
}

bool Write(const AcDbDatabase& db, const std::string& path, const std::string& userFile, std::wstring& error) {
    if (!userFile.empty() && SameFile(path, userFile)) {
        error = L"the recovery file would replace the drawing " + cvFromUtf8(userFile);
        return false;
    }
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    return cvhost::SaveDxf(db, path, error);
}

}  // namespace

void SetRecoveryPlaces(PathSource drawingFile, PathSource dataFolder) {
    Current().drawingFile = std::move(drawingFile);
    Current().dataFolder = std::move(dataFolder);
}

std::string RecoveryPathBeside(const std::string& drawingFile) {
    fs::path path(drawingFile);
    path.replace_extension();
    path += ".recover.dxf";
    return path.string();
}

const std::string& LastRecoveryPath() { return Current().lastWritten; }

}  // namespace cvrecovery

int CGUtilDb::SaveCurDb() {
    using namespace cvrecovery;
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const std::string userFile = Ask(Current().drawingFile);
    const fs::path dataFolder = Ask(Current().dataFolder);
    std::vector<std::string> targets;
    if (!userFile.empty()) {
        targets.push_back(RecoveryPathBeside(userFile));
        targets.push_back((dataFolder / fs::path(RecoveryPathBeside(userFile)).filename()).string());
    } else {
        targets.push_back((dataFolder / UnnamedRecoveryName()).string());
    }
    std::wstring error;
    for (const std::string& target : targets) {
        if (Write(*db, target, userFile, error)) {
            Current().lastWritten = target;
            acutPrintf(L"\nRecovery file written: %s", cvFromUtf8(target));
            return 1;
        }
    }
    acutPrintf(L"\nCannot write a recovery file: %s", error);
    return 0;
}
