/*
 * Wraps a string to the view's width less its shadow, and measures and draws the resulting lines.
 * WrapTo holds the one cache of lines, which a new width or TextChanged makes stale; measuring,
 * fitting and drawing all read it. Draw and DrawGlyphs share DrawLinesIn, which picks the lines
 * that meet the clip, so both place their glyphs alike.
 */
#include "kit/views/MultilineText.h"

#include <algorithm>

#include "kit/graphics/Font.h"
#include "kit/graphics/Painter.h"

namespace Views {

void MultilineText::OnSetRowDistance(int32_t distance)
{
    if (distance == RowDistance_)
        return;
    // The row distance leaves the line breaks as they are but changes the block's height, so an
    // auto-sized view has to be fitted again.
    RowDistance_ = distance;
    TextChanged();
}

const std::vector<Graphics::TextLine>& MultilineText::WrapTo(int32_t width)
{
    // The width is the only key compared here. A change of text or font has to clear LinesValid_
    // through TextChanged, or the old lines would be returned.
    if (LinesValid_ && width == WrapWidth_)
        return Lines_;
    Lines_.clear();
    if (const Graphics::Font* font = GetGraphicsFont())
        Lines_ = Graphics::WrapText(*font, OnGetString().View(), width);
    WrapWidth_ = width;
    LinesValid_ = true;
    return Lines_;
}

const std::vector<Graphics::TextLine>& MultilineText::GetLines()
{
    return WrapTo(OnGetBounds().Width() - OnGetShadow());
}

int32_t MultilineText::GetLinePitch()
{
    const Graphics::Font* font = GetGraphicsFont();
    return font ? font->LineHeight() + RowDistance_ : 0;
}

int32_t MultilineText::GetBlockHeight(int32_t count)
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font || count <= 0)
        return 0;
    // The last line has no row distance and no leading below it. With a line height of 20, a
    // leading of 2 and a row distance of 4, three lines take 3 * 24 - 4 - 2 = 66 pixels.
    return count * GetLinePitch() - RowDistance_ - font->Leading();
}

Kit::Point MultilineText::GetTextSize()
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font)
        return {0, 0};
    // Held in a local so that the string outlasts the views taken from it in the loop.
    const Kit::String text = OnGetString();
    const std::vector<Graphics::TextLine>& lines = GetLines();
    int32_t widest = 0;
    for (const Graphics::TextLine& line : lines)
        widest = std::max(widest, font->TextWidth(text.View().substr(line.Start, line.Length)));
    const int32_t shadow = OnGetShadow();
    return {widest + shadow, GetBlockHeight(static_cast<int32_t>(lines.size())) + shadow};
}

TextFit MultilineText::GetFit()
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font)
        return {};
    const std::vector<Graphics::TextLine>& lines = GetLines();
    const Kit::String text = OnGetString();
    const int32_t width = OnGetBounds().Width() - OnGetShadow();
    // A broken word decides before the height does: the first one found is returned as a width,
    // and heights are compared only when no word is broken.
    for (const Graphics::TextLine& line : lines) {
        if (!line.BreaksWord)
            continue;
        // The whole word, from the line's start to the next space.
        const std::u16string_view rest = text.View().substr(line.Start);
        const std::u16string_view word = rest.substr(0, std::min(rest.find_first_of(u" \n"), rest.size()));
        return {font->TextWidth(word), width};
    }
    const int32_t height = GetBlockHeight(static_cast<int32_t>(lines.size())) + OnGetShadow();
    return {height, OnGetBounds().Height()};
}

Kit::Rect MultilineText::GetTextArea()
{
    const Kit::Rect bounds = OnGetBounds();
    const Kit::Point size = GetTextSize();
    // Justifying concerns single lines; the block as a whole is then placed at the left.
    const int32_t alignH = OnGetAlignH() == AlignJustify ? AlignLeft : OnGetAlignH();
    return AlignedRect(bounds, size, alignH, OnGetAlignV());
}

Kit::Rect MultilineText::FitBounds(Kit::Rect box)
{
    const int32_t shadow = OnGetShadow();
    // Wraps to the box and not to the current bounds, which are still the old ones while new
    // bounds are being set. The result keeps the box's width, so a later GetLines finds these
    // lines in the cache.
    const auto count = static_cast<int32_t>(WrapTo(box.Width() - shadow).size());
    const int32_t height = count > 0 ? GetBlockHeight(count) + shadow : 0;
    return AlignedRect(box, {box.Width(), height}, AlignLeft, OnGetAlignV());
}

void MultilineText::TextChanged()
{
    // Cleared before the base call, which may fit the bounds and would otherwise measure the old
    // lines.
    LinesValid_ = false;
    Text::TextChanged();
}

int32_t MultilineText::GetBlockTop(Kit::Rect box, int32_t count)
{
    return AlignedRect(box, {0, GetBlockHeight(count)}, AlignLeft, OnGetAlignV()).Top;
}

void MultilineText::DrawLinePass(Graphics::Painter& painter, const Graphics::Font& font, int32_t index, int32_t top,
                                 Kit::Rect box, int32_t justifyWidth, Graphics::Color color, int32_t shift,
                                 uint8_t opacity)
{
    const std::vector<Graphics::TextLine>& lines = GetLines();
    const Graphics::TextLine& line = lines[static_cast<size_t>(index)];
    const Kit::String text = OnGetString();
    const std::u16string_view part = text.View().substr(line.Start, line.Length);
    const int32_t baseline = top + font.Ascent();
    const int32_t alignH = OnGetAlignH();
    // The last line of a paragraph keeps its natural width. The index test exempts the last line
    // of the text whatever its flag says.
    const bool justify = alignH == AlignJustify && !line.EndsParagraph && static_cast<size_t>(index) + 1 < lines.size();
    const int32_t width = justify ? justifyWidth : font.TextWidth(part);
    // Only the left edge is used, so the height passed is 0.
    const int32_t left = AlignedRect(box, {width, 0}, alignH == AlignJustify ? AlignLeft : alignH, AlignTop).Left;
    if (justify)
        Graphics::DrawJustifiedLine(painter, font, part, {left + shift, baseline + shift}, width, color, opacity);
    else
        painter.DrawText(font, part, {left + shift, baseline + shift}, color, opacity);
}

void MultilineText::DrawLine(Graphics::Painter& painter, const Graphics::Font& font, int32_t index, int32_t top,
                             Kit::Rect box, int32_t justifyWidth, uint8_t opacity)
{
    const int32_t shadow = OnGetShadow();
    // The shadow pass comes first, so that the text lies over it.
    if (shadow > 0)
        DrawLinePass(painter, font, index, top, box, justifyWidth, OnGetShadowColor(), shadow, opacity);
    DrawLinePass(painter, font, index, top, box, justifyWidth, OnGetColor(), 0, opacity);
}

template <class DrawOne>
void MultilineText::DrawLinesIn(Kit::Rect clip, Kit::Point offset, DrawOne draw)
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font)
        return;
    const auto count = static_cast<int32_t>(GetLines().size());
    const int32_t shadow = OnGetShadow();
    const Kit::Rect bounds = OnGetBounds().Offset(offset);
    // The shadow's room is taken off before aligning, so that the shifted copy still fits in the
    // bounds.
    const Kit::Rect box {bounds.Left, bounds.Top, bounds.Right - shadow, bounds.Bottom - shadow};
    const int32_t pitch = GetLinePitch();
    const int32_t top = GetBlockTop(box, count);
    // Lines above the clip are skipped without measuring them.
    const int32_t first = pitch > 0 ? std::max(0, (clip.Top - top) / pitch - 1) : 0;
    for (int32_t index = first; index < count; ++index) {
        const int32_t lineTop = top + index * pitch;
        if (lineTop >= clip.Bottom)
            break;
        if (lineTop + font->Height() + shadow <= clip.Top)
            continue;
        draw(*font, index, lineTop, box);
    }
}

void MultilineText::Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity)
{
    if (!GetGraphicsFont() || GetLines().empty())
        return;
    NoteDrawn();
    DrawLinesIn(clip, offset, [&](const Graphics::Font& font, int32_t index, int32_t top, Kit::Rect box) {
        DrawLine(painter, font, index, top, box, box.Width(), opacity);
    });
}

void MultilineText::DrawGlyphs(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, Graphics::Color color)
{
    // Unlike Draw, this makes one pass at full opacity and does not call NoteDrawn, so it starts
    // no clipping check.
    DrawLinesIn(clip, offset, [&](const Graphics::Font& font, int32_t index, int32_t top, Kit::Rect box) {
        DrawLinePass(painter, font, index, top, box, box.Width(), color, 0, 255);
    });
}

}  // namespace Views
