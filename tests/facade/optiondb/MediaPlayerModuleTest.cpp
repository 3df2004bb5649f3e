// The media player module: every record with its caption, items and bound
// property, the sort and repeat value maps, the yes/no choice that starts on
// "Yes", and the texts that follow the menu language and those that stay.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Checks the media player records by table and then by single use through the client. A stored
// setting is turned into an item through the record's value map, and a chosen item is turned back
// into a setting the same way; tests cover both directions, including values that no item stands
// for. Two records have no setting behind them, so their choice lives in the record itself. Since
// the client works on these same records, the tests leave an earlier selection or language in
// place on purpose and check that the next use replaces it.
const std::vector<std::string> Repeats = {"Off", "All", "1"};
// Shared by the forward and backward skip rows, which differ only in id and bound setting.
const std::vector<std::string> Skips = {"20 Seconds", "30 Seconds", "60 Seconds", "120 Seconds"};

const std::vector<RecordRow>& MediaPlayerRows()
{
    // The "Sort" row at 0x86000001 maps its three items to 0, 2 and 3, so value 1 belongs to no
    // item. A null binding marks the rows without a setting. Captions repeat, "Repeat" four times
    // and "Sort" twice, so a record is known by its id alone.
    static const std::vector<RecordRow> rows = {
        {0x86000000, "", 2, nullptr, {"Yes", "No"}, Indices(2)},
        {0x86000001,
         "Sort",
         3,
         Bind<&W::OnGetMM_SortMode, &W::OnSetMM_SortMode>,
         {"File Name", "New", "Old"},
         {0, 2, 3}},
        {0x86000002,
         "Interval Time",
         7,
         Bind<&W::OnGetMM_IntervalTime, &W::OnSetMM_IntervalTime>,
         {"3 sec", "5 sec", "10 sec", "15 sec", "30 sec", "60 sec", "90 sec"},
         Indices(7)},
        {0x86000003, "Repeat", 2, Bind<&W::OnGetPhoto_Repeat, &W::OnSetPhoto_Repeat>, OffOn, Indices(2)},
        {0x86000004, "Repeat", 3, Bind<&W::OnGetMovie_Repeat, &W::OnSetMovie_Repeat>, Repeats, Indices(3)},
        {0x86000005, "Repeat", 3, Bind<&W::OnGetMusic_Repeat, &W::OnSetMusic_Repeat>, Repeats, Indices(3)},
        {0x86000006, "TV Auto Power On", 2, Bind<&W::OnGetTV_Auto_PowerOn, &W::OnSetTV_Auto_PowerOn>, OffOn,
         Indices(2)},
        {0x86000007,
         "Auto Power Off",
         7,
         Bind<&W::OnGetTV_Auto_PowerOff, &W::OnSetTV_Auto_PowerOff>,
         {"Off", "00:30", "01:00", "02:00", "04:00", "06:00", "12:00"},
         Indices(7)},
        {0x86000008, "Maximum Volume Setup", 0, Bind<&W::OnGetMax_Volume_Setup, &W::OnSetMax_Volume_Setup>, {}, {2}},
        {0x86000009, "", 2, nullptr, OffOn, Indices(2)},
        {0x8600000A, "Background Music", 2, Bind<&W::OnGetBackgroundMusicOnOff, &W::OnSetBackgroundMusicOnOff>, OffOn,
         Indices(2)},
        {0x8600000B,
         "Browse Mode",
         2,
         Bind<&W::OnGetPhotoBrowseMode, &W::OnSetPhotoBrowseMode>,
         {"Thumbnail", "List"},
         Indices(2)},
        {0x8600000C, "Pop Message", 2, Bind<&W::OnGetEnablePopMessage, &W::OnSetEnablePopMessage>, OffOn, Indices(2)},
        {0x8600000D, "", 4, Bind<&W::OnGetForwardSkipTime, &W::OnSetForwardSkipTime>, Skips, Indices(4)},
        {0x8600000E, "", 4, Bind<&W::OnGetBackwardSkipTime, &W::OnSetBackwardSkipTime>, Skips, Indices(4)},
        {0x8600000F,
         "Sort",
         6,
         Bind<&W::OnGetPlaybackSortType, &W::OnSetPlaybackSortType>,
         {"Time DESC", "Time ASC", "Title DESC", "Title ASC", "CH Num DESC", "CH Num ASC"},
         Indices(6)},
        {0x86000010, "Repeat", 3, Bind<&W::OnGetPlayback_Repeat, &W::OnSetPlayback_Repeat>, Repeats, Indices(3)},
    };
    return rows;
}

class MediaPlayerModuleTest : public OptionDatabaseTest::Fixture {
protected:
    // The shared set-up runs first and the store is opened on top of it, so every test of this
    // suite starts with an open store.
    void SetUp() override
    {
        OptionDatabaseTest::Fixture::SetUp();
        OpenStore();
    }

    // Chooses an item and then shows the list anew, so the result is what a later client would
    // see. Ids are passed unsigned and cast, because values from 0x80000000 up lie outside the
    // positive range of int32_t.
    ListOptionView Choose(uint32_t id, int32_t item)
    {
        Client().ChooseItem(static_cast<int32_t>(id), item);
        return Client().ShowList(static_cast<int32_t>(id));
    }
};

TEST_F(MediaPlayerModuleTest, EveryIndexHasItsRecordAndNoneBeyond)
{
    EXPECT_EQ(Database->MediaPlayer->Options.Count(), RuziRiv::MediaPlayerModule::OptionCount);
    // Joins the module prefix and the index into an id, so a gap in the numbering shows up with
    // its index.
    for (int32_t index = 0; index < RuziRiv::MediaPlayerModule::OptionCount; ++index)
        EXPECT_NE(Record(static_cast<int32_t>(0x86000000u | static_cast<uint32_t>(index))), nullptr) << index;
    // The first index past the end and a negative index both give null, not a neighbouring record.
    EXPECT_EQ(Record(static_cast<int32_t>(0x86000000u | RuziRiv::MediaPlayerModule::OptionCount)), nullptr);
    EXPECT_EQ(Database->MediaPlayer->GetOptionData(-1), nullptr);
}

TEST_F(MediaPlayerModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    ExpectRoundTrips(MediaPlayerRows());
}

// A stored value shows its item; a value the list does not offer shows
// nothing rather than the item a previous client left behind.
TEST_F(MediaPlayerModuleTest, StoredValuesSelectTheirItemsThroughTheValueMaps)
{
    struct Case {
        uint32_t Id;
        // A pointer to the setter lets each case store its value directly in the settings object,
        // without going through the list.
        void (W::*Store)(int32_t);
        int32_t Stored;
        int32_t Item;
        const char* Text;
    };
    // Sort value 3 is item 2, because the map is 0, 2, 3; value 1 falls into the gap and gives the
    // unknown item. Repeat value 7 lies beyond its three items and does the same.
    const Case cases[] = {
        {0x86000001, &W::OnSetMM_SortMode, 3, 2, "Old"},
        {0x86000001, &W::OnSetMM_SortMode, 0, 0, "File Name"},
        {0x86000001, &W::OnSetMM_SortMode, 1, OptionDataClass::UnknownId, ""},
        {0x86000004, &W::OnSetMovie_Repeat, 2, 2, "1"},
        {0x86000005, &W::OnSetMusic_Repeat, 7, OptionDataClass::UnknownId, ""},
        {0x86000010, &W::OnSetPlayback_Repeat, 1, 1, "All"},
        {0x86000007, &W::OnSetTV_Auto_PowerOff, 4, 4, "04:00"},
        // A plain list keeps the stored index and shows no text for it.
        {0x8600000F, &W::OnSetPlaybackSortType, 9, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << std::dec << " stored " << c.Stored);
        // Another client leaves the first item selected.
        Choose(c.Id, 0);
        (Settings.Get()->*c.Store)(c.Stored);
        const ListOptionView shown = Client().ShowList(static_cast<int32_t>(c.Id));
        EXPECT_EQ(shown.Item, c.Item);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
}

TEST_F(MediaPlayerModuleTest, ChoicesWriteTheirMappedValues)
{
    // Item 1 is written as 2, its mapped value, not as its index.
    EXPECT_EQ(Choose(0x86000001, 1).Text.ToUtf8(), "New");
    EXPECT_EQ(Settings->OnGetMM_SortMode(), 2);
    // Starts from another value, so the 1 read back below must come from the choice.
    Settings->OnSetMovie_Repeat(2);
    Choose(0x86000004, 1);
    EXPECT_EQ(Settings->OnGetMovie_Repeat(), 1);
    // The skips share their texts but not their settings.
    Choose(0x8600000D, 3);
    Choose(0x8600000E, 0);
    // The two skips were given different items, 3 and 0, so a shared setting would fail one of
    // these checks.
    EXPECT_EQ(Settings->OnGetForwardSkipTime(), 3);
    EXPECT_EQ(Settings->OnGetBackwardSkipTime(), 0);
}

TEST_F(MediaPlayerModuleTest, YesNoChoiceStartsOnYesAtEveryUse)
{
    OptionDataClass* record = Record(static_cast<int32_t>(0x86000000u));
    ASSERT_NE(record, nullptr);
    // Leaves "No" selected directly in the record, as an earlier use would; Id2Value carries the
    // item over into Value.
    record->Id = 1;
    record->Id2Value();
    EXPECT_EQ(record->Value, 1);
    const ListOptionView shown = Client().ShowList(static_cast<int32_t>(0x86000000u));
    // Showing the list has set the same record back to 0, so the earlier "No" does not return.
    EXPECT_EQ(record->Value, 0);
    EXPECT_EQ(shown.Item, 0);
    EXPECT_EQ(Utf8(shown.Text), "Yes");
}

TEST_F(MediaPlayerModuleTest, TextsFollowTheMenuLanguageExceptFixedTexts)
{
    // These settings are put on their first item, so the expected texts below are the first text
    // of each list.
    Settings->OnSetMM_SortMode(0);
    Settings->OnSetTV_Auto_PowerOff(0);
    Settings->OnSetMovie_Repeat(0);
    Settings->OnSetPhotoBrowseMode(0);
    struct Case {
        int Language;
        uint32_t Id;
        const char* Caption;
        const char* Text;
    };
    // Caption and items are translated independently: movie "Repeat" keeps its caption but
    // translates "Off", while the browse mode translates its caption and keeps "Thumbnail". The
    // playback sort keeps both. The last case returns to English on a record already shown in
    // French and Spanish, so an earlier translation must not stick.
    const Case cases[] = {
        {Kit::LanguageFrench, 0x86000001, "Trier", "Nom du fichier"},
        {Kit::LanguageSpanish, 0x86000001, "Ordenar", "Nombre de archivo"},
        {Kit::LanguageFrench, 0x86000007, "Arrêt automatique", "Désactivé"},
        {Kit::LanguageSpanish, 0x86000004, "Repeat", "Desactivado"},
        {Kit::LanguageFrench, 0x8600000B, "Mode de navigation", "Thumbnail"},
        {Kit::LanguageSpanish, 0x8600000F, "Sort", "Time DESC"},
        {Kit::LanguageEnglish, 0x86000001, "Sort", "File Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        Kit::SetLanguage(c.Language);
        const ListOptionView shown = Client().ShowList(static_cast<int32_t>(c.Id));
        EXPECT_EQ(Utf8(shown.Caption), c.Caption);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
}

}  // namespace
