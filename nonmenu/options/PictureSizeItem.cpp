/*
 * Draws one row of the picture-size list: a badge, a caption and the colours for each state.
 * Setting the badge image posts a refresh, because Refresh measures the badge to decide where the
 * caption starts.
 */
#include "nonmenu/options/PictureSizeItem.h"

#include "kit/forms/Ctrl.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t BadgeLeft = 11;
constexpr int32_t CaptionLeft = 10;
constexpr int32_t BadgeGap = 6;

}  // namespace

PictureSizeItem::PictureSizeItem()
{
    OnSetBounds({0, 0, 180, 27});
    OnSetText("Text");
    OnSetTextAlignH(Views::AlignLeft);
    // Refresh sets the caption's bounds by hand, so the text must not size itself.
    Caption->OnSetAutoSize(false);
    Nonfocused_TextColor = Colors::StandardTextColor;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Focused_TextFont = Fonts::EPGListFont;
    Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    Disabled_TextColor = Colors::CBOptionBg;
    Disabled_TextFont = Fonts::MediumFont;
    Badge->OnSetAutoSize(true);
    Add(Badge);
}

void PictureSizeItem::OnSetIndexImage(Resources::Bitmap* bitmap)
{
    IndexImage = bitmap;
    Badge->OnSetBitmap(bitmap);
    PostRefresh();
}

void PictureSizeItem::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    // Follows the base call so that the focused colour does not win. Only the colour is replaced
    // here; whatever else the base set for the focused state stays.
    if (state == Forms::CtrlStateFocused && OnGetIsDisabled())
        OnSetTextColor(Disabled_TextColor);
}

void PictureSizeItem::Refresh()
{
    IconButton::Refresh();
    const Kit::Point size = OnGetSize();
    BgImage->OnSetBounds({0, 0, size.X, size.Y});
    BgFrame->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Point badge = Badge->OnGetSize();
    const int32_t top = (size.Y - badge.Y) / 2;
    Badge->OnSetBounds({BadgeLeft, top, BadgeLeft + badge.X, top + badge.Y});
    // The caption begins after the colour badge, so the badge never hides
    // its first letters.
    Kit::Rect caption = Caption->OnGetBounds();
    // A badge 18 pixels wide puts the caption at 11 + 18 + 6 = 35. Without a bitmap, or with one
    // of no width, it starts at 10.
    caption.Left = Badge->OnGetBitmap() && badge.X > 0 ? BadgeLeft + badge.X + BadgeGap : CaptionLeft;
    Caption->OnSetBounds(caption);
}

}  // namespace NonMenuSystem
