/*
 * Styles the base button with a default size, text, bitmaps, colours and fonts for its disabled,
 * nonfocused and focused states, and fixes the caption's top on refresh.
 */
#include "facade/ruziriv/Button.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace RuziRiv {

Button::Button()
{
    OnSetBounds({0, 0, 110, 27});
    OnSetText("Text");
    Disabled_TextColor = Colors::DisableTextColor;
    Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    Nonfocused_TextColor = Colors::DefaultTextColor;
    Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Disabled_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::EPGListFont;
}

void Button::Refresh()
{
    ::Button::Button::Refresh();
    // Read after the base refresh, so the remaining bounds stay as that left them.
    Kit::Rect caption = Caption->OnGetBounds();
    caption.Top = 2;
    Caption->OnSetBounds(caption);
}

}  // namespace RuziRiv
