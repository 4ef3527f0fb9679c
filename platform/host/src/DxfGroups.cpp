/*
 * Turns drawing text into groups and typed items, and writes groups back out. Reading takes two
 * steps: SplitGroups pairs code lines with value lines and checks the codes, and a value is
 * checked later, when ToItems or a parser is asked for it. Groups hold views into the text passed
 * in, so that text must outlive them. The reading side reports failure by throwing FileError with
 * a line number, while the writer's item() returns false with a reason. Writer and reader mirror
 * each other in point codes and caret escapes, so a change to one needs the same change in the
 * other.
 */
#include "DxfGroups.h"

#include <charconv>
#include <cmath>

#include "mfc/Utf8.h"

namespace cvhost::dxf {
namespace {

std::string_view trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s.substr(0, 40)) + (s.size() > 40 ? "...\"" : "\"");
}

// Group::line is the line of the code, and the value stands on the next one, hence the + 1.
[[noreturn]] void bad(const Group& g, const std::string& expected) {
    throw FileError(g.line + 1, "group " + std::to_string(g.code) + " expects " + expected + ", found " + quoted(g.value));
}

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes: 0xC3 >> 5 is 6, so one follows;
        // 0xE2 >> 4 is 14, so two; 0xF0 >> 3 is 30, so three. A stray continuation byte such as
        // 0x80 matches none and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before the loop below reads past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) >> 6) != 2) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

double parseReal(const Group& g) {
    std::string_view s = trimmed(g.value);
    // std::from_chars does not accept a leading plus, so it is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole trimmed value: "1.5x" stops early and is refused, and
    // "1e999" is refused as out of range.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) bad(g, "a number");
    return v;
}

}  // namespace

std::vector<Group> SplitGroups(std::string_view text) {
    // A byte order mark would otherwise become part of the first code line and make it fail as a
    // number.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.substr(0, 32).find("Binary DXF\r\n") != std::string_view::npos) throw FileError(1, "binary drawing files cannot be read");
    std::vector<Group> groups;
    groups.reserve(text.size() / 12);
    int line = 0;
    size_t pos = 0;
    // Gives the next line without its line end and counts it. Text that ends in a line feed yields
    // no extra empty line, and a last line without one is still returned.
    auto nextLine = [&](std::string_view& out) {
        if (pos >= text.size()) return false;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        out = text.substr(pos, end - pos);
        // Taking off one carriage return lets files with either line ending read the same.
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        pos = end + 1;
        ++line;
        return true;
    };
    std::string_view codeLine, valueLine;
    while (nextLine(codeLine)) {
        const std::string_view c = trimmed(codeLine);
        int code = 0;
        const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
        if (c.empty() || ec != std::errc() || end != c.data() + c.size() || code < -5)
            throw FileError(line, "expected a group code, found " + quoted(codeLine));
        // Reading the value line advances the counter, so the line of the code is kept beforehand.
        const int codeAt = line;
        if (!nextLine(valueLine))
            throw FileError(codeAt, "the file ends after group code " + std::to_string(code) + ", without its value");
        groups.push_back({code, valueLine, codeAt});
    }
    return groups;
}

std::int64_t ParseInt(const Group& g) {
    const std::string_view s = trimmed(g.value);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) bad(g, "a whole number");
    return v;
}

// Handles are hexadecimal without a prefix: "1F" gives 31. Zero parses too, so callers that need a
// real handle test for null themselves.
AcDbHandle ParseHandle(const Group& g) {
    const std::string_view s = trimmed(g.value);
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) bad(g, "a handle");
    return AcDbHandle(v);
}

std::wstring RawText(const Group& g) {
    if (!validUtf8(g.value)) throw FileError(g.line + 1, "the text of group " + std::to_string(g.code) + " is not UTF-8");
    return cvFromUtf8(g.value);
}

std::wstring DecodeText(const Group& g) {
    std::wstring raw = RawText(g);
    if (raw.find(L'^') == std::wstring::npos) return raw;
    std::wstring out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // A caret that ends the text has nothing to escape and is kept as it stands.
        if (raw[i] == L'^' && i + 1 < raw.size()) {
            const wchar_t next = raw[++i];
            // The low five bits give back the control character: in "^J", J is 0x4A, and 0x4A &
            // 0x1F is 0x0A, a line feed.
            out.push_back(next == L' ' ? L'^' : static_cast<wchar_t>(next & 0x1F));
        } else {
            out.push_back(raw[i]);
        }
    }
    return out;
}

// The typed value is made first and handed to one out-of-line append, which keeps GCC 12 from
// a false uninitialised-variant warning on the inlined copies.
[[gnu::noinline]] static void Append(std::vector<Item>& items, AcDbTypedValue&& value, int line) {
    items.push_back(Item{std::move(value), line});
}

std::vector<Item> ToItems(const Group* begin, const Group* end) {
    using Kind = AcDbTypedValue::Kind;
    std::vector<Item> items;
    // An upper bound, since a point uses two or three groups for one item.
    items.reserve(static_cast<size_t>(end - begin));
    for (const Group* g = begin; g < end; ++g) {
        switch (AcDbTypedValue::kindOfCode(g->code)) {
        case Kind::kPoint3d: {
            // Groups 10 and 20 must be neighbours to form a point. The end is tested first so that
            // g[1] is not read past the run.
            if (g + 1 >= end || g[1].code != g->code + 10)
                throw FileError(g->line, "group " + std::to_string(g->code) + " is not followed by its y group " +
                                             std::to_string(g->code + 10));
            const double x = parseReal(g[0]), y = parseReal(g[1]);
            // The z group is optional: 10, 20, 30 make a 3D point, while 10, 20 followed by
            // something else make a 2D one. The item keeps the line of its x group.
            if (g + 2 < end && g[2].code == g->code + 20) {
                Append(items, AcDbTypedValue(g->code, AcGePoint3d(x, y, parseReal(g[2]))), g->line);
                g += 2;
            } else {
                Append(items, AcDbTypedValue(g->code, AcGePoint2d(x, y)), g->line);
                g += 1;
            }
            break;
        }
        case Kind::kDouble: Append(items, AcDbTypedValue(g->code, parseReal(*g)), g->line); break;
        case Kind::kInt: Append(items, AcDbTypedValue(g->code, ParseInt(*g)), g->line); break;
        case Kind::kHandle: Append(items, AcDbTypedValue(g->code, ParseHandle(*g)), g->line); break;
        default: Append(items, AcDbTypedValue(g->code, DecodeText(*g)), g->line); break;
        }
    }
    return items;
}

// Pads short codes to three columns, so 0 becomes two spaces and "0", while 1071 gets no padding.
// The value must hold no line feed, or the pairing of codes and values would shift for the rest of
// the output.
void Writer::raw(int code, std::string_view value) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, code);
    const size_t n = static_cast<size_t>(end - buf);
    if (n < 3) m_out.append(3 - n, ' ');
    m_out.append(buf, n);
    m_out.push_back('\n');
    m_out.append(value);
    m_out.push_back('\n');
}

void Writer::text(int code, std::wstring_view value) {
    bool plain = true;
    for (wchar_t c : value)
        if (c < 0x20 || c == L'^') plain = false;
    if (plain) return raw(code, cvToUtf8(value));
    std::wstring escaped;
    for (wchar_t c : value) {
        // The reverse of DecodeText: a caret becomes "^ ", and a line feed, 0x0A + 0x40, becomes
        // "^J".
        if (c == L'^') escaped += L"^ ";
        else if (c < 0x20) escaped += {L'^', static_cast<wchar_t>(c + 0x40)};
        else escaped.push_back(c);
    }
    raw(code, cvToUtf8(escaped));
}

void Writer::integer(int code, std::int64_t value) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    raw(code, std::string_view(buf, static_cast<size_t>(end - buf)));
}

void Writer::real(int code, double value) {
    char buf[40];
    // Two bytes of the buffer are held back for the ".0" added below, which turns 3 into "3.0" and
    // leaves 0.5 and 1e+20 alone.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 2, value);
    std::string_view s(buf, static_cast<size_t>(end - buf));
    if (std::isfinite(value) && s.find_first_of(".e") == std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    raw(code, std::string_view(buf, static_cast<size_t>(end - buf)));
}

void Writer::handle(int code, AcDbHandle value) { raw(code, value.isNull() ? "0" : value.toHex()); }

void Writer::point(int code, const AcGePoint3d& p) {
    real(code, p.x);
    real(code + 10, p.y);
    real(code + 20, p.z);
}

// The group code decides the form, not the kind of the value. When it returns false, nothing has
// been appended to the output.
bool Writer::item(const AcDbTypedValue& v, std::string& why) {
    using Kind = AcDbTypedValue::Kind;
    const int code = v.code();
    const Kind want = AcDbTypedValue::kindOfCode(code);
    const Kind have = v.kind();
    const bool number = have == Kind::kInt || have == Kind::kDouble;
    if (code <= 0) {  // group 0 starts the next record
        why = "group " + std::to_string(code) + " cannot be written inside an object";
        return false;
    }
    switch (want) {
    case Kind::kPoint3d:
        if (have == Kind::kPoint3d) return point(code, v.asPoint3d()), true;
        // A 2D point is written without a z group, so ToItems reads it back as 2D.
        if (have == Kind::kPoint2d) return real(code, v.asPoint2d().x), real(code + 10, v.asPoint2d().y), true;
        break;
    case Kind::kDouble:
        if (number) return real(code, v.asDouble()), true;
        break;
    case Kind::kInt:
        if (have == Kind::kInt) return integer(code, v.asInt()), true;
        // Rounds halves away from zero, so 2.5 is written as 3 and -2.5 as -3. Infinity and NaN
        // have no whole number and fall through to the refusal.
        if (have == Kind::kDouble && std::isfinite(v.asDouble()))
            return integer(code, static_cast<std::int64_t>(std::llround(v.asDouble()))), true;
        break;
    case Kind::kHandle:
        if (have == Kind::kHandle) return handle(code, v.asHandle()), true;
        break;
    // Text codes take handles and numbers as well, written as their digits; read back, they come
    // out as strings. Points are refused.
    default:
        if (have == Kind::kString) return text(code, v.asString()), true;
        if (have == Kind::kHandle) return handle(code, v.asHandle()), true;
        if (have == Kind::kInt) return integer(code, v.asInt()), true;
        if (have == Kind::kDouble) return real(code, v.asDouble()), true;
        break;
    }
    why = "group " + std::to_string(code) + " cannot hold the value given";
    return false;
}

}  // namespace cvhost::dxf
