/*
 * Holds the rule that sorts DXF group codes into value kinds, and the typed reads of a stored
 * variant. A read whose type does not match what is held returns a fallback or a
 * default-constructed value instead of failing.
 */
#include "host/AcDbTypedValue.h"

AcDbTypedValue::Kind AcDbTypedValue::kindOfCode(int c) {
    auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
    // Handles are tested first because 1005 also lies in the string range 1000 to 1009 below.
    if (c == 105 || in(320, 369) || in(390, 399) || in(480, 481) || c == 1005) return Kind::kHandle;
    if (in(0, 9) || c == 100 || c == 102 || in(300, 309) || in(410, 419) || in(430, 439) || in(470, 479) ||
        c == 999 || in(1000, 1009))
        return Kind::kString;
    if (in(10, 18) || in(110, 112) || c == 210 || in(1010, 1013)) return Kind::kPoint3d;
    // Coordinates 20 to 37 read on their own are reals too.
    if (in(19, 59) || in(140, 149) || in(460, 469) || in(1014, 1059)) return Kind::kDouble;
    if (in(60, 99) || in(160, 179) || in(270, 299) || in(370, 389) || in(400, 409) || in(420, 429) ||
        in(440, 459) || in(1060, 1071))
        return Kind::kInt;
    return Kind::kNone;
}

std::int64_t AcDbTypedValue::asInt(std::int64_t fallback) const {
    if (const auto* v = std::get_if<std::int64_t>(&m_value)) return *v;
    return fallback;
}

double AcDbTypedValue::asDouble(double fallback) const {
    if (const auto* v = std::get_if<double>(&m_value)) return *v;
    // Integers widen to reals, so a stored 3 reads as 3.0; asInt does not convert the other way
    // and returns its fallback for a stored real.
    if (const auto* v = std::get_if<std::int64_t>(&m_value)) return static_cast<double>(*v);
    return fallback;
}

AcGePoint3d AcDbTypedValue::asPoint3d() const {
    if (const auto* v = std::get_if<AcGePoint3d>(&m_value)) return *v;
    if (const auto* v = std::get_if<AcGePoint2d>(&m_value)) return {v->x, v->y, 0.0};
    return {};
}

// Going through asPoint3d lets both point types be read here, a 3D one losing its z.
AcGePoint2d AcDbTypedValue::asPoint2d() const { return asPoint3d().convert2d(); }

std::wstring AcDbTypedValue::asString() const {
    if (const auto* v = std::get_if<std::wstring>(&m_value)) return *v;
    return {};
}

AcDbHandle AcDbTypedValue::asHandle() const {
    if (const auto* v = std::get_if<AcDbHandle>(&m_value)) return *v;
    return {};
}
