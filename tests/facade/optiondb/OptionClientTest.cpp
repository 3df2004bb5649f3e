// The client protocol over the simulated set: showing and stepping list
// options with wrap-around, drop-down lists, sliders with their offsets and
// conversions, and what a setting outside an option's items shows.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using namespace OptionDatabase;
using OptionDatabaseTest::Utf8;
using testing::ElementsAre;

class OptionClientTest : public OptionDatabaseTest::Fixture {};

constexpr int32_t PictureMode = 0x01000000;

// Writes a setting through the record, shows the option, steps once from the shown item, and reads
// the setting back. Written is kept apart from NextItem because a list may store a code: stepping
// on from Central, item 7, wraps to item 0, Eastern, and stores 5.
TEST_F(OptionClientTest, ListOptionsShowTheirSettingAndStepWithWrapAround)
{
    struct Case {
        int32_t Id;
        int32_t Setting;
        int32_t ShownItem;
        const char* ShownText;
        int32_t Direction;
        int32_t NextItem;
        const char* NextText;
        int32_t Written;
    };
    const Case cases[] = {
        {PictureMode, 3, 3, "Movie 1", +1, 4, "Movie 2", 4},
        {PictureMode, 7, 7, "PC", +1, 0, "Quelpix", 0},
        {PictureMode, 0, 0, "Quelpix", -1, 7, "PC", 7},
        // The time-zone list starts with Eastern; the setting holds the code.
        {OPTION_TYPE_TIME_ZONE, 0, 4, "Alaska", +1, 5, "Pacific", 2},
        {OPTION_TYPE_TIME_ZONE, 4, 7, "Central", +1, 0, "Eastern", 5},
        {OPTION_TYPE_TIME_ZONE, 5, 0, "Eastern", -1, 7, "Central", 4},
        {OPTION_TYPE_SCREEN_SAVER_DELAY, 5, 4, "5 minutes", +1, 5, "10 minutes", 10},
        {OPTION_TYPE_SCREEN_SAVER_DELAY, 0, 0, "Off", -1, 7, "30 minutes", 30},
        {OPTION_TYPE_DIGITAL_NR, 3, 3, "High", +1, 0, "Off", 0},
        {OPTION_TYPE_AUTO_ASPECT, 1, 1, "On", +1, 0, "Off", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << std::dec << " from " << c.Setting);
        Record(c.Id)->RefValue.Set(c.Setting);
        const ListOptionView shown = Client().ShowList(c.Id);
        EXPECT_EQ(shown.Item, c.ShownItem);
        EXPECT_EQ(Utf8(shown.Text), c.ShownText);
        Collect();
        // The caller passes in the item it is showing, and the step counts from that number. The
        // returned view already describes the new item, so no second ShowList is needed.
        const ListOptionView next = Client().StepList(c.Id, shown.Item, c.Direction);
        EXPECT_EQ(next.Item, c.NextItem);
        EXPECT_EQ(Utf8(next.Text), c.NextText);
        EXPECT_EQ(Record(c.Id)->RefValue.Get(), c.Written);
    }
}

// A setting that none of a list's items codes shows no item at all; the
// record never shows the item a previous client left in it.
TEST_F(OptionClientTest, SettingOutsideTheItemsShowsUnknownNotThePreviousItem)
{
    // The record is shared by whoever shows the option, so its Id may still hold an item from
    // earlier use. The test plants such an item by hand to prove that showing works the item out
    // again from the setting.
    OptionDataClass* zone = Record(OPTION_TYPE_TIME_ZONE);
    zone->Id = 5;  // a previous client's item ("Pacific")
    // Code 3 is Mountain, item 6 of this list, so an answer of "Pacific" would mean that the
    // planted item 5 was used.
    Settings->OnSetTimeZone(3);
    EXPECT_EQ(Utf8(Client().ShowList(OPTION_TYPE_TIME_ZONE).Text), "Mountain");

    zone->Id = 5;
    Settings->OnSetTimeZone(8);  // Samoa: only the nine-zone list knows it
    ListOptionView shown = Client().ShowList(OPTION_TYPE_TIME_ZONE);
    EXPECT_EQ(shown.Item, OptionDataClass::UnknownId);
    EXPECT_EQ(Utf8(shown.Text), "");
    EXPECT_EQ(Utf8(shown.Caption), "Time Zone");
    EXPECT_EQ(Utf8(Client().ShowList(OPTION_TYPE_TIME_ZONE_ZORN).Text), "Samoa (US)");
    // Starts as a valid row number, so finding UnknownId afterwards proves that ListItems wrote
    // it. The eight rows are still listed although none of them matches the setting.
    int32_t focus = 0;
    EXPECT_EQ(Client().ListItems(OPTION_TYPE_TIME_ZONE, focus).size(), 8u);
    EXPECT_EQ(focus, OptionDataClass::UnknownId);

    // Stepping from nothing lands on the first or the last item.
    shown = Client().StepList(OPTION_TYPE_TIME_ZONE, shown.Item, -1);
    EXPECT_EQ(Utf8(shown.Text), "Central");
    EXPECT_EQ(Settings->OnGetTimeZone(), 4);
    // The step above has just stored 4, a code this list knows, so the unknown code must be put
    // back before the other direction is tried.
    Settings->OnSetTimeZone(8);
    shown = Client().StepList(OPTION_TYPE_TIME_ZONE, Client().ShowList(OPTION_TYPE_TIME_ZONE).Item, +1);
    EXPECT_EQ(Utf8(shown.Text), "Eastern");
    EXPECT_EQ(Settings->OnGetTimeZone(), 5);
}

// Opens the list on a stored code and then chooses by row number, so both conversions are covered:
// code 6 must focus row 2, Atlantic, and choosing row 4, Alaska, must store 0.
TEST_F(OptionClientTest, DropDownListsEveryItemFocusesTheSettingAndWritesTheChoice)
{
    Settings->OnSetTimeZone(6);
    // Starts as no item, so the 2 expected below can only come from the call.
    int32_t focus = OptionDataClass::UnknownId;
    const std::vector<Kit::String> rows = Client().ListItems(OPTION_TYPE_TIME_ZONE, focus);
    std::vector<std::string> texts;
    for (const Kit::String& row : rows)
        texts.push_back(Utf8(row));
    EXPECT_THAT(texts, ElementsAre("Eastern", "Newfoundland", "Atlantic", "Hawaii", "Alaska", "Pacific", "Mountain",
                                   "Central"));
    EXPECT_EQ(focus, 2);

    Client().ChooseItem(OPTION_TYPE_TIME_ZONE, 4);
    EXPECT_EQ(Settings->OnGetTimeZone(), 0);
    Client().ChooseItem(OPTION_TYPE_TIME_ZONE, 8);  // no such row: nothing written
    EXPECT_EQ(Settings->OnGetTimeZone(), 0);
}

// An id that leads nowhere gives a view with Found false rather than an error. The ids tried are
// one in a module without records here, one past the end of the picture module, whose last index
// is 0x1D, and a slider id that does not exist. Callers must look at Found before using the rest
// of the view.
TEST_F(OptionClientTest, MissingOrMismatchedOptionsShowNothingAndWriteNothing)
{
    EXPECT_FALSE(Client().ShowList(0x05000001).Found);
    EXPECT_FALSE(Client().StepList(0x01000020, 0, +1).Found);
    EXPECT_FALSE(Client().ShowSlider(0x81000021).Found);
    // A slider shown as a list has no item text; a list is no slider.
    const ListOptionView asList = Client().ShowList(OPTION_TYPE_BRIGHTNESS);
    EXPECT_TRUE(asList.Found);
    EXPECT_EQ(Utf8(asList.Text), "");
    EXPECT_FALSE(Client().ShowSlider(PictureMode).Found);

    // The Yes/No choice has no setting and starts on "No".
    const ListOptionView yesNo = Client().ShowList(OPTION_TYPE_YES_NO);
    // Item 1 is the last of two, so the step of +1 below wraps to item 0, "Yes", although there is
    // no setting to store it in.
    EXPECT_EQ(yesNo.Item, 1);
    EXPECT_EQ(Utf8(yesNo.Text), "No");
    EXPECT_EQ(Utf8(yesNo.Caption), "");
    EXPECT_EQ(Utf8(Client().StepList(OPTION_TYPE_YES_NO, yesNo.Item, +1).Text), "Yes");
}

// Checks both directions: the stored property must show as the expected position, and a new
// position must be stored as the expected property. Shown and MovedTo are on the bar's scale,
// Property and Written on the setting's.
TEST_F(OptionClientTest, SlidersShowTheirPropertyThroughOffsetAndConversions)
{
    OpenStore();
    struct Case {
        int32_t Id;
        int32_t Property;
        int32_t Shown;
        int32_t MovedTo;
        int32_t Written;
    };
    // Brightness, Color and Sharpness take off 50, so 73 shows as 23 and moving to 50 stores 100.
    // VGA phase takes off 15. Tint, Backlight and Contrast pass straight through, even a negative
    // -3. For the horizontal position 47 gives -3 / 5 = 0 and 43 gives -7 / 5 = -1, where rounding
    // down would give -1 and -2; position -2 stores 50 - 10 = 40.
    const Case cases[] = {
        {OPTION_TYPE_BRIGHTNESS, 50, 0, -10, 40},
        {OPTION_TYPE_BRIGHTNESS, 73, 23, 50, 100},
        {OPTION_TYPE_COLOR, 50, 0, 7, 57},
        {OPTION_TYPE_SHARPNESS, 50, 0, -50, 0},
        {OPTION_TYPE_TINT, 37, 37, -3, -3},
        {OPTION_TYPE_BACKLIGHT, 37, 37, 80, 80},
        {OPTION_TYPE_CONTRAST, 37, 37, 12, 12},
        {OPTION_TYPE_VGA_PHASE, 15, 0, -15, 0},
        // Steps of 5 around 50, truncated toward zero.
        {OPTION_TYPE_HORIZONTAL_POSITION, 65, 3, -2, 40},
        {OPTION_TYPE_HORIZONTAL_POSITION, 47, 0, 10, 100},
        {OPTION_TYPE_HORIZONTAL_POSITION, 43, -1, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id << std::dec << " at " << c.Property);
        Record(c.Id)->RefValue.Set(c.Property);
        EXPECT_EQ(Client().ShowSlider(c.Id).Position, c.Shown);
        Client().ChangeSlider(c.Id, c.MovedTo);
        EXPECT_EQ(Record(c.Id)->RefValue.Get(), c.Written);
    }
    // Moving a bar reports the change of its picture-option group.
    EXPECT_TRUE(Settings->IsOptionChanged(RuziRiv::Wrapper::CommonPicture));
}

// The origin and the limits of this bar depend on the signal. HDMI and source type 1 count from 16
// with a range of -5 to 10, so 20 shows as 4 and -5 stores 11. VGA counts from 50, with a range of
// 8 either way at 75 Hz and 10 otherwise, so 58 shows as 8 and 40 as -10.
TEST_F(OptionClientTest, VerticalPositionCountsFromTheSignalsOwnOrigin)
{
    struct Case {
        int32_t SourceType;
        int32_t FrameRate;
        int32_t Property;
        int32_t Shown;
        int32_t Max;
        int32_t Min;
        int32_t MovedTo;
        int32_t Written;
    };
    const Case cases[] = {
        {OptionDatabaseTest::HdmiSourceType, 9, 16, 0, 10, -5, 4, 20},
        {1, 9, 20, 4, 10, -5, -5, 11},
        {OptionDatabaseTest::VgaSourceType, OptionDatabaseTest::FrameRate75Hz, 58, 8, 8, -8, -8, 42},
        {OptionDatabaseTest::VgaSourceType, 9, 40, -10, 10, -10, 10, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source type " << c.SourceType << ", frame rate " << c.FrameRate);
        // The source has to be showing before the bar is read, because the same stored number
        // means another position under another signal.
        ShowSourceOfType(c.SourceType, c.FrameRate);
        Settings->OnSetVerticalPosition(c.Property);
        const SliderOptionView bar = Client().ShowSlider(OPTION_TYPE_VERTICAL_POSITION);
        EXPECT_EQ(bar.Position, c.Shown);
        EXPECT_EQ(bar.Max, c.Max);
        EXPECT_EQ(bar.Min, c.Min);
        Client().ChangeSlider(OPTION_TYPE_VERTICAL_POSITION, c.MovedTo);
        EXPECT_EQ(Settings->OnGetVerticalPosition(), c.Written);
        // Ends the pass by clearing the program, so that the next case sets up its own source.
        Sim::TestMode::ClearProgram();
    }
    // A record that was never prepared for a signal leaves its value alone.
    OptionDataClass* record = Record(OPTION_TYPE_VERTICAL_POSITION);
    // An offset of 0 stands for a record not yet prepared. Both conversions must then do nothing:
    // Value stays 33 and Id stays 2, though neither follows from the other.
    record->Offset = 0;
    record->Value = 33;
    record->Id = 2;
    record->Id2Value();
    record->Val2Id();
    EXPECT_EQ(record->Value, 33);
    EXPECT_EQ(record->Id, 2);
}

// Works on the records directly, without the client: value to item, item to the text in the
// courier, then item back to value. The match is exact, so 0x00FF00 is not taken for Green, which
// is 0x00AB00, and gives no item and an empty text.
TEST_F(OptionClientTest, CaptionColoursAreCodedByTheirRgbValue)
{
    struct Case {
        uint32_t Value;
        int32_t Item;
        const char* Text;
    };
    const Case cases[] = {
        {0xFF000000, 0, "Auto"},  {0x000000, 1, "Black"},
        {0xABABAB, 2, "White"},   {0x00AB00, 3, "Green"},
        {0x0000AB, 4, "Blue"},    {0xAB0000, 5, "Red"},
        {0x00ABAB, 6, "Cyan"},    {0xABAB00, 7, "Yellow"},
        {0xAB00AB, 8, "Magenta"}, {0x00FF00, OptionDataClass::UnknownId, ""},
    };
    // The four records share one colour coding, so the whole case table is run on each of them.
    for (int32_t id : {OPTION_TYPE_CC_EDGE_COLOR, OPTION_TYPE_CC_FG_COLOR, OPTION_TYPE_CC_BG_COLOR, 0x03000015}) {
        OptionDataClass* record = Record(id);
        ASSERT_NE(record, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << id << " colour " << c.Value);
            record->Id = 4;  // whatever a previous client left
            record->Value = static_cast<int32_t>(c.Value);
            record->Val2Id();
            EXPECT_EQ(record->Id, c.Item);
            // Must follow Val2Id, as the courier's text is that of the item just found. The
            // courier also carries the raw value, which is kept even for a colour without an item.
            record->GetData();
            auto* courier = Kit::Cast<OptionCourier>(record->Courier.Get());
            ASSERT_NE(courier, nullptr);
            EXPECT_EQ(Utf8(courier->Text), c.Text);
            EXPECT_EQ(static_cast<uint32_t>(courier->Value), c.Value);
            // The way back needs a real item, so the unknown colour is left out.
            if (c.Item >= 0) {
                // Not one of the nine colours, so the check fails unless Id2Value really writes
                // the value.
                record->Value = 0x123456;
                record->Id2Value();
                EXPECT_EQ(static_cast<uint32_t>(record->Value), c.Value);
            }
        }
    }
}

// The settings stay the same while the language changes, so a different text must come from a
// lookup made at showing time. Caption and item text are fixed independently: "Cool1" stays as it
// is under a French caption, while "Game Mode" stays English above a Spanish item.
TEST_F(OptionClientTest, CaptionsAndItemTextsFollowTheMenuLanguageExceptFixedTexts)
{
    Settings->OnSetTimeZone(5);
    Settings->OnSetColorTemperature(1);
    struct Case {
        int Language;
        int32_t Id;
        const char* Caption;
        const char* Text;
    };
    // Time zone code 5 is Eastern and colour temperature code 1 is Cool1, as set above. The
    // English row comes last, so the loop also shows that the texts change back and ends with the
    // language set to English.
    const Case cases[] = {
        {Kit::LanguageFrench, OPTION_TYPE_TIME_ZONE, "Fuseau horaire", "Est"},
        {Kit::LanguageSpanish, OPTION_TYPE_TIME_ZONE, "Zona horaria", "Este"},
        {Kit::LanguageFrench, 0x01000007, "Température de couleur", "Cool1"},
        {Kit::LanguageSpanish, OPTION_TYPE_GAME_MODE, "Game Mode", "Desactivado"},
        {Kit::LanguageEnglish, OPTION_TYPE_TIME_ZONE, "Time Zone", "Eastern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        Kit::SetLanguage(c.Language);
        Settings->OnSetGameMode(0);
        const ListOptionView shown = Client().ShowList(c.Id);
        EXPECT_EQ(Utf8(shown.Caption), c.Caption);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
}

}  // namespace
