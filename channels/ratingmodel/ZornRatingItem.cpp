/*
 * Styles check boxes that show a lock bitmap while checked and lays out the lock and caption. The
 * constructors set size, bitmaps, font and text once; Refresh recomputes both positions from the
 * current size and checked state.
 */
#include "channels/ratingmodel/ZornRatingItem.h"

#include "channels/ratingmodel/RatingItem.h"
#include "channels/ratingmodel/TVRatingItem.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ParentalLocks {

namespace {

constexpr int32_t RatingBoxMargin = 5;

}  // namespace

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
    // The base runs first, so the bounds set below are the ones that stay.
    CheckBox::Refresh();
    // The lock and the label keep the other grids' margin from the box's
    // edge, clear of its frame and focus ring.
    const Kit::Point size = OnGetSize();
    // An unchecked box counts its icon as zero wide, which lets the caption move left.
    const Kit::Point icon = OnGetIsChecked() ? IconImage->OnGetSize() : Kit::Point {};
    const int32_t top = (size.Y - icon.Y) / 2;
    IconImage->OnSetBounds({RatingBoxMargin, top, RatingBoxMargin + icon.X, top + icon.Y});
    // A lock 20 wide puts the caption at 5 + 20 + 5 = 30; without one it starts at 5.
    const int32_t left = icon.X > 0 ? RatingBoxMargin + icon.X + RatingBoxMargin : RatingBoxMargin;
    Caption->OnSetBounds({left, 2, size.X - RatingBoxMargin, size.Y});
}

ZornTVRatingItem::ZornTVRatingItem()
{
    OnSetBounds({0, 0, 32, 32});
    OnSetText(Kit::String());
}

}  // namespace ParentalLocks
