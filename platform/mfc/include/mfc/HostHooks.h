#pragma once

// What the dialogs and the message box need from the host program: the script's kept answers and
// the command line. The host library installs them when it loads; without a host, nothing is
// kept (dialogs and boxes take their defaults) and text goes to standard output.

#include <functional>
#include <string>

#include "corvane_export.h"

namespace cvmfc {

struct HostHooks {
    std::function<bool(int dialogId, std::wstring& line)> takeDialogLine;
    std::function<void(int dialogId, std::function<bool(const std::wstring& line)> handler)> setModelessHandler;
    std::function<bool(std::wstring& answer)> takeMessageBoxAnswer;
    std::function<void(const std::wstring& text)> print;
};

CV_EXPORT void SetHostHooks(HostHooks hooks);
CV_EXPORT const HostHooks& GetHostHooks();
// Prints through the host's command line (standard output without a host).
CV_EXPORT void PrintLine(const std::wstring& text);

}  // namespace cvmfc
