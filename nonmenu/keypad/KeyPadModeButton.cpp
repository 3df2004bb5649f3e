#include "nonmenu/keypad/KeyPadModeButton.h"

namespace NonMenuSystem {

KeyPadModeButton::KeyPadModeButton()
{
    OnSetBounds(Bounds);
    Caption->OnSetVisible(false);
    // An indicator never takes the focus.
    OnSetEnabled(false);
    IconImage->OnSetAutoSize(false);
}

void KeyPadModeButton::Refresh()
{
    IconButton::Refresh();
    const Kit::Point size = OnGetSize();
    IconImage->OnSetBounds({0, 0, size.X, size.Y});
}

void KeyPadModeButton::SetIcons(Resources::Bitmap* plain, Resources::Bitmap* lit)
{
    Plain_ = plain;
    Lit_ = lit;
    ShowCurrent(false);
}

void KeyPadModeButton::ShowCurrent(bool current)
{
    // Every state shows the same icon, so a refresh keeps it.
    Resources::Bitmap* icon = current ? Lit_ : Plain_;
    Default_Icon = icon;
    Disabled_Icon = icon;
    Nonfocused_Icon = icon;
    Focused_Icon = icon;
    OnSetIcon(icon);
}

}  // namespace NonMenuSystem
