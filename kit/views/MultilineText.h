#pragma once

#include <vector>

#include "kit/graphics/TextLayout.h"
#include "kit/views/Text.h"

namespace Views {

// A text wrapped to the width of its bounds: lines break at line feeds and
// otherwise after the last space that keeps a line within the width (a word
// wider than the view is broken between characters, and only where it stands
// alone on its line). The view counts as clipped when its lines run past its
// height or a word had to be broken. The block of lines is
// aligned vertically in the bounds and each line horizontally; justified
// lines (AlignH 3) spread their words to the full width, except the last line
// of each paragraph. Lines lie `RowDistance` pixels further apart than the
// font's line height.
//
// With `AutoSize` the width stays that of the box given as bounds and the
// height becomes that of the wrapped text, aligned vertically in the box.
// The wrapped lines are kept until the text, the font or the width changes,
// and drawing starts at the first line that meets the clip, so a long text
// costs little per redraw.
class MultilineText : public Text {
    KIT_CLASS(Views, MultilineText, Text)
public:
    int32_t OnGetRowDistance() { return RowDistance_; }
    void OnSetRowDistance(int32_t distance);

    // The lines of the string wrapped to the current width.
    const std::vector<Graphics::TextLine>& GetLines();
    // The distance from one line's top to the next one's.
    int32_t GetLinePitch();
    // The height of `count` lines.
    int32_t GetBlockHeight(int32_t count);

    Kit::Point GetTextSize() override;
    TextFit GetFit() override;
    Kit::Rect GetTextArea() override;
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;
    void DrawGlyphs(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, Graphics::Color color) override;

protected:
    // The top of the block of `count` lines aligned vertically in `box`.
    int32_t GetBlockTop(Kit::Rect box, int32_t count);
    // Draws line `index` of GetLines() with its top at `top`, aligned
    // horizontally in `box` (the bounds less the shadow); a justified line
    // is spread to `justifyWidth`.
    void DrawLine(Graphics::Painter& painter, const Graphics::Font& font, int32_t index, int32_t top, Kit::Rect box,
                  int32_t justifyWidth, uint8_t opacity);
    // Draws the lines that meet `clip` from the first that may, each by
    // `draw` (index, top, box).
    template <class DrawOne>
    void DrawLinesIn(Kit::Rect clip, Kit::Point offset, DrawOne draw);
    Kit::Rect FitBounds(Kit::Rect box) override;
    void TextChanged() override;

private:
    const std::vector<Graphics::TextLine>& WrapTo(int32_t width);
    // One pass of DrawLine: the line in `color`, `shift` pixels right and down.
    void DrawLinePass(Graphics::Painter& painter, const Graphics::Font& font, int32_t index, int32_t top, Kit::Rect box,
                      int32_t justifyWidth, Graphics::Color color, int32_t shift, uint8_t opacity);

    std::vector<Graphics::TextLine> Lines_;
    int32_t WrapWidth_ = 0;
    bool LinesValid_ = false;
    int32_t RowDistance_ = 0;
};

}  // namespace Views
