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

    // Colours compare by what they mean: a by-layer or by-block colour ignores the index and RGB
    // it last held, an index colour its RGB, a true colour its index.
    bool operator==(const AcCmColor& o) const {
        if (m_method != o.m_method) return false;
        if (m_method == kByACI) return m_index == o.m_index;
        if (m_method == kByColor) return m_rgb == o.m_rgb;
        return true;
    }

private:
    Method m_method = kByLayer;
    int m_index = 7;
    std::uint32_t m_rgb = 0;
};
