/*
 * Places text in boxes and draws it through a Painter, as single lines or wrapped blocks. A single
 * line is measured, shortened with an ellipsis if asked, aligned and then drawn under a clip to
 * its box. A block is first cut into lines that refer to the text by start and length; the same
 * cutting serves measuring and drawing, so both agree on the line count. Justified lines are drawn
 * word by word, each starting where the painter says the last one ended.
 */
#include "kit/graphics/TextLayout.h"

#include "kit/graphics/Font.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/Utf16.h"

#include <algorithm>

namespace Graphics {

namespace {

int AlignedLeft(const Kit::Rect& box, int width, AlignH align)
{
    // A width beyond the box gives a negative offset when centred: 130 in a box of 100 starts 15
    // to the left, so both ends stick out. Justify takes the default and starts at the left edge.
    switch (align) {
    case AlignH::Center:
        return box.Left + (box.Width() - width) / 2;
    case AlignH::Right:
        return box.Right - width;
    default:
        return box.Left;
    }
}

int AlignedTop(const Kit::Rect& box, int height, AlignV align)
{
    switch (align) {
    case AlignV::Center:
        return box.Top + (box.Height() - height) / 2;
    case AlignV::Bottom:
        return box.Bottom - height;
    default:
        return box.Top;
    }
}

bool IsBreakingSpace(char16_t c)
{
    // Only U+0020 breaks a line; a no-break space or a tab counts as part of a word. WrapText and
    // DrawJustifiedLine also compare with u' ' directly, so another breaking character has to be
    // added there too.
    return c == u' ';
}

}  // namespace

std::u16string_view EllipsisMark(const Font& font)
{
    // Static because the view returned points into it; the length of 3 leaves out the terminating
    // zero.
    static constexpr char16_t Dots[] = u"...";
    if (font.HasGlyph(EllipsisCharacter))
        return {&EllipsisCharacter, 1};
    return {Dots, 3};
}

LineLayout LayoutLine(const Font& font, std::u16string_view text, const Kit::Rect& box, AlignH alignH, AlignV alignV,
                      bool ellipsis)
{
    LineLayout layout;
    layout.Length = text.size();
    layout.Width = font.TextWidth(text);
    if (ellipsis && layout.Width > box.Width()) {
        const std::u16string_view mark = EllipsisMark(font);
        const int markWidth = font.TextWidth(mark);
        // The mark's width is set aside first: in a box of 100 with a mark of 12, the text gets
        // 88. A box narrower than the mark leaves 0, and the mark is still added, to be cut by the
        // clip when drawn.
        std::size_t length = font.FitUnits(text, std::max(0, box.Width() - markWidth));
        // Spaces before the cut are dropped so that the mark follows the last word directly.
        while (length > 0 && IsBreakingSpace(text[length - 1]))
            --length;
        layout.Length = length;
        layout.Ellipsis = true;
        // Alignment below uses the shortened text and its mark together, so a centred line stays
        // centred after the cut.
        layout.Width = font.PrefixWidth(text, length) + markWidth;
    }
    layout.Baseline = {AlignedLeft(box, layout.Width, alignH), AlignedTop(box, font.Height(), alignV) + font.Ascent()};
    return layout;
}

void DrawTextLine(Painter& painter, const Font& font, std::u16string_view text, const Kit::Rect& box, Color color,
                  AlignH alignH, AlignV alignV, bool ellipsis, std::uint8_t opacity)
{
    const LineLayout layout = LayoutLine(font, text, box, alignH, alignV, ellipsis);
    Painter::Scope scope(painter);
    painter.ClipTo(box);
    if (painter.IsClippedOut())
        return;
    // The end comes back in the same coordinates as the baseline passed in, so the mark can start
    // right there.
    const int end = painter.DrawText(font, text.substr(0, layout.Length), layout.Baseline, color, opacity);
    if (layout.Ellipsis)
        painter.DrawText(font, EllipsisMark(font), {end, layout.Baseline.Y}, color, opacity);
}

std::vector<TextLine> WrapText(const Font& font, std::u16string_view text, int width)
{
    std::vector<TextLine> lines;
    font.BeginText();
    std::size_t paragraph = 0;
    while (paragraph < text.size()) {
        std::size_t end = text.find(u'\n', paragraph);
        const bool endsWithFeed = end != std::u16string_view::npos;
        // Without a feed the paragraph runs to the end of the text, and end + 1 below then stops
        // the outer loop.
        if (!endsWithFeed)
            end = text.size();
        std::size_t position = paragraph;
        // Runs at least once, so an empty paragraph still yields a line of length 0: "a\n\nb"
        // gives three lines.
        do {
            const std::size_t start = position;
            std::size_t lineEnd = end;  // where the line's text ends
            std::size_t next = end;     // where the next line starts
            bool breaksWord = false;
            // With a width of 0 or less only feeds break the text.
            if (width > 0) {
                int x = 0;
                std::size_t breakEnd = std::u16string_view::npos;
                std::size_t breakNext = 0;
                for (std::size_t i = start; i < end;) {
                    const std::size_t at = i;
                    const char32_t c = NextCodePoint(text, i);
                    if (c == u' ') {
                        // A break opportunity: the line could end before this
                        // space (and the spaces before it).
                        std::size_t trimmed = at;
                        while (trimmed > start && IsBreakingSpace(text[trimmed - 1]))
                            --trimmed;
                        // Leading spaces offer no break, as it would leave an empty line. After
                        // several spaces in a row the break still ends at the word, while the next
                        // line starts past the last of them.
                        if (trimmed > start) {
                            breakEnd = trimmed;
                            breakNext = i;
                        }
                        // A space widens the line but is not tested against the width, so spaces
                        // may hang over the edge; the next other character finds the overflow.
                        x += font.GetGlyph(c).Advance;
                        continue;
                    }
                    x += font.GetGlyph(c).Advance;
                    if (x > width) {
                        // With glyphs 10 wide and a width of 50, "aaa bbb" overflows at its second
                        // b (60): the line goes back to length 3 and the next starts at index 4.
                        if (breakEnd != std::u16string_view::npos) {
                            lineEnd = breakEnd;
                            next = breakNext;
                        } else {
                            // No space to break at, so the word is cut before the character that
                            // overflowed. If that is the line's first, it is taken anyway, or the
                            // loop would never advance. Both indices lie between code points, so
                            // no surrogate pair is split.
                            lineEnd = next = at > start ? at : i;
                            breaksWord = next < end && !IsBreakingSpace(text[next]);
                        }
                        break;
                    }
                }
            }
            // The spaces at a break belong to neither line.
            while (next < end && IsBreakingSpace(text[next]))
                ++next;
            lines.push_back({start, lineEnd - start, false, breaksWord});
            position = next;
        } while (position < end);
        // Only the paragraph's last line gets the mark, and a text that ends without a feed has
        // none on its final line.
        lines.back().EndsParagraph = endsWithFeed;
        // Steps over the feed. When the feed was the last character, the empty line after it is
        // added here, because the outer loop ends: "a\n" gives two lines.
        paragraph = end + 1;
        if (endsWithFeed && paragraph == text.size())
            lines.push_back({paragraph, 0, false});
    }
    return lines;
}

Kit::Point MeasureWrapped(const Font& font, std::u16string_view text, int width)
{
    const std::vector<TextLine> lines = WrapText(font, text, width);
    int widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, font.TextWidth(text.substr(line.Start, line.Length)));
    const int count = static_cast<int>(lines.size());
    // The leading after the last line is not counted: three lines of 20 with a leading of 4
    // measure 56. The widest line can exceed the width asked for when a single character is wider
    // than it.
    return {widest, count == 0 ? 0 : count * font.LineHeight() - font.Leading()};
}

void DrawJustifiedLine(Painter& painter, const Font& font, std::u16string_view line, Kit::Point baseline, int width,
                       Color color, std::uint8_t opacity)
{
    const int spaces = static_cast<int>(std::count(line.begin(), line.end(), u' '));
    const int extra = width - font.TextWidth(line);
    // With nothing to stretch, or no room left, the line is drawn as it is, which also keeps the
    // divisions by spaces below from dividing by zero.
    if (spaces == 0 || extra <= 0) {
        painter.DrawText(font, line, baseline, color, opacity);
        return;
    }
    int x = baseline.X;
    int space = 0;
    std::size_t wordStart = 0;
    // Goes one past the end so that the last word, which no space follows, is drawn too.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != u' ')
            continue;
        x = painter.DrawText(font, line.substr(wordStart, i - wordStart), {x, baseline.Y}, color, opacity);
        if (i < line.size()) {
            // The pixels left over from the division go to the first spaces, one each: 11 extra
            // over 3 spaces adds 4, 4 and 3, so the line ends exactly at the width.
            x += font.Advance(u' ') + extra / spaces + (space < extra % spaces ? 1 : 0);
            ++space;
        }
        wordStart = i + 1;
    }
}

void DrawTextBlock(Painter& painter, const Font& font, std::u16string_view text, const Kit::Rect& box, Color color,
                   AlignH alignH, AlignV alignV, std::uint8_t opacity)
{
    const std::vector<TextLine> lines = WrapText(font, text, box.Width());
    if (lines.empty())
        return;
    Painter::Scope scope(painter);
    painter.ClipTo(box);
    if (painter.IsClippedOut())
        return;
    const int lineHeight = font.LineHeight();
    const int height = static_cast<int>(lines.size()) * lineHeight - font.Leading();
    // Taken from the full height, so a block taller than its box and aligned to the bottom starts
    // above it and loses its first lines to the clip.
    int top = AlignedTop(box, height, alignV);
    const Kit::Rect clip = painter.Clip();
    for (std::size_t index = 0; index < lines.size(); ++index, top += lineHeight) {
        // Lines wholly above the clip are skipped, and the first one wholly below ends the loop,
        // as the tops only grow.
        if (top + lineHeight <= clip.Top)
            continue;
        if (top >= clip.Bottom)
            break;
        const TextLine& line = lines[index];
        const std::u16string_view part = text.substr(line.Start, line.Length);
        const int baseline = top + font.Ascent();
        const bool last = index + 1 == lines.size();
        // A paragraph's last line keeps its natural spacing. The final line needs its own test,
        // since without a feed it does not carry EndsParagraph.
        if (alignH == AlignH::Justify && !line.EndsParagraph && !last) {
            DrawJustifiedLine(painter, font, part, {box.Left, baseline}, box.Width(), color, opacity);
            continue;
        }
        painter.DrawText(font, part, {AlignedLeft(box, font.TextWidth(part), alignH), baseline}, color, opacity);
    }
}

}  // namespace Graphics
