#pragma once

#include <array>
#include <cstdint>

#include "kit/graphics/Color.h"

// Per-pixel compositing on non-premultiplied ARGB words (0xAARRGGBB). The OSD
// surface keeps real alpha because the hardware mixer lays it over the video,
// so drawing must produce correct alpha as well as colour: "over" with a
// translucent destination weights each colour by its share of the result.
// Integer arithmetic only, so that pictures are bit-identical everywhere.

namespace Graphics::Blend {

// Reciprocals ceil(2^24 / d) for d in 1..255: for every x below 2^16,
// (x * Reciprocal[d]) >> 24 equals x / d exactly (x * d stays below 2^24), so a
// multiplication replaces the division.
inline constexpr std::array<std::uint32_t, 256> Reciprocal = [] {
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t d = 1; d < 256; ++d)
        table[d] = ((1u << 24) + d - 1) / d;
    return table;
}();

inline std::uint32_t DivideSmall(std::uint32_t x, std::uint32_t d)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(x) * Reciprocal[d]) >> 24);
}

// Opaque destination: dst + (src - dst) * a / 255 per channel, rounded.
inline std::uint32_t Lerp(std::uint32_t dst, std::uint32_t srcRgb, std::uint32_t a)
{
    const std::uint32_t ia = 255 - a;
    std::uint32_t rb = (srcRgb & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t g = (srcRgb & 0x00FF00u) * a + (dst & 0x00FF00u) * ia + 0x8000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// Source colour `srcRgb` (0x00RRGGBB) with coverage/alpha `a` over `dst`.
inline void Over(std::uint32_t& dst, std::uint32_t srcRgb, std::uint32_t a)
{
    if (a == 0)
        return;
    const std::uint32_t d = dst;
    const std::uint32_t da = d >> 24;
    if (a == 255 || da == 0) {
        dst = a << 24 | srcRgb;
        return;
    }
    if (da == 255) {
        dst = Lerp(d, srcRgb, a);
        return;
    }
    // Both translucent: the result's alpha is a + da * (1 - a), and each colour
    // counts with its share of it.
    const std::uint32_t dw = MulDiv255(da, 255 - a);
    const std::uint32_t oa = a + dw;
    const std::uint32_t half = oa / 2;
    const std::uint32_t r = DivideSmall(((srcRgb >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * dw + half, oa);
    const std::uint32_t g = DivideSmall(((srcRgb >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * dw + half, oa);
    const std::uint32_t b = DivideSmall((srcRgb & 0xFF) * a + (d & 0xFF) * dw + half, oa);
    dst = oa << 24 | r << 16 | g << 8 | b;
}

// A source pixel (0xAARRGGBB) with a global opacity over `dst`.
inline void OverPixel(std::uint32_t& dst, std::uint32_t src, std::uint32_t opacity)
{
    const std::uint32_t sa = src >> 24;
    Over(dst, src & 0xFFFFFFu, opacity == 255 ? sa : MulDiv255(sa, opacity));
}

}  // namespace Graphics::Blend
