#pragma once

#include <cstdint>

#include "kit/graphics/TextLayout.h"
#include "kit/runtime/Geometry.h"

namespace Views {

// The kit's alignment codes: horizontal 0 left, 1 centre, 2 right, 3
// justified (placed like left where a whole block is aligned); vertical 0 top,
// 1 centre, 2 bottom.
enum : int32_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignJustify = 3 };
enum : int32_t { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };

// A rectangle of `size` placed inside (or, when larger, around) `box` by the
// alignment codes; centring rounds towards the top-left.
inline Kit::Rect AlignedRect(Kit::Rect box, Kit::Point size, int32_t alignH, int32_t alignV)
{
    int32_t left = box.Left;
    if (alignH == AlignCenter)
        left = box.Left + (box.Width() - size.X) / 2;
    else if (alignH == AlignRight)
        left = box.Right - size.X;
    int32_t top = box.Top;
    if (alignV == AlignMiddle)
        top = box.Top + (box.Height() - size.Y) / 2;
    else if (alignV == AlignBottom)
        top = box.Bottom - size.Y;
    return {left, top, left + size.X, top + size.Y};
}

// The codes as the graphics engine's text alignment (unknown codes: left, top).
inline Graphics::AlignH ToAlignH(int32_t align)
{
    return align >= AlignLeft && align <= AlignJustify ? static_cast<Graphics::AlignH>(align) : Graphics::AlignH::Left;
}

inline Graphics::AlignV ToAlignV(int32_t align)
{
    return align >= AlignTop && align <= AlignBottom ? static_cast<Graphics::AlignV>(align) : Graphics::AlignV::Top;
}

}  // namespace Views
