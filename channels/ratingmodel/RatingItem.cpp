/*
 * Lays out and colours the check box shared by the rating tables. The constructor sets one look
 * for all states and then changes the focused text colour; Refresh places icon and caption from
 * the current sizes.
 */
#include "channels/ratingmodel/RatingItem.h"

#include "facade/optiondb/OptionDataClass.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

namespace {

constexpr int32_t IconMargin = 5;

}  // namespace

void SetOneTextLook(::Button::CheckBox* box, Resources::FontStyle font, Graphics::Color color)
{
    box->Default_TextFont = font;
    box->Disabled_TextFont = font;
    box->Nonfocused_TextFont = font;
    box->Focused_TextFont = font;
    box->Default_TextColor = color;
    box->Disabled_TextColor = color;
    box->Nonfocused_TextColor = color;
    box->Focused_TextColor = color;
}

RatingItem::RatingItem()
{
    OnSetBounds({0, 0, 86, 28});
    OnSetText(OptionDatabase::TextOf(&Strings::SID_TV_RATING_TV_Y));
    OnSetTextAlignH(Views::AlignLeft);
    SetOneTextLook(this, Fonts::MediumFont, Colors::StandardTextColor);
    // Has to follow SetOneTextLook, which sets the focused colour as well.
    Focused_TextColor = Colors::Black;
    Default_BackgroundColor = Colors::StandardBgColor;
    Disabled_BackgroundColor = Colors::StandardBgColor;
    Nonfocused_BackgroundColor = Colors::StandardBgColor;
    Focused_BackgroundColor = Colors::HighlightBgColor;
    UnCheck_Bitmap = &Bitmaps::CheckBox_s;
    Checked_Bitmap = &Bitmaps::CheckBox_x;
    OnSetIsChecked(false);
}

void RatingItem::Refresh()
{
    CheckBox::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = IconImage->OnGetSize();
    // Centres the icon vertically: an 18 by 18 icon in a box 28 high gets top 5, and the caption
    // then starts at 5 + 18 + 5 = 28.
    const int32_t top = (size.Y - icon.Y) / 2;
    // Set after the base Refresh so that these bounds are the ones that remain.
    IconImage->OnSetBounds({IconMargin, top, IconMargin + icon.X, top + icon.Y});
    Caption->OnSetBounds({IconMargin + icon.X + IconMargin, 0, size.X, size.Y});
}

}  // namespace ParentalLocks
