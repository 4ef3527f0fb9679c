// Pictures by file extension.
#include "cvh/HostPicture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cvh/HostServices.h"
#include "mfc/Utf8.h"
#include "picture/Picture.h"

namespace cvh {
namespace {

// Chooses the picture writer by the file's extension, compared in lower case so that "Plan.PNG"
// counts as ".png". WritePicture serves callers that give a size, and the installed hook passes
// through it with the default size.
std::string Extension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

bool IsPictureFile(const std::string& path) {
    const std::string ext = Extension(path);
    return ext == ".png" || ext == ".svg";
}

bool WritePicture(const AcDbDatabase& db, const std::string& path, int width, int height, std::wstring& error) {
    if (!IsPictureFile(path)) {
        error = L"a picture file ends in .png or .svg: " + cvFromUtf8(path);
        return false;
    }
    cvpicture::PictureOptions options;
    options.width = width;
    options.height = height;
    // IsPictureFile let only two extensions through, so whatever is not .png here is .svg. A new
    // extension has to be added in both places.
    return Extension(path) == ".png" ? cvpicture::WritePng(db, path, options, &error)
                                     : cvpicture::WriteSvg(db, path, options, &error);
}

void InstallPictureWriter() {
    // The hook's signature carries no size, hence the defaults.
    SetPictureWriter([](const AcDbDatabase& db, const std::string& path, std::wstring& error) {
        return WritePicture(db, path, kDefaultPictureWidth, kDefaultPictureHeight, error);
    });
}

}  // namespace cvh
