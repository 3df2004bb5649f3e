/*
 * Gives the option pop-ups' controls their size, bitmaps, colours and fonts, set once in the
 * constructors. Both spinner kinds pass themselves to one helper, so a change there reaches both,
 * while the option row sets its own bounds and bitmaps.
 */
#include "nonmenu/options/OptionPopUpStyles.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect SpinnerBounds {0, 0, 70, 30};

// The looks both spinners share.
void StyleSpinner(::Button::ButtonClass& spinner)
{
    spinner.OnSetBounds(SpinnerBounds);
    spinner.Nonfocused_Bitmap = &Bitmaps::ChannelLockButtonNonfocus;
    spinner.Nonfocused_TextColor = Colors::StandardTextColor;
    spinner.Nonfocused_TextFont = Fonts::MediumFont;
    spinner.Focused_Bitmap = &Bitmaps::ChannelLockButtonFocus;
    spinner.Focused_TextColor = Colors::VarnellMenuTextFocused;
    spinner.Focused_TextFont = Fonts::EPGListFont;
}

}  // namespace

OptionButton::OptionButton()
{
    OnSetBounds({0, 0, 180, 27});
    Nonfocused_Bitmap = nullptr;
    Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
}

NumberSpinner::NumberSpinner()
{
    StyleSpinner(*this);
    WrapAround = true;
}

TextSpinner::TextSpinner()
{
    StyleSpinner(*this);
    WrapAround = true;
}

}  // namespace NonMenuSystem
