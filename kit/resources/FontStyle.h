#pragma once

namespace Resources {

// A font resource: the one registered UI face at a pixel size (the em height
// in pixels, as TrueType sizes are given), upright or bold. The graphics
// engine turns it into glyphs (Graphics::FontEngine::Get).
struct FontStyle {
    int Size = 0;
    bool Bold = false;

    friend constexpr bool operator==(const FontStyle&, const FontStyle&) = default;
};

}  // namespace Resources
