#pragma once

#include "kit/core/View.h"
#include "kit/graphics/Color.h"
#include "kit/resources/FontStyle.h"
#include "kit/views/Align.h"

namespace Graphics {
class Font;
}

namespace Views {

// How much room a text needs against how much its view gives it, in pixels:
// the width of a single line against the view's width; for a wrapped text the
// height of its lines against the view's height, or the width of a word that
// had to be broken against the line's width.
struct TextFit {
    int32_t Needs = 0;
    int32_t Has = 0;
    bool Clipped() const { return Needs > Has; }
};

// One line of text in a box: the string in a font and colour (alpha
// included), aligned horizontally and vertically inside the bounds (the line's
// ascent plus descent is what is centred), clipped to them. A string too wide
// for the box ends in "…" (or "..." when the face lacks it) after the last
// whole character that leaves room for it, never cut inside a glyph; the view
// then counts as clipped (GetFit, kit/views/TextFit.h), unless its text comes
// from outside the set (OutsideText), whose elision is meant. An optional
// shadow draws the text once more `Shadow` pixels right and down in
// `ShadowColor`, below it.
//
// With `AutoSize` the view takes the size of its text: the bounds given to it
// become the box the text is aligned in, and the view shrinks or grows to the
// text inside that box, so left alignment keeps the left edge, right alignment
// the right edge and centring the centre. It follows every change of text,
// font or shadow.
//
// Without a font (size 0), or before the UI font is registered, nothing is
// drawn and the text measures 0.
class Text : public Core::View {
    KIT_CLASS(Views, Text, Core::View)
public:
    Kit::String OnGetString() { return String_; }
    void OnSetString(Kit::String string);
    Resources::FontStyle OnGetFont() { return Font_; }
    void OnSetFont(Resources::FontStyle font);
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);
    int32_t OnGetAlignH() { return AlignH_; }
    void OnSetAlignH(int32_t align);
    int32_t OnGetAlignV() { return AlignV_; }
    void OnSetAlignV(int32_t align);
    bool OnGetAutoSize() { return AutoSize_; }
    void OnSetAutoSize(bool autoSize);
    // Kept for the screens that ask for it: every line too wide for its box
    // ends in the ellipsis.
    bool OnGetEllipsis() { return Ellipsis_; }
    void OnSetEllipsis(bool ellipsis);
    // The text comes from outside the set (a name or title from a stick, a
    // media server or a broadcast), so it may be of any length: a line too
    // wide for its box ends in the ellipsis as meant, and the fit check takes
    // it as drawn whole. A text of the set's own must fit its box, in every
    // language, whatever else the view asks for.
    bool OnGetOutsideText() { return OutsideText_; }
    void OnSetOutsideText(bool outside) { OutsideText_ = outside; }
    // 0 (none) to 3 pixels.
    int32_t OnGetShadow() { return Shadow_; }
    void OnSetShadow(int32_t shadow);
    Graphics::Color OnGetShadowColor() { return ShadowColor_; }
    void OnSetShadowColor(Graphics::Color color);

    // The size of the whole text as drawn without cutting (shadow included).
    virtual Kit::Point GetTextSize();
    // The room the text needs against the room the view gives it.
    virtual TextFit GetFit();
    // Where the text lies in the owner's coordinates, as it is drawn now
    // (aligned, and cut by the ellipsis).
    virtual Kit::Rect GetTextArea();
    // Width of the first `length` characters of the string (a cursor's x
    // relative to the text's left edge).
    int32_t GetPrefixWidth(int32_t length);
    // Applies the auto-size rule again (after the box changed its meaning).
    void AdjustBounds();

    void OnSetBounds(Kit::Rect bounds) override;
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;
    // Draws the glyphs alone (no shadow) in `color` where Draw lays them out,
    // without cutting them at the box, so that the fit check can tell what
    // Draw and the views around leave of them. Lines of a wrapped text that
    // miss `clip` (in the painter's coordinates) may be left out.
    virtual void DrawGlyphs(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, Graphics::Color color);

protected:
    // The engine's font for `Font`, or null.
    const Graphics::Font* GetGraphicsFont();
    // The bounds that auto-size gives the view inside `box`.
    virtual Kit::Rect FitBounds(Kit::Rect box);
    // Called when the text's content or look changed: re-fits and redraws.
    virtual void TextChanged();
    // Called by Draw: reports the view once when its text is clipped.
    void NoteDrawn();

private:
    Kit::String String_;
    Resources::FontStyle Font_;
    Graphics::Color Color_ = 0xFF000000;
    Graphics::Color ShadowColor_ = 0x40000000;
    Kit::Rect Box_;
    int32_t AlignH_ = AlignLeft;
    int32_t AlignV_ = AlignTop;
    int32_t Shadow_ = 0;
    bool AutoSize_ = false;
    bool Ellipsis_ = false;
    bool OutsideText_ = false;
    bool ReportedClipped_ = false;
};

}  // namespace Views
