// Reading numbers, points and keywords from one input line.
#include "acedParse.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace cvhost {

bool ParseNumber(const std::wstring& text, double& value) {
    // wcstod skips leading blanks by itself, so they have to be refused beforehand.
    if (text.empty() || std::iswspace(text.front())) return false;
    wchar_t* end = nullptr;
    // A successful conversion does not reset errno, so an old ERANGE would spoil the test below.
    errno = 0;
    const double parsed = std::wcstod(text.c_str(), &end);
    // Refuses leftovers as in "12x", values out of range such as "1e999", and "inf" and "nan",
    // which wcstod accepts.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ParseInteger(const std::wstring& text, int& value) {
    if (text.empty() || std::iswspace(text.front())) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long parsed = std::wcstol(text.c_str(), &end, 10);
    // Where long is wider than int the limits catch the excess; where both are equally wide,
    // ERANGE does.
    if (end != text.c_str() + text.size() || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParsePoint(const std::wstring& text, const AcGePoint3d& last, AcGePoint3d& point) {
    const bool relative = text.starts_with(L"@");
    std::wstring rest = relative ? text.substr(1) : text;
    std::vector<double> coords;
    size_t start = 0;
    for (;;) {
        const size_t comma = rest.find(L',', start);
        double value = 0.0;
        // For the last piece comma is npos, and substr cuts the huge count to the end of the text.
        // "1,2," fails on its empty last piece, and "1, 2" on the blank.
        if (!ParseNumber(rest.substr(start, comma - start), value)) return false;
        coords.push_back(value);
        if (comma == std::wstring::npos) break;
        start = comma + 1;
    }
    if (coords.size() < 2 || coords.size() > 3) return false;
    // A missing z counts as 0: an absolute point then lies at height 0, a relative one keeps the
    // height of last.
    const AcGePoint3d given(coords[0], coords[1], coords.size() == 3 ? coords[2] : 0.0);
    point = relative ? last + given.asVector() : given;
    return true;
}

KeywordList::KeywordList(const std::wstring& list) {
    std::wistringstream words(list);
    std::wstring word;
    bool global = false;
    while (words >> word) {
        if (word == L"_") {
            global = true;
            continue;
        }
        (global ? m_global : m_local).push_back(word);
    }
    // Match uses one index for both lists, so they must be equally long. "Yes No _ Y N" pairs Yes
    // with Y; without a matching global part, the local names serve as both.
    if (m_global.size() != m_local.size()) m_global = m_local;
}

bool KeywordList::Match(const std::wstring& text, std::wstring& global) const {
    if (text.empty()) return false;
    // A leading "_" makes the text match the global names instead of the local ones.
    const bool wantsGlobal = text.starts_with(L"_");
    const std::wstring typed = wantsGlobal ? text.substr(1) : text;
    const std::vector<std::wstring>& names = wantsGlobal ? m_global : m_local;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::wstring& name = names[i];
        size_t capitals = 0;
        while (capitals < name.size() && std::iswupper(name[capitals])) ++capitals;
        // The leading capitals set the shortest abbreviation, with one character as the minimum:
        // for "LAyer", "la" matches but "l" does not. Longer input has to agree with the name up
        // to its own length.
        if (typed.empty() || typed.size() > name.size() || typed.size() < std::max<size_t>(capitals, 1)) continue;
        bool prefix = true;
        for (size_t k = 0; k < typed.size() && prefix; ++k)
            prefix = std::towlower(typed[k]) == std::towlower(name[k]);
        if (prefix) {
            // The first name in list order wins when several fit.
            global = m_global[i];
            return true;
        }
    }
    return false;
}

}  // namespace cvhost
