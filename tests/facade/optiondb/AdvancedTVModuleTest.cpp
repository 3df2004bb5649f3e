// The advanced TV module: the HDMI-CEC link and network records, the
// authentication and encryption lists that show one text more than they
// offer, and the key index made from the item.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Each row gives the id, the caption, the number of items, the bound property, the item texts and
// the stored value of each item. A new record needs its row here to be covered by the round trip.
// The key index has no bound property, hence its null entry, and a test of its own below.
const std::vector<RecordRow>& AdvancedTVRows()
{
    static const std::vector<RecordRow> rows = {
        {0x04000000, "Enable HDMI-CEC Control", 2, Bind<&W::OnGetEnableKELSA, &W::OnSetEnableKELSA>, OffOn, Indices(2)},
        {0x04000001, "TV Auto Power", 2, Bind<&W::OnGetTVAutoPower, &W::OnSetTVAutoPower>, OffOn, Indices(2)},
        {0x04000002, "Auto Standby", 2, Bind<&W::OnGetAutoStandby, &W::OnSetAutoStandby>, OffOn, Indices(2)},
        {0x04000003, "Amplifier Control", 2, Bind<&W::OnGetAmplifierControl, &W::OnSetAmplifierControl>, OffOn,
         Indices(2)},
        {0x04000004,
         "Speaker Preference",
         2,
         Bind<&W::OnGetSpeakerPreference, &W::OnSetSpeakerPreference>,
         {"TV Speakers", "Amplifier"},
         Indices(2)},
        {0x04000005,
         "Network Type",
         2,
         Bind<&W::OnGetNetworkType, &W::OnSetNetworkType>,
         {"Wired", "Wireless"},
         Indices(2)},
        {0x04000006,
         "WPS Configuration",
         2,
         Bind<&W::OnGetWPSConfiguration, &W::OnSetWPSConfiguration>,
         {"PBC", "PIN"},
         Indices(2)},
        {0x04000007,
         "Authentication",
         3,
         Bind<&W::OnGetAuthentication, &W::OnSetAuthentication>,
         {"Open/Shared", "WPA-PSK", "WPA2-PSK"},
         Indices(3)},
        {0x04000008,
         "Encryption",
         4,
         Bind<&W::OnGetEncryption, &W::OnSetEncryption>,
         {"None", "WEP", "TKIP", "AES"},
         Indices(4)},
        {0x04000009, "Enhanced 11n", 2, Bind<&W::OnGetEnhanced11N, &W::OnSetEnhanced11N>, OffOn, Indices(2)},
        {0x0400000A, "Auto Setup", 2, Bind<&W::OnGetAutoSetup, &W::OnSetAutoSetup>, OffOn, Indices(2)},
        {0x0400000B, "Key ID", 4, nullptr, {"1", "2", "3", "4"}, Indices(4)},
        {0x0400000C,
         "Connecting Mode",
         3,
         Bind<&W::OnGetConnectMode, &W::OnSetConnectMode>,
         {"Discovery", "Normal", "Manual"},
         Indices(3)},
        {0x0400000D, "PIN Mode", 2, Bind<&W::OnGetWPSPinMode, &W::OnSetWPSPinMode>, {"Enroll", "Register"}, Indices(2)},
    };
    return rows;
}

class AdvancedTVModuleTest : public OptionDatabaseTest::Fixture {};

TEST_F(AdvancedTVModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    OpenStore();
    // Compared with the module's own constant, so the number of records and that constant must be
    // changed together.
    EXPECT_EQ(Database->AdvancedTV->Options.Count(), AdvancedTVModule::OptionCount);
    ExpectRoundTrips(AdvancedTVRows());
}

TEST_F(AdvancedTVModuleTest, AnUnsupportedSecuritySettingIsShownButNeverSteppedTo)
{
    struct Case {
        int32_t Id;
        int32_t Setting;
        const char* Shown;
        const char* Right;
        const char* Left;
    };
    // Authentication has three items, 0 to 2, so setting 3 lies one past the end: it shows the
    // extra text, a step right goes to item 0 and a step left to item 2. Encryption does the same
    // with setting 4 after items 0 to 3. The last two cases are ordinary settings, and stepping
    // left from 0 wraps to 3.
    const Case cases[] = {
        {OPTION_TYPE_AUTHENTICATION, 3, "Unsupported", "Open/Shared", "WPA2-PSK"},
        {OPTION_TYPE_ENCRYPTION, 4, "Unsupported", "None", "AES"},
        {OPTION_TYPE_ENCRYPTION, 2, "TKIP", "AES", "WEP"},
        {OPTION_TYPE_ENCRYPTION, 0, "None", "WEP", "AES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << " " << c.Setting);
        Record(c.Id)->RefValue.Set(c.Setting);
        const ListOptionView shown = Client().ShowList(c.Id);
        EXPECT_EQ(Utf8(shown.Text), c.Shown);
        EXPECT_EQ(Utf8(Client().StepList(c.Id, shown.Item, +1).Text), c.Right);
        // The step to the right has already changed the setting, so the starting value is put back
        // before the step to the left is tried.
        Record(c.Id)->RefValue.Set(c.Setting);
        const ListOptionView left = Client().StepList(c.Id, shown.Item, -1);
        EXPECT_EQ(Utf8(left.Text), c.Left);
        // The setting itself is checked as well as the text: after a step it must be one of the
        // offered items, below Count, and not the extra one.
        EXPECT_LT(Record(c.Id)->RefValue.Get(), left.Count);
    }
}

TEST_F(AdvancedTVModuleTest, TheKeyIndexIsNumberedFromOne)
{
    OptionDataClass* record = Record(OPTION_TYPE_KEY_ID);
    for (int32_t id : {0, 3}) {
        // The item is set on the record directly and GetData then builds the courier for it. Item
        // 0 gives the text "1" and item 3 the text "4", while the courier's Value stays the index
        // counted from zero.
        record->Id = id;
        record->GetData();
        auto* courier = Kit::Cast<OptionCourier>(record->Courier.Get());
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(courier, nullptr);
        EXPECT_EQ(Utf8(courier->Text), std::to_string(id + 1));
        EXPECT_EQ(courier->Value, id);
    }
}

TEST_F(AdvancedTVModuleTest, TheCecSwitchFollowsTheMenuLanguage)
{
    struct Case {
        int32_t Language;
        const char* Caption;
        const char* On;
    };
    const Case cases[] = {
        {Kit::LanguageEnglish, "Enable HDMI-CEC Control", "On"},
        {Kit::LanguageFrench, "Activer la commande HDMI-CEC", "Activé"},
        {Kit::LanguageSpanish, "Activar el control HDMI-CEC", "Activado"},
    };
    // Set once, before the loop. Only the language changes from case to case, so a different
    // caption or text must come from ShowList looking it up anew and not from a changed setting.
    Settings->OnSetEnableKELSA(1);
    for (const Case& c : cases) {
        Kit::SetLanguage(c.Language);
        const ListOptionView shown = Client().ShowList(OPTION_TYPE_ENABLE_CEC);
        EXPECT_EQ(Utf8(shown.Caption), c.Caption);
        EXPECT_EQ(Utf8(shown.Text), c.On);
        // The fixed captions stay English.
        EXPECT_EQ(Utf8(Client().ShowList(OPTION_TYPE_WIFI_CONNECT_MODE).Caption), "Connecting Mode");
    }
}

}  // namespace
