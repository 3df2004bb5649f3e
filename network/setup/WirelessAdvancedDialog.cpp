/*
 * Runs the manual wireless page, from its five fields to a single join request. Mode,
 * authentication and encryption live in the settings object and return through DoValueChange; name
 * and key arrive as messages in HandleMessage and are stored by whichever field has the focus.
 * GetSecurityMethod condenses the settings into one number, which the key check, the request and
 * the choice of error page share. OK runs DoActivate, which signals ConnectAp and then opens the
 * state that ConnectAp has chosen, unless a question is pending. Initialize registers with the
 * message agent and Close must undo it.
 */
#include "network/setup/WirelessAdvancedDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "network/setup/ApInfo.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/KeyRules.h"
#include "network/setup/SetupErrorPages.h"
#include "nonmenu/options/OptionDialog.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

// The fields sit 24 pixels further right than 186 and the labels take the
// small font, so that "Connecting Mode:" and its French and Spanish texts end
// before the fields begin.
constexpr int32_t FieldLeft = 210;
// From 210 to 360 a field is 150 pixels wide.
constexpr int32_t FieldRight = 360;
constexpr int32_t FieldHeight = 27;
// This is only what the keyboard is told; UpdateLabel checks the typed name again, against
// ApInfo::MaxNameLength.
constexpr int32_t NameInputLength = 128;
constexpr int32_t KeyInputLength = 64;
// Security is an unsigned byte, so the method -1 of mode Normal travels as 0xFF.
constexpr uint8_t SecurityNotGiven = 0xFF;

void SetUpLabel(Views::Text* label, const Kit::String& text, Kit::Rect bounds)
{
    label->OnSetFont(Fonts::EPGListFont0);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAlignV(Views::AlignMiddle);
    label->OnSetBounds(bounds);
    label->OnSetAutoSize(true);
    label->OnSetString(text);
}

}  // namespace

WirelessAdvancedDialog::WirelessAdvancedDialog()
{
    OnSetBounds({0, 0, 440, 390});
    SetUpLabel(ModeLabel, "Connecting Mode:", {26, 64, 148, 86});
    SetUpLabel(AuthenticationLabel, TextOf(&Strings::SID_AUTHENTICATION) + ":", {26, 103, 132, 125});
    SetUpLabel(EncryptionLabel, TextOf(&Strings::SID_ENCRYPTION) + ":", {26, 142, 102, 164});
    SetUpLabel(NameLabel, TextOf(&Strings::SID_NETWORK_NAME) + ":", {26, 181, 133, 203});
    SetUpLabel(KeyLabel, TextOf(&Strings::SID_PASSWORD), {26, 220, 94, 242});
    for (Views::Text* label :
         {ModeLabel.Get(), AuthenticationLabel.Get(), EncryptionLabel.Get(), NameLabel.Get(), KeyLabel.Get()})
        Add(label);
    const Kit::Class* optionDialog = &NonMenuSystem::OptionDialog::ClassOf();
    // The keyboard class is looked up by name, so the compiler won't notice if that class is
    // renamed.
    const Kit::Class* keyPad = ClassNamed("NonMenuSystem::KeyPad");
    struct Field {
        OptionButton* Button;
        int32_t Top;
        int32_t Option;
        const Kit::Class* Next;
    };
    // Option 0 marks a field that is typed rather than chosen; LoadOptionItem and DoActivate both
    // test for it. The tops are 39 apart, which with a height of 27 leaves 12 pixels between
    // fields (61 + 27 = 88, the next starts at 100).
    const Field fields[] = {
        {ModeButton, 61, OptionDatabase::OPTION_TYPE_WIFI_CONNECT_MODE, optionDialog},
        {AuthenticationButton, 100, OptionDatabase::OPTION_TYPE_AUTHENTICATION, optionDialog},
        {EncryptionButton, 139, OptionDatabase::OPTION_TYPE_ENCRYPTION, optionDialog},
        {NameButton, 178, 0, keyPad},
        {KeyButton, 217, 0, keyPad},
    };
    for (const Field& field : fields) {
        field.Button->OnSetBounds({FieldLeft, field.Top, FieldRight, field.Top + FieldHeight});
        field.Button->OnSetText(Kit::String());
        // The option texts ("Abierta/compartida") need the small font in 150
        // pixels.
        field.Button->Nonfocused_TextFont = Fonts::EPGListFont0;
        field.Button->Focused_TextFont = Fonts::EPGListFont0;
        field.Button->Disabled_TextFont = Fonts::EPGListFont0;
        field.Button->Default_TextFont = Fonts::EPGListFont0;
        field.Button->OptionType = field.Option;
        field.Button->OnSetNextState(field.Next);
        // DoActivate is virtual, so the slot reaches this class's override although it is bound
        // through the base class.
        field.Button->OnActivate =
            Kit::SlotOf(static_cast<NetworkConfirmDialog*>(this), &NetworkConfirmDialog::DoActivate);
        Add(field.Button);
    }
    // The fields come first in the order of the controls, above the buttons.
    RestackTop(YesButton);
    RestackTop(NoButton);
    OnSetFocus(ModeButton);
    OnYesSlot = Kit::SlotOf(this, &WirelessAdvancedDialog::ConnectAp);
}

void WirelessAdvancedDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkConfirmDialog::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    // A record from an earlier visit is kept; ConnectAp writes the name and method into it.
    if (!Setup()->ManualAccessPoint)
        Setup()->ManualAccessPoint = EmptyAccessPoint();
    LoadOptionItem(ModeButton);
    LoadOptionItem(AuthenticationButton);
    LoadOptionItem(EncryptionButton);
    RefreshGrayout();
}

void WirelessAdvancedDialog::Close()
{
    NetworkConfirmDialog::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

// Shows the current setting of one option field. The record is taken through its steps in this
// order before its courier is read for the text. Typed fields (option 0), an unknown option or a
// courier of another type leave the field's text as it was.
void WirelessAdvancedDialog::LoadOptionItem(OptionButton* button)
{
    if (!button || button->OptionType == 0)
        return;
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(button->OptionType);
    if (!record)
        return;
    record->Initialize();
    record->ReadSetting();
    record->Val2Id();
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
        button->OnSetText(courier->Text);
}

void WirelessAdvancedDialog::RefreshGrayout()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool manual = settings.OnGetConnectMode() == ModeManual;
    // A field that takes no focus also looks greyed.
    auto enable = [](OptionButton* button, bool on) {
        button->OnSetEnabled(on);
        button->OnSetIsDisabled(!on);
    };
    enable(AuthenticationButton, manual);
    enable(EncryptionButton, manual);
    // The key depends on both settings: with encryption 0 it is off in mode Manual but stays on in
    // mode Normal, where the encryption setting doesn't count.
    enable(KeyButton, !(manual && settings.OnGetEncryption() == 0));
}

// Only mode Manual consults the authentication and encryption settings. Mode Discovery (0)
// therefore yields MethodNoMatch, which ConnectAp answers with the error page.
int32_t WirelessAdvancedDialog::GetSecurityMethod()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t mode = settings.OnGetConnectMode();
    if (mode == ModeNormal)
        return -1;
    if (mode != ModeManual)
        return MethodNoMatch;
    return SecurityMethodOf(settings.OnGetAuthentication(), settings.OnGetEncryption());
}

// Builds a new request on each call from the fields and settings as they stand. Both callers keep
// a NoCollection in scope while they use the result.
Structures::WLAN_Connection* WirelessAdvancedDialog::GetConnection()
{
    auto* connection = Kit::New<Structures::WLAN_Connection>();
    const int32_t method = GetSecurityMethod();
    connection->SSID = NameButton->OnGetText();
    connection->KeyPhrase = Key;
    connection->KeyLength = static_cast<uint8_t>(Key.Length());
    // Method -1 becomes 0xFF; MethodNoMatch is not negative and passes unchanged, so ConnectAp can
    // still recognise it.
    connection->Security = method < 0 ? SecurityNotGiven : static_cast<uint8_t>(method);
    // The second byte: 1 in mode Normal, where no scanned record stands behind
    // the request.
    connection->KeyIndex = MainApp::Settings().OnGetConnectMode() == ModeNormal ? 1 : 0;
    return connection;
}

// Each text is checked before it is stored, so a refused one leaves the earlier name or key in
// place. If neither typed field has the focus, nothing is stored and the answer is still
// LabelAccepted.
int32_t WirelessAdvancedDialog::UpdateLabel(const Kit::String& text)
{
    Core::View* focused = OnGetFocus();
    if (focused == NameButton.Get()) {
        if (text.Length() > ApInfo::MaxNameLength)
            return LabelNameTooLong;
        NetworkName = text;
        NameButton->OnSetText(text);
    } else if (focused == KeyButton.Get()) {
        if (!KeyFitsMethod(GetSecurityMethod(), text))
            return LabelKeyInvalid;
        Key = text;
        // The field shows just a mask of the same length; the phrase itself is held in Key.
        KeyButton->OnSetText(Masked(text.Length()));
    }
    return LabelAccepted;
}

void WirelessAdvancedDialog::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return;
    Kit::NoCollection holding;
    // The owner's focus returns to this dialog before the text is looked at, even if the message
    // carries no string. The dialog's own focus still names the field that was being typed.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->OnSetFocus(this);
    auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
    if (!text)
        return;
    const int32_t result = UpdateLabel(text->Value);
    if (result == LabelNameTooLong) {
        OnSetNextState(&AssistedSetupInvalidName::ClassOf());
        EnterNextState();
    } else if (result == LabelKeyInvalid) {
        // The request is built here only for its method: WEP gets its own page, every other method
        // the WPA one.
        OnSetNextState(GetConnection()->Security == MethodWEP ? &AssistedSetupInvalidWEPKey::ClassOf()
                                                              : &AssistedSetupInvalidWPAKey::ClassOf());
        EnterNextState();
    }
}

bool WirelessAdvancedDialog::SelectUpper()
{
    if (OnGetFocus() == YesButton.Get()) {
        // The name field can serve as the fallback because RefreshGrayout never disables it.
        OnSetFocus(KeyButton->OnGetEnabled() ? KeyButton.Get() : NameButton.Get());
        return true;
    }
    return NetworkConfirmDialog::SelectUpper();
}

// Sorts the sender into three cases: an OptionButton opens its list or the keyboard, the Yes
// button runs the join, and anything else goes to the base class.
void WirelessAdvancedDialog::DoActivate(Kit::XObject* sender)
{
    auto* field = Kit::Cast<OptionButton>(sender);
    if (!field) {
        if (sender != YesButton.Get()) {
            NetworkConfirmDialog::DoActivate(sender);
            return;
        }
        Kit::NoCollection holding;
        // Cleared before the signal, because ConnectAp may set it again through CheckNoEncryption.
        // If it is set afterwards, the dialog must stay as the place the question returns to.
        Asking_ = false;
        Kit::Signal(OnYesSlot, this);
        if (!Asking_)
            EnterNextState();
        return;
    }
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    Kit::NoCollection holding;
    // The box tells the next page what to do: an option's type for a list, or Flag with a length
    // for the keyboard. The name is handed over for editing; the key is not, and its box is marked
    // Secret instead.
    auto* box = Kit::New<RuziRiv::UserRefInt>(0, OriginTag());
    if (field->OptionType != 0) {
        box->Value = field->OptionType;
    } else {
        box->Flag = true;
        if (field == NameButton.Get()) {
            box->Value = NameInputLength;
            box->Text = NameButton->OnGetText();
        } else {
            box->Value = KeyInputLength;
            box->Secret = true;
        }
    }
    auto* state = Kit::New<SubSystem::State>(field->OnGetNextState(), box);
    state->PrevState = &GetClass();
    // The cast succeeds only for an option list, which reports through this slot; the keyboard's
    // answer comes through HandleMessage.
    if (auto* list = Kit::Cast<NonMenuSystem::OptionDialog>(owner->ChangeState(state)))
        list->OnValueChanged = Kit::SlotOf(this, &WirelessAdvancedDialog::DoValueChange);
}

void WirelessAdvancedDialog::DoValueChange(Kit::XObject* sender)
{
    if (auto* list = Kit::Cast<NonMenuSystem::OptionDialog>(sender)) {
        for (OptionButton* button : {ModeButton.Get(), AuthenticationButton.Get(), EncryptionButton.Get()})
            if (button->OptionType == list->OptionType)
                LoadOptionItem(button);
    }
    // Mode and encryption both decide which fields are enabled, so the greying is worked out again
    // after each choice.
    RefreshGrayout();
}

// Tries the cases in order: no matching method, an open network not yet confirmed, then the join
// itself. The sender matters: when it is the CheckNoEncryption page the question has been answered
// and isn't asked again.
void WirelessAdvancedDialog::ConnectAp(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    Structures::WLAN_Connection* connection = GetConnection();
    if (Structures::WLAN_Info* manual = Setup()->ManualAccessPoint) {
        manual->SSID = connection->SSID;
        // The record's field is signed, so 0xFF turns back into -1 here.
        manual->Security = static_cast<int8_t>(connection->Security);
    }
    if (connection->Security == MethodNoMatch) {
        OnSetNextState(&AssistedSetupSecureError::ClassOf());
    } else if (connection->Security == MethodOpen && !Kit::IsA(sender, &Network::CheckNoEncryption::ClassOf())) {
        CheckNoEncryption();
    } else if (Setup()->WLAN_JoinNetwork(connection)) {
        ConfigScan(true);
    } else {
        // A request that is refused at once ends on the same page as one that runs into
        // ScanTimeout.
        OnSetNextState(&AssistedSetupNoApFound::ClassOf());
    }
}

void WirelessAdvancedDialog::CheckNoEncryption()
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    // Tells DoActivate not to move on once ConnectAp returns.
    Asking_ = true;
    OnSetVisible(false);
    // The class needs its namespace here, since this method's name hides it. The dialog is only
    // hidden and goes along as the payload, so its entries are still there for the answer.
    owner->ChangeState(Kit::New<SubSystem::State>(&Network::CheckNoEncryption::ClassOf(), this));
}

// Chooses between the 36 seconds a join may take and the idle minute after which everything is
// cleared.
void WirelessAdvancedDialog::ConfigScan(bool on)
{
    if (on) {
        OnSetTimeOutValue(JoinTimeOut);
        OnTimeOut = Kit::SlotOf(this, &WirelessAdvancedDialog::ScanTimeout);
    } else {
        OnSetTimeOutValue(IdleTimeOut);
        OnTimeOut = Kit::SlotOf(this, &WirelessAdvancedDialog::ClearAllSlot);
    }
    // Switching off and on restarts the clock, so that the new value counts from now.
    SetTimeout(false);
    SetTimeout(true);
}

void WirelessAdvancedDialog::ScanTimeout(Kit::XObject*)
{
    // Back to the idle time-out first, so the join's slot is no longer set when the error page
    // opens.
    ConfigScan(false);
    OnSetNextState(&AssistedSetupNoApFound::ClassOf());
    EnterNextState();
}

void WirelessAdvancedDialog::EnterPrevState()
{
    // The flag must be set before the base class opens the previous page, as a page may read it in
    // its Initialize; WirelessScanDialog does.
    DoCleanup();
    NetworkConfirmDialog::EnterPrevState();
}

void WirelessAdvancedDialog::DoCleanup()
{
    Setup()->KeepScanResult = true;
}

void WirelessAdvancedDialog::ClearAllSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Network
