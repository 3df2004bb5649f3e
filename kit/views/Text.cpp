/*
 * Holds, measures and draws one line of text with an optional shadow. Setters that can alter the
 * text's size or place go through TextChanged, which repaints and fits again; colour setters only
 * invalidate. Box_ keeps the bounds that were asked for, and with auto-size the view's real bounds
 * are derived from it by FitBounds. Draw, DrawGlyphs and GetTextArea lay the line out in the same
 * box, so that they agree.
 */
#include "kit/views/Text.h"

#include <algorithm>

#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/TextLayout.h"
#include "kit/runtime/Runtime.h"
#include "kit/views/TextFit.h"

namespace Views {

void Text::OnSetString(Kit::String string)
{
    if (string == String_)
        return;
    String_ = string;
    TextChanged();
}

void Text::OnSetFont(Resources::FontStyle font)
{
    if (font == Font_)
        return;
    Font_ = font;
    TextChanged();
}

void Text::OnSetColor(Graphics::Color color)
{
    if (color == Color_)
        return;
    Color_ = color;
    Invalidate();
}

void Text::OnSetAlignH(int32_t align)
{
    if (align == AlignH_)
        return;
    AlignH_ = align;
    TextChanged();
}

void Text::OnSetAlignV(int32_t align)
{
    if (align == AlignV_)
        return;
    AlignV_ = align;
    TextChanged();
}

void Text::OnSetAutoSize(bool autoSize)
{
    if (autoSize == AutoSize_)
        return;
    AutoSize_ = autoSize;
    // Switching on takes the current bounds as the box. Switching off leaves the view at its
    // fitted size, as the earlier box is overwritten here.
    Box_ = OnGetBounds();
    if (AutoSize_)
        View::OnSetBounds(FitBounds(Box_));
}

void Text::OnSetEllipsis(bool ellipsis)
{
    if (ellipsis == Ellipsis_)
        return;
    Ellipsis_ = ellipsis;
    Invalidate();
}

void Text::OnSetShadow(int32_t shadow)
{
    // Clamped before the comparison, so asking for 7 when the shadow is already 3 changes nothing.
    shadow = std::clamp(shadow, 0, 3);
    if (shadow == Shadow_)
        return;
    Shadow_ = shadow;
    TextChanged();
}

void Text::OnSetShadowColor(Graphics::Color color)
{
    if (color == ShadowColor_)
        return;
    ShadowColor_ = color;
    if (Shadow_ > 0)
        Invalidate();
}

const Graphics::Font* Text::GetGraphicsFont()
{
    return Font_.Size > 0 ? Graphics::FontEngine::Instance().Get(Font_) : nullptr;
}

Kit::Point Text::GetTextSize()
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font)
        return {0, 0};
    return {font->TextWidth(String_.View()) + Shadow_, font->Height() + Shadow_};
}

TextFit Text::GetFit()
{
    // GetTextSize would still give an empty string the width of the shadow.
    if (String_.IsEmpty())
        return {};
    return {GetTextSize().X, OnGetBounds().Width()};
}

void Text::NoteDrawn()
{
    // A text moving or fading past others while an animation runs is not
    // clipped: it is checked once nothing moves (an image turning its frames
    // in place, the waiting circle, moves nothing).
    if (ReportedClipped_ || !ClippedTextReporterSet() || Kit::IsMotionActive())
        return;
    // A text that passes is checked again at its next draw, since its surroundings may have
    // changed by then.
    const TextCheck check = CheckText(this);
    if (!check.Clipped())
        return;
    // Nothing clears this flag, so a view is reported once in its life, even if its string changes
    // later.
    ReportedClipped_ = true;
    ReportClippedText(this, check);
}

Kit::Rect Text::GetTextArea()
{
    const Graphics::Font* font = GetGraphicsFont();
    const Kit::Rect bounds = OnGetBounds();
    if (!font)
        return {bounds.Left, bounds.Top, bounds.Left, bounds.Top};
    const Kit::Rect box {bounds.Left, bounds.Top, bounds.Right - Shadow_, bounds.Bottom - Shadow_};
    const Graphics::LineLayout layout =
        Graphics::LayoutLine(*font, String_.View(), box, ToAlignH(AlignH_), ToAlignV(AlignV_), true);
    // The layout gives a baseline, not a top: with a baseline of 30, an ascent of 16 and a height
    // of 20, the area runs from 14 to 34.
    const int32_t top = layout.Baseline.Y - font->Ascent();
    return {layout.Baseline.X, top, layout.Baseline.X + layout.Width, top + font->Height()};
}

int32_t Text::GetPrefixWidth(int32_t length)
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font)
        return 0;
    // A length beyond the string gives the full width and a negative one gives 0.
    const auto units = static_cast<std::size_t>(std::clamp(length, 0, String_.Length()));
    return font->PrefixWidth(String_.View(), units);
}

void Text::AdjustBounds()
{
    // Calls the base setter directly: this class's own OnSetBounds would store the fitted bounds
    // as the new Box_, and the text would lose the box it is aligned in.
    if (AutoSize_)
        View::OnSetBounds(FitBounds(Box_));
}

void Text::OnSetBounds(Kit::Rect bounds)
{
    Box_ = bounds;
    View::OnSetBounds(AutoSize_ ? FitBounds(bounds) : bounds);
}

Kit::Rect Text::FitBounds(Kit::Rect box)
{
    return AlignedRect(box, GetTextSize(), AlignH_ == AlignJustify ? AlignLeft : AlignH_, AlignV_);
}

void Text::TextChanged()
{
    // Invalidated before the bounds move, so that the area the text leaves is repainted too.
    Invalidate();
    AdjustBounds();
}

void Text::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font || String_.IsEmpty())
        return;
    NoteDrawn();
    const Kit::Rect bounds = OnGetBounds().Offset(offset);
    const Kit::Rect box {bounds.Left, bounds.Top, bounds.Right - Shadow_, bounds.Bottom - Shadow_};
    // Drawn first, so that the text covers it. In bounds 100 wide with a shadow of 2, the text
    // gets columns 0 to 97 and the shadow 2 to 99.
    if (Shadow_ > 0)
        Graphics::DrawTextLine(painter, *font, String_.View(), box.Offset(Shadow_, Shadow_), ShadowColor_,
                               ToAlignH(AlignH_), ToAlignV(AlignV_), true, opacity);
    Graphics::DrawTextLine(painter, *font, String_.View(), box, Color_, ToAlignH(AlignH_), ToAlignV(AlignV_), true,
                           opacity);
}

void Text::DrawGlyphs(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, Graphics::Color color)
{
    const Graphics::Font* font = GetGraphicsFont();
    if (!font || String_.IsEmpty())
        return;
    const Kit::Rect bounds = OnGetBounds().Offset(offset);
    const Kit::Rect box {bounds.Left, bounds.Top, bounds.Right - Shadow_, bounds.Bottom - Shadow_};
    const Graphics::LineLayout layout =
        Graphics::LayoutLine(*font, String_.View(), box, ToAlignH(AlignH_), ToAlignV(AlignV_), true);
    // Only the part the layout kept is drawn; the ellipsis then starts where that part ended.
    const int end = painter.DrawText(*font, String_.View().substr(0, layout.Length), layout.Baseline, color);
    if (layout.Ellipsis)
        painter.DrawText(*font, Graphics::EllipsisMark(*font), {end, layout.Baseline.Y}, color);
}

}  // namespace Views
