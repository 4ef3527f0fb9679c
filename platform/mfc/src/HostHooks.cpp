/*
 * Holds one process-wide set of host callbacks and prints through its print hook; while that hook
 * is empty, text goes to stdout as UTF-8 and is flushed.
 */
#include "mfc/HostHooks.h"

#include <cstdio>

#include "mfc/Utf8.h"

namespace cvmfc {

namespace {
HostHooks& Hooks() {
    static HostHooks hooks;
    return hooks;
}
}  // namespace

void SetHostHooks(HostHooks hooks) { Hooks() = std::move(hooks); }

const HostHooks& GetHostHooks() { return Hooks(); }

void PrintLine(const std::wstring& text) {
    if (Hooks().print) {
        Hooks().print(text);
        return;
    }
    const std::string utf8 = cvToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

}  // namespace cvmfc
