#pragma once

// Filing of values shared by several classes.

#include "host/AcCmColor.h"
#include "host/AcDbFiler.h"

namespace cvhost::detail {

// Through any filer; given the memory filer itself, the writes are inline.
template <typename Filer>
inline void writeColor(Filer* filer, const AcCmColor& c) {
    filer->writeInt16(static_cast<std::int16_t>(c.colorMethod()));
    filer->writeInt16(static_cast<std::int16_t>(c.colorIndex()));
    filer->writeInt32(static_cast<std::int32_t>(c.rgb()));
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
