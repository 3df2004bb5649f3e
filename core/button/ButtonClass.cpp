/*
 * Turns focus, disabled and default changes into a button's look. HandleFocus, OnSetIsDisabled and
 * OnSetIsDefault only post Refresh, which picks one of four states and hands it to
 * RefreshCtrlState. That feeds the state's stored bitmap, colours and font through virtual
 * setters, which a subclass overrides to update its own views. A look field changed directly
 * therefore shows only after another Refresh.
 */
#include "core/button/ButtonClass.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace Button {

Kit::XObject* ButtonClass::HandleValueRowKeys(const Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        if (!OnGetIsDisabled())
            Kit::Signal(OnActivate, this);
        // Returned for a greyed row too, so the key counts as handled although nothing was
        // signalled.
        return this;
    }
    return key.Code == Core::KEY_OK ? this : nullptr;
}

int32_t ButtonClass::ToggleStep(const Core::KeyEvent& key, uint16_t increaseKey, uint16_t decreaseKey)
{
    // The test for 0 keeps an unset key from matching an event whose code is 0. If both keys are
    // the same, decrease wins and the result is -1.
    if (decreaseKey != 0 && key.Code == decreaseKey)
        return -1;
    if (increaseKey != 0 && key.Code == increaseKey)
        return 1;
    return 0;
}

void ButtonClass::HandleFocus(bool focused)
{
    KeyRoutingCtrl::HandleFocus(focused);
    PostRefresh();
}

void ButtonClass::Refresh()
{
    KeyRoutingCtrl::Refresh();
    // Tested before IsDisabled_, so a disabled button that has the focus still takes the focused
    // look.
    if (HasFocus()) {
        const Kit::Rect bounds = OnGetBounds();
        if (FocusFrame) {
            FocusFrame->OnSetClientBounds(bounds);
            FocusFrame->OnSetVisible(true);
        }
        if (Navigator) {
            Navigator->OnSetClientBounds(bounds);
            Navigator->OnSetVisible(true);
            Navigator->OnSetUp(Up);
            Navigator->OnSetDown(Down);
            Navigator->OnSetLeft(Left);
            Navigator->OnSetRight(Right);
        }
        RefreshCtrlState(Forms::CtrlStateFocused);
        return;
    }
    if (FocusFrame)
        FocusFrame->OnSetVisible(false);
    if (Navigator)
        Navigator->OnSetVisible(false);
    // The default look needs an owner whose focus is this button while HasFocus is false. Without
    // an owner the button falls back to the nonfocused look, and disabled takes precedence over
    // default.
    Core::Group* owner = OnGetOwner();
    if (IsDisabled_)
        RefreshCtrlState(Forms::CtrlStateDisabled);
    else if (IsDefault_ && owner && owner->OnGetFocus() == this)
        RefreshCtrlState(Forms::CtrlStateDefault);
    else
        RefreshCtrlState(Forms::CtrlStateNonfocused);
}

void ButtonClass::OnSetIsDisabled(bool disabled)
{
    // An unchanged value posts no Refresh.
    if (disabled == IsDisabled_)
        return;
    IsDisabled_ = disabled;
    PostRefresh();
}

void ButtonClass::OnSetIsDefault(bool isDefault)
{
    if (isDefault == IsDefault_)
        return;
    IsDefault_ = isDefault;
    PostRefresh();
}

void ButtonClass::RefreshCtrlState(uint16_t state)
{
    switch (state) {
    case Forms::CtrlStateDisabled:
        OnSetBackgroundBitmap(Disabled_Bitmap);
        OnSetTextColor(Disabled_TextColor);
        OnSetTextFont(Disabled_TextFont);
        OnSetBackgroundColor(Disabled_BackgroundColor);
        break;
    case Forms::CtrlStateNonfocused:
        OnSetBackgroundBitmap(Nonfocused_Bitmap);
        OnSetTextColor(Nonfocused_TextColor);
        OnSetTextFont(Nonfocused_TextFont);
        OnSetBackgroundColor(Nonfocused_BackgroundColor);
        break;
    case Forms::CtrlStateDefault:
        OnSetBackgroundBitmap(Default_Bitmap);
        OnSetTextColor(Default_TextColor);
        OnSetTextFont(Default_TextFont);
        OnSetBackgroundColor(Default_BackgroundColor);
        break;
    case Forms::CtrlStateFocused:
        OnSetBackgroundBitmap(Focused_Bitmap);
        OnSetTextColor(Focused_TextColor);
        OnSetBackgroundColor(Focused_BackgroundColor);
        OnSetTextFont(Focused_TextFont);
        break;
    default:
        break;
    }
}

}  // namespace Button
