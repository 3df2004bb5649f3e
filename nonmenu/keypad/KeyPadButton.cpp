/*
 * Gives a keyboard key its square size and its look; text colour and font are the same in both
 * states, so the bitmap alone shows the focus.
 */
#include "nonmenu/keypad/KeyPadButton.h"

#include "resources/bitmaps/KeyPadBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

KeyPadButton::KeyPadButton()
{
    OnSetBounds({0, 0, Size, Size});
    Nonfocused_Bitmap = &Bitmaps::KeyPadButtonNonfocus;
    Focused_Bitmap = &Bitmaps::KeyPadButtonFocus;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Focused_TextColor = Colors::StandardTextColor;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::MediumFont;
}

}  // namespace NonMenuSystem
