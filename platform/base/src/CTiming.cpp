#include "base/CTiming.h"

#include <algorithm>
#include <deque>
#include <string_view>

#include "host/CommandLine.h"

namespace {

std::vector<CTiming::Sum>& Sums() {
    static std::vector<CTiming::Sum> sums;
    return sums;
}

// Every label and category timed so far; few distinct texts are timed.
std::deque<CString>& Texts() {
    static std::deque<CString> texts;
    return texts;
}

const CString* Interned(const CString& text) {
    for (const CString& kept : Texts())
        if (kept == text) return &kept;
    return &Texts().emplace_back(text);
}

const CString* Interned(const wchar_t* text) {
    const std::wstring_view view(text != nullptr ? text : L"");
    for (const CString& kept : Texts())
        if (std::wstring_view(kept.GetString(), static_cast<std::size_t>(kept.GetLength())) == view) return &kept;
    return &Texts().emplace_back(std::wstring(view));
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

CTiming::~CTiming() {
    if (!m_enabled) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    auto& sums = Sums();
    auto it = std::find_if(sums.begin(), sums.end(), [this](const Sum& s) { return s.label == *m_label; });
    if (it == sums.end()) it = sums.insert(sums.end(), Sum{*m_label, *m_category, 0.0, 0});
    it->seconds += seconds;
    ++it->count;
    if (m_printEach) acutPrintf(L"\n%s: %.3f ms", m_label->GetString(), seconds * 1000.0);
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

void CTiming::ResetSums() { Sums().clear(); }

void CTiming::PrintSums() {
    for (const Sum& s : Sums())
        acutPrintf(L"\n%s [%s]: %ld x, %.3f ms", s.label.GetString(), s.category.GetString(), s.count,
                   s.seconds * 1000.0);
}
