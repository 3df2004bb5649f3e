// The second preferences module: every record with its caption, items and
// bound property; the rear audio connector's first input, the automatic
// input per device over the set's inputs, the model codes, and the
// closed-caption key that lists the programme's services on digital
// channels.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Some settings sit behind two records: Side Shared Audio and Video1/Tavrin HD1 Audio write one
// property, the two rear audio rows another. Row order matters: Rear Shared Audio expects "PC" as
// its first item, and the Shared PC Input round trip ends with that setting at 1, which would turn
// the item into "Tavrin HD2", so it has to come later.
const std::vector<RecordRow>& Preferences2Rows()
{
    // The TV model row maps its 14 positions to codes and stops after the item check. The last row
    // has no property, so ExpectRoundTrips expects an empty link and calls Id2Value on the record
    // itself instead of going through the client.
    static const std::vector<RecordRow> rows = {
        {0x85000000,
         "Side Shared Audio",
         3,
         Bind<&W::OnGetSideSharedAudio, &W::OnSetSideSharedAudio>,
         {"Tavrin HD1", "Video 1", "HDMI 3"},
         Indices(3)},
        {0x85000001,
         "Rear Shared Audio",
         2,
         Bind<&W::OnGetRearSharedAudio, &W::OnSetRearSharedAudio>,
         {"PC", "HDMI 4"},
         Indices(2)},
        {0x85000002,
         "Shared PC Input",
         2,
         Bind<&W::OnGetSharedPCInput, &W::OnSetSharedPCInput>,
         {"PC", "Tavrin HD2"},
         Indices(2)},
        {0x85000003,
         "Video1/Tavrin HD1 Audio",
         2,
         Bind<&W::OnGetSideSharedAudio, &W::OnSetSideSharedAudio>,
         {"Tavrin HD1", "Video 1"},
         Indices(2)},
        {0x85000004,
         "PC/HDMI3 Audio",
         2,
         Bind<&W::OnGetRearSharedAudio, &W::OnSetRearSharedAudio>,
         {"PC", "HDMI 3"},
         Indices(2)},
        {0x85000005, "Enable Content Type", 2, Bind<&W::OnGetHDMI_EnableContentType, &W::OnSetHDMI_EnableContentType>,
         OffOn, Indices(2)},
        {0x85000006, "HOPLET™", 2, Bind<&W::OnGetHDMI_Hoplet, &W::OnSetHDMI_Hoplet>, OffOn, Indices(2)},
        {0x85000007,
         "RGB Range",
         3,
         Bind<&W::OnGetHDMI_RGBRange, &W::OnSetHDMI_RGBRange>,
         {"Auto", "Full", "Limited"},
         Indices(3)},
        {0x85000008,
         "HDMI Input Mode",
         3,
         Bind<&W::OnGetHDMI_InputMode, &W::OnSetHDMI_InputMode>,
         {"Mode 1", "Mode 2", "Mode 3"},
         Indices(3)},
        {0x85000009,
         "Digital Audio Output",
         2,
         Bind<&W::OnGetDigitalAudioOutput, &W::OnSetDigitalAudioOutput>,
         {"PCM", "Auto"},
         Indices(2)},
        {0x8500000A, "Enable Auto Input", 2, Bind<&W::OnGetEnableAutoInput, &W::OnSetEnableAutoInput>, OffOn,
         Indices(2)},
        {0x8500000B, "Automatic Power Down", 2, Bind<&W::OnGetAutomaticPowerDown, &W::OnSetAutomaticPowerDown>, OffOn,
         Indices(2)},
        // Indexes 12 to 15 list the set's inputs and 17 the programme's
        // caption services; their cases follow.
        // The model is chosen through the factory service and read back from
        // the set, which keeps its own.
        {0x85000010,
         "",
         14,
         Bind<&W::OnGetTVModelId, &W::OnSetTVModelId>,
         std::vector<std::string>(14),
         {0x21, 0x22, 0x23, 0x24, 0x31, 0x32, 0x33, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53},
         false},
        {0x85000012, "", 2, nullptr, OffOn, Indices(2)},
    };
    return rows;
}

class PreferencesModule2Test : public OptionDatabaseTest::Fixture {
protected:
    void SetUp() override
    {
        OptionDatabaseTest::Fixture::SetUp();
        OpenStore();
    }

    // The main window shows channel major-minor of the antenna tuner.
    static void Tune(int16_t major, int16_t minor)
    {
        // Source 0 is selected before the channel is set. In these tests 3-0 serves as an analogue
        // channel and 2-1 as a digital one, which decides what the caption key offers.
        ASSERT_EQ(VELK_SetSource(0, 0), 0);
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {major, minor}), 0);
    }

    static void Sources(int32_t count) { Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, count); }

    std::vector<std::string> Items(int32_t id, int32_t& focus)
    {
        std::vector<std::string> texts;
        for (const Kit::String& text : Client().ListItems(id, focus))
            texts.push_back(Utf8(text));
        return texts;
    }

    // Goes from index to source id to name, because the automatic-input settings store ids while
    // the cases are written with indexes.
    std::string SourceName(int32_t index) { return Utf8(Settings->GetSourceName(Settings->GetSourceId(index))); }
};

TEST_F(PreferencesModule2Test, EveryIndexHasItsRecordAndNoneBeyond)
{
    EXPECT_EQ(Database->Preferences2->Options.Count(), RuziRiv::PreferencesModule2::OptionCount);
    for (int32_t index = 0; index < RuziRiv::PreferencesModule2::OptionCount; ++index)
        EXPECT_NE(Record(static_cast<int32_t>(0x85000000u | static_cast<uint32_t>(index))), nullptr) << index;
    EXPECT_EQ(Record(static_cast<int32_t>(0x85000000u | RuziRiv::PreferencesModule2::OptionCount)), nullptr);
}

TEST_F(PreferencesModule2Test, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    ExpectRoundTrips(Preferences2Rows());
}

TEST_F(PreferencesModule2Test, TheRearAudioConnectorNamesThePCInputOrTavrinHD2)
{
    // Both values run against one record, so its first item has to change between the listings,
    // from "Tavrin HD2" back to "PC", while "HDMI 4" stays.
    for (const auto& [shared, first] : std::vector<std::pair<int32_t, std::string>> {{1, "Tavrin HD2"}, {0, "PC"}}) {
        Settings->OnSetSharedPCInput(shared);
        int32_t focus = 0;
        EXPECT_EQ(Items(RuziRiv::OPTION_TYPE_REAR_AUDIO, focus), (std::vector<std::string> {first, "HDMI 4"}));
    }
}

// "--" is no input; then the TV offers input 0, BD/DVD inputs 1 and up,
// CABLE/SAT and AUX every input.
TEST_F(PreferencesModule2Test, AutomaticInputsListTheSetsInputsPerDevice)
{
    Sources(5);
    struct Case {
        int32_t Id;
        std::vector<int32_t> Inputs;
    };
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_TV, {0}},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_CABLE_SAT, {0, 1, 2, 3, 4}},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_BD_DVD, {1, 2, 3, 4}},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_AUX, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id);
        std::vector<std::string> expected = {"--"};
        for (const int32_t input : c.Inputs)
            expected.push_back(SourceName(input));
        int32_t focus = 0;
        EXPECT_EQ(Items(c.Id, focus), expected);
        // Every item writes its input's id and shows again; "--" writes -1.
        for (size_t item = 0; item < expected.size(); ++item) {
            Client().ChooseItem(c.Id, static_cast<int32_t>(item));
            const int32_t stored = Record(c.Id)->RefValue.Get();
            // "--" takes item 0, so item n stands for Inputs[n - 1]: for BD/DVD, item 4 is input
            // 4. Testing for item 0 first also keeps the unsigned item - 1 from wrapping.
            EXPECT_EQ(stored, item == 0 ? -1 : Settings->GetSourceId(c.Inputs[item - 1]));
            const ListOptionView shown = Client().ShowList(c.Id);
            EXPECT_EQ(shown.Item, static_cast<int32_t>(item));
            EXPECT_EQ(Utf8(shown.Text), expected[item]);
        }
    }
}

TEST_F(PreferencesModule2Test, AnInputTheDeviceListDoesNotOfferShowsAsUnknown)
{
    Sources(5);
    struct Case {
        int32_t Id;
        int32_t Stored;
        int32_t Item;
        std::string Text;
    };
    // Inputs 0 and 3 are within the set's five but not offered for the device in question. The
    // last two cases are the counterpart: -1 shows as "--", and input 1 is item 1 for BD/DVD,
    // because that list leaves out input 0.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_BD_DVD, Settings->GetSourceId(0), OptionDataClass::UnknownId, ""},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_TV, Settings->GetSourceId(3), OptionDataClass::UnknownId, ""},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_AUX, 999, OptionDataClass::UnknownId, ""},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_BD_DVD, -1, 0, "--"},
        {RuziRiv::OPTION_TYPE_AUTO_INPUT_BD_DVD, Settings->GetSourceId(1), 1, SourceName(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << std::dec << " stored " << c.Stored);
        // Starts from a valid item, so that a stored value matching nothing has to move the option
        // away from item 1 rather than find it unknown already.
        Client().ChooseItem(c.Id, 1);
        Record(c.Id)->RefValue.Set(c.Stored);
        const ListOptionView shown = Client().ShowList(c.Id);
        EXPECT_EQ(shown.Item, c.Item);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
}

TEST_F(PreferencesModule2Test, ModelCodesMapToTheirPositions)
{
    OptionDataClass* record = Record(RuziRiv::OPTION_TYPE_TV_MODEL_ID);
    // The record is driven by hand because the model setting does not read back what was written.
    // Positions count from 0 through the codes: position 7 is 0x41, and 0x52 is position 12.
    record->Id = 7;
    record->Id2Value();
    EXPECT_EQ(record->Value, 0x41);
    record->Value = 0x52;
    record->Val2Id();
    EXPECT_EQ(record->Id, 12);
    // GetData passes the record's state to the courier: the text is empty, as the model items have
    // none, but the code 0x52 is carried along.
    record->GetData();
    auto* courier = Kit::Cast<OptionCourier>(record->Courier.Get());
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(Utf8(courier->Text), "");
    EXPECT_EQ(courier->Value, 0x52);
    // 0x25 falls in the gap between the codes 0x24 and 0x31, so no position matches.
    record->Value = 0x25;
    record->Val2Id();
    EXPECT_EQ(record->Id, OptionDataClass::UnknownId);
}

TEST_F(PreferencesModule2Test, TheCaptionKeyOffersTheAnalogueServicesOffADigitalChannel)
{
    Tune(3, 0);
    const int32_t id = RuziRiv::OPTION_TYPE_CC_KEY;
    int32_t focus = 0;
    EXPECT_EQ(Items(id, focus), (std::vector<std::string> {"Off", "CC1", "CC2", "CC3", "CC4", "T1", "T2", "T3", "T4"}));
    OptionDataClass* record = Record(id);
    // The caption key has two properties behind it. The binding is compared after the listing on
    // 3-0; the digital channel's test expects the other pair.
    EXPECT_TRUE(record->RefValue.Value() == (Bind<&W::OnGetCCKey, &W::OnSetCCKey>(Settings.Get())));
    // Position and value coincide in this list: Off is 0, CC1 to CC4 are 1 to 4 and T1 to T4 are 5
    // to 8, so 6 is "T2".
    record->Value = 6;
    record->Val2Id();
    record->GetData();
    EXPECT_EQ(record->Id, 6);
    EXPECT_EQ(Utf8(Kit::Cast<OptionCourier>(record->Courier.Get())->Text), "T2");
}

// On a digital channel the key lists what the programme carries: the basic
// services with their language, the advanced ones by language alone ("ER"
// marks easy-reader captions), or a fixed choice when it reports none.
TEST_F(PreferencesModule2Test, TheCaptionKeyListsTheServicesOfADigitalChannel)
{
    auto everyServiceIs = [](const char* language, uint8_t easyReader) {
        VelkCaptionServiceInfo info {};
        std::memcpy(info.Language, language, 3);
        info.EasyReader = easyReader;
        std::vector<uint8_t> bytes(sizeof info);
        std::memcpy(bytes.data(), &info, sizeof info);
        Sim::TestMode::SetResult("VELK_GetCaptionServiceInfo", 0);
        // The same answer is given whichever service is asked for, so the four basic and six
        // advanced services all look alike.
        Sim::TestMode::SetOut("VELK_GetCaptionServiceInfo", 0, bytes);
    };
    struct Case {
        const char* Name;
        std::function<void()> Programme;
        std::vector<std::string> Texts;
        std::vector<int32_t> Values;
    };
    // CC1 to CC4 have the values 1 to 4 and the advanced services 5 to 10; a missing service
    // leaves a gap instead of shifting the rest. On the channel's own services item 3, "English",
    // is therefore value 5, and the fixed choice, without CC2 and CC4, skips 2 and 4.
    const Case cases[] = {
        {"the channel's own services",
         [] {},
         {"Off", "English CC1", "Spanish CC3", "English", "Spanish"},
         {0, 1, 3, 5, 6}},
        {"every service in Spanish for easy reading",
         [&] { everyServiceIs("spa", 1); },
         {"Off", "Spanish CC1", "Spanish CC2", "Spanish CC3", "Spanish CC4", "Spanish ER", "Spanish ER", "Spanish ER",
          "Spanish ER", "Spanish ER", "Spanish ER"},
         Indices(11)},
        {"services in an unknown language",
         [&] { everyServiceIs("xyz", 0); },
         {"Off", "CC1", "CC2", "CC3", "CC4", "Service 1", "Service 2", "Service 3", "Service 4", "Service 5",
          "Service 6"},
         Indices(11)},
        {"no service reported",
         [] { Sim::TestMode::SetResult("VELK_GetCaptionServiceInfo", VELK_ERROR_NOT_FOUND); },
         {"Off", "CC1", "CC3", "Service 1", "Service 2", "Service 3", "Service 4", "Service 5", "Service 6"},
         {0, 1, 3, 5, 6, 7, 8, 9, 10}},
    };
    const int32_t id = RuziRiv::OPTION_TYPE_CC_KEY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's answers must go first, since the case with the channel's own
        // services programmes none. Each case's answers are then set before the listing that
        // depends on them.
        Sim::TestMode::ClearProgram("VELK_GetCaptionServiceInfo");
        Tune(2, 1);
        c.Programme();
        int32_t focus = 0;
        EXPECT_EQ(Items(id, focus), c.Texts);
        OptionDataClass* record = Record(id);
        EXPECT_TRUE(record->RefValue.Value() == (Bind<&W::OnGetCCKeyDigital, &W::OnSetCCKeyDigital>(Settings.Get())));
        for (size_t item = 0; item < c.Values.size(); ++item) {
            record->Id = static_cast<int32_t>(item);
            record->Id2Value();
            EXPECT_EQ(record->Value, c.Values[item]) << item;
        }
    }
}

TEST_F(PreferencesModule2Test, ACaptionServiceTheProgrammeLacksSelectsOff)
{
    Tune(2, 1);
    const int32_t id = RuziRiv::OPTION_TYPE_CC_KEY;
    OptionDataClass* record = Record(id);
    // Initialize comes after tuning, so that the items belong to 2-1: Off, CC1, CC3 and the
    // services with values 5 and 6.
    record->Initialize();
    // A valid position beforehand, so the 0 below has to come from Val2Id. A missing service falls
    // back to Off, unlike the model codes and automatic inputs, which give UnknownId. Value 6 is
    // carried and sits at position 4.
    record->Id = 2;
    record->Value = 4;  // CC4: not carried
    record->Val2Id();
    EXPECT_EQ(record->Id, 0);
    record->Value = 6;
    record->Val2Id();
    EXPECT_EQ(record->Id, 4);
}

TEST_F(PreferencesModule2Test, TextsFollowTheMenuLanguageExceptFixedTexts)
{
    // An analogue channel, because OnSetCCKey writes the property the key is bound to there.
    Tune(3, 0);
    Settings->OnSetSideSharedAudio(1);
    Settings->OnSetCCKey(0);
    // Both audio records read the one property set to 1 above. In French the side audio record
    // translates caption and item, while the Video1 record translates its caption but keeps "Video
    // 1" as a fixed item text.
    ExpectTextsByLanguage({
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_SIDE_AUDIO, "Audio partagé latéral", "Vidéo 1"},
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_VIDEO1_HD1_AUDIO, "Audio Vidéo1/Tavrin HD1", "Video 1"},
        {Kit::LanguageSpanish, RuziRiv::OPTION_TYPE_CC_KEY, "Subtítulos", "Desactivado"},
        {Kit::LanguageEnglish, RuziRiv::OPTION_TYPE_SIDE_AUDIO, "Side Shared Audio", "Video 1"},
    });
}

}  // namespace
