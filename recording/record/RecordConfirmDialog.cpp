/*
 * Lays out and drives a question with an OK and a Cancel button. Activating either button arrives
 * in DoActivate, which goes by the sender: OK runs DoYesMethod, which signals OnYesSlot and moves
 * to the next state, while Cancel does nothing but signal OnNoSlot. The constructor points
 * OnNoSlot at EnterPrevStateSlot, so going back is the default answer to Cancel. Labels are kept
 * both in the base and on the buttons.
 */
#include "recording/record/RecordConfirmDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Record {

namespace {

constexpr int32_t Layer = 32;
constexpr int32_t ButtonGap = 20;
constexpr int32_t BottomGap = 25;

}  // namespace

RecordConfirmDialog::RecordConfirmDialog()
{
    OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    OnSetLayer(Layer);
    IsShortcut = true;
    OnSetBounds({0, 0, 530, 200});
    Warning->OnSetBounds({53, 81, 480, 120});
    ItemWidth = 110;
    ItemHeight = 27;
    // A handler put here instead must also leave the dialog, because the Cancel path calls nothing
    // else.
    OnNoSlot = Kit::SlotOf(this, &RecordConfirmDialog::EnterPrevStateSlot);
    OkButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_OK));
    CancelButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_CANCEL));
    for (RuziRiv::Button* button : {OkButton.Get(), CancelButton.Get()}) {
        button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
        button->OnActivate = Kit::SlotOf(this, &RecordConfirmDialog::DoActivate);
        Add(button);
    }
    RecordConfirmDialog::Refresh();
    OnSetFocus(CancelButton);
}

void RecordConfirmDialog::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    // Centres the two buttons and their gap as one block: for a width of 530, left is (530 - 220 -
    // 20) / 2 = 145, so OK spans 145 to 255 and Cancel 275 to 385.
    const int32_t left = (size.X - 2 * ItemWidth - ButtonGap) / 2;
    const int32_t top = size.Y - ItemHeight - FrameWidth - BottomGap;
    OkButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
    const int32_t right = left + ItemWidth + ButtonGap;
    CancelButton->OnSetBounds({right, top, right + ItemWidth, top + ItemHeight});
}

void RecordConfirmDialog::OnSetYesButtonLabel(Kit::String label)
{
    // The base holds the label and the button shows it, so both are set together.
    ConfirmOptionDialog::OnSetYesButtonLabel(label);
    OkButton->OnSetText(label);
}

void RecordConfirmDialog::OnSetNoButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetNoButtonLabel(label);
    CancelButton->OnSetText(label);
}

void RecordConfirmDialog::DoActivate(Kit::XObject* sender)
{
    if (sender == CancelButton.Get())
        Kit::Signal(OnNoSlot, this);
    else if (sender == OkButton.Get())
        DoYesMethod();
}

void RecordConfirmDialog::DoYesMethod()
{
    // The slot is signalled before the state changes, not after.
    Kit::Signal(OnYesSlot, this);
    EnterNextState();
}

void RecordConfirmDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

Kit::XObject* RecordConfirmDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        // One row of buttons: up and down move between them too.
        OnSetFocus(OnGetFocus() == OkButton.Get() ? CancelButton.Get() : OkButton.Get());
        break;
    // Left and right do not wrap: at the end of the row the key moves nothing, yet it is consumed
    // and restarts the timeout.
    case Core::KEY_LEFT:
        if (OnGetFocus() == CancelButton.Get())
            OnSetFocus(OkButton);
        break;
    case Core::KEY_RIGHT:
        if (OnGetFocus() == OkButton.Get())
            OnSetFocus(CancelButton);
        break;
    default:
        return ConfirmOptionDialog::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

}  // namespace Record
