#include "base/CTiming.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <deque>
#include <string_view>

#include "host/CommandLine.h"

// sum is the label's place among the sums while epoch is the sums' epoch.
struct CTimingText {
    CString text;
    std::size_t sum = 0;
    std::uint64_t epoch = 0;
};

namespace {

std::vector<CTiming::Sum>& Sums() {
    static std::vector<CTiming::Sum> sums;
    return sums;
}

// Counts the resets of the sums, so a label's remembered place is known to be current.
std::uint64_t& SumsEpoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}

// Every label and category timed so far; few distinct texts are timed.
std::deque<CTimingText>& Texts() {
    static std::deque<CTimingText> texts;
    return texts;
}

CTimingText* Interned(const CString& text) {
    for (CTimingText& kept : Texts())
        if (kept.text == text) return &kept;
    return &Texts().emplace_back(CTimingText{text});
}

CTimingText* Find(std::wstring_view view) {
    for (CTimingText& kept : Texts())
        if (std::wstring_view(kept.text.GetString(), static_cast<std::size_t>(kept.text.GetLength())) == view) return &kept;
    return &Texts().emplace_back(CTimingText{CString(view)});
}

// Texts given by pointer are mostly literals given again and again: the text last found for a
// pointer is tried first, by content, so a buffer that changed its text is still told apart.
// A text found this way holds no null character, so comparing up to the null is exact.
CTimingText* Interned(const wchar_t* text) {
    struct Recent {
        const wchar_t* given = nullptr;
        CTimingText* kept = nullptr;
    };
    static std::array<Recent, 16> recent;
    if (text == nullptr) text = L"";
    Recent& last = recent[(reinterpret_cast<std::uintptr_t>(text) / sizeof(wchar_t)) % recent.size()];
    if (last.given == text && std::wcscmp(text, last.kept->text.GetString()) == 0) return last.kept;
    CTimingText* found = Find(std::wstring_view(text));
    last = {text, found};
    return found;
}

}  // namespace

CTiming::CTiming(const CString& label, bool enabled, const CString& category, bool printEach)
    : m_label(enabled ? Interned(label) : nullptr), m_category(enabled ? Interned(category) : nullptr),
      m_enabled(enabled), m_printEach(printEach), m_start(std::chrono::steady_clock::now()) {}

CTiming::CTiming(const CString& label, const CString& name) : CTiming(label, true, name, false) {}

CTiming::CTiming(const wchar_t* label, bool enabled, const wchar_t* category, bool printEach)
    : m_label(enabled ? Interned(label) : nullptr), m_category(enabled ? Interned(category) : nullptr),
      m_enabled(enabled), m_printEach(printEach), m_start(std::chrono::steady_clock::now()) {}

CTiming::CTiming(const wchar_t* label, const wchar_t* name) : CTiming(label, true, name, false) {}

CTiming::Label::Label(const wchar_t* label, const wchar_t* category)
    : m_label(Interned(label)), m_category(Interned(category)) {}

CTiming::CTiming(const Label& label)
    : m_label(label.m_label), m_category(label.m_category), m_enabled(true), m_printEach(false),
      m_start(std::chrono::steady_clock::now()) {}

CTiming::~CTiming() {
    if (!m_enabled) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    auto& sums = Sums();
    if (m_label->epoch != SumsEpoch()) {  // the label's first end since the sums were reset
        m_label->sum = sums.size();
        m_label->epoch = SumsEpoch();
        sums.push_back(Sum{m_label->text, m_category->text, 0.0, 0});
    }
    Sum& sum = sums[m_label->sum];
    sum.seconds += seconds;
    ++sum.count;
    if (m_printEach) acutPrintf(L"\n%s: %.3f ms", m_label->text.GetString(), seconds * 1000.0);
}

std::vector<CTiming::Sum> CTiming::GetSums() { return Sums(); }

bool CTiming::GetSum(const CString& label, Sum& sum) {
    for (const Sum& s : Sums())
        if (s.label == label) {
            sum = s;
            return true;
        }
    return false;
}

void CTiming::ResetSums() {
    Sums().clear();
    ++SumsEpoch();
}

void CTiming::PrintSums() {
    for (const Sum& s : Sums())
        acutPrintf(L"\n%s [%s]: %ld x, %.3f ms", s.label.GetString(), s.category.GetString(), s.count,
                   s.seconds * 1000.0);
}
