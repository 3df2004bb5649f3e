#pragma once

#include <cstdint>
#include <string_view>

#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "kit/resources/FontStyle.h"
#include "kit/views/Text.h"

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

// Gives `text` the font that fits its string into its box's width (see
// CaptionFontToFit): a name or date at its longest takes a smaller size
// rather than run out of its box.
inline void FitFont(Views::Text& text, Resources::FontStyle font, int32_t smallest = 12)
{
    const Kit::String string = text.OnGetString();
    text.OnSetFont(CaptionFontToFit(font, string.View(), text.OnGetBounds().Width(), smallest));
}

}  // namespace Button
