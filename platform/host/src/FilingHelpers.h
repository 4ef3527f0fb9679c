#pragma once

// Filing of values shared by several classes.

#include "host/AcCmColor.h"
#include "host/AcDbFiler.h"

namespace cvhost::detail {

// Values of fixed sizes in a row, each through its own write.
inline void writeOne(AcDbDwgFiler* filer, bool v) { filer->writeBool(v); }
inline void writeOne(AcDbDwgFiler* filer, std::int16_t v) { filer->writeInt16(v); }
inline void writeOne(AcDbDwgFiler* filer, std::int32_t v) { filer->writeInt32(v); }
inline void writeOne(AcDbDwgFiler* filer, double v) { filer->writeDouble(v); }
template <typename... T>
inline void writeRun(AcDbDwgFiler* filer, const T&... values) {
    (writeOne(filer, values), ...);
}
// The memory filer writes them as the same writes would, with one check of its room.
template <typename... T>
inline void writeRun(AcDbMemoryFiler* filer, const T&... values) {
    filer->writeRun(values...);
}

// A text that never changes or goes, filed as a text; the memory filer may file its address.
inline void writeLastingText(AcDbDwgFiler* filer, const std::wstring& s) { filer->writeString(s); }
inline void writeLastingText(AcDbMemoryFiler* filer, const std::wstring& s) { filer->writeLastingText(s); }

// Through any filer; given the memory filer itself, the writes are inline.
template <typename Filer>
inline void writeColor(Filer* filer, const AcCmColor& c) {
    writeRun(filer, static_cast<std::int16_t>(c.colorMethod()), static_cast<std::int16_t>(c.colorIndex()),
             static_cast<std::int32_t>(c.rgb()));
}

// A list of typed values: count, then code, kind and value of each.
template <typename Filer>
inline void writeTypedValues(Filer* filer, const AcDbTypedValueList& values) {
    filer->writeInt32(static_cast<std::int32_t>(values.size()));
    for (const AcDbTypedValue& v : values) {
        filer->writeInt32(v.code());
        filer->writeInt16(static_cast<std::int16_t>(v.kind()));
        switch (v.kind()) {
        case AcDbTypedValue::Kind::kNone: break;
        case AcDbTypedValue::Kind::kInt: filer->writeInt64(v.asInt()); break;
        case AcDbTypedValue::Kind::kDouble: filer->writeDouble(v.asDouble()); break;
        case AcDbTypedValue::Kind::kPoint2d: filer->writePoint2d(v.asPoint2d()); break;
        case AcDbTypedValue::Kind::kPoint3d: filer->writePoint3d(v.asPoint3d()); break;
        case AcDbTypedValue::Kind::kString: filer->writeString(v.asString()); break;
        case AcDbTypedValue::Kind::kHandle: filer->writeHandle(v.asHandle()); break;
        }
    }
}

inline void readColor(AcDbDwgFiler* filer, AcCmColor& c) {
    std::int16_t method = 0, index = 0;
    std::int32_t rgb = 0;
    filer->readInt16(&method);
    filer->readInt16(&index);
    filer->readInt32(&rgb);
    if (filer->filerStatus() != AcDb::eOk) return;
    const auto m = static_cast<AcCmColor::Method>(method);
    if (m == AcCmColor::kByColor)
        c.setRGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
    else if (m == AcCmColor::kByLayer) c.setByLayer();
    else if (m == AcCmColor::kByBlock) c.setByBlock();
    else c.setColorIndex(index);
}

}  // namespace cvhost::detail
