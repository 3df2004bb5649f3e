#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/runtime/Geometry.h"

namespace Resources {

// Raw access to 32-bit ARGB pixels (0xAARRGGBB words in native byte order, the
// layout of DirectFB's ARGB surfaces, colour not premultiplied by alpha).
// `Stride` counts pixels from one row to the next. A buffer does not own its
// memory; it is valid while the surface or bitmap it came from is locked.
struct PixelBuffer {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;

    bool IsValid() const { return Pixels != nullptr && Width > 0 && Height > 0; }
    std::uint32_t* Row(int y) const { return Pixels + static_cast<std::ptrdiff_t>(y) * Stride; }
    std::uint32_t& At(int x, int y) const { return Row(y)[x]; }
    Kit::Rect Bounds() const { return {0, 0, Width, Height}; }

    // The part of this buffer inside `area` (which must lie inside Bounds()).
    PixelBuffer Sub(const Kit::Rect& area) const
    {
        return {Row(area.Top) + area.Left, area.Width(), area.Height(), Stride};
    }
};

}  // namespace Resources
