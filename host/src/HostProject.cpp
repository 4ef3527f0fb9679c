// The project the host works in and the host's data folder.
#include "cvh/HostProject.h"

#include <cstdlib>
#include <filesystem>

#include "mfc/CString.h"
#include "mfc/Utf8.h"
#include "projectdb/ProjectDb.h"

namespace cvh {
namespace {

// A variable set to an empty string counts as unset, so DataFolder moves on to its next choice.
// The pointer belongs to the environment; callers copy it at once.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

// CORVANE_DATA_DIR is taken as it stands, while the other choices get a corvane subfolder. With
// only HOME=/root set the result is /root/.local/share/corvane; without HOME it is relative to the
// current directory.
std::string DataFolder() {
    namespace fs = std::filesystem;
    if (const char* dir = NonEmptyEnv("CORVANE_DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return (fs::path(xdg) / "corvane").string();
    const char* home = NonEmptyEnv("HOME");
    return (fs::path(home ? home : ".") / ".local" / "share" / "corvane").string();
}

std::string SampleProjectPath() { return (std::filesystem::path(DataFolder()) / "sample-project.db").string(); }

// A project named by the user must open or the run is refused. The sample is optional: its failure
// only fills the message, and the result stays kExitDone.
ExitCode OpenHostProject(const std::string& projectFile, std::wstring& message) {
    CString error;
    if (!projectFile.empty()) {
        if (CProjectDb::OpenProject(CString(cvFromUtf8(projectFile)), error)) return kExitDone;
        message = L"Project refused: " + error.str();
        return kExitProjectRefused;
    }
    const std::string sample = SampleProjectPath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(sample).parent_path(), ec);
    if (!CProjectDb::OpenOrCreateSample(CString(cvFromUtf8(sample)), error))
        message = L"Cannot open the sample project " + cvFromUtf8(sample) + L": " + error.str() +
                  L"; going on without a project.";
    return kExitDone;
}

void CloseHostProject() { CProjectDb::CloseProject(); }

}  // namespace cvh
