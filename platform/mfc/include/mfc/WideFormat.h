#pragma once

// printf-style formatting with the Windows wide convention: %s and %c take wide arguments,
// %S and %C narrow (UTF-8) ones; %hs/%ls and %hc/%lc name the width explicitly. Integer sizes
// h, l, ll, I32, I64, z and j are understood. %n is refused (prints nothing) since it writes
// through an argument.

#include <cstdarg>
#include <string>

#include "corvane_export.h"

CV_EXPORT std::wstring cvFormatV(const wchar_t* format, va_list args);
CV_EXPORT std::wstring cvFormat(const wchar_t* format, ...);
