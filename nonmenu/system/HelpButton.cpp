#include "nonmenu/system/HelpButton.h"

#include "facade/optiondb/OptionDataClass.h"
#include "kit/runtime/Kit.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

HelpButton::HelpButton()
{
    OnSetBounds({0, 0, 60, Height});
    BgFrame->OnSetVisible(false);
    BgImage->OnSetVisible(false);
    // The same white label in the medium font whatever the button's state.
    Default_TextColor = Nonfocused_TextColor = Focused_TextColor = Disabled_TextColor = Colors::White;
    Default_TextFont = Nonfocused_TextFont = Focused_TextFont = Disabled_TextFont = Fonts::MediumFont;
    OnSetTextColor(Colors::White);
    OnSetTextFont(Fonts::MediumFont);
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAutoSize(true);
    OnSetText(OptionDatabase::TextOf(&Strings::SID_ENTER));
    OnSetIcon(&Bitmaps::HelpBarOk);
}

void HelpButton::Refresh()
{
    IconButton::Refresh();
    PlaceParts();
}

void HelpButton::PlaceParts()
{
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = IconImage->OnGetSize();
    const int32_t top = (size.Y - icon.Y) / 2;
    IconImage->OnSetBounds({0, top, icon.X, top + icon.Y});
    Caption->OnSetBounds({icon.X + TextGap, TextTop, size.X, size.Y});
}

void HelpButton::OnSetText(Kit::String text)
{
    IconButton::OnSetText(text);
    Resize();
}

void HelpButton::OnSetIcon(Resources::Bitmap* icon)
{
    // Every state shows the key's icon.
    Default_Icon = Nonfocused_Icon = Focused_Icon = Disabled_Icon = icon;
    IconButton::OnSetIcon(icon);
    Resize();
}

void HelpButton::Resize()
{
    const int32_t width = Caption->OnGetSize().X + IconImage->OnGetSize().X + TextGap;
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + width, bounds.Top + Height});
    // Laid out at once: a bar drawn before its posted refresh shows the
    // label in its place, not cut at the bar's bottom.
    PlaceParts();
}

}  // namespace NonMenuSystem
