/*
 * Works out from the environment, afresh on each call, where the configuration folder and the ini
 * file inside it lie; neither is created or checked on disk.
 */
#include "base/QdConfig.h"

#include <cstdlib>
#include <filesystem>

namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

CString QdConfig::GetConfigFolder() {
    // This value is the folder itself, while the bases below get a corvane folder appended.
    if (const char* dir = NonEmptyEnv("CORVANE_CONFIG_DIR")) return CString(dir);
    std::filesystem::path base;
    if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME")) {
        base = xdg;
    } else if (const char* home = NonEmptyEnv("HOME")) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = ".config";
    }
    return CString((base / "corvane").string().c_str());
}

CString QdConfig::GetConfigFile() {
    return CString((std::filesystem::path(GetConfigFolder().ToUtf8()) / "corvane.ini").string().c_str());
}
