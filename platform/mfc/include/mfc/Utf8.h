#pragma once

// Conversions between UTF-8 and wide text (UTF-32). Bytes that are not UTF-8 decode to U+FFFD.

#include <string>
#include <string_view>

#include "corvane_export.h"

CV_EXPORT std::string cvToUtf8(std::wstring_view text);
CV_EXPORT std::wstring cvFromUtf8(std::string_view text);
