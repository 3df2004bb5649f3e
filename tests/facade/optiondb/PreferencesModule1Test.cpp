// The first preferences module: every record with its caption, items and
// bound property, the list of channel-browser lists that follows the input
// and the list mask, and the texts that follow the menu language and those
// that stay.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// ShowSourceOfType feeds this to the simulated VELK_GetSourceType, so that the main window counts
// as showing the tuner.
constexpr int32_t AntennaSourceType = 1;

// Shared by the GameTimer and Enable 3D Timer rows. Their settings hold the item's position, not
// its minutes: choosing "60 minutes" writes 2, which is why both rows pair this list with
// Indices(5).
const std::vector<std::string> Timers = {"Off", "30 minutes", "60 minutes", "90 minutes", "120 minutes"};

// Expected records by full id: 0x84 is the product bit with module number 4, and the low digits
// are the index. An item count of 0 marks a slider, as for 2D to 3D Depth, whose one value is what
// position 2 must write. A trailing false limits the row to the checks of the record and its item
// texts.
const std::vector<RecordRow>& Preferences1Rows()
{
    // Built on the first call, when the namespace-level lists OffOn and Timers that it copies have
    // already been constructed.
    static const std::vector<RecordRow> rows = {
        {0x84000000,
         "3D Auto Start",
         3,
         Bind<&W::OnGetThreeDAutoStart, &W::OnSetThreeDAutoStart>,
         {"Off", "3D", "2D"},
         Indices(3)},
        {0x84000001, "3D Start Message", 2, Bind<&W::OnGetThreeDStartMessage, &W::OnSetThreeDStartMessage>, OffOn,
         Indices(2)},
        {0x84000002, "3D Lock", 2, Bind<&W::OnGetThreeDLock, &W::OnSetThreeDLock>, OffOn, Indices(2)},
        {0x84000003, "3D Timer Lock", 2, Bind<&W::OnGetThreeDTimerLock, &W::OnSetThreeDTimerLock>, OffOn, Indices(2)},
        {0x84000004,
         "Input Lock",
         3,
         Bind<&W::OnGetInputLock, &W::OnSetInputLock>,
         {"Off", "Video", "Video +"},
         Indices(3)},
        {0x84000005, "Media Renderer", 2, Bind<&W::OnGetMediaRenderer, &W::OnSetMediaRenderer>, OffOn, Indices(2)},
        // The access switch belongs to the media layer, which these tests leave out.
        {0x84000006, "Access Control", 2, Bind<&W::OnGetDMC_AccessControl, &W::OnSetDMC_AccessControl>, OffOn,
         Indices(2), false},
        {0x84000007, "HDMI Information Display", 2,
         Bind<&W::OnGetHDMIInformationDisplay, &W::OnSetHDMIInformationDisplay>, OffOn, Indices(2)},
        {0x84000008, "POWER LED", 2, Bind<&W::OnGetPowerLed, &W::OnSetPowerLed>, {"Bright", "Dimmer"}, Indices(2)},
        {0x84000009, "IR Control", 2, Bind<&W::OnGetIRControl, &W::OnSetIRControl>, {"In", "Out"}, Indices(2)},
        {0x8400000A,
         "Navigation",
         2,
         Bind<&W::OnGetNavigation, &W::OnSetNavigation>,
         {"Select Mode", "Browse Mode"},
         Indices(2)},
        {0x8400000B, "History List", 2, Bind<&W::OnGetHistoryList, &W::OnSetHistoryList>, OffOn, Indices(2)},
        {0x8400000C, "ANT/CABLE List", 2, Bind<&W::OnGetAntCableList, &W::OnSetAntCableList>, OffOn, Indices(2)},
        {0x8400000D, "Inputs List", 2, Bind<&W::OnGetInputsList, &W::OnSetInputsList>, OffOn, Indices(2)},
        {0x8400000E, "Favorites List", 2, Bind<&W::OnGetFavoritesList, &W::OnSetFavoritesList>, OffOn, Indices(2)},
        {0x8400000F, "HDMI-CEC List", 2, Bind<&W::OnGetKELSALinkList, &W::OnSetKELSALinkList>, OffOn, Indices(2)},
        {0x84000010, "Enable Rating Blocking", 2, Bind<&W::OnGetEnableRatingBlock, &W::OnSetEnableRatingBlock>, OffOn,
         Indices(2)},
        {0x84000011, "GameTimer", 5, Bind<&W::OnGetGameTimerIndex, &W::OnSetGameTimerIndex>, Timers, Indices(5)},
        // Index 18 offers the lists the input and the mask enable; its cases follow.
        {0x84000013, "2D to 3D Depth", 0, Bind<&W::OnGetThreeDDepth, &W::OnSetThreeDDepth>, {}, {2}},
        {0x84000014, "Enable 3D Timer", 5, Bind<&W::OnGetThreeD_EnableTimer, &W::OnSetThreeD_EnableTimer>, Timers,
         Indices(5)},
        {0x84000015,
         "Display this message every time?",
         2,
         Bind<&W::OnGetThreeD_DisplayInfo, &W::OnSetThreeD_DisplayInfo>,
         {"No", "Yes"},
         Indices(2)},
        {0x84000016,
         "Left and Right Image",
         2,
         [](W* settings) {
             // These accessors belong to the Setup3D object held by the settings, not to the
             // wrapper itself, so the link is made by hand instead of with Bind. The lambda runs
             // when ExpectRoundTrips compares bindings and so picks up the Setup3D of the current
             // test's settings.
             return Kit::LinkTo(settings->Setup3D.Get(), &RuziRiv::Setup3D::OnGetThreeD_LeftRightImage,
                                &RuziRiv::Setup3D::OnSetThreeD_LeftRightImage);
         },
         {"Normal", "Swapped"},
         Indices(2)},
        {0x84000017,
         "TV Power On Control",
         2,
         Bind<&W::OnGetTVPowerOnControl, &W::OnSetTVPowerOnControl>,
         {"Disabled", "Enabled"},
         Indices(2)},
        {0x84000018, "", 2, Bind<&W::OnGetEnableDlna, &W::OnSetEnableDlna>, OffOn, Indices(2)},
    };
    return rows;
}

class PreferencesModule1Test : public OptionDatabaseTest::Fixture {
protected:
    void SetUp() override
    {
        // The base step makes the settings and the database bound to them; the store opened after
        // it is what both ListMask helpers work on.
        OptionDatabaseTest::Fixture::SetUp();
        OpenStore();
    }

    // Bit n of the mask enables the list with id n: 0 history, 1 channels, 2 inputs, 3 favorites
    // 1, 4 HDMI-CEC, 5 and 6 favorites 2 and 3. The mask goes straight to the store, not through
    // the settings object.
    void ListMask(int32_t mask) { Store->PutInteger("CBListMask", mask); }
    int32_t ListMask() { return Store->GetInteger("CBListMask"); }
};

TEST_F(PreferencesModule1Test, EveryIndexHasItsRecordAndNoneBeyond)
{
    EXPECT_EQ(Database->Preferences1->Options.Count(), RuziRiv::PreferencesModule1::OptionCount);
    // Ids are combined as unsigned because 0x84000000 does not fit a positive int32_t; the
    // finished id is then cast to the signed type that Record takes. Index 0x12, for example,
    // becomes 0x84000012.
    for (int32_t index = 0; index < RuziRiv::PreferencesModule1::OptionCount; ++index)
        EXPECT_NE(Record(static_cast<int32_t>(0x84000000u | static_cast<uint32_t>(index))), nullptr) << index;
    EXPECT_EQ(Record(static_cast<int32_t>(0x84000000u | RuziRiv::PreferencesModule1::OptionCount)), nullptr);
}

TEST_F(PreferencesModule1Test, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    ExpectRoundTrips(Preferences1Rows());
}

// Off the tuner the lists of channels are hidden and a current list among
// them gives way to the first list shown; on the antenna input they come
// back, while the HDMI-CEC list keeps its own switch.
TEST_F(PreferencesModule1Test, TheListsOfListsFollowTheInputAndTheMask)
{
    struct Case {
        const char* Name;
        int32_t SourceType;
        int32_t Mask;
        int32_t Current;
        std::vector<std::string> Offered;
        int32_t MaskAfter;
        int32_t CurrentAfter;
    };
    // The lists tied to the tuner are channels and the three favorites, together 0x6A. HDMI clears
    // those bits, 0x6F to 0x05, and the antenna sets them, 0x05 to 0x6F. Current is a list id, not
    // an item position: with mask 0x14 list 0 is not shown, so the first one shown, inputs with id
    // 2, replaces it. With no list enabled there is nothing to switch to and the id stays 1.
    const Case cases[] = {
        {"HDMI input", HdmiSourceType, 0x6F, 1, {"History List", "Inputs List"}, 0x05, 0},
        {"antenna input",
         AntennaSourceType,
         0x6F,
         3,
         {"History List", "Channels List", "Inputs List", "Favorites List 1", "Favorites List 2", "Favorites List 3"},
         0x6F,
         3},
        {"antenna input after HDMI",
         AntennaSourceType,
         0x05,
         2,
         {"History List", "Channels List", "Inputs List", "Favorites List 1", "Favorites List 2", "Favorites List 3"},
         0x6F,
         2},
        {"HDMI-CEC list switched on", HdmiSourceType, 0x14, 0, {"Inputs List", "HDMI-CEC List"}, 0x14, 2},
        {"no list enabled", HdmiSourceType, 0x00, 1, {}, 0x00, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowSourceOfType(c.SourceType);
        ListMask(c.Mask);
        Settings->OnSetCurrentCBList(c.Current);
        int32_t focus = 0;
        EXPECT_EQ(Items(RuziRiv::OPTION_TYPE_CURRENT_CBLIST, focus), c.Offered);
        EXPECT_EQ(ListMask(), c.MaskAfter);
        EXPECT_EQ(Settings->OnGetCurrentCBList(), c.CurrentAfter);
        EXPECT_EQ(Store->GetInteger("CB_CurrentList"), c.CurrentAfter);
    }
}

TEST_F(PreferencesModule1Test, ChoosingAnOfferedListWritesItsListId)
{
    ShowSourceOfType(AntennaSourceType);
    // All seven bits are set, so item position and list id coincide and item 5 is list 5. With
    // 0x6F, which lacks the HDMI-CEC bit, the same list would be item 4.
    ListMask(0x7F);
    Client().ChooseItem(RuziRiv::OPTION_TYPE_CURRENT_CBLIST, 5);
    EXPECT_EQ(Settings->OnGetCurrentCBList(), 5);
    const ListOptionView shown = Client().ShowList(RuziRiv::OPTION_TYPE_CURRENT_CBLIST);
    EXPECT_EQ(shown.Count, 7);
    EXPECT_EQ(shown.Item, 5);
    EXPECT_EQ(Utf8(shown.Text), "Favorites List 2");
}

TEST_F(PreferencesModule1Test, TextsFollowTheMenuLanguageExceptFixedTexts)
{
    // List 3, the first favorites list, needs the antenna input: off the tuner it would be hidden
    // and another list could take its place.
    ShowSourceOfType(AntennaSourceType);
    ListMask(0x08);
    Settings->OnSetCurrentCBList(3);
    Settings->OnSetInputLock(0);
    Settings->OnSetPowerLed(1);
    // The current-list record keeps an empty caption in both languages, while its item text goes
    // from French back to English, so a later switch must reach a record that was already shown.
    ExpectTextsByLanguage({
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_INPUT_LOCK, "Verrouillage de l'entrée", "Désactivé"},
        {Kit::LanguageSpanish, RuziRiv::OPTION_TYPE_POWER_LED, "LED DE ENCENDIDO", "Atenuado"},
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_CURRENT_CBLIST, "", "Liste des favoris 1"},
        {Kit::LanguageEnglish, RuziRiv::OPTION_TYPE_CURRENT_CBLIST, "", "Favorites List 1"},
    });
}

}  // namespace
