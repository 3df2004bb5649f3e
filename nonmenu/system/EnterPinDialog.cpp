/*
 * Holds back a protected screen or action until a PIN matches, with a table that gives each prompt
 * type its caption and its screens forward and back. Initialize takes the type from the parameter,
 * lets OnSetEnterPinType apply the row, then picks the stored key to compare with. A completed
 * entry goes through CheckPassword to EnterNextState on a match; a mismatch clears the digits and
 * shows an error bar. Both directions normally end in the private Open, which closes the prompt
 * and asks the owning system to change state; quick setup forward, and auto-tuning and game timer
 * backward, send a message instead.
 */
#include "nonmenu/system/EnterPinDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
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

// Where a row's screen is: an entry of the form classes, the confirmation
// of this subsystem, or nowhere.
enum class To : uint8_t { Nowhere, Entry, Confirmation };

// The caption: "Enter PIN", "3D PIN" or "3D viewing is locked." by the 3D
// lock, or always the lock message.
enum class Caption : uint8_t { EnterPin, ThreeD, Locked };

struct PinRow {
    int32_t Type;
    Caption Title;
    To NextTo;
    F Next;
    int32_t NextValue;
    To PrevTo;
    F Prev;
    int32_t PrevValue;
};

// Form::Count fills the form column wherever the destination is not an entry, and Target does not
// use it there. The values travel to the opened screen: the game timer opens the locks menu with
// 5, and reset-all opens the confirmation with ConfirmTypeResetAll. Quick setup has no next screen
// because EnterNextState sends a message for it. The order of rows is free, as FindRow compares
// them one by one.
constexpr PinRow Rows[] = {
    {EnterPinTypePinSetting, Caption::EnterPin, To::Entry, F::PINSettingMenu, 0, To::Entry, F::PreferencesMenu, 0},
    {EnterPinTypeParentalLock, Caption::EnterPin, To::Entry, F::ParentalLocksMenu, 0, To::Entry, F::PreferencesMenu, 0},
    {EnterPinTypeAutoTuning, Caption::EnterPin, To::Entry, F::AutoTuningConfirmDialog, 0, To::Nowhere, F::Count, 0},
    {EnterPinTypeResetAll, Caption::EnterPin, To::Confirmation, F::Count, ConfirmTypeResetAll, To::Entry, F::SetupMenu,
     0},
    {EnterPinTypeGameTimer, Caption::EnterPin, To::Entry, F::ParentalLocksMenu, 5, To::Nowhere, F::Count, 0},
    {EnterPinTypeQuickSetup, Caption::EnterPin, To::Nowhere, F::Count, 0, To::Confirmation, F::Count,
     ConfirmTypeQuickSetup},
    {EnterPinType3DPinSetting, Caption::ThreeD, To::Entry, F::ThreeDPinMenu, 0, To::Entry, F::ThreeDMenu, 0},
    {EnterPinType3DSafeMenu, Caption::ThreeD, To::Entry, F::ThreeDSafetyMenu, 0, To::Entry, F::ThreeDMenu, 0},
    {EnterPinType3DUnlock, Caption::Locked, To::Entry, F::Start3DWizard, 0, To::Nowhere, F::Count, 0},
    {EnterPinTypeUSBDiskFormat, Caption::EnterPin, To::Entry, F::USBDiskFormatDialog, 0, To::Entry,
     F::ClassicRecordMenu, 0},
};

const PinRow* FindRow(int32_t type)
{
    for (const PinRow& row : Rows)
        if (row.Type == type)
            return &row;
    return nullptr;
}

// Turns a row's destination into a class. Null comes back both for Nowhere and for an entry that
// is not filled, and Open treats the two alike: it only closes the prompt.
const Kit::Class* Target(To to, F form)
{
    switch (to) {
    case To::Entry:
        return FormClass(form);
    case To::Confirmation:
        return &ConfirmMultiOptionDialog::ClassOf();
    case To::Nowhere:
        break;
    }
    return nullptr;
}

bool IsThreeDType(int32_t type)
{
    return type == EnterPinType3DPinSetting || type == EnterPinType3DSafeMenu || type == EnterPinType3DUnlock;
}

}  // namespace

EnterPinDialog::EnterPinDialog()
{
    // The frame width changes the size it finds, so it comes first.
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 420, 180});
    OnSetWinID(WinIDs::WIN_ID_PinEntry);
    OnSetCaption(TextOf(&Strings::SID_ENTER_PIN));

    // The label ends before the first digit box (at x 182) and is drawn in
    // the dialogs' text colour on their dark panel.
    Label->OnSetBounds({16, 53, 176, 93});
    Label->OnSetFont(Fonts::MediumFont);
    Label->OnSetColor(Colors::StandardTextColor);
    Label->OnSetAlignV(Views::AlignMiddle);
    Label->OnSetString(TextOf(&Strings::SID_ENTER_PIN_CODE) + ":");
    Add(Label);

    Entry->OnSetBounds({146, 18, 356, 128});
    // The check hangs on the entry's completion, not on a key: HandleKeyDown uses OK at most to
    // restart the time-out.
    Entry->OnCompleteEntry = Kit::SlotOf(this, &EnterPinDialog::CheckPassword);
    Entry->OnResetTimeout = Kit::SlotOf(this, &EnterPinDialog::ResetTimeoutSlot);
    Add(Entry);
    OnSetFocus(Entry);
}

void EnterPinDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Without a parameter, or with another kind of payload, the type stays what it was, and the
    // key below is chosen from that type.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetEnterPinType(box->Value);

    // The TV reset takes the 3D PIN when there is no parental PIN.
    const bool parental = MainApp::Settings().IsPinExisting();
    // Must follow the type, which decides it. Reset-all gives "PIN3D" when no parental PIN exists
    // and "Password" when one does; the three 3D types give "PIN3D" either way.
    const bool threeD = IsThreeDType(EnterPinType) || (EnterPinType == EnterPinTypeResetAll && !parental);
    PinKey = threeD ? "PIN3D" : "Password";

    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpNum | HelpReturn, RuziRiv::HelpLabels(Strings::SID_INPUT, Strings::SID_BACK));
}

// The type is stored before its row is looked up, so a type without a row is still remembered, but
// the caption, both neighbouring screens and the time-out stay as they were.
void EnterPinDialog::OnSetEnterPinType(int32_t type)
{
    EnterPinType = type;
    const PinRow* row = FindRow(type);
    if (!row)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    switch (row->Title) {
    case Caption::EnterPin:
        OnSetCaption(TextOf(&Strings::SID_ENTER_PIN));
        break;
    case Caption::ThreeD:
        OnSetCaption(TextOf(settings.OnGetThreeDLock() == 1 ? &Strings::SID_3D_LOCKED_MSG : &Strings::SID_3D_PIN));
        break;
    case Caption::Locked:
        OnSetCaption(TextOf(&Strings::SID_3D_LOCKED_MSG));
        break;
    }
    OnSetNextState(Target(row->NextTo, row->Next));
    OnSetPrevState(Target(row->PrevTo, row->Prev));
    if (type == EnterPinType3DUnlock) {
        // With the 3D timer lock the prompt gives up after a minute (and
        // leaves 3D); without it, it waits for an answer.
        if (settings.OnGetThreeDTimerLock() != 0) {
            OnSetTimeOutValue(UnlockTimeOut);
        } else {
            // Drops the handler as well as the period, so nothing is left to run on expiry.
            OnTimeOut = Kit::SlotValue {};
            OnSetTimeOutValue(0);
        }
    }
}

void EnterPinDialog::CheckPassword(Kit::XObject*)
{
    Kit::NoCollection holding;
    if (MainApp::PersistentData.Get()->VerifySecret(PinKey, Entry->CurrentPin())) {
        EnterNextState();
        return;
    }
    Kit::Trace("PasswordIncorrect");
    // The dialog stays open with its type and PinKey unchanged, so the next four digits are
    // checked against the same stored PIN.
    Entry->Clear();
    ShowMessageOver(DirectMsgTypePINError);
}

Kit::XObject* EnterPinDialog::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t code = key.Code;
    if (EnterPinType == EnterPinType3DUnlock) {
        if (code == Core::KEY_ESCAPE || code == Core::KEY_EXIT)
            return ZornWidgetClass::HandleKeyDown(key);
        // Returning without calling the base keeps the key from the base handling, so the back key
        // does not leave this prompt.
        return this;
    }
    switch (code) {
    case Core::KEY_OK:
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        ResetTimeout();
        return this;
    case Core::KEY_BACK:
        // The auto-tuning and game-timer prompts have no previous screen of
        // their own: back brings the menus that hid for them back instead of
        // leaving them hidden.
        if (!OnGetPrevState() && (EnterPinType == EnterPinTypeAutoTuning || EnterPinType == EnterPinTypeGameTimer)) {
            EnterPrevState();
            ResetTimeout();
            return this;
        }
        return ZornWidgetClass::HandleKeyDown(key);
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
}

void EnterPinDialog::ClearAll()
{
    ZornWidgetClass::ClearAll();
    if (EnterPinType == EnterPinType3DUnlock)
        MainApp::Settings().Setup3D->SwitchTo2DState(true);
}

void EnterPinDialog::EnterNextState()
{
    Kit::NoCollection holding;
    const PinRow* row = FindRow(EnterPinType);
    // Quick setup has no target class, so it is dealt with before Open: the prompt closes and the
    // standby class is sent the restart message. While that entry is empty, the prompt just
    // closes.
    if (EnterPinType == EnterPinTypeQuickSetup) {
        Close();
        if (const Kit::Class* standby = FormClass(F::MainAppStandby))
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RESTART_INITIAL_SETUP),
                                                  standby);
        return;
    }
    Open(OnGetNextState(), row ? row->NextValue : 0, true);
}

// Auto-tuning and game timer close, have the help bar cleared and then return to the menus that
// hid for them. Other types go to their previous screen; with none, as for the 3D unlock, Open
// only closes the prompt.
void EnterPinDialog::EnterPrevState()
{
    Kit::NoCollection holding;
    if (EnterPinType == EnterPinTypeAutoTuning || EnterPinType == EnterPinTypeGameTimer) {
        Close();
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_HELP_BAR),
                                              &::NonMenuSystem::NonMenuSystem::ClassOf());
        ReturnToMenus();
        return;
    }
    const PinRow* row = FindRow(EnterPinType);
    Open(OnGetPrevState(), row ? row->PrevValue : 0, false);
}

void EnterPinDialog::Open(const Kit::Class* target, int32_t value, bool forward)
{
    Kit::NoCollection holding;
    // Closing comes before the test for a target, so the prompt goes away even when there is
    // nothing to open.
    Close();
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!target || !owner)
        return;
    // The game timer's page of the locks menu is opened by a plain number.
    Kit::XObject* data = EnterPinType == EnterPinTypeGameTimer && forward
                             ? static_cast<Kit::XObject*>(Kit::New<Structures::RefInt>(value))
                             : Kit::New<RuziRiv::UserRefInt>(value, OriginTag());
    auto* state = Kit::New<SubSystem::State>(target, data);
    // Only the way forward records this class as the state to come back to. On the way back
    // PrevState is not set here, so the screen returned to is not pointed at the prompt again.
    if (forward)
        state->PrevState = &EnterPinDialog::ClassOf();
    owner->ChangeState(state);
}

void EnterPinDialog::ResetTimeoutSlot(Kit::XObject*)
{
    ResetTimeout();
}

}  // namespace NonMenuSystem
