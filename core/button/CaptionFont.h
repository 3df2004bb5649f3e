#pragma once

#include <cstdint>
#include <string_view>

#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "kit/resources/FontStyle.h"

namespace Button {

// The font a caption takes to fit `room` pixels: `font`, or the first size
// two, four, ... pixels smaller at which `text` fits, but never below
// `smallest` (which it keeps when even that is too wide).
inline Resources::FontStyle CaptionFontToFit(Resources::FontStyle font, std::u16string_view text, int32_t room,
                                             int32_t smallest)
{
    for (; font.Size > smallest; font.Size -= 2) {
        const Graphics::Font* face = Graphics::FontEngine::Instance().Get(font);
        if (!face || face->TextWidth(text) <= room)
            break;
    }
    return font;
}

}  // namespace Button
