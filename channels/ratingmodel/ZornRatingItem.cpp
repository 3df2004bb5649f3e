#include "channels/ratingmodel/ZornRatingItem.h"

#include "channels/ratingmodel/RatingItem.h"
#include "channels/ratingmodel/TVRatingItem.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ParentalLocks {

ZornRatingItem::ZornRatingItem()
{
    OnSetBounds({0, 0, 86, 32});
    OnSetTextAlignH(Views::AlignLeft);
    Nonfocused_Bitmap = &Bitmaps::PinButtonNonfocus;
    Default_Bitmap = &Bitmaps::PinButtonNonfocus;
    Focused_Bitmap = &Bitmaps::PinButtonFocus;
    SetOneTextLook(this, Fonts::MediumFont, Colors::StandardTextColor);
    UnCheck_Bitmap = nullptr;
    Checked_Bitmap = &Bitmaps::LockImage;
    OnSetIsChecked(false);
}

void ZornRatingItem::Refresh()
{
    CheckBox::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = OnGetIsChecked() ? IconImage->OnGetSize() : Kit::Point {};
    IconImage->OnSetBounds({1, 1, 1 + icon.X, 1 + icon.Y});
    Caption->OnSetBounds({1 + icon.X, 2, size.X, size.Y});
}

ZornTVRatingItem::ZornTVRatingItem()
{
    OnSetBounds({0, 0, 32, 32});
    OnSetText(Kit::String());
}

}  // namespace ParentalLocks
