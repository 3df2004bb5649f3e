/*
 * Shows a wireless network's settings in a form, joins that network, and asks for confirmation
 * before joining without encryption. Text entry leaves the page: ShowKeyboard hides it and opens
 * the keypad, and the answer comes back as a message that HandleMessage passes to the form.
 * ConnectAp checks the form's security method and starts the join. The result then arrives in
 * HandleEvent, or ScanTimeout runs instead, and both lead to a next page. ConfigScan switches
 * circle, time-out value and time-out slot together, so ShowWaiting also serves as the "join
 * running" flag.
 */
#include "network/setup/AssistedSetup_ApInfo.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/UserRefInt.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/CancelDialog.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/KeyRules.h"
#include "network/setup/SetupErrorPages.h"
#include "network/setup/WirelessAdvancedDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

// The record the settings object keeps of the network asked for by hand.
void RememberManualRequest(Structures::WLAN_Connection* connection)
{
    // ManualSetup_ApInfo::Initialize installs this record; while none is set there is nothing to
    // update.
    if (Structures::WLAN_Info* manual = Setup()->ManualAccessPoint) {
        manual->SSID = connection->SSID;
        // The record holds the method in a signed byte, so method values must stay within -128 to
        // 127.
        manual->Security = static_cast<int8_t>(connection->Security);
    }
}

}  // namespace

AssistedSetup_ApInfo::AssistedSetup_ApInfo()
{
    // 30 pixels wider than 470, so that the manual page's text fits in French
    // and Spanish too.
    OnSetBounds({0, 0, 500, 260});
    OnSetCaption(TextOf(&Strings::SID_ASSISTED_SETUP));
    OnSetInfo("Please enter your Security Key.");
    HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    OnSetTimeOutValue(IdleTimeOut);
    OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::ClearAllOnTimeOut);
    // HandleEvent relies on this default: a completed join sets no next page of its own, so
    // EnterNextState opens the one named here.
    OnSetNextState(&AssistedSetup_ApConnected::ClassOf());
    OnSetPrevState(&AssistedSetup_ApList::ClassOf());
    OnSetShowWaiting(WaitingRemoved);
    OnSetIsModal(false);
    Info->OnSetOrigin({42, 74});
    // The form and the button share one help slot; UpdateHelp tells them apart by the sender.
    Info->OnFocus = Kit::SlotOf(this, &AssistedSetup_ApInfo::UpdateHelp);
    Info->OnResetTimeout = Kit::SlotOf(this, &AssistedSetup_ApInfo::ResetTimeoutSlot);
    Add(Info);
    DoneButton->OnSetBounds({145, 205, 355, 231});
    DoneButton->OnSetText(TextOf(&Strings::SID_DONE));
    // A stretchable look for the button's width.
    DoneButton->Nonfocused_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    DoneButton->Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    DoneButton->HelpString = HelpString;
    DoneButton->HelpMask = HelpMask;
    DoneButton->OnActivate = Kit::SlotOf(this, &AssistedSetup_ApInfo::ConnectAp);
    DoneButton->OnFocus = Kit::SlotOf(this, &AssistedSetup_ApInfo::UpdateHelp);
    Add(DoneButton);
    OnSetFocus(Info);
}

void AssistedSetup_ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    // Registering here is what lets keyboard answers reach HandleMessage; Close must undo it.
    MainApp::MessageAgent.Get()->Register(this);
    ConfigScan(false);
    Info->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, ChosenAccessPoint()));
}

void AssistedSetup_ApInfo::Close()
{
    NetworkWidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

// Called with true once a join has been accepted, and with false on opening, on a result and on a
// time-out.
void AssistedSetup_ApInfo::ConfigScan(bool busy)
{
    if (busy) {
        OnSetShowWaiting(WaitingBusy);
        OnSetTimeOutValue(JoinTimeOut);
        OnTimeOut = Kit::SlotOf(this, &AssistedSetup_ApInfo::ScanTimeout);
    } else {
        OnSetShowWaiting(WaitingRemoved);
        OnSetTimeOutValue(IdleTimeOut);
        OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::ClearAllOnTimeOut);
    }
    // The new value and slot are in place before the time-out is switched off, on and reset, so
    // the wait starts over under the new settings: 36000 for a join, 60000 when idle.
    SetTimeout(false);
    SetTimeout(true);
    ResetTimeout();
}

void AssistedSetup_ApInfo::ShowKeyboard(int32_t maxLength, const Kit::String& text, bool secret)
{
    // Checked before the page is hidden, because without an owner no keyboard could open and
    // nothing would bring the page back.
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    Kit::NoCollection holding;
    // The page is hidden but not closed: Close would unregister it from the message agent and the
    // typed text would not arrive.
    OnSetVisible(false);
    auto* box = Kit::New<RuziRiv::UserRefInt>(maxLength, OriginTag());
    box->Flag = true;
    box->Text = text;
    box->Secret = secret;
    owner->ChangeState(Kit::New<SubSystem::State>(ClassNamed("NonMenuSystem::KeyPad"), box));
}

void AssistedSetup_ApInfo::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return;
    Kit::NoCollection holding;
    // Comes before the payload check, so the page is restored even when the message carries no
    // string.
    UndoCancel();
    auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
    if (!text)
        return;
    // Only a name that is too long or an invalid key leaves the page; with any other result the
    // user stays on the form.
    switch (Info->UpdateLabel(text->Value)) {
    case ApInfo::LabelNameTooLong:
        GoTo(&AssistedSetupInvalidName::ClassOf());
        break;
    case ApInfo::LabelKeyInvalid:
        // Every method other than WEP shares the WPA error page.
        GoTo(Info->OnGetSecurityMethod() == MethodWEP ? &AssistedSetupInvalidWEPKey::ClassOf()
                                                      : &AssistedSetupInvalidWPAKey::ClassOf());
        break;
    default:
        break;
    }
}

void AssistedSetup_ApInfo::GoTo(const Kit::Class* next)
{
    // Must precede EnterNextState, which takes its target from NextState; this replaces the
    // success page set in the constructor.
    OnSetNextState(next);
    EnterNextState();
}

void AssistedSetup_ApInfo::ConnectAp(Kit::XObject* sender)
{
    // Ignores a second activation while a join is running, so no second request is sent.
    if (ShowWaiting == WaitingBusy)
        return;
    Kit::NoCollection holding;
    Structures::WLAN_Connection* connection = Info->GetConnection();
    // Done before the checks, so the name and method are remembered even if the join is refused or
    // fails.
    RememberManualRequest(connection);
    const int32_t method = connection->Security;
    // An open network passes here twice. The first time the sender is the "Done" button, so the
    // question opens and nothing is joined. "Yes" calls again with the question widget as sender,
    // the IsA test stops the question from repeating, and control falls through to
    // WLAN_JoinNetwork.
    if (method == MethodNoMatch) {
        GoTo(&AssistedSetupSecureError::ClassOf());
    } else if (method == MethodOpen && !Kit::IsA(sender, &Network::CheckNoEncryption::ClassOf())) {
        CheckNoEncryption();
    } else if (Setup()->WLAN_JoinNetwork(connection)) {
        // The form is locked only after the request was accepted, so the settings can't be edited
        // while the join runs.
        Info->OnSetEnabled(false);
        ConfigScan(true);
    } else {
        // A request that can't even be started is shown like a network that was not found.
        GoTo(&AssistedSetupNoApFound::ClassOf());
    }
}

void AssistedSetup_ApInfo::CheckNoEncryption()
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    OnSetVisible(false);
    // The page travels as the state's data, from which the question's Initialize learns whom to
    // answer. The class name needs its namespace because this method has the same name and hides
    // it.
    if (owner)
        owner->ChangeState(Kit::New<SubSystem::State>(&Network::CheckNoEncryption::ClassOf(), this));
}

Kit::XObject* AssistedSetup_ApInfo::HandleEvent(Core::Event* event)
{
    auto* done = Kit::Cast<Events::WlanConnectCompleteEvent>(event);
    if (!done)
        return NetworkWidgetClass::HandleEvent(event);
    Kit::NoCollection holding;
    // Ends the busy state first, so the 36 s time-out can't fire after the result has been
    // handled.
    ConfigScan(false);
    // Status 0 means no access point and any other value except Complete is a security error.
    // Complete matches neither test and keeps the success page already in NextState.
    if (done->Status == 0)
        OnSetNextState(&AssistedSetupNoApFound::ClassOf());
    else if (done->Status != Events::WlanConnectCompleteEvent::Complete)
        OnSetNextState(&AssistedSetupSecureError::ClassOf());
    EnterNextState();
    return this;
}

void AssistedSetup_ApInfo::ScanTimeout(Kit::XObject*)
{
    // No answer in time ends like status 0: idle again, then the page for a network that was not
    // found.
    ConfigScan(false);
    GoTo(&AssistedSetupNoApFound::ClassOf());
}

void AssistedSetup_ApInfo::UpdateHelp(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    if (auto* button = Kit::Cast<RuziRiv::Button>(sender)) {
        owner->UpdateHelp(button->HelpMask, button->HelpString);
        return;
    }
    // The form may report a focus change while the button has the page's focus; the button's help
    // must then stay.
    if (OnGetFocus() != Info.Get())
        return;
    // A focused control that is not an ApInfoItem leaves the help bar as it was.
    if (auto* row = Kit::Cast<ApInfoItem>(Info->GetFocusedCtrl()))
        owner->UpdateHelp(row->HelpMask, row->HelpString);
}

void AssistedSetup_ApInfo::EnterPrevState()
{
    // Runs before the page changes, because the list page reads KeepScanResult in its Initialize.
    // The call is virtual, so the manual page skips it.
    DoCleanup();
    NetworkWidgetClass::EnterPrevState();
}

void AssistedSetup_ApInfo::DoCleanup()
{
    // With this set, the list page opens idle on the old results instead of waiting for a scan.
    Setup()->KeepScanResult = true;
}

void AssistedSetup_ApInfo::ResetTimeoutSlot(Kit::XObject*)
{
    ResetTimeout();
}

ManualSetup_ApInfo::ManualSetup_ApInfo()
{
    // The base constructor has already run, so these calls replace its caption, prompt and
    // neighbouring pages; layout and slots are inherited.
    OnSetCaption(TextOf(&Strings::SID_MANUAL_SETUP));
    OnSetInfo("Please configure the following settings.");
    OnSetNextState(&ManualSetup_ApConnected::ClassOf());
    OnSetPrevState(ClassNamed("Network::WirelessSetupMenu"));
}

void ManualSetup_ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The base fills the form from the chosen access point; the second Info->Initialize below
    // replaces that with the empty record.
    AssistedSetup_ApInfo::Initialize(parameter);
    Structures::WLAN_Info* manual = EmptyAccessPoint();
    // The form and the settings object share this one record, and ConnectAp later writes the
    // entered name and method into it.
    Setup()->ManualAccessPoint = manual;
    Info->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, manual));
    Info->OnSetFocus(Info->NameRow);
}

CheckNoEncryption::CheckNoEncryption()
{
    // Wider and taller than the cancel question: the two lines of the
    // question must fit above the answer row.
    OnSetBounds({0, 0, 560, 160});
    OnSetLayer(Layers::LAYER_G);
    // This caption stays when a WirelessAdvancedDialog asks; a setup page replaces it with its own
    // in Initialize.
    OnSetCaption(TextOf(&Strings::SID_MANUAL_SETUP));
    OnSetInfo("Encryption and Security Key have not been set.\nDo you wish to configure without encryption?");
    HelpString = HelpLabelList({&Strings::SID_EDIT, &Strings::SID_ENTER, &Strings::SID_BACK});
    HelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    OnSetTimeOutValue(CancelDialog::AnswerTimeOut);
    OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::EnterPrevStateSlot);
    Answer->OnSetBounds({120, 113, 440, 145});
    Answer->OnSetOptionType(OptionDatabase::OPTION_TYPE_YES_NO);
    Answer->OnActivate = Kit::SlotOf(this, &CheckNoEncryption::DoActivate);
    Answer->OnResetTimeout = Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    Add(Answer);
    OnSetFocus(Answer);
}

void CheckNoEncryption::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    // Two kinds of asker are accepted. With no parameter or another type OwnerWidget stays empty,
    // and either answer merely closes the question.
    Kit::XObject* data = parameter ? parameter->Data.Get() : nullptr;
    if (auto* page = Kit::Cast<AssistedSetup_ApInfo>(data)) {
        OnSetCaption(page->Caption);
        OwnerWidget = page;
    } else if (auto* dialog = Kit::Cast<WirelessAdvancedDialog>(data)) {
        OwnerWidget = dialog;
    }
}

void CheckNoEncryption::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<RuziRiv::OptionButton>(sender);
    if (!row || !OnGetNonMenuSystem())
        return;
    // Index 0 is "Yes"; every other index counts as "No".
    if (row->CurrentIndex() == 0)
        EnterNextState();
    else
        EnterPrevState();
}

void CheckNoEncryption::EnterNextState()
{
    Kit::NoCollection holding;
    // The question closes before its owner is brought back, so the two don't compete for the
    // screen.
    Close();
    if (auto* page = Kit::Cast<AssistedSetup_ApInfo>(OwnerWidget.Get())) {
        page->UndoCancel();
        // Passing the question itself as sender marks the open network as confirmed; another
        // sender would make the page ask again.
        page->ConnectAp(this);
    } else if (auto* dialog = Kit::Cast<WirelessAdvancedDialog>(OwnerWidget.Get())) {
        // The framed-look dialog joins, then goes on to its status page.
        dialog->OnSetVisible(true);
        dialog->ConnectAp(this);
        dialog->EnterNextState();
    }
}

void CheckNoEncryption::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    if (auto* page = Kit::Cast<AssistedSetup_ApInfo>(OwnerWidget.Get())) {
        page->UndoCancel();
    } else if (auto* dialog = Kit::Cast<WirelessAdvancedDialog>(OwnerWidget.Get())) {
        // The dialog is not restored through UndoCancel as the page is, so it is made visible and
        // given the focus explicitly.
        dialog->OnSetVisible(true);
        if (NonMenuSystem::NonMenuSystem* owner = dialog->OnGetNonMenuSystem())
            owner->OnSetFocus(dialog);
    }
}

}  // namespace Network
