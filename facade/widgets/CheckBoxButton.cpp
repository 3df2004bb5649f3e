/*
 * Gives the product's check boxes their bitmaps, sizes and caption settings. The captioned variant
 * builds on the bare one and corrects the base class's layout and text colour after each base
 * call, so the base call has to come first in both overrides.
 */
#include "facade/widgets/CheckBoxButton.h"

#include "facade/ruziriv/HelpTexts.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace RuziRiv {

CheckBoxButton::CheckBoxButton()
    : HelpString(HelpLabels(Strings::SID_SELECT_DESELECT, Strings::SID_BACK)), HelpMask(kHelpOkReturn)
{
    OnSetBounds({0, 0, 27, 27});
    Focused_Bitmap = &Bitmaps::CheckBoxButtonFocus;
    Nonfocused_Icon = &Bitmaps::CheckBoxCheck;
    Focused_Icon = &Bitmaps::CheckBoxCheck;
    UnCheck_Bitmap = &Bitmaps::CheckBox;
    Checked_Bitmap = &Bitmaps::CheckBoxCheck;
    Caption->OnSetVisible(false);
}

CheckBoxWithCaption::CheckBoxWithCaption()
{
    OnSetBounds({0, 0, 170, 27});
    OnSetText("Caption");
    SetRowLook(this);
    // The CheckBoxButton constructor has already run and hidden the caption, so it is shown again
    // here.
    Caption->OnSetVisible(true);
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetEllipsis(true);
    OnSetIsChecked(false);
}

void CheckBoxWithCaption::Refresh()
{
    IconButton::Refresh();
    BgFrame->OnSetBounds({0, 0, 27, 27});
    const Kit::Rect icon = IconImage->OnGetBounds();
    // Only the horizontal place changes: an icon 16 pixels wide runs from 5 to 21.
    IconImage->OnSetBounds({5, icon.Top, 5 + icon.Width(), icon.Bottom});
    Kit::Rect caption = Caption->OnGetBounds();
    // The caption starts at 27 + 6 = 33, clear of the box.
    caption.Left = BgFrame->OnGetBounds().Right + 6;
    caption.Top = 2;
    Caption->OnSetBounds(caption);
}

void CheckBoxWithCaption::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    if (state == Forms::CtrlStateFocused && OnGetIsDisabled())
        OnSetTextColor(Colors::DisableTextColor);
}

}  // namespace RuziRiv
