/*
 * Implements a mutable wide string over one std::wstring, m_text, with int positions and counts in
 * wchar_t units. Positions out of range are mostly clamped or answered with -1, but GetAt, SetAt
 * and Tokenize throw. The trim and case methods change the text in place and return *this for
 * chaining, while Left, Right, Mid and the span methods return copies. GetBuffer hands out the
 * storage itself and is paired with ReleaseBuffer, which sets the length again. The _wto functions
 * at the end read numbers from text.
 */
#include "mfc/CString.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "mfc/Utf8.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// wcschr also finds the terminator, so without the ch != 0 test a null inside the text would count
// as a member of any set. A null set has no members.
bool InSet(wchar_t ch, const wchar_t* set) { return set && ch != 0 && std::wcschr(set, ch); }

}  // namespace

// Copies exactly length units, embedded nulls included, so text must hold that many. Null text or
// a length of zero or less gives an empty string.
CString::CString(const wchar_t* text, int length) {
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

// A negative repeat is raised to 0 first, since the cast to size_t would turn it into a huge
// count.
CString::CString(wchar_t ch, int repeat) : m_text(static_cast<size_t>(std::max(0, repeat)), ch) {}

CString::CString(const char* utf8) : m_text(utf8 ? cvFromUtf8(utf8) : std::wstring()) {}

CString& CString::operator=(const char* utf8) {
    m_text = utf8 ? cvFromUtf8(utf8) : std::wstring();
    return *this;
}

wchar_t CString::GetAt(int index) const {
    // index may equal the length and then reads the terminating 0. SetAt refuses that position, so
    // the terminator can't be overwritten through it.
    if (index < 0 || index > GetLength()) AfxThrowInvalidArgException();
    return m_text.c_str()[index];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    m_text[static_cast<size_t>(index)] = ch;
}

wchar_t* CString::GetBuffer(int minLength) {
    // Growing fills the new units with nulls and counts them in the length until ReleaseBuffer
    // cuts the text.
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<size_t>(std::max(0, length)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative newLength ends the text at its first null. Any other value can only shorten it:
    // 10 on a 4-unit string leaves 4.
    if (newLength < 0)
        m_text.resize(std::wcslen(m_text.c_str()));
    else
        m_text.resize(std::min(static_cast<size_t>(newLength), m_text.size()));
}

int CString::Compare(const wchar_t* other) const {
    return Sign(m_text.compare(other ? other : L""));
}

int CString::CompareNoCase(const wchar_t* other) const {
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other ? other : L"";
    // Both pointers move in step and the terminators take part, so a shorter string sorts first:
    // "ab" against "ABC" ends up comparing 0 with 'c' and gives -1. Both tests come before the
    // next step, so neither pointer passes its terminator.
    for (;; ++a, ++b) {
        const auto la = std::towlower(static_cast<wint_t>(*a));
        const auto lb = std::towlower(static_cast<wint_t>(*b));
        if (la != lb) return la < lb ? -1 : 1;
        if (*a == 0) return 0;
    }
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
    const int n = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // from is at most the length, so substr can't throw, and count is cut to what remains: Mid(3,
    // 10) of "hello" gives from 3, n 2 and "lo".
    const int from = std::clamp(first, 0, GetLength());
    const int n = std::clamp(count, 0, GetLength() - from);
    return CString(m_text.substr(static_cast<size_t>(from), static_cast<size_t>(n)));
}

CString CString::SpanIncluding(const wchar_t* set) const {
    int n = 0;
    while (n < GetLength() && InSet(m_text[static_cast<size_t>(n)], set)) ++n;
    return Left(n);
}

CString CString::SpanExcluding(const wchar_t* set) const {
    int n = 0;
    while (n < GetLength() && !InSet(m_text[static_cast<size_t>(n)], set)) ++n;
    return Left(n);
}

// Leading separators are skipped, so empty tokens are never returned. With "a,,b" and "," the
// calls give "a" (start 2), "b" (start 5), then an empty string with start -1. Callers must stop
// at -1, since passing it back in throws.
CString CString::Tokenize(const wchar_t* tokens, int& start) const {
    if (start < 0) AfxThrowInvalidArgException();
    int from = start;
    while (from < GetLength() && InSet(m_text[static_cast<size_t>(from)], tokens)) ++from;
    if (from >= GetLength()) {
        start = -1;
        return CString();
    }
    int to = from;
    while (to < GetLength() && !InSet(m_text[static_cast<size_t>(to)], tokens)) ++to;
    start = to + 1;
    return Mid(from, to - from);
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// start may equal the length here, unlike in the single-character overload, so an empty sub is
// found at the very end.
int CString::Find(const wchar_t* sub, int start) const {
    if (!sub || start < 0 || start > GetLength()) return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
    const size_t at = set ? m_text.find_first_of(set) : std::wstring::npos;
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
    const size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int count = 0;
    for (wchar_t& c : m_text) {
        if (c == oldCh) { c = newCh; ++count; }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    const std::wstring from = oldText ? oldText : L"";
    const std::wstring to = newText ? newText : L"";
    // An empty search text would match at pos without ever moving it on, and the loop below
    // wouldn't end.
    if (from.empty()) return 0;
    int count = 0;
    std::wstring out;
    size_t pos = 0;
    // Searches the old text only and builds the result apart, so inserted text is never matched
    // again: "aa" to "a" turns "aaaa" into "aa" with count 2.
    for (size_t at; (at = m_text.find(from, pos)) != std::wstring::npos; pos = at + from.size()) {
        out.append(m_text, pos, at - pos);
        out += to;
        ++count;
    }
    out.append(m_text, pos);
    m_text = std::move(out);
    return count;
}

int CString::Remove(wchar_t ch) {
    const size_t before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

// Goes through a null-terminated string, so a ch of 0 inserts nothing.
int CString::Insert(int index, wchar_t ch) { return Insert(index, std::wstring(1, ch).c_str()); }

int CString::Insert(int index, const wchar_t* text) {
    if (text) m_text.insert(static_cast<size_t>(std::clamp(index, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A negative index becomes 0 without reducing count: Delete(-2, 3) removes the first three
    // units.
    const int from = std::max(0, index);
    if (from < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(from), static_cast<size_t>(std::min(count, GetLength() - from)));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t n = 0;
    while (n < m_text.size() && std::iswspace(static_cast<wint_t>(m_text[n]))) ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    const wchar_t set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const wchar_t* set) {
    size_t n = 0;
    while (n < m_text.size() && InSet(m_text[n], set)) ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_text.size();
    while (n > 0 && std::iswspace(static_cast<wint_t>(m_text[n - 1]))) --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimRight(wchar_t ch) {
    const wchar_t set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(const wchar_t* set) {
    size_t n = m_text.size();
    while (n > 0 && InSet(m_text[n - 1], set)) --n;
    m_text.resize(n);
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::MakeUpper() {
    for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::FormatV(const wchar_t* format, va_list args) { m_text = cvFormatV(format, args); }

void CString::AppendFormatV(const wchar_t* format, va_list args) { m_text += cvFormatV(format, args); }

std::string CString::ToUtf8() const { return cvToUtf8(m_text); }

CString CString::FromUtf8(std::string_view utf8) { return CString(cvFromUtf8(utf8)); }

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
CString operator+(wchar_t a, const CString& b) { return CString(a) + b; }

// Reads only the decimal form [sign]digits[.digits][e[sign]digits], as the CRT of the class
// library's time did: no hexadecimal, no "inf" or "nan" slipping in from typed text.
double _wtof(const wchar_t* text) {
    if (!text) return 0.0;
    while (std::iswspace(static_cast<wint_t>(*text))) ++text;
    const auto digits = [](const wchar_t* p) { while (*p >= L'0' && *p <= L'9') ++p; return p; };
    const wchar_t* p = text;
    if (*p == L'+' || *p == L'-') ++p;
    const wchar_t* mantissa = p;
    p = digits(p);
    if (*p == L'.') p = digits(p + 1);
    if (p - mantissa == 0 || (p - mantissa == 1 && *mantissa == L'.')) return 0.0;
    if (*p == L'e' || *p == L'E') {
        // The exponent is taken only if digits follow: for "1.5e" p stays at the e and "1.5" is
        // parsed.
        const wchar_t* q = p + 1;
        if (*q == L'+' || *q == L'-') ++q;
        if (digits(q) != q) p = digits(q);
    }
    // wcstod sees just the accepted prefix, so "0x10" arrives as "0" and gives 0.
    return std::wcstod(std::wstring(text, p).c_str(), nullptr);
}

long long _wtoi64(const wchar_t* text) {
    if (!text) return 0;
    return std::wcstoll(text, nullptr, 10);
}

long _wtol(const wchar_t* text) {
    return static_cast<long>(std::clamp<long long>(_wtoi64(text), LONG_MIN, LONG_MAX));
}

// Numbers out of range stick at the int limits instead of wrapping: "3000000000" gives 2147483647
// where int has 32 bits.
int _wtoi(const wchar_t* text) {
    return static_cast<int>(std::clamp<long long>(_wtoi64(text), INT_MIN, INT_MAX));
}
