// The application set-up module: every record with its caption, items and
// bound property; the clock texts of the sleep and on-timer delays, the
// on-timer and picture-in-picture inputs, the timer and guide channel lists,
// the caption state's and the recording margins' value maps, the two views
// of the guide service, and the texts that follow the menu language.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/utility/WrapperUtility.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Each row gives the id, the caption, the number of items, the bound property, the item texts and
// the stored values that go with the items. Indices is used where the stored value is simply the
// item's index. A row with a count of 0 has no texts, and its last list holds a single value
// instead of one per item.
const std::vector<RecordRow>& ApplicationSetupRows()
{
    // Where the stored values are written out, position links them to the texts: in "Start Early"
    // item 5, "5 mins -", is stored as 300, and in "Closed Captions" item 0, "Off", is stored as
    // 2. Texts and values must therefore be changed together and stay in the same order. Two rows
    // near the end bind the same guide property with different texts.
    static const std::vector<RecordRow> rows = {
        // Index 0 reads the physical channel the tuner is on; indexes 3 and 12
        // count minutes, 8 and 15 list inputs, 10 and 13 channels; their cases
        // follow.
        {0x83000001, "Country", 3, Bind<&W::OnGetCountry, &W::OnSetCountry>, {"U.S.", "Canada", "Mexico"}, Indices(3)},
        {0x83000002, "Location", 2, Bind<&W::OnGetLocation, &W::OnSetLocation>, {"Home", "Store"}, Indices(2)},
        {0x83000004,
         "Channel Tuning Mode",
         3,
         Bind<&W::OnGetChannelTuningMode, &W::OnSetChannelTuningMode>,
         {"Standard", "Auto", "Digital"},
         Indices(3)},
        {0x83000005, "Orvel DCR", 2, Bind<&W::OnGetOrvelDCR, &W::OnSetOrvelDCR>, OffOn, Indices(2)},
        {0x83000006, "USB Auto Start", 2, Bind<&W::OnGetUSBSDAutoStart, &W::OnSetUSBSDAutoStart>, OffOn, Indices(2)},
        {0x83000007, "Sticker Demo", 2, Bind<&W::OnGetStickerDemo, &W::OnSetStickerDemo>, OffOn, Indices(2)},
        {0x83000009, "On Timer LED", 2, Bind<&W::OnGetOnTimerLED, &W::OnSetOnTimerLED>, OffOn, Indices(2)},
        {0x8300000B, "Volume", 0, Bind<&W::OnGetOnTimerVolume, &W::OnSetOnTimerVolume>, {}, {2}},
        {0x8300000E,
         "Closed Captions",
         2,
         Bind<&W::OnGetClosedCaptionState, &W::OnSetClosedCaptionState>,
         OffOn,
         {2, 1}},
        {0x83000010, "Size", 3, Bind<&W::OnGetPipSize, &W::OnSetPipSize>, {"Small", "Medium", "Large"}, Indices(3)},
        {0x83000011, "Mode", 3, Bind<&W::OnGetPipMode, &W::OnSetPipMode>, {"Off", "PIP", "POP"}, Indices(3)},
        {0x83000012, "Audio", 2, Bind<&W::OnGetPipAudio, &W::OnSetPipAudio>, OffOn, Indices(2)},
        {0x83000013,
         "Type",
         5,
         Bind<&W::OnGetTimerTimesType, &W::OnSetTimerTimesType>,
         {"Everyday", "Mon - Fri", "Sat & Sun", "Once", "Weekly"},
         {1, 2, 3, 4, 5}},
        {0x83000014,
         "Timeshift Duration",
         5,
         Bind<&W::OnGetTimeshiftDuration, &W::OnSetTimeshiftDuration>,
         {"5 minutes", "30 minutes", "60 minutes", "120 minutes", "240 minutes"},
         Indices(5)},
        {0x83000015, "H-Position", 0, Bind<&W::OnGetWindowHPos, &W::OnSetWindowHPos>, {}, {2}},
        {0x83000016, "V-Position", 0, Bind<&W::OnGetWindowVPos, &W::OnSetWindowVPos>, {}, {2}},
        {0x83000017, "H-Size", 0, Bind<&W::OnGetWindowHSize, &W::OnSetWindowHSize>, {}, {2}},
        {0x83000018, "V-Size", 0, Bind<&W::OnGetWindowVSize, &W::OnSetWindowVSize>, {}, {2}},
        {0x83000019, "Medium", 2, Bind<&W::OnGetTimerMapId, &W::OnSetTimerMapId>, {"Antenna", "Cable"}, Indices(2)},
        {0x8300001A,
         "Start Early",
         11,
         Bind<&W::OnGetTimerStartEarly, &W::OnSetTimerStartEarly>,
         {"On Time", "1 min -", "2 mins -", "3 mins -", "4 mins -", "5 mins -", "6 mins -", "7 mins -", "8 mins -",
          "9 mins -", "10 mins -"},
         {0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}},
        {0x8300001B,
         "End Delay",
         10,
         Bind<&W::OnGetTimerEndDelay, &W::OnSetTimerEndDelay>,
         {"On Time", "1 min +", "2 mins +", "3 mins +", "4 mins +", "5 mins +", "10 mins +", "15 mins +", "30 mins +",
          "60 mins +"},
         {0, 60, 120, 180, 240, 300, 600, 900, 1800, 3600}},
        {0x8300001C, "", 2, Bind<&W::OnGetTuner1RecordAll, &W::OnSetTuner1RecordAll>, OffOn, Indices(2)},
        {0x8300001D, "", 2, Bind<&W::OnGetTuner2RecordAll, &W::OnSetTuner2RecordAll>, OffOn, Indices(2)},
        {0x8300001E, "", 2, Bind<&W::OnGetEPGTuningMode, &W::OnSetEPGTuningMode>, OffOn, Indices(2)},
        {0x8300001F,
         "EPG Data Service",
         2,
         Bind<&W::OnGetEPGSelection, &W::OnSetEPGSelection>,
         {"Free OTA Guide", "3rd Party Guide"},
         Indices(2)},
        {0x83000020,
         "EPG Selection",
         2,
         Bind<&W::OnGetEPGSelection, &W::OnSetEPGSelection>,
         {"PSIP", "GILDO"},
         Indices(2)},
        {0x83000021, "Front Panel LED Display", 2, Bind<&W::OnGetDisplayLED, &W::OnSetDisplayLED>, OffOn, Indices(2)},
    };
    return rows;
}

// Opens the store for every test and adds helpers for the expected and the shown texts. Items goes
// through the client as a menu would; TextOfItem works on the record itself, which lets a test ask
// for an item that is not in the list.
class ApplicationSetupModuleTest : public OptionDatabaseTest::Fixture {
protected:
    void SetUp() override
    {
        OptionDatabaseTest::Fixture::SetUp();
        OpenStore();
    }

    // The focus is passed on to ListItems by reference, so callers must supply a variable even
    // though the tests here check only the texts.
    std::vector<std::string> Items(int32_t id, int32_t& focus)
    {
        std::vector<std::string> texts;
        for (const Kit::String& text : Client().ListItems(id, focus))
            texts.push_back(Utf8(text));
        return texts;
    }

    // Goes from the input's index to its source id and from there to its name. Index and id are
    // kept apart throughout: lists work with the index, settings with the id.
    std::string SourceName(int32_t index) { return Utf8(Settings->GetSourceName(Settings->GetSourceId(index))); }

    // What a record shows for item `id`.
    std::string TextOfItem(int32_t optionId, int32_t id)
    {
        OptionDataClass* record = Record(optionId);
        record->Initialize();
        // The item is set by hand after Initialize, so GetData builds the courier for this item
        // whatever the setting holds.
        record->Id = id;
        record->GetData();
        auto* courier = Kit::Cast<OptionCourier>(record->Courier.Get());
        // A missing courier gives a text of its own, because an empty text is a proper answer for
        // an item out of range and the two must not be confused.
        return courier ? Utf8(courier->Text) : "<none>";
    }
};

TEST_F(ApplicationSetupModuleTest, EveryIndexHasItsRecordAndNoneBeyond)
{
    EXPECT_EQ(Database->ApplicationSetup->Options.Count(), RuziRiv::ApplicationSetupModule::OptionCount);
    // The index is joined to the group's id in unsigned arithmetic, since 0x83000000 does not fit
    // int32_t, and converted afterwards. The loop also reaches the records that have no row in the
    // table above.
    for (int32_t index = 0; index < RuziRiv::ApplicationSetupModule::OptionCount; ++index)
        EXPECT_NE(Record(static_cast<int32_t>(0x83000000u | static_cast<uint32_t>(index))), nullptr) << index;
    // The first index past the end must give null and not some neighbouring record.
    EXPECT_EQ(Record(static_cast<int32_t>(0x83000000u | RuziRiv::ApplicationSetupModule::OptionCount)), nullptr);
}

TEST_F(ApplicationSetupModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    ExpectRoundTrips(ApplicationSetupRows());
}

TEST_F(ApplicationSetupModuleTest, TimerDelaysShowHoursAndMinutes)
{
    struct Case {
        int32_t Id;
        int32_t Minutes;
        const char* Text;
    };
    // The item is the number of minutes: 90 is 1 hour and 30 minutes, 605 is 10 hours and 5
    // minutes. 720 is the last item with a text, so 721 gives an empty one.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_SLEEP_TIMER, 90, "01 : 30"}, {RuziRiv::OPTION_TYPE_SLEEP_TIMER, 720, "12 : 00"},
        {RuziRiv::OPTION_TYPE_ONTIMER_TIME, 0, "00 : 00"}, {RuziRiv::OPTION_TYPE_ONTIMER_TIME, 605, "10 : 05"},
        {RuziRiv::OPTION_TYPE_ONTIMER_TIME, 721, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Items 0 to 720 are both included, one for each minute of twelve hours, which makes 721.
        EXPECT_EQ(Record(c.Id)->Num, 721);
        EXPECT_EQ(TextOfItem(c.Id, c.Minutes), c.Text);
    }
}

TEST_F(ApplicationSetupModuleTest, ChoosingASleepTimeStartsTheSleepTimer)
{
    // The item number is the delay in minutes, so choosing item 90 must leave 90 minutes in the
    // settings object. Choosing item 0 afterwards brings the index back to 0 and the text to "00 :
    // 00".
    Client().ChooseItem(RuziRiv::OPTION_TYPE_SLEEP_TIMER, 90);
    EXPECT_EQ(Settings->GetSleepTimer(), 90);
    EXPECT_EQ(Utf8(Client().ShowList(RuziRiv::OPTION_TYPE_SLEEP_TIMER).Text), "01 : 30");
    Client().ChooseItem(RuziRiv::OPTION_TYPE_SLEEP_TIMER, 0);
    EXPECT_EQ(Settings->OnGetSleepIndex(), 0);
    EXPECT_EQ(Utf8(Client().ShowList(RuziRiv::OPTION_TYPE_SLEEP_TIMER).Text), "00 : 00");
}

// Value maps: a stored value selects its item; a value no item codes shows
// as unknown, never as the item a previous client left.
TEST_F(ApplicationSetupModuleTest, StoredValuesSelectTheirItemsThroughTheValueMaps)
{
    struct Case {
        int32_t Id;
        int32_t Stored;
        // The position in the record's list, which can differ from the stored value: the timer
        // types are stored as 1 to 5, so stored 3 is item 2.
        int32_t Item;
        const char* Text;
    };
    // Two stored values have no item. Type 0 lies below the first code, and 30 falls between the
    // codes 0 and 60 and must not be rounded to either. Both give UnknownId and an empty text.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE, 3, 2, "Sat & Sun"},
        {RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE, 0, OptionDataClass::UnknownId, ""},
        {RuziRiv::OPTION_TYPE_TIMER_START_EARLY, 300, 5, "5 mins -"},
        {RuziRiv::OPTION_TYPE_TIMER_START_EARLY, 30, OptionDataClass::UnknownId, ""},
        {RuziRiv::OPTION_TYPE_TIMER_END_DELAY, 1800, 8, "30 mins +"},
        {RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE, 2, 0, "Off"},
        {RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE, 1, 1, "On"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << std::dec << " stored " << c.Stored);
        // Leaves the record on item 1 first. If a stored value without an item left the record as
        // it was, item 1 would still show and the check for UnknownId would fail.
        Client().ChooseItem(c.Id, 1);
        // Writes the setting directly, past the record's items, so ShowList has to find the item
        // from the stored value.
        Record(c.Id)->RefValue.Set(c.Stored);
        const ListOptionView shown = Client().ShowList(c.Id);
        EXPECT_EQ(shown.Item, c.Item);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
    // The other direction: choosing an item must store its code and not its index, so item 4
    // becomes 5 and item 8 becomes 1800.
    Client().ChooseItem(RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE, 4);
    EXPECT_EQ(Settings->OnGetTimerTimesType(), 5);
    Client().ChooseItem(RuziRiv::OPTION_TYPE_TIMER_END_DELAY, 8);
    EXPECT_EQ(Settings->OnGetTimerEndDelay(), 1800);
}

TEST_F(ApplicationSetupModuleTest, TheOnTimerOffersInputsZeroAndOne)
{
    // Five inputs are reported, yet only the first two are expected, so the list does not grow
    // with the number of inputs.
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 5);
    int32_t focus = 0;
    EXPECT_EQ(Items(RuziRiv::OPTION_TYPE_ONTIMER_INPUT, focus),
              (std::vector<std::string> {SourceName(0), SourceName(1)}));
    Client().ChooseItem(RuziRiv::OPTION_TYPE_ONTIMER_INPUT, 1);
    // The record's value is the source id of the chosen input, not its position 1 in the list.
    EXPECT_EQ(Record(RuziRiv::OPTION_TYPE_ONTIMER_INPUT)->Value, Settings->GetSourceId(1));
}

// The small window offers the inputs it can show that the viewer has not
// hidden: here inputs 0, 2 and 3 of four, input 1 being hidden.
TEST_F(ApplicationSetupModuleTest, PictureInPictureOffersTheSelectableInputsThatAreNotHidden)
{
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 4);
    // Every input is reported as selectable, with a successful result, so hiding is the only thing
    // that can take one out of the list.
    Sim::TestMode::SetOutInt("VELK_IsSourceSelectable", 0, 1);
    Sim::TestMode::SetResult("VELK_IsSourceSelectable", 0);
    Settings->SetSourceDisable(Settings->GetSourceId(1), 1);
    const int32_t id = RuziRiv::OPTION_TYPE_PIP_INPUT;
    int32_t focus = 0;
    EXPECT_EQ(Items(id, focus), (std::vector<std::string> {SourceName(0), SourceName(2), SourceName(3)}));
    const auto* module = Database->ApplicationSetup.Get();
    // The module keeps the input index for each position in the list. With input 1 hidden,
    // positions 0, 1 and 2 stand for inputs 0, 2 and 3.
    EXPECT_EQ((std::vector<int32_t>(module->PipSourceList, module->PipSourceList + 3)),
              (std::vector<int32_t> {0, 2, 3}));
    // Position 1 must be looked up in that list: it leads to input 2 and so to that input's source
    // id. Used directly as an input index, it would choose the hidden input.
    Client().ChooseItem(id, 1);
    EXPECT_EQ(Record(id)->RefValue.Get(), Settings->GetSourceId(2));
    // The hidden input is not offered.
    Record(id)->RefValue.Set(Settings->GetSourceId(1));
    EXPECT_EQ(Client().ShowList(id).Item, OptionDataClass::UnknownId);
}

TEST_F(ApplicationSetupModuleTest, AGuideWithoutChannelsOffersNoChannel)
{
    // The search for a next channel fails with "not found", so the list has no channel to start
    // from and must fall back to its placeholder text.
    Sim::TestMode::SetResult("VELK_GetNextChannel", VELK_ERROR_NOT_FOUND);
    const int32_t id = RuziRiv::OPTION_TYPE_GUIDE_CHANNEL;
    int32_t focus = 0;
    EXPECT_EQ(Items(id, focus), (std::vector<std::string> {"---"}));
    OptionDataClass* record = Record(id);
    record->Id = 0;
    record->GetData();
    // The placeholder item still carries a value, the united number made from -2 and -2, so a
    // reader of the courier gets that and not the number of a channel.
    EXPECT_EQ(Kit::Cast<OptionCourier>(record->Courier.Get())->Value, Wrapper::UniteChannelNum(-2, -2));
}

TEST_F(ApplicationSetupModuleTest, TheGuideChannelListsTheGuidesChannelsByNumber)
{
    const int32_t id = RuziRiv::OPTION_TYPE_GUIDE_CHANNEL;
    int32_t focus = 0;
    const std::vector<std::string> channels = Items(id, focus);
    // Fatal, because item 1 is chosen and its text read below, which needs at least two channels
    // in the guide.
    ASSERT_GE(channels.size(), 2u);
    Client().ChooseItem(id, 1);
    OptionDataClass* record = Record(id);
    // The text is read back after the choice, so the stored channel must lead to the same place in
    // the list, and the record must then stand on item 1.
    EXPECT_EQ(Utf8(Client().ShowList(id).Text), channels[1]);
    EXPECT_EQ(record->Id, 1);
}

TEST_F(ApplicationSetupModuleTest, BothGuideServiceViewsShowOneSetting)
{
    // Chosen through one view and read through the other. Both are bound to the same property, so
    // item 1 here must appear as item 1 there, with the other view's own text.
    Client().ChooseItem(RuziRiv::OPTION_TYPE_EPG_SERVICE, 1);
    EXPECT_EQ(Utf8(Client().ShowList(static_cast<int32_t>(0x83000020u)).Text), "GILDO");
}

TEST_F(ApplicationSetupModuleTest, TextsFollowTheMenuLanguageExceptFixedTexts)
{
    // The stored values stay the same while the languages change: 0 is the first duration, 1 the
    // middle size and 0 the first country.
    Settings->OnSetTimeshiftDuration(0);
    Settings->OnSetPipSize(1);
    Settings->OnSetCountry(0);
    // Caption and item text follow the language independently. In Spanish the timeshift caption
    // stays English while its item is translated; in French the country caption is translated
    // while "U.S." stays. The last row returns to English after French, so a text kept from the
    // earlier language would fail.
    ExpectTextsByLanguage({
        {Kit::LanguageSpanish, RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION, "Timeshift Duration", "5 minutos"},
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_PIP_SIZE, "Taille", "Moyenne"},
        {Kit::LanguageFrench, RuziRiv::OPTION_TYPE_COUNTRY, "Pays", "U.S."},
        {Kit::LanguageEnglish, RuziRiv::OPTION_TYPE_PIP_SIZE, "Size", "Medium"},
    });
}

}  // namespace
