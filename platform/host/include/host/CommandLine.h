#pragma once

// Command-line output. acutPrintf formats with the Windows wide convention (%s and %c take wide
// text; CString and std::wstring arguments may be passed as they are), appends the text to the
// command-line log and prints it on standard output as UTF-8.

#include <string>

#include "corvane_export.h"
#include "mfc/CString.h"

namespace cvhost {
CV_EXPORT void PrintToCommandLine(const std::wstring& text);
// Everything printed since the last clear.
CV_EXPORT const std::wstring& CommandLog();
CV_EXPORT void ClearCommandLog();
// Standard output echo, on by default.
CV_EXPORT void SetCommandLineEcho(bool on);
}  // namespace cvhost

template <typename... Args>
int acutPrintf(const wchar_t* format, const Args&... args) {
    const std::wstring text = cvFormat(format ? format : L"", cvmfc_detail::FormatArg(args)...);
    cvhost::PrintToCommandLine(text);
    return static_cast<int>(text.size());
}
