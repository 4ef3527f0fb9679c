#include "host/AcCmColor.h"

#include <algorithm>

void AcCmColor::setColorIndex(int index) {
    if (index == kIndexByLayer) {
        m_method = kByLayer;
    } else if (index == kIndexByBlock) {
        m_method = kByBlock;
    } else {
        m_method = kByACI;
        m_index = std::clamp(index, 1, 255);
    }
}

int AcCmColor::colorIndex() const {
    switch (m_method) {
    case kByLayer: return kIndexByLayer;
    case kByBlock: return kIndexByBlock;
    default: return m_index;
    }
}

void AcCmColor::setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    m_method = kByColor;
    m_rgb = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}
