#pragma once

// The class library's wide string. Indices outside the text clamp where the class library
// clamps (Left, Mid, Right, Insert, Delete, Find) and throw the invalid-argument exception
// where it checks (GetAt, SetAt, operator[]). Narrow text given to it is UTF-8.

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "corvane_export.h"
#include "mfc/CArray.h"
#include "mfc/WinTypes.h"
#include "mfc/WideFormat.h"

class CString;

namespace cvmfc_detail {
// Format takes its arguments through a template so strings can be passed as they are.
template <typename T>
decltype(auto) FormatArg(const T& value);
}  // namespace cvmfc_detail

class CV_EXPORT CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(const wchar_t* text, int length);
    explicit CString(wchar_t ch, int repeat = 1);
    CString(const char* utf8);
    CString(const std::wstring& text) : m_text(text) {}
    CString(std::wstring&& text) : m_text(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_text(text) {}

    CString& operator=(const wchar_t* text) { m_text = text ? text : L""; return *this; }
    CString& operator=(const char* utf8);
    CString& operator=(wchar_t ch) { m_text.assign(1, ch); return *this; }
    CString& operator=(const std::wstring& text) { m_text = text; return *this; }

    // Length, content and indices.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const;  // index == GetLength() gives the terminating 0
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }

    // Buffer access: GetBuffer gives room for at least minLength characters; ReleaseBuffer
    // takes the length written (-1: up to the first 0).
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Joining.
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const wchar_t* text) { if (text) m_text += text; return *this; }
    CString& operator+=(wchar_t ch) { m_text += ch; return *this; }
    CString& operator+=(const char* utf8) { return *this += CString(utf8); }
    void Append(const wchar_t* text) { *this += text; }
    void AppendChar(wchar_t ch) { m_text += ch; }

    // Comparison: ordinal by code point; NoCase folds letters with towlower.
    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    // Pieces.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;
    // Next token at or after start delimited by any char of tokens; start moves past the
    // token's delimiter, and becomes -1 with an empty answer when no token is left.
    CString Tokenize(const wchar_t* tokens, int& start) const;

    // Searching: -1 when absent, or when start lies outside the text.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int FindOneOf(const wchar_t* set) const;
    int ReverseFind(wchar_t ch) const;

    // Editing; each answers what the class library answers (counts or the new length).
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Formatting (see mfc/WideFormat.h for the conversions).
    template <typename... Args>
    void Format(const wchar_t* format, const Args&... args) {
        m_text = cvFormat(format, cvmfc_detail::FormatArg(args)...);
    }
    template <typename... Args>
    void AppendFormat(const wchar_t* format, const Args&... args) {
        m_text += cvFormat(format, cvmfc_detail::FormatArg(args)...);
    }
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormatV(const wchar_t* format, va_list args);

    // The string of this id from the string tables along the resource search order; FALSE
    // (and the string unchanged) when there is none.
    BOOL LoadString(UINT id);

    // UTF-8.
    std::string ToUtf8() const;
    static CString FromUtf8(std::string_view utf8);

private:
    std::wstring m_text;
};

namespace cvmfc_detail {
template <typename T>
decltype(auto) FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, CString>) {
        return value.GetString();
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        return value.c_str();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "pass only numbers, characters or text");
        return (value);
    }
}
}  // namespace cvmfc_detail

CV_EXPORT CString operator+(const CString& a, const CString& b);
CV_EXPORT CString operator+(const CString& a, const wchar_t* b);
CV_EXPORT CString operator+(const wchar_t* a, const CString& b);
CV_EXPORT CString operator+(const CString& a, wchar_t b);
CV_EXPORT CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
inline bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
inline bool operator>(const wchar_t* a, const CString& b) { return b < a; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator<=(const CString& a, const wchar_t* b) { return !(a > b); }
inline bool operator<=(const wchar_t* a, const CString& b) { return !(b < a); }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }
inline bool operator>=(const CString& a, const wchar_t* b) { return !(a < b); }
inline bool operator>=(const wchar_t* a, const CString& b) { return !(b > a); }

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

using CStringW = CString;

// The class library's array of strings.
class CStringArray : public CArray<CString, const CString&> {};

// The CRT's text-to-number calls: leading blanks skipped, the longest number read, 0 when
// none; integers saturate at the int range.
CV_EXPORT double _wtof(const wchar_t* text);
CV_EXPORT int _wtoi(const wchar_t* text);
CV_EXPORT long _wtol(const wchar_t* text);
CV_EXPORT long long _wtoi64(const wchar_t* text);
inline double _tstof(const wchar_t* text) { return _wtof(text); }
inline double _ttof(const wchar_t* text) { return _wtof(text); }
inline int _ttoi(const wchar_t* text) { return _wtoi(text); }
inline long _ttol(const wchar_t* text) { return _wtol(text); }
