#pragma once

// The group-code text of drawing files: a file is a sequence of groups, each a code line and a
// value line. This splits text into groups, turns group values into typed items, and writes
// groups back.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/AcDbTypedValue.h"

namespace cvhost::dxf {

// A malformed or truncated file; the line is where the reader stopped (1-based).
class FileError : public std::runtime_error {
public:
    FileError(int line, const std::string& what) : std::runtime_error(what), m_line(line) {}
    int line() const { return m_line; }

private:
    int m_line;
};

struct Group {
    int code;
    std::string_view value;  // the value line as written, without its line end
    int line;                // the line of the code
};

// Splits the text; throws FileError for a code line that is not a number, a value line missing
// at the end, or a binary file.
std::vector<Group> SplitGroups(std::string_view text);

struct Item {
    AcDbTypedValue value;
    int line;
};

// Typed items of a run of groups: a point is one item made of its x, y (and z) groups; numbers
// and handles are checked, texts must be UTF-8. Throws FileError naming the line.
std::vector<Item> ToItems(const Group* begin, const Group* end);

std::int64_t ParseInt(const Group& g);
AcDbHandle ParseHandle(const Group& g);
// Checks UTF-8 and undoes the caret escapes of control characters ("^J", and "^ " for a caret).
std::wstring DecodeText(const Group& g);
// The value as it stands, checked for UTF-8 only.
std::wstring RawText(const Group& g);

// Appends groups to a text. Codes are right-aligned in three columns; reals are written in
// their shortest form that reads back exactly.
class Writer {
public:
    void raw(int code, std::string_view value);
    void text(int code, std::wstring_view value);  // caret-escapes control characters
    void integer(int code, std::int64_t value);
    void real(int code, double value);
    void handle(int code, AcDbHandle value);
    void point(int code, const AcGePoint3d& p);
    // A typed item in the form its group code calls for; false with the reason when the value
    // cannot be written under that code (a text where a number belongs, say).
    bool item(const AcDbTypedValue& value, std::string& why);

    std::string& output() { return m_out; }

private:
    std::string m_out;
};

}  // namespace cvhost::dxf
