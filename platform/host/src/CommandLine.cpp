#include "host/CommandLine.h"

#include <cstdio>

#include "mfc/Utf8.h"

namespace {
struct Log {
    std::wstring text;
    bool echo = true;
};
Log& log() {
    static Log instance;
    return instance;
}
}  // namespace

namespace cvhost {
void PrintToCommandLine(const std::wstring& text) {
    log().text += text;
    if (log().echo) {
        const std::string utf8 = cvToUtf8(text);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
}
const std::wstring& CommandLog() { return log().text; }
void ClearCommandLog() { log().text.clear(); }
void SetCommandLineEcho(bool on) { log().echo = on; }
}  // namespace cvhost
