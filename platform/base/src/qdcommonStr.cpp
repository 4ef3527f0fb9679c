/*
 * Turns numbers into short decimal text, tests whether text is a plain number and cuts text at a
 * separator. The numeric SimpleStr does the rounding and trimming for doubles. CStr and the
 * SimpleStr that rewrites decimals inside a text both go through it.
 */
#include "base/qdcommonStr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <string>

namespace qdcommon {

CString SimpleStr(double x, int decimals) {
    decimals = std::clamp(decimals, 0, 12);
    if (!std::isfinite(x)) return CString(L"0");
    const double scale = std::pow(10.0, decimals);
    // Beyond 2^53 a double has no fraction left to round, and scaling would lose digits.
    const double rounded = std::abs(x * scale) < 9007199254740992.0 ? std::round(x * scale) / scale : x;
    // The largest double prints 309 digits before the point, so sign, point, 12 decimals and the
    // null still fit.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    std::string s = buf;
    // With decimals 0 there is no point, and trimming zeros would turn 100 into 1.
    if (s.find('.') != std::string::npos) {
        s.resize(s.find_last_not_of('0') + 1);  // the point stops it
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s.erase(0, 1);
    return CString(std::wstring(s.begin(), s.end()));
}

CString SimpleStr(const CString& text) {
    const std::wstring& in = text.str();
    std::wstring out;
    size_t i = 0;
    while (i < in.size()) {
        const bool minus = in[i] == L'-' && i + 1 < in.size() && std::iswdigit(in[i + 1]);
        if (!std::iswdigit(in[i]) && !minus) {
            out += in[i++];
            continue;
        }
        size_t j = minus ? i + 1 : i;
        while (j < in.size() && std::iswdigit(in[j])) ++j;
        // Whole numbers are copied digit for digit, so 007 keeps its zeros, while 2.50 becomes
        // 2.5.
        if (j + 1 < in.size() && in[j] == L'.' && std::iswdigit(in[j + 1])) {
            ++j;
            while (j < in.size() && std::iswdigit(in[j])) ++j;
            out += SimpleStr(std::wcstod(in.substr(i, j - i).c_str(), nullptr), 3).str();
        } else {
            out += in.substr(i, j - i);
        }
        i = j;
    }
    return CString(out);
}

CString CStr(int value) { return CString(std::to_wstring(value)); }
CString CStr(long long value) { return CString(std::to_wstring(value)); }
CString CStr(double value) { return SimpleStr(value, 6); }

bool IsNumeric(const CString& text) {
    std::wstring s = text.str();
    const auto blank = [](wchar_t c) { return std::iswspace(c) != 0; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    int digits = 0, points = 0;
    for (; i < s.size(); ++i) {
        if (std::iswdigit(s[i])) ++digits;
        else if (s[i] == L'.' && ++points == 1) continue;
        else return false;
    }
    // Refuses empty text, a lone sign and a lone point; "5." and ".5" pass.
    return digits > 0;
}

int Split(const CString& text, const CString& separator, CStringArray& parts) {
    parts.RemoveAll();
    const std::wstring& s = text.str();
    const std::wstring& sep = separator.str();
    // An empty separator would match at from without moving it on, and the loop below would never
    // end.
    if (sep.empty()) {
        parts.Add(text);
        return 1;
    }
    size_t from = 0;
    for (size_t at; (at = s.find(sep, from)) != std::wstring::npos; from = at + sep.size())
        parts.Add(CString(s.substr(from, at - from)));
    // The rest is added even when empty, so "a;" cut at ";" gives two parts and empty text gives
    // one.
    parts.Add(CString(s.substr(from)));
    return parts.GetSize();
}

}  // namespace qdcommon
