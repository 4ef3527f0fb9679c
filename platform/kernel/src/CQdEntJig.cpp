#include "kernel/CQdEntJig.h"

#include <cwchar>

namespace {

// The whole text as a number.
bool ReadNumber(const CString& text, double& value) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    wchar_t* end = nullptr;
    value = std::wcstod(trimmed.GetString(), &end);
    return end && *end == L'\0';
}

}  // namespace

CQdEntJig::CUpdate* CQdEntJig::CUpdate::Instance() {
    static CUpdate service;
    return &service;
}

double CQdEntJig::CUpdate::LeftWidthFor(double width) const {
    double typed = 0.0;
    if (ReadNumber(m_leftDist, typed)) return typed;
    if (m_leftDist == L"靠左") return 0.0;
    if (m_leftDist == L"靠右") return width;
    return width / 2.0;
}
