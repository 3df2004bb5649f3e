/*
 * Wraps an option's value list in a pop-up that fits its size. Initialize passes the opener's data
 * on to the list, reads back the option id and resizes the dialog; a choice in the list comes back
 * through DoValueChange, which informs the opener and closes.
 */
#include "nonmenu/options/OptionDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace NonMenuSystem {

namespace {

// Room under the list: its place below the top and the margin.
constexpr int32_t ListRoom = 28;

}  // namespace

OptionDialog::OptionDialog()
{
    List->FocusMove = Kit::SlotOf(this, &OptionDialog::ResetTimeout);
    List->OnValueChanged = Kit::SlotOf(this, &OptionDialog::DoValueChange);
    List->OnSetBounds({50, 50, 270, 222});
    Add(List);
    OnSetFocus(List);

    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 290, 270});
    OnSetHasCaption(false);
    OnSetLayer(Layers::LAYER_H);
    OnTimeOut = Kit::SlotOf(this, &OptionDialog::Exit);
}

void OptionDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    Kit::NoCollection holding;
    // The list gets a parameter of its own, made with this dialog but carrying the opener's data,
    // or null without a parameter.
    auto* own = Kit::New<Primitives::KeyRoutingParameter>(this, parameter ? parameter->Data.Get() : nullptr);
    List->Initialize(own);
    OptionType = List->OnGetOptionType();
    // Read only after the list has loaded. With frame width 0, a list of 220 by 172 gives a dialog
    // of 220 by 200.
    const Kit::Point list = List->OnGetSize();
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + list.X + 2 * FrameWidth,
                 bounds.Top + list.Y + 2 * FrameWidth + ListRoom});
    Refresh();
}

void OptionDialog::DoValueChange(Kit::XObject*)
{
    // Signalled before closing, so the opener hears of the choice while the dialog is still open.
    Kit::Signal(OnValueChanged, this);
    Close();
}

Kit::XObject* OptionDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK) {
        Close();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

void OptionDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    List->OnSetOrigin({FrameWidth, FrameWidth + ListTop});
}

}  // namespace NonMenuSystem
