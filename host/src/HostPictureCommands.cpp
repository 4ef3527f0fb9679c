// PICTURE: a picture of the drawing at any time; EXPORTPLAIN: the drawing in standard entities.
#include <optional>
#include <sstream>
#include <vector>

#include "cvh/HostCommands.h"
#include "cvh/HostPicture.h"
#include "cvh/PlainExport.h"
#include "host/AcDbDatabase.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/aced.h"
#include "mfc/Utf8.h"

namespace cvh {
namespace {

// Reads one line for each of the two export commands, turns it into a UTF-8 path and passes the
// working database to the matching writer. PICTURE also splits an optional size off the end of the
// line, whereas EXPORTPLAIN takes the whole line as the path. Both only report the result, and the
// command loop runs them without an undo mark.
std::optional<int> AsSize(const std::wstring& word) {
    // Six digits at most keep std::stoi within the range of int. Words such as "-5" or "12a" are
    // no size and stay part of the file name.
    if (word.empty() || word.size() > 6 || word.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(word);
}

// Strips one pair of quotes, and only when both are there.
std::wstring Unquoted(std::wstring path) {
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    return path;
}

struct PictureRequest {
    std::string path;
    int width = kDefaultPictureWidth;
    int height = kDefaultPictureHeight;
};

// "file" or "file width height"; the file may hold blanks or be quoted.
std::optional<PictureRequest> ParsePictureRequest(const std::wstring& line) {
    std::wistringstream in(line);
    std::vector<std::wstring> words;
    for (std::wstring word; in >> word;) words.push_back(word);
    if (words.empty()) return std::nullopt;
    PictureRequest request;
    size_t pathWords = words.size();
    // Three words are needed so that a file name remains beside the size. "site plan.png 800 600"
    // gives width 800, height 600 and two path words. In "a.png 800" the number stays in the name,
    // which WritePicture then refuses for its extension.
    if (words.size() >= 3) {
        const auto width = AsSize(words[words.size() - 2]);
        const auto height = AsSize(words.back());
        if (width && height) {
            request.width = *width;
            request.height = *height;
            pathWords -= 2;
        }
    }
    std::wstring path = words[0];
    // The words are joined with single blanks, so a run of blanks in the file name shrinks to one.
    for (size_t i = 1; i < pathWords; ++i) path += L" " + words[i];
    request.path = cvToUtf8(Unquoted(path));
    return request;
}

bool AskLine(const wchar_t* prompt, std::wstring& line) {
    ACHAR text[1024];
    if (acedGetString(1, prompt, text) != RTNORM || !text[0]) return false;
    line = text;
    return true;
}

AcDbDatabase& Drawing() { return *acdbHostApplicationServices()->workingDatabase(); }

void CmdPicture() {
    std::wstring line;
    if (!AskLine(L"\nPicture file (.png or .svg) [width height]: ", line)) return;
    const std::optional<PictureRequest> request = ParsePictureRequest(line);
    // A line of nothing but blanks gets past AskLine but holds no words, so the command ends
    // silently.
    if (!request) return;
    std::wstring error;
    if (WritePicture(Drawing(), request->path, request->width, request->height, error))
        acutPrintf(L"\nWrote picture %s (%d x %d).", cvFromUtf8(request->path), request->width, request->height);
    else
        acutPrintf(L"\nCannot write the picture: %s", error);
}

void CmdExportPlain() {
    std::wstring line;
    if (!AskLine(L"\nExport plain drawing to (.dxf): ", line)) return;
    const std::string path = cvToUtf8(Unquoted(line));
    std::wstring error;
    if (WritePlainDxf(Drawing(), path, error))
        acutPrintf(L"\nExported %s.", cvFromUtf8(path));
    else
        acutPrintf(L"\nCannot export %s: %s", cvFromUtf8(path), error);
}

}  // namespace

void detail::RegisterPictureCommands() {
    acedRegCmds->addCommand(kHostCommandGroup, L"PICTURE", L"PICTURE", ACRX_CMD_MODAL, CmdPicture);
    acedRegCmds->addCommand(kHostCommandGroup, L"EXPORTPLAIN", L"EXPORTPLAIN", ACRX_CMD_MODAL, CmdExportPlain);
}

}  // namespace cvh
