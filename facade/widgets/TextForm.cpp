/*
 * Shows one text view inside a scroll form and turns keys into scrolling. Look setters go through
 * a shared helper that updates the page's field and the view together. Key handling hands the
 * result of each scroll to another helper, which signals the owner and decides whether the key
 * counts as taken.
 */
#include "facade/widgets/TextForm.h"

#include <algorithm>

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace RuziRiv {

TextForm::TextForm()
{
    Text->OnSetBounds({0, 0, 200, 100});
    Text->OnSetAutoSize(true);
    // The view starts with the page's look, so that setting a default value
    // later has nothing to pass on.
    Text->OnSetAlignH(AlignH_);
    Text->OnSetColor(Color_);
    Text->OnSetShadow(Shadow_);
    Text->OnSetShadowColor(ShadowColor_);
    Add(Text);
}

// Skipping an equal value is right only while field and view agree, so a look changed directly on
// the view can make a later setter do nothing. V and P are separate because a setter's parameter
// type may differ from the field's.
template <class V, class P>
void TextForm::Pass(V& field, V value, void (Views::Text::*setter)(P))
{
    if (value == field)
        return;
    field = value;
    (Text.Get()->*setter)(value);
}

void TextForm::OnSetAlignH(int16_t align)
{
    Pass(AlignH_, align, &Views::Text::OnSetAlignH);
}

void TextForm::OnSetFont(Resources::FontStyle font)
{
    Pass(Font_, font, &Views::Text::OnSetFont);
}

void TextForm::OnSetString(Kit::String string)
{
    Pass(String_, string, &Views::Text::OnSetString);
}

void TextForm::OnSetColor(Graphics::Color color)
{
    Pass(Color_, color, &Views::Text::OnSetColor);
}

void TextForm::OnSetShadow(int32_t shadow)
{
    // Clamped before the comparison, so a 5 while 3 is stored changes nothing.
    Pass(Shadow_, std::clamp(shadow, 0, 3), &Views::Text::OnSetShadow);
}

void TextForm::OnSetShadowColor(Graphics::Color color)
{
    Pass(ShadowColor_, color, &Views::Text::OnSetShadowColor);
}

Kit::Rect TextForm::GetTextViewArea()
{
    const Kit::Rect bounds = OnGetBounds();
    return {0, 0, bounds.Width(), bounds.Height()};
}

void TextForm::OnSetBounds(Kit::Rect bounds)
{
    // The old width has to be read before the base call replaces the bounds.
    const int32_t width = OnGetBounds().Width();
    Forms::ScrollForm::OnSetBounds(bounds);
    if (bounds.Width() == width)
        return;
    // The view keeps its scrolled place; the scroll form clamps the position
    // to the re-wrapped text after this event.
    const Kit::Point scroll = OnGetScrollPos();
    // Scrolled down by 40, a 200 by 100 page places the view at {0, -40, 200, 60}.
    Text->OnSetBounds(GetTextViewArea().Offset({-scroll.X, -scroll.Y}));
}

Kit::XObject* TextForm::Scrolled(bool moved)
{
    if (!moved)
        return nullptr;
    Kit::Signal(OnResetTimeout, this);
    return this;
}

Kit::XObject* TextForm::HandleKeyDown(Core::KeyEvent& key)
{
    // The zero test keeps an event with code 0 from matching a page key left at 0, its value for
    // none. Page keys are tested before the arrows and win if an owner assigns the same code.
    if (key.Code != 0 && key.Code == PageUpKey)
        return Scrolled(ScrollPages(0, -1));
    if (key.Code != 0 && key.Code == PageDownKey)
        return Scrolled(ScrollPages(0, 1));
    switch (key.Code) {
    case Core::KEY_UP:
        return Scrolled(ScrollLines(0, -1));
    case Core::KEY_DOWN:
        return Scrolled(ScrollLines(0, 1));
    case Core::KEY_LEFT:
        // The result is dropped, so OnResetTimeout is signalled even when the page could not move
        // sideways.
        ScrollLines(-1, 0);
        return Scrolled(true);
    case Core::KEY_RIGHT:
        ScrollLines(1, 0);
        return Scrolled(true);
    default:
        return Forms::ScrollForm::HandleKeyDown(key);
    }
}

}  // namespace RuziRiv
