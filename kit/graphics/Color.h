#pragma once

#include <cstdint>

// Colours of the kit are 32-bit words 0xAABBGGRR: red in the lowest byte, alpha
// in the highest, alpha 0 fully transparent. DirectFB's ARGB surfaces hold
// 0xAARRGGBB words instead; the conversions below are the only place where the
// two orders meet.

namespace Graphics {

using Color = std::uint32_t;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 0xFF)
{
    return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16 |
           static_cast<Color>(alpha) << 24;
}

constexpr std::uint8_t RedOf(Color color)
{
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GreenOf(Color color)
{
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueOf(Color color)
{
    return static_cast<std::uint8_t>(color >> 16);
}
constexpr std::uint8_t AlphaOf(Color color)
{
    return static_cast<std::uint8_t>(color >> 24);
}

constexpr Color WithAlpha(Color color, std::uint8_t alpha)
{
    return (color & 0x00FFFFFFu) | static_cast<Color>(alpha) << 24;
}

// a * b / 255, rounded to nearest; exact for all 8-bit a and b.
constexpr std::uint32_t MulDiv255(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// The colour with its alpha scaled by a global opacity (255 leaves it alone).
constexpr Color ScaleAlpha(Color color, std::uint8_t opacity)
{
    return WithAlpha(color, static_cast<std::uint8_t>(MulDiv255(AlphaOf(color), opacity)));
}

// 0xAABBGGRR <-> 0xAARRGGBB: swaps the red and blue bytes (its own inverse).
constexpr std::uint32_t ToArgb(Color color)
{
    return (color & 0xFF00FF00u) | (color & 0xFFu) << 16 | (color >> 16 & 0xFFu);
}

constexpr Color FromArgb(std::uint32_t argb)
{
    return ToArgb(argb);
}

}  // namespace Graphics
