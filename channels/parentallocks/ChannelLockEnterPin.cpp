#include "channels/parentallocks/ChannelLockEnterPin.h"

#include "core/persistent/PersistentData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/Group.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ParentalLocks {

namespace {

// The parental locks' state "off until the next standby".
constexpr int32_t LocksOffUntilStandby = 1;

}  // namespace

bool CheckParentalPin(NonMenuSystem::WidgetClass* prompt, ::PinEntry::PinEntry* entry)
{
    Kit::NoCollection holding;
    if (MainApp::PersistentData.Get()->VerifySecret("Password", entry->CurrentPin())) {
        MainApp::Facade().SetParentalLocksState(LocksOffUntilStandby);
        prompt->Close();
        return true;
    }
    Kit::Trace("PasswordIncorrect");
    entry->Clear();
    prompt->ShowMessageOver(NonMenuSystem::DirectMsgTypePINError);
    // The bar only tells; the prompt keeps the focus for the next try.
    if (Core::Group* owner = prompt->OnGetOwner())
        owner->OnSetFocus(prompt);
    return false;
}

ChannelLockEnterPin::ChannelLockEnterPin()
{
    OnSetBounds({0, 0, 450, 80});
    OnSetHasCaption(false);
    OnSetWinID(WinIDs::WIN_ID_PinEntry);
    WidgetOrigin = {255, 440};
    // Only the right PIN (or the non-menu system) closes the prompt.
    OnTimeOut = Kit::SlotValue {};

    // As high as the face (24 px), centred on the line the message had.
    Message->OnSetBounds({0, 7, 450, 31});
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(Colors::StandardTextColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL_IS_LOCKED) + " " +
                         OptionDatabase::TextOf(&Strings::SID_ENTER_PIN_CODE));
    Add(Message);

    Entry->OnSetBounds({125, -4, 335, 106});
    Entry->OnResetTimeout = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    Entry->OnCompleteEntry = Kit::SlotOf(this, &ChannelLockEnterPin::CheckPassword);
    Add(Entry);
    OnSetFocus(Entry);
}

Kit::XObject* ChannelLockEnterPin::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_BACK || key.Code == Core::KEY_EXIT)
        return this;
    return ZornWidgetClass::HandleKeyDown(key);
}

void ChannelLockEnterPin::CheckPassword(Kit::XObject*)
{
    CheckParentalPin(this, Entry);
}

}  // namespace ParentalLocks
