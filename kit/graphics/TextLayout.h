#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/graphics/Color.h"
#include "kit/runtime/Geometry.h"

namespace Graphics {

class Font;
class Painter;

// The kit's alignment codes: horizontal 0 left, 1 centre, 2 right, 3 justified
// (lines of a wrapped text spread to the full width, except the last line of
// each paragraph); vertical 0 top, 1 centre, 2 bottom.
enum class AlignH : int { Left = 0, Center = 1, Right = 2, Justify = 3 };
enum class AlignV : int { Top = 0, Center = 1, Bottom = 2 };

// What replaces the end of a text too long for its line: one character, which
// the UI face draws as three tight dots.
inline constexpr char16_t EllipsisCharacter = u'\u2026';

// The mark a cut line ends in: the ellipsis character, or three full stops
// when the face has no glyph for it.
std::u16string_view EllipsisMark(const Font& font);

// Where a single line of text goes inside a box.
struct LineLayout {
    Kit::Point Baseline;     // pen position of the first character
    std::size_t Length = 0;  // UTF-16 units of the text that are drawn
    bool Ellipsis = false;   // the ellipsis follows them
    int Width = 0;           // drawn width, ellipsis included
};

// Lays out `text` on one line in `box`: aligned horizontally (Justify counts
// as Left) and vertically (the line's ascent plus descent is what is centred).
// With `ellipsis`, a text wider than the box is cut to the longest beginning
// that leaves room for the ellipsis, without the spaces before the cut; when
// not even the ellipsis fits, it is all that is drawn.
LineLayout LayoutLine(const Font& font, std::u16string_view text, const Kit::Rect& box, AlignH alignH, AlignV alignV,
                      bool ellipsis);

// One line of a wrapped text.
struct TextLine {
    std::size_t Start = 0;
    std::size_t Length = 0;      // without the spaces at the break
    bool EndsParagraph = false;  // a line feed (10) follows the line
    bool BreaksWord = false;     // the line ends inside a word too long for any line
};

// Breaks `text` into lines of at most `width` pixels: at line feeds, and
// otherwise after the last space that keeps the line within the width. Lines
// break between words only: a word wider than the width is broken between
// characters (at least one per line) only where it stands alone on its line.
// The spaces at a break belong to neither line. An empty text has no lines; a
// text ending with a line feed ends with an empty line. A width of 0 or less
// breaks at line feeds only.
std::vector<TextLine> WrapText(const Font& font, std::u16string_view text, int width);

// The size of a wrapped text: its widest line, and its lines at the font's line
// height without the leading below the last one.
Kit::Point MeasureWrapped(const Font& font, std::u16string_view text, int width);

// Draws one line laid out by LayoutLine, clipped to the box.
void DrawTextLine(Painter& painter, const Font& font, std::u16string_view text, const Kit::Rect& box, Color color,
                  AlignH alignH, AlignV alignV, bool ellipsis, std::uint8_t opacity = 255);

// Draws a text wrapped to the box's width, the block aligned vertically and
// each line horizontally (Justify spreads the words of lines that do not end a
// paragraph), clipped to the box.
void DrawTextBlock(Painter& painter, const Font& font, std::u16string_view text, const Kit::Rect& box, Color color,
                   AlignH alignH, AlignV alignV, std::uint8_t opacity = 255);

// Draws one line with its words spread so that it is `width` pixels wide: the
// extra pixels go to the spaces, the first spaces taking one more when they do
// not divide evenly.
void DrawJustifiedLine(Painter& painter, const Font& font, std::u16string_view line, Kit::Point baseline, int width,
                       Color color, std::uint8_t opacity = 255);

}  // namespace Graphics
