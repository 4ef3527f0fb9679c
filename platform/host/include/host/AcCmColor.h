#pragma once

// Entity colours: by layer, by block, or a colour index (1 to 255) or true colour.

#include <cstdint>

#include "corvane_export.h"

class CV_EXPORT AcCmColor {
public:
    enum Method : std::uint8_t { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3 };
    static constexpr int kIndexByBlock = 0;
    static constexpr int kIndexByLayer = 256;

    AcCmColor() = default;
    static AcCmColor fromIndex(int index) { AcCmColor c; c.setColorIndex(index); return c; }

    Method colorMethod() const { return m_method; }
    void setColorMethod(Method m) { m_method = m; }
    bool isByLayer() const { return m_method == kByLayer; }
    bool isByBlock() const { return m_method == kByBlock; }
    void setByLayer() { m_method = kByLayer; }
    void setByBlock() { m_method = kByBlock; }

    // 256 means by layer, 0 by block; other values clamp into 1..255.
    void setColorIndex(int index);
    int colorIndex() const;
    void setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    std::uint8_t red() const { return static_cast<std::uint8_t>(m_rgb >> 16); }
    std::uint8_t green() const { return static_cast<std::uint8_t>(m_rgb >> 8); }
    std::uint8_t blue() const { return static_cast<std::uint8_t>(m_rgb); }
    std::uint32_t rgb() const { return m_rgb; }

    bool operator==(const AcCmColor& o) const {
        return m_method == o.m_method && m_index == o.m_index && m_rgb == o.m_rgb;
    }

private:
    Method m_method = kByLayer;
    int m_index = 7;
    std::uint32_t m_rgb = 0;
};
