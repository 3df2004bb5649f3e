/*
 * Toggles a two-state button on its activate key and passes other keys, or any key while disabled,
 * to IconButton.
 */
#include "core/button/CheckBox.h"

#include "kit/core/Event.h"

namespace Button {

Kit::XObject* CheckBox::HandleKeyDown(Core::KeyEvent& key)
{
    if (OnGetActivateKey() != 0 && key.Code == OnGetActivateKey() && !OnGetIsDisabled()) {
        // Toggled before the signal, so OnActivate handlers read the new value.
        OnSetIsChecked(!IsChecked_);
        Kit::Signal(OnActivate, this);
        return this;
    }
    return IconButton::HandleKeyDown(key);
}

void CheckBox::OnSetIsChecked(bool checked)
{
    IsChecked_ = checked;
    Resources::Bitmap* icon = checked ? Checked_Bitmap : UnCheck_Bitmap;
    Default_Icon = icon;
    Focused_Icon = icon;
    Nonfocused_Icon = icon;
    Disabled_Icon = icon;
    PostRefresh();
}

}  // namespace Button
