/*
 * Lets a viewer type the parental PIN, or choose a new one by typing it twice, on the way to the
 * Locks menu. The opening parameter carries an integer type, and ApplyType turns it into level,
 * title and the states before and after. A filled entry calls back into its menu, which checks the
 * PIN or stores it through the settings store. Success posts EnterNextState, which closes this
 * menu, opens the next and tells the main menu; failure clears what was typed and shows a message.
 */
#include "menus/classic/PinMenus.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/classic/ClassicLocksMenus.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// ChangePinMenu stores under this key and EnterPinMenu verifies against it, so both must go on
// using the same one.
constexpr const char* PinKey = "Password";
// The main menu's appearance message: a PIN screen opened this menu.
constexpr int32_t AppearanceLocksOpened = 11;

}  // namespace

PinMenu::PinMenu()
{
    OnSetWinID(WinIDs::WIN_ID_PinEntry);
    // None of the frame's rows.
    OnSetItemsNum(0);
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(Colors::StandardTextColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAutoSize(true);
    Add(Message);
}

// Returns the type boxed in the parameter, or -1 when there is no parameter, no data or data of
// another kind. The callers take a negative result as "leave the type as it is".
int32_t PinMenu::TakeParameter(Primitives::KeyRoutingParameter* parameter)
{
    Primitives::KeyRoutingForm::Initialize(parameter);
    if (Forms::Ctrl* ghost = OnGetGhost())
        Remove(ghost);
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    return box ? box->Value : -1;
}

// OnCompleteEntry is left to the constructors, because each entry completes into a different step.
void PinMenu::SetUpEntry(RuziRiv::PinEntry* entry, Kit::Rect bounds)
{
    entry->OnSetBounds(bounds);
    entry->OnResetTimeout = Kit::SlotOf(this, &KeyRoutingForm::ResetTimeout);
    entry->OnPrevPin = Kit::SlotOf(this, &PinMenu::EnterPrevState);
    Add(entry);
}

void PinMenu::SetUpLabel(Views::Text* label, Kit::Rect bounds, const Resources::StringConstant& text)
{
    label->OnSetBounds(bounds);
    label->OnSetFont(Fonts::MediumFont);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAlignV(Views::AlignMiddle);
    label->OnSetAutoSize(true);
    label->OnSetString(OptionDatabase::TextOf(&text) + ":");
    Add(label);
}

void PinMenu::ShowMessage(const Resources::StringConstant& text)
{
    Message->OnSetString(OptionDatabase::TextOf(&text));
}

// The previous state is the menu the viewer came from, so changing the PIN goes back to Locks and
// the other two types go back to the main menu. All three lead on to Locks.
void PinMenu::ApplyType(int32_t type)
{
    switch (type) {
    case NonMenuSystem::EnterPinTypeParentalLock:
    case NonMenuSystem::ChangePinTypePassword:
        OnSetMenuLevel(2);
        SetTitle(&Strings::MainMenuLocks);
        OnSetNextState(&ClassicLocksMenu::ClassOf());
        OnSetPrevState(&ClassicMainMenu::ClassOf());
        break;
    case NonMenuSystem::ChangePinTypeChangePin:
        OnSetMenuLevel(3);
        SetTitle(&Strings::MainMenuLocks, &Strings::SID_CHANGE_PIN);
        OnSetNextState(&ClassicLocksMenu::ClassOf());
        OnSetPrevState(&ClassicLocksMenu::ClassOf());
        break;
    default:
        break;
    }
}

Kit::XObject* PinMenu::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN || key.Code == Core::KEY_LEFT ||
        key.Code == Core::KEY_RIGHT)
        return this;
    return ClassicSubMenu::HandleKeyDown(key);
}

// Sends a made-up BACK press through HandleEvent, so that leaving from an empty entry takes the
// same path as the real key.
void PinMenu::EnterPrevState(Kit::XObject*)
{
    Kit::NoCollection holding;
    auto* back = Kit::New<Core::KeyEvent>();
    back->Code = Core::KEY_BACK;
    back->Down = true;
    HandleEvent(back);
}

void PinMenu::EnterNextState(Kit::XObject*)
{
    Kit::NoCollection holding;
    MenuSystem* menus = Menus();
    Close();
    // Without a next state the menu has already closed by now; nothing opens and the main menu is
    // not told.
    const Kit::Class* next = OnGetNextState();
    if (!next)
        return;
    Primitives::KeyRoutingForm* opened = nullptr;
    if (menus) {
        auto* state = Kit::New<SubSystem::State>(next);
        state->PrevState = &GetClass();
        opened = menus->ChangeState(state);
    }
    // Sent even when no menu system was found; the message then carries a null form.
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, opened, AppearanceLocksOpened),
        &ClassicMainMenu::ClassOf());
}

EnterPinMenu::EnterPinMenu()
{
    SetUpEntry(Entry, {204, 250, 414, 310});
    Entry->OnCompleteEntry = Kit::SlotOf(this, &EnterPinMenu::CheckPassword);
    SetUpLabel(Label, {80, 271, 151, 293}, Strings::SID_ENTER_PIN);
    Message->OnSetBounds({50, 210, 500, 260});
    OnSetFocus(Entry);
}

// Any type is stored, but only the parental lock is applied: ApplyType also knows the types of
// ChangePinMenu, which must not set this menu's title and states.
void EnterPinMenu::OnSetEnterPinType(int32_t type)
{
    EnterPinType = type;
    if (type == NonMenuSystem::EnterPinTypeParentalLock)
        ApplyType(type);
}

void EnterPinMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    const int32_t type = TakeParameter(parameter);
    if (type >= 0)
        OnSetEnterPinType(type);
}

void EnterPinMenu::CheckPassword(Kit::XObject* sender)
{
    if (!Kit::Cast<RuziRiv::PinEntry>(sender))
        return;
    if (MainApp::PersistentData.Get()->VerifySecret(PinKey, Entry->CurrentPin())) {
        // Posted, not called, because this runs inside the entry's own completion callback and
        // EnterNextState closes the menu holding that entry.
        Kit::PostSignal(Kit::SlotOf(static_cast<PinMenu*>(this), &PinMenu::EnterNextState), this);
        return;
    }
    Kit::Trace("PasswordIncorrect");
    Entry->Clear();
    ShowMessage(Strings::SID_MSG_LOCKS_INCORRECT_PIN_CODE);
}

ChangePinMenu::ChangePinMenu()
{
    SetUpEntry(NewEntry, {206, 230, 411, 310});
    NewEntry->OnCompleteEntry = Kit::SlotOf(this, &ChangePinMenu::FirstPassword);
    SetUpEntry(ConfirmEntry, {204, 280, 414, 340});
    ConfirmEntry->OnCompleteEntry = Kit::SlotOf(this, &ChangePinMenu::CheckPassword);
    SetUpLabel(NewLabel, {80, 260, 144, 282}, Strings::SID_NEW_PIN);
    SetUpLabel(ConfirmLabel, {80, 301, 167, 323}, Strings::SID_MSG_LOCKS_PIN_CODE_CONFIRM);
    Message->OnSetBounds({60, 200, 500, 240});
    OnSetFocus(NewEntry);
}

void ChangePinMenu::OnSetChangePinType(int32_t type)
{
    ChangePinType = type;
    if (type == NonMenuSystem::ChangePinTypePassword || type == NonMenuSystem::ChangePinTypeChangePin)
        ApplyType(type);
}

void ChangePinMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    const int32_t type = TakeParameter(parameter);
    if (type >= 0)
        OnSetChangePinType(type);
}

// Nothing is judged yet: even the refused PIN is reported only after the second entry is full.
void ChangePinMenu::FirstPassword(Kit::XObject*)
{
    First_ = NewEntry->CurrentPin();
    OnSetFocus(ConfirmEntry);
}

// With "1234" typed first, a second "1234" is stored and "1243" brings the incorrect-PIN message.
// The refused PIN typed twice brings its own message; typed only once, it counts as a plain
// mismatch.
void ChangePinMenu::CheckPassword(Kit::XObject*)
{
    const Kit::String pin = ConfirmEntry->CurrentPin();
    const Kit::String refused(RefusedPin);
    if (pin == First_ && pin != refused) {
        // The store keeps it hashed; only a disk that takes no write refuses
        // it, which the store tells the viewer of.
        static_cast<void>(MainApp::PersistentData.Get()->PutString(PinKey, First_));
        First_ = Kit::String();
        Kit::PostSignal(Kit::SlotOf(static_cast<PinMenu*>(this), &PinMenu::EnterNextState), this);
        return;
    }
    // Must be worked out before First_ is emptied below. Equal PINs that get this far can only be
    // the refused one, since any other match has returned above.
    const bool bothRefused = pin == First_;
    First_ = Kit::String();
    NewEntry->Clear();
    ConfirmEntry->Clear();
    OnSetFocus(NewEntry);
    ShowMessage(bothRefused ? Strings::SID_MSG_LOCKS_ZERO_PIN_CODE : Strings::SID_MSG_LOCKS_INCORRECT_PIN_CODE);
}

}  // namespace MenuSystem
