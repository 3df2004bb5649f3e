/*
 * Describes the HDMI-CEC and network options as a constant table and turns it into live option
 * records. Each row joins an option's number to its caption, kind, item texts and the getter and
 * setter on the settings object, and the constructor hands the whole table to the shared builder.
 * Three records then get corrections that the rows do not express: two reduced item counts, and a
 * count and text handler for the key index. After construction, the one handler defined here makes
 * the key index texts on request.
 */
#include "facade/optiondb/AdvancedTVModule.h"

#include "facade/optionids/OptionTypes.h"
#include "resources/strings/Strings.h"

namespace OptionDatabase {

namespace {

using W = RuziRiv::Wrapper;
using K = OptionKind;

// In the item lists of this module an item's value equals its position, counted from 0, so a new
// item has to continue the sequence; the rows use TextList, not a coded kind.
constexpr OptionItem SpeakerPreferenceItems[] = {{&OptionTexts::TVSpeakers, 0}, {&OptionTexts::Amplifier, 1}};
constexpr OptionItem NetworkTypeItems[] = {{&OptionTexts::Wired, 0}, {&OptionTexts::Wireless, 1}};
constexpr OptionItem WPSConfigurationItems[] = {{&OptionTexts::PBC, 0}, {&OptionTexts::PIN, 1}};

// The authentication and encryption lists carry one text more than they
// offer: a setting the screens cannot choose shows "Unsupported".
constexpr int32_t AuthenticationChoices = 3;
constexpr OptionItem AuthenticationItems[] = {
    {&OptionTexts::OpenShared, 0},
    {&OptionTexts::WPAPSK, 1},
    {&OptionTexts::WPA2PSK, 2},
    {&OptionTexts::Unsupported, 3},
};
constexpr int32_t EncryptionChoices = 4;
constexpr OptionItem EncryptionItems[] = {
    {&OptionTexts::EncryptionNone, 0}, {&OptionTexts::WEP, 1}, {&OptionTexts::TKIP, 2}, {&OptionTexts::AES, 3},
    {&OptionTexts::Unsupported, 4},
};

constexpr OptionItem ConnectModeItems[] = {
    {&OptionTexts::Discovery, 0},
    {&OptionTexts::ConnectNormal, 1},
    {&OptionTexts::Manual, 2},
};
constexpr OptionItem WPSPinModeItems[] = {{&OptionTexts::Enroll, 0}, {&OptionTexts::Register, 1}};

// Four key indices; their texts are made from the item.
constexpr int32_t KeyIndexCount = 4;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(AdvancedTVModule::ModuleIdByte, id);
}

// The OPTION_TYPE_KEY_ID row has neither items nor a getter and setter; the constructor completes
// it.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_ENABLE_CEC),
     &Strings::SID_ENABLE_KELSA,
     K::OffOn,
     {},
     Bind<&W::OnGetEnableKELSA, &W::OnSetEnableKELSA>},
    {Row(OPTION_TYPE_TV_AUTO_POWER),
     &Strings::SID_TV_AUTO_POWER,
     K::OffOn,
     {},
     Bind<&W::OnGetTVAutoPower, &W::OnSetTVAutoPower>},
    {Row(OPTION_TYPE_AUTO_STANDBY),
     &Strings::SID_AUTO_STANDBY,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoStandby, &W::OnSetAutoStandby>},
    {Row(OPTION_TYPE_AMPLIFIER_CONTROL),
     &Strings::SID_AMPLIFIER_CONTROL,
     K::OffOn,
     {},
     Bind<&W::OnGetAmplifierControl, &W::OnSetAmplifierControl>},
    {Row(OPTION_TYPE_SPEAKER_PREFERENCE), &Strings::SID_SPEAKER_PREFERENCE, K::TextList, SpeakerPreferenceItems,
     Bind<&W::OnGetSpeakerPreference, &W::OnSetSpeakerPreference>},
    {Row(OPTION_TYPE_NETWORK_TYPE), &Strings::SID_NETWORK_TYPE, K::TextList, NetworkTypeItems,
     Bind<&W::OnGetNetworkType, &W::OnSetNetworkType>},
    {Row(OPTION_TYPE_WPS_CONFIGURATION), &Strings::SID_WPS_CONFIGURATION, K::TextList, WPSConfigurationItems,
     Bind<&W::OnGetWPSConfiguration, &W::OnSetWPSConfiguration>},
    {Row(OPTION_TYPE_AUTHENTICATION), &Strings::SID_AUTHENTICATION, K::TextList, AuthenticationItems,
     Bind<&W::OnGetAuthentication, &W::OnSetAuthentication>},
    {Row(OPTION_TYPE_ENCRYPTION), &Strings::SID_ENCRYPTION, K::TextList, EncryptionItems,
     Bind<&W::OnGetEncryption, &W::OnSetEncryption>},
    {Row(OPTION_TYPE_ENHANCED_11N),
     &Strings::SID_ENHANCED_11N,
     K::OffOn,
     {},
     Bind<&W::OnGetEnhanced11N, &W::OnSetEnhanced11N>},
    {Row(OPTION_TYPE_AUTO_SETUP),
     &Strings::SID_AUTO_NETWORK_SETUP,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoSetup, &W::OnSetAutoSetup>},
    {Row(OPTION_TYPE_KEY_ID), &Strings::SID_KEY_ID, K::TextList},
    {Row(OPTION_TYPE_WIFI_CONNECT_MODE), &OptionTexts::ConnectingMode, K::TextList, ConnectModeItems,
     Bind<&W::OnGetConnectMode, &W::OnSetConnectMode>},
    {Row(OPTION_TYPE_WPS_PIN_MODE), &OptionTexts::PINMode, K::TextList, WPSPinModeItems,
     Bind<&W::OnGetWPSPinMode, &W::OnSetWPSPinMode>},
};
static_assert(RowsFit(Rows, AdvancedTVModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

// The order matters: Build sets up the records from the rows, and the lines after it look those
// records up and override what the rows gave them.
AdvancedTVModule::AdvancedTVModule(RuziRiv::Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
    // Four texts but 3 choices here, five texts but 4 choices for encryption: ids 0 to 2 and 0 to
    // 3 can be chosen, and the last text of each list stays outside the count.
    Options.At(IndexOf(OPTION_TYPE_AUTHENTICATION))->Num = AuthenticationChoices;
    Options.At(IndexOf(OPTION_TYPE_ENCRYPTION))->Num = EncryptionChoices;
    OptionDataClass* keyId = Options.At(IndexOf(OPTION_TYPE_KEY_ID));
    keyId->Num = KeyIndexCount;
    keyId->DoGetData = Kit::SlotOf(this, &AdvancedTVModule::KeyID_GetData);
}

// Works from the record's Id alone: Id 0 gives the text "1" with value 0, Id 3 gives "4" with
// value 3. A sender that is no option record is ignored.
void AdvancedTVModule::KeyID_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    auto* courier = Kit::New<OptionCourier>();
    courier->Text = Kit::String::FromInt(record->Id + 1);
    courier->Value = record->Id;
    record->Courier = courier;
}

}  // namespace OptionDatabase
