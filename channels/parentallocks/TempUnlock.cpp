/*
 * Builds the PIN dialog and routes its keys and buttons. The constructor places the message, the
 * PIN field and two buttons, and starts with the focus in the field. Both buttons report to
 * ButtonSlot, which tells them apart by sender and either passes the field to CheckParentalPin or
 * closes the dialog.
 */
#include "channels/parentallocks/TempUnlock.h"

#include "channels/parentallocks/ChannelLockEnterPin.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ParentalLocks {

namespace {

void StyleText(Views::Text* text, Kit::Rect bounds, int32_t align, const Kit::String& string)
{
    text->OnSetBounds(bounds);
    text->OnSetFont(Fonts::MediumFont);
    text->OnSetColor(Colors::StandardTextColor);
    text->OnSetAlignH(align);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetString(string);
}

}  // namespace

TempUnlock::TempUnlock()
{
    OnSetBounds({0, 0, 430, 280});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_CH_LOCKED));
    OnSetWinID(WinIDs::WIN_ID_PinEntry);
    // An empty slot leaves the time-out with nothing to call, so waiting does not close the
    // dialog.
    OnTimeOut = Kit::SlotValue {};

    StyleText(Message, {0, 44, 430, 70}, Views::AlignCenter, OptionDatabase::TextOf(&Strings::SID_TEMP_UNBLOCK));
    Add(Message);
    Entry->OnSetBounds({110, 70, 320, 180});
    // The cast gives SlotOf an object of the class that the method pointer names.
    Entry->OnResetTimeout = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    Add(Entry);
    CancelButton->OnSetBounds({30, 210, 150, 240});
    CancelButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_CANCEL));
    CancelButton->OnActivate = Kit::SlotOf(this, &TempUnlock::ButtonSlot);
    Add(CancelButton);
    DoneButton->OnSetBounds({276, 210, 396, 240});
    DoneButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_DONE));
    DoneButton->OnActivate = Kit::SlotOf(this, &TempUnlock::ButtonSlot);
    Add(DoneButton);
    StyleText(ActiveText, {17, 0, 411, 30}, Views::AlignRight, OptionDatabase::TextOf(&Strings::SID_ACTIVE));
    Add(ActiveText);
    OnSetFocus(Entry);
}

Kit::XObject* TempUnlock::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN || key.Code == Core::KEY_LEFT ||
        key.Code == Core::KEY_RIGHT) {
        // Calls the form's handler directly, passing over the one in BorderWidgetClass. The arrow
        // counts as handled even if the focus had nowhere to go.
        Forms::Form::HandleKeyDown(key);
        ResetTimeout();
        return this;
    }
    return BorderWidgetClass::HandleKeyDown(key);
}

void TempUnlock::ButtonSlot(Kit::XObject* sender)
{
    // A sender that is neither button does nothing.
    if (sender == DoneButton.Get())
        CheckParentalPin(this, Entry);
    else if (sender == CancelButton.Get())
        Close();
}

}  // namespace ParentalLocks
