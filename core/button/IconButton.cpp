/*
 * A state change picks one of four bitmaps and hands it to the image child, while a refresh
 * centres that image by the size it has at that moment.
 */
#include "core/button/IconButton.h"

#include "kit/resources/Bitmap.h"

namespace Button {

IconButton::IconButton()
{
    Caption->OnSetAutoSize(true);
    IconImage->OnSetBounds({10, 10, 58, 58});
    IconImage->OnSetAutoSize(true);
    // The image starts with this bitmap while Icon_ is still null, so OnGetIcon returns null until
    // the first OnSetIcon.
    IconImage->OnSetBitmap(&Resources::DefaultBitmap);
    Add(IconImage);
}

void IconButton::Refresh()
{
    Button::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = IconImage->OnGetSize();
    // A 40 by 40 icon in a 100 by 60 control gets left 30 and top 10; a larger icon gets negative
    // values and overhangs.
    const int32_t left = (size.X - icon.X) / 2;
    const int32_t top = (size.Y - icon.Y) / 2;
    IconImage->OnSetBounds({left, top, left + icon.X, top + icon.Y});
}

void IconButton::RefreshCtrlState(uint16_t state)
{
    Button::RefreshCtrlState(state);
    switch (state) {
    case Forms::CtrlStateDisabled:
        OnSetIcon(Disabled_Icon);
        break;
    case Forms::CtrlStateNonfocused:
        OnSetIcon(Nonfocused_Icon);
        break;
    case Forms::CtrlStateDefault:
        OnSetIcon(Default_Icon);
        break;
    case Forms::CtrlStateFocused:
        OnSetIcon(Focused_Icon);
        break;
    default:
        break;
    }
}

void IconButton::OnSetIcon(Resources::Bitmap* icon)
{
    Icon_ = icon;
    if (IconImage->OnGetBitmap() != icon)
        IconImage->OnSetBitmap(icon);
}

}  // namespace Button
