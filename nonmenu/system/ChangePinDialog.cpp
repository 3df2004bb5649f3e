/*
 * Runs the two-step entry of a new PIN. Completing the first entry calls FirstPassword, which
 * keeps the digits and moves the focus on; completing the second calls CheckPassword, which either
 * accepts the PIN and goes to the next state or wipes both entries and starts over with a message.
 * OnSetChangePinType has to run with a known type beforehand, since it sets the states to go to,
 * and CheckPassword picks the storage key from the same type.
 */
#include "nonmenu/system/ChangePinDialog.h"

#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

using OptionDatabase::TextOf;
using F = ::NonMenuSystem::Form;

constexpr int32_t CaptionBand = 30;
constexpr Kit::Rect TitleBounds {10, 0, 190, 30};

void SetUpLabel(Views::Text* label, Kit::Rect bounds, const Resources::StringConstant* text)
{
    label->OnSetBounds(bounds);
    label->OnSetFont(Fonts::MediumFont);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAutoSize(true);
    label->OnSetString(TextOf(text) + ":");
}

}  // namespace

ChangePinDialog::ChangePinDialog()
{
    OnSetWinID(WinIDs::WIN_ID_PinEntry);
    Body->OnSetColor(Colors::StandardBgColor);
    Add(Body);
    SetUpLabel(NewLabel, {10, 45, 139, 67}, &Strings::SID_NEW_PIN);
    SetUpLabel(ConfirmLabel, {10, 86, 163, 108}, &Strings::SID_MSG_LOCKS_PIN_CODE_CONFIRM);
    Add(NewLabel);
    Add(ConfirmLabel);

    NewEntry->OnSetBounds({136, 15, 341, 95});
    NewEntry->OnCompleteEntry = Kit::SlotOf(this, &ChangePinDialog::FirstPassword);
    ConfirmEntry->OnSetBounds({134, 65, 344, 125});
    ConfirmEntry->OnCompleteEntry = Kit::SlotOf(this, &ChangePinDialog::CheckPassword);
    Add(NewEntry);
    Add(ConfirmEntry);
    OnSetFocus(NewEntry);

    OnSetCaption(TextOf(&Strings::SID_PIN_SETTING));
    OnSetBounds({0, 0, 320, 120});
    // The base constructor called its own Refresh alone, so Body gets its first bounds from this
    // call, which needs the size set just above.
    ChangePinDialog::Refresh();
}

void ChangePinDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // Without a boxed type in the parameter, ChangePinType and both states stay as they are.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetChangePinType(box->Value);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpNum | HelpReturn, RuziRiv::HelpLabels(Strings::SID_INPUT, Strings::SID_BACK));
}

void ChangePinDialog::Refresh()
{
    BorderWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    Body->OnSetBounds({1, CaptionBand, size.X - 1, size.Y - 1});
    // Has to follow the base Refresh, which stretches the caption over the width of the dialog. At
    // 320 x 120 the body above runs from 1, 30 to 319, 119, a pixel inside the left, right and
    // bottom edges.
    CaptionText->OnSetBounds(TitleBounds);
}

void ChangePinDialog::OnSetChangePinType(int32_t type)
{
    ChangePinType = type;
    const Kit::Class* next = nullptr;
    const Kit::Class* previous = nullptr;
    switch (type) {
    case ChangePinTypePassword:
        next = FormClass(F::ClassicLocksMenu);
        previous = FormClass(F::ClassicMainMenu);
        break;
    // The question is asked when the type is set, before the new PIN is stored: a first 3D PIN
    // therefore leads to the 3D menu, not to the PIN page.
    case ChangePinType3D:
        // Back to the 3D PIN page when a 3D PIN was already set, else to the
        // 3D menu.
        next = FormClass(MainApp::Settings().Is3DPinExisting() ? F::ThreeDPinMenu : F::ThreeDMenu);
        previous = next;
        break;
    case ChangePinTypeChangePin:
        next = FormClass(F::ClassicLocksMenu);
        previous = next;
        break;
    // An unknown type is already stored in ChangePinType but leaves the title and the states
    // alone.
    default:
        return;
    }
    OnSetCaption(TextOf(type == ChangePinType3D ? &Strings::SID_3D_PIN : &Strings::SID_PIN_SETTING));
    OnSetNextState(next);
    OnSetPrevState(previous);
}

void ChangePinDialog::FirstPassword(Kit::XObject*)
{
    First_ = NewEntry->CurrentPin();
    OnSetFocus(ConfirmEntry);
}

void ChangePinDialog::CheckPassword(Kit::XObject*)
{
    Kit::NoCollection holding;
    const Kit::String pin = ConfirmEntry->CurrentPin();
    if (pin == First_ && pin != Kit::String(RefusedPin)) {
        // A type without a key here, such as ChangePinTypeChangePin, still goes on to the next
        // state, with nothing written.
        const char* key = ChangePinType == ChangePinTypePassword ? "Password"
                          : ChangePinType == ChangePinType3D     ? "PIN3D"
                                                                 : nullptr;
        // Digits, kept hashed: only a disk that takes no write refuses the
        // PIN, which the store tells the viewer of.
        if (key)
            static_cast<void>(MainApp::PersistentData.Get()->PutString(key, pin));
        First_ = Kit::String();
        EnterNextState();
        return;
    }
    // Must be worked out before First_ is emptied. Equal PINs get this far just when they are the
    // refused one: 5283 twice gives the invalid-PIN message, 1234 then 1235 the mismatch message.
    const bool refused = pin == First_;
    First_ = Kit::String();
    NewEntry->Clear();
    ConfirmEntry->Clear();
    OnSetFocus(NewEntry);
    ShowMessageOver(refused ? DirectMsgTypeInvalidPIN : DirectMsgTypePINError);
}

Kit::XObject* ChangePinDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN)
        return this;
    return BorderWidgetClass::HandleKeyDown(key);
}

}  // namespace NonMenuSystem
