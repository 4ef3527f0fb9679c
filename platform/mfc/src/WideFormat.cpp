/*
 * Formats wide text printf-style with the Windows conventions, such as I64 and a narrow %S.
 * cvFormatV walks the format, collects each directive into a Spec and hands it to a Formatter,
 * which takes the argument and appends the result. Numbers go through the narrow snprintf and are
 * widened afterwards; characters and strings are padded here. Star widths, star precisions and
 * values share one argument cursor, so they must be taken in the order the format names them.
 */
#include "mfc/WideFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "mfc/Utf8.h"

namespace {

enum class Size { Char, Short, Int, Long, LongLong, Pointer, Max, LongDouble };

struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    Size size = Size::Int;
    bool wide = false;    // explicit l or w on c/s
    bool narrow = false;  // explicit h on c/s
    wchar_t conversion = 0;
};

// Reads a run of digits; -1 when there is none.
int ReadNumber(const wchar_t*& p) {
    if (*p < L'0' || *p > L'9') return -1;
    int n = 0;
    while (*p >= L'0' && *p <= L'9') {
        // Stops accumulating at 999999 at the most, so n cannot overflow, yet the remaining digits
        // are still consumed: 12345678 gives 123456.
        if (n < 100000) n = n * 10 + (*p - L'0');
        ++p;
    }
    return n;
}

// Longer prefixes are tested before the shorter ones they begin with; otherwise hh would be taken
// as h and leave a stray h where the conversion is expected. With no prefix, p and the default
// size stay.
void ReadSize(const wchar_t*& p, Spec& spec) {
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { spec.size = Size::LongLong; p += 3; }
    else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { spec.size = Size::Int; p += 3; }
    else if (p[0] == L'I') { spec.size = Size::Pointer; ++p; }
    else if (p[0] == L'h' && p[1] == L'h') { spec.size = Size::Char; p += 2; }
    else if (p[0] == L'h') { spec.size = Size::Short; spec.narrow = true; ++p; }
    else if (p[0] == L'l' && p[1] == L'l') { spec.size = Size::LongLong; p += 2; }
    else if (p[0] == L'l' || p[0] == L'w') { spec.size = Size::Long; spec.wide = true; ++p; }
    else if (p[0] == L'L') { spec.size = Size::LongDouble; ++p; }
    else if (p[0] == L'z' || p[0] == L't') { spec.size = Size::Pointer; ++p; }
    else if (p[0] == L'j') { spec.size = Size::Max; ++p; }
}

// The narrow printf directive for a number: flags, width, precision, then modifier and
// conversion.
std::string Directive(const Spec& spec, const char* modifier) {
    std::string d(1, '%');
    d += spec.flags;
    if (spec.width >= 0) d += std::to_string(spec.width);
    if (spec.precision >= 0) {
        d += '.';
        d += std::to_string(spec.precision);
    }
    d += modifier;
    d += static_cast<char>(spec.conversion);
    return d;
}

template <typename T>
void AppendNumber(std::wstring& out, const std::string& directive, T value) {
    const int n = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (n <= 0) return;
    std::string buffer(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    for (int i = 0; i < n; ++i) out += static_cast<wchar_t>(static_cast<unsigned char>(buffer[i]));
}

// Precision cuts first, then the width pads what is left: width 6 and precision 3 turn abcdef into
// three spaces and abc. The padding is spaces even under the 0 flag.
void AppendPadded(std::wstring& out, const Spec& spec, std::wstring_view text) {
    if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
        text = text.substr(0, static_cast<size_t>(spec.precision));
    const size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > text.size()
                           ? static_cast<size_t>(spec.width) - text.size() : 0;
    const bool left = spec.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, L' ');
    out += text;
    if (left) out.append(pad, L' ');
}

// Holds a reference to the va_list, so each va_arg here moves the same cursor that NextInt reads.
// The type asked for must match what was passed, or the arguments after it are misread.
class Formatter {
public:
    explicit Formatter(va_list& args) : m_args(args) {}

    void Convert(const Spec& spec, std::wstring& out) {
        switch (spec.conversion) {
        case L'd': case L'i':
            // Signed and Unsigned widen the argument to long long, so the one modifier ll fits
            // whatever size the format named.
            AppendNumber(out, Directive(spec, "ll"), Signed(spec.size));
            break;
        case L'u': case L'o': case L'x': case L'X':
            AppendNumber(out, Directive(spec, "ll"), Unsigned(spec.size));
            break;
        case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
            if (spec.size == Size::LongDouble)
                AppendNumber(out, Directive(spec, "L"), va_arg(m_args, long double));
            else
                AppendNumber(out, Directive(spec, ""), va_arg(m_args, double));
            break;
        case L'p':
            AppendNumber(out, Directive(spec, ""), va_arg(m_args, void*));
            break;
        case L'c': case L'C': {
            const int value = va_arg(m_args, int);
            // Lowercase c and s are wide by default and uppercase ones narrow; l or w forces wide,
            // h forces narrow. The string case below applies the same rule.
            const bool wide = spec.wide || (!spec.narrow && spec.conversion == L'c');
            const wchar_t ch = wide ? static_cast<wchar_t>(value)
                                    : static_cast<wchar_t>(static_cast<unsigned char>(value));
            AppendPadded(out, spec, std::wstring_view(&ch, 1));
            break;
        }
        case L's': case L'S':
            if (spec.wide || (!spec.narrow && spec.conversion == L's')) {
                const wchar_t* text = va_arg(m_args, const wchar_t*);
                AppendPadded(out, spec, text ? text : L"(null)");
            } else {
                const char* text = va_arg(m_args, const char*);
                // Narrow strings are read as UTF-8 before padding, so precision and width count
                // wide characters, not bytes.
                AppendPadded(out, spec, cvFromUtf8(text ? text : "(null)"));
            }
            break;
        // The pointer is taken to keep later arguments in step, but no count is written through
        // it.
        case L'n':
            (void)va_arg(m_args, void*);
            break;
        default:
            break;
        }
    }

    int NextInt() { return va_arg(m_args, int); }

private:
    long long Signed(Size size) {
        switch (size) {
        // Types smaller than int arrive promoted to int, so they are read as int and then cut
        // down: 300 under %hhd gives 44.
        case Size::Char: return static_cast<signed char>(va_arg(m_args, int));
        case Size::Short: return static_cast<short>(va_arg(m_args, int));
        case Size::Long: return va_arg(m_args, long);
        case Size::LongLong: return va_arg(m_args, long long);
        case Size::Pointer: return va_arg(m_args, std::ptrdiff_t);
        case Size::Max: return va_arg(m_args, intmax_t);
        default: return va_arg(m_args, int);
        }
    }
    unsigned long long Unsigned(Size size) {
        switch (size) {
        case Size::Char: return static_cast<unsigned char>(va_arg(m_args, unsigned));
        case Size::Short: return static_cast<unsigned short>(va_arg(m_args, unsigned));
        case Size::Long: return va_arg(m_args, unsigned long);
        case Size::LongLong: return va_arg(m_args, unsigned long long);
        case Size::Pointer: return va_arg(m_args, size_t);
        case Size::Max: return va_arg(m_args, uintmax_t);
        default: return va_arg(m_args, unsigned);
        }
    }

    va_list& m_args;
};

// The zero test matters because wcschr also finds the terminator, so the end of the format would
// pass as a conversion.
bool IsConversion(wchar_t c) { return c != 0 && std::wcschr(L"diuoxXfFeEgGaAcCsSpn", c) != nullptr; }

}  // namespace

std::wstring cvFormatV(const wchar_t* format, va_list args) {
    std::wstring out;
    if (!format) return out;
    va_list ap;
    va_copy(ap, args);
    Formatter formatter(ap);
    for (const wchar_t* p = format; *p;) {
        if (*p != L'%') { out += *p++; continue; }
        const wchar_t* start = p++;
        if (*p == L'%') { out += L'%'; ++p; continue; }
        Spec spec;
        while (*p && std::wcschr(L"-+ #0", *p)) spec.flags += static_cast<char>(*p++);
        if (*p == L'*') {
            ++p;
            spec.width = formatter.NextInt();
            // A negative star width asks for left alignment: -8 becomes the - flag and width 8.
            if (spec.width < 0) { spec.flags += '-'; spec.width = -spec.width; }
        } else {
            spec.width = ReadNumber(p);
        }
        // A lone dot means precision 0, since the -1 from ReadNumber is raised to 0; a negative
        // star precision counts as not given.
        if (*p == L'.') {
            ++p;
            if (*p == L'*') { ++p; spec.precision = formatter.NextInt(); }
            else spec.precision = std::max(0, ReadNumber(p));
            if (spec.precision < 0) spec.precision = -1;
        }
        ReadSize(p, spec);
        if (!IsConversion(*p)) {  // not a directive: keep the text as written
            // p stays on the character that is no conversion, and the loop then copies it as
            // ordinary text, so %5k comes out whole. At the terminator the loop simply ends.
            out.append(start, p);
            continue;
        }
        spec.conversion = *p++;
        formatter.Convert(spec, out);
    }
    va_end(ap);
    return out;
}

std::wstring cvFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring out = cvFormatV(format, args);
    va_end(args);
    return out;
}
