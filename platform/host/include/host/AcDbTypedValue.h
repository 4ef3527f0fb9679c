#pragma once

// One typed value with its DXF group code: the item of DXF filing, extended data and data
// records. The kind of value follows the group code's range (strings, points, reals, integers,
// handles); object references travel as handles.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"

class CV_EXPORT AcDbTypedValue {
public:
    enum class Kind { kNone, kInt, kDouble, kPoint2d, kPoint3d, kString, kHandle };

    AcDbTypedValue() = default;
    AcDbTypedValue(int code, std::int64_t v) : m_code(code), m_value(v) {}
    AcDbTypedValue(int code, int v) : m_code(code), m_value(std::int64_t{v}) {}
    AcDbTypedValue(int code, double v) : m_code(code), m_value(v) {}
    AcDbTypedValue(int code, const AcGePoint2d& p) : m_code(code), m_value(p) {}
    AcDbTypedValue(int code, const AcGePoint3d& p) : m_code(code), m_value(p) {}
    AcDbTypedValue(int code, std::wstring s) : m_code(code), m_value(std::move(s)) {}
    AcDbTypedValue(int code, const wchar_t* s) : m_code(code), m_value(std::wstring(s ? s : L"")) {}
    AcDbTypedValue(int code, AcDbHandle h) : m_code(code), m_value(h) {}

    // The kind of value a group code carries in DXF (kNone for codes outside every range).
    static Kind kindOfCode(int code);

    int code() const { return m_code; }
    Kind kind() const { return static_cast<Kind>(m_value.index()); }

    // Typed reads; a value of another kind gives the fallback.
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;  // integers convert
    AcGePoint3d asPoint3d() const;                 // 2d points get z = 0
    AcGePoint2d asPoint2d() const;
    std::wstring asString() const;
    AcDbHandle asHandle() const;

    bool operator==(const AcDbTypedValue& o) const { return m_code == o.m_code && m_value == o.m_value; }

private:
    struct None {
        bool operator==(const None&) const { return true; }
    };
    int m_code = -1;
    std::variant<None, std::int64_t, double, AcGePoint2d, AcGePoint3d, std::wstring, AcDbHandle> m_value;
};

using AcDbTypedValueList = std::vector<AcDbTypedValue>;
