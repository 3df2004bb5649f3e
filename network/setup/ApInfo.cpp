/*
 * Keeps the name, security and key of one wireless network in step across four rows and turns them
 * into a join request. LoadWlanInfo copies a record into the form; after that, changes come from
 * the option rows through their RefValue links and from the keyboard through UpdateLabel.
 * Authentication and Encryption are the working state: the security method is worked out from them
 * again whenever it is asked for, so key checks and GetConnection follow what the rows show. The
 * real key is held in Key, while its row gets only stars.
 */
#include "network/setup/ApInfo.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/KeyRules.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

constexpr int32_t RowHeight = 25;
// One more than the row height, which leaves a line of one pixel between rows.
constexpr int32_t RowPitch = 26;
constexpr int32_t FormWidth = 415;
constexpr int32_t WPA2WithAES = 4;
// The longest texts the keyboard takes for a name and a key.
constexpr int32_t NameInputLength = 128;
constexpr int32_t KeyInputLength = 64;
// Always six stars, so a read-only form does not show how long a key is.
const Kit::String ReadOnlyKey = "******";

}  // namespace

// Zero or a negative length gives an empty text.
Kit::String Masked(int32_t length)
{
    Kit::String text;
    for (int32_t i = 0; i < length; ++i)
        text = text + "*";
    return text;
}

Structures::WLAN_Info* EmptyAccessPoint()
{
    auto* info = Kit::New<Structures::WLAN_Info>();
    info->Security = WPA2WithAES;
    return info;
}

ApInfo::ApInfo()
{
    ApInfoItem* rows[] = {NameRow, AuthenticationRow, EncryptionRow, KeyRow};
    const Resources::StringConstant* captions[] = {&Strings::SID_NETWORK_NAME, &Strings::SID_AUTHENTICATION,
                                                   &Strings::SID_ENCRYPTION, &Strings::SID_SECURITY_KEY};
    for (int32_t i = 0; i < 4; ++i) {
        ApInfoItem* row = rows[i];
        // Row 3, the key, spans 78 to 103, and 103 is also the form's height set below.
        row->OnSetBounds({0, i * RowPitch, FormWidth, i * RowPitch + RowHeight});
        row->OnSetText(OptionDatabase::TextOf(captions[i]));
        row->OnActivate = Kit::SlotOf(this, &ApInfo::DoActivate);
        row->OnFocus = Kit::SlotOf(this, &ApInfo::DoFocus);
        row->OnResetTimeout = Kit::SlotOf(this, &ApInfo::ResetTimeoutSlot);
        Add(row);
    }
    NameRow->HelpMask = 0x40200;
    KeyRow->HelpMask = 0x40200;
    NameRow->HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    KeyRow->HelpString = NameRow->HelpString;
    AuthenticationRow->OnSetOptionType(OptionDatabase::OPTION_TYPE_AUTHENTICATION);
    // When ApInfoItem steps an option, it writes the new value through this link, so
    // OnSetAuthentication runs and can adjust the encryption at once.
    AuthenticationRow->RefValue = Kit::LinkTo(this, &ApInfo::OnGetAuthentication, &ApInfo::OnSetAuthentication);
    EncryptionRow->OnSetOptionType(OptionDatabase::OPTION_TYPE_ENCRYPTION);
    EncryptionRow->RefValue = Kit::LinkTo(this, &ApInfo::OnGetEncryption, &ApInfo::OnSetEncryption);
    OnSetBounds({0, 0, FormWidth, 3 * RowPitch + RowHeight});
    OnSetFocus(KeyRow);
}

void ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    // No parameter, no data or data of another class all lead to the empty record.
    auto* info = Kit::Cast<Structures::WLAN_Info>(parameter ? parameter->Data.Get() : nullptr);
    LoadWlanInfo(info ? info : EmptyAccessPoint());
}

// A null record leaves the form as it was. The method is set before the option rows are loaded,
// because they read their values back through RefValue. An enabled form starts with an empty key
// text, ready for input.
void ApInfo::LoadWlanInfo(Structures::WLAN_Info* info)
{
    if (!info)
        return;
    WlanInfo = info;
    NameRow->OnSetValueString(info->SSID);
    OnSetSecurityMethod(info->Security);
    LoadOptionItem(AuthenticationRow);
    LoadOptionItem(EncryptionRow);
    KeyRow->OnSetValueString(OnGetEnabled() ? Kit::String() : ReadOnlyKey);
}

int32_t ApInfo::OnGetSecurityMethod()
{
    // The pair may have changed one half at a time since the last call, so the stored method is
    // refreshed here before it is returned.
    SecurityMethod = static_cast<int8_t>(SecurityMethodOf(Authentication, Encryption));
    return SecurityMethod;
}

void ApInfo::OnSetSecurityMethod(int32_t method)
{
    const SecurityPair pair = SecurityPairOf(method);
    // Written directly, not through OnSetAuthentication, so that its default encryption does not
    // come into play while a given pair is taken over.
    Authentication = pair.Authentication;
    Encryption = pair.Encryption;
    SecurityMethod = static_cast<int8_t>(method);
    KeyRow->OnSetIsDisabled(Encryption == 0);
}

void ApInfo::OnSetAuthentication(int32_t value)
{
    // Going from 0 to 2 sets encryption 3 and reloads its row; going back to 0 sets 1. The same
    // value again, or one outside 0 to 2, leaves the encryption alone.
    if (value != Authentication && value >= 0 && value <= 2) {
        OnSetEncryption(value == 0 ? 1 : 3);
        LoadOptionItem(EncryptionRow);
    }
    Authentication = value;
}

// Does not redraw the encryption row; a caller that changes the value from outside that row
// reloads it, as OnSetAuthentication does.
void ApInfo::OnSetEncryption(int32_t value)
{
    Encryption = value;
    KeyRow->OnSetIsDisabled(value == 0);
}

// Besides the text, the row receives the item count and current index that
// ApInfoItem::ToggleOption steps through: with 4 items, index 3 wraps to 0 going forward. Val2Id
// needs the value in place first, and GetData must run before the courier's text is read.
void ApInfo::LoadOptionItem(ApInfoItem* row)
{
    if (!row)
        return;
    if (row->OptionType != 0) {
        if (OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(row->OptionType)) {
            record->Initialize();
            row->ItemCount = record->Num;
            if (row->RefValue)
                record->Value = row->RefValue.Get();
            record->Val2Id();
            row->CurrentIndex = record->Id;
            row->Value = record->Value;
            record->GetData();
            if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
                row->OnSetValueString(courier->Text);
        }
    }
    row->OnResetTimeout = Kit::SlotOf(this, &ApInfo::ResetTimeoutSlot);
}

void ApInfo::ResetTimeoutSlot(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

bool ApInfo::CheckKey(const Kit::String& key)
{
    return KeyFitsMethod(OnGetSecurityMethod(), key);
}

// A refused text changes nothing: a name of 33 characters or an unfit key leaves the old one in
// place. An accepted key is kept in Key as typed and shown as stars. With the focus on another row
// the answer is still LabelAccepted, but nothing is stored.
int32_t ApInfo::UpdateLabel(const Kit::String& text)
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    if (focused == NameRow.Get()) {
        if (text.Length() > MaxNameLength)
            return LabelNameTooLong;
        NameRow->OnSetValueString(text);
        return LabelAccepted;
    }
    if (focused == KeyRow.Get()) {
        if (!CheckKey(text))
            return LabelKeyInvalid;
        Key = text;
        KeyRow->OnSetValueString(Masked(text.Length()));
    }
    return LabelAccepted;
}

Structures::WLAN_Connection* ApInfo::GetConnection()
{
    auto* connection = Kit::New<Structures::WLAN_Connection>();
    connection->SSID = NameRow->ValueString;
    connection->KeyPhrase = Key;
    // Fits one byte, since the keyboard is opened for at most 64 characters of key.
    connection->KeyLength = static_cast<uint8_t>(Key.Length());
    connection->Security = static_cast<uint8_t>(OnGetSecurityMethod());
    // The second byte of the request: 1 when no scanned record stands behind it.
    connection->KeyIndex = WlanInfo ? 0 : 1;
    return connection;
}

void ApInfo::DoActivate(Kit::XObject* sender)
{
    // On any other parent the form only displays, so activation does nothing.
    auto* page = Kit::Cast<AssistedSetup_ApInfo>(OnGetParent());
    if (!page)
        return;
    // The name is offered for editing as it stands; the key starts empty, because its row holds
    // only stars.
    if (sender == NameRow.Get())
        page->ShowKeyboard(NameInputLength, NameRow->ValueString);
    else if (sender == KeyRow.Get())
        page->ShowKeyboard(KeyInputLength, Kit::String(), true);
}

void ApInfo::DoFocus(Kit::XObject*)
{
    Kit::Signal(OnFocus, this);
}

Kit::XObject* ApInfo::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) {
        const bool moved = key.Code == Core::KEY_UP ? SelectPrev() : SelectNext();
        // Null marks the key as not handled, and the time-out is not restarted on this path.
        if (!moved)
            return nullptr;
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    return KeyRoutingForm::HandleKeyDown(key);
}

}  // namespace Network
