#include "kit/graphics/Backdrop.h"

#include <algorithm>
#include <cstdint>

#include "kit/graphics/Blend.h"

namespace Graphics {

namespace {

// Below this alpha a layer pixel is laid plainly over what is beneath; from
// it up to `SolidAlpha` it hides more and more of it; from there on it hides
// it all.
constexpr std::uint32_t FaintAlpha = 0x40;
constexpr std::uint32_t SolidAlpha = 0xC0;

}  // namespace

bool IsClear(const Resources::PixelBuffer& pixels)
{
    for (int y = 0; y < pixels.Height; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        std::uint32_t alpha = 0;
        for (int x = 0; x < pixels.Width; ++x)
            alpha |= row[x];
        if (alpha >> 24)
            return false;
    }
    return true;
}

void LayOverForms(const Resources::PixelBuffer& target, const Resources::PixelBuffer& layer)
{
    const int width = std::min(target.Width, layer.Width);
    const int height = std::min(target.Height, layer.Height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* to = target.Row(y);
        const std::uint32_t* from = layer.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t source = from[x];
            const std::uint32_t a = source >> 24;
            if (a == 0)
                continue;
            const std::uint32_t below = to[x] >> 24;
            Blend::Over(to[x], source & 0xFFFFFFu, a);
            if (below == 0 || a == 255 || a <= FaintAlpha)
                continue;
            // The share of the colour that came from beneath goes to the
            // layer's colour instead, as far as the layer is solid (moving
            // the blend towards the layer's colour by `hide` moves exactly
            // that share); the coverage stays what both give together.
            const std::uint32_t hide = a >= SolidAlpha ? 255 : (a - FaintAlpha) * 255 / (SolidAlpha - FaintAlpha);
            to[x] = (to[x] & 0xFF000000u) | (Blend::Lerp(to[x], source & 0xFFFFFFu, hide) & 0xFFFFFFu);
        }
    }
}

}  // namespace Graphics
