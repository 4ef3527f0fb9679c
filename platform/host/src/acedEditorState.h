#pragma once

// What the editor's input functions share: the pending acedInitGet request, the last keyword
// text and the reading of one answer line.

#include <string>

#include "acedParse.h"
#include "host/aced.h"

namespace cvhost {

struct InputRequest {
    int bits = 0;
    KeywordList keywords;
};

// The request set by acedInitGet, which applies to one input call only.
InputRequest TakeInitGet();
void SetLastInput(const std::wstring& text);

// Reads one answer line: RTNORM with the line, RTCAN for "^C" or the end of the input.
int ReadInputLine(const ACHAR* prompt, std::wstring& line);
// Tells the user why the answer was not taken (the prompt then comes again).
void Complain(const wchar_t* message);
// Copies text into a caller's buffer; false when it does not fit.
bool CopyToBuffer(const std::wstring& text, ACHAR* buffer, size_t bufferSize);

}  // namespace cvhost
