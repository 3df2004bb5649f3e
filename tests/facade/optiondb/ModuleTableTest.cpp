// Every record of the picture and basic TV modules: its id, caption, items
// and bound property, and a round trip from each item (or a slider
// position) through the setting and back to what the option shows.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include <utility>

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Shared by the MPEG NR and DNR rows, which pair it with Indices(4), so a text's place is its
// code: Off is 0 and High is 3. Reordering the texts here would change the expected code in both
// rows.
const std::vector<std::string> OffLowMiddleHigh = {"Off", "Low", "Middle", "High"};
// Runs parallel to CaptionColourValues: the text at a place here belongs to the value at the same
// place there, as "White" at place 2 goes with 0xABABAB. Both lists must keep nine entries in the
// same order, since the colour rows give 9 as their item count.
const std::vector<std::string> CaptionColours = {"Auto", "Black", "White",  "Green",  "Blue",
                                                 "Red",  "Cyan",  "Yellow", "Magenta"};
// The setting holds the colour itself, not the item's place. Auto is told from Black by its top
// byte alone: 0xFF000000 against 0x000000. That constant doesn't fit a signed 32-bit integer, so
// without the cast the braced list would be a narrowing error; as an int32_t it is -16777216. Code
// that tests a colour for being negative would therefore catch Auto.
const std::vector<int32_t> CaptionColourValues = {
    static_cast<int32_t>(0xFF000000u), 0x000000, 0xABABAB, 0x00AB00, 0x0000AB, 0xAB0000, 0x00ABAB, 0xABAB00, 0xAB00AB};
// Here the code is the place in the list, so Solid is 0 and Auto, which comes last, is 4. The
// colour lists put Auto first, so an item number can't be carried over from one kind of list to
// the other.
const std::vector<std::string> Opacities = {"Solid", "Flashing", "Translucent", "Transparent", "Auto"};

// A row gives the record's id, caption, item count, bound getter and setter, item texts, and the
// setting's code for each item in the same order. Where the codes differ from the places they are
// spelled out: "Eastern" is item 0 of the first Time Zone row but is stored as 5. The second Time
// Zone row binds the same setting with its texts in code order, so there Eastern is item 5. A null
// binding marks a choice without a setting, such as the Sleep Timer.
const std::vector<RecordRow>& TableRows()
{
    // Built on the first call, which comes from a running test, so the namespace-scope lists
    // copied into the rows are already initialised. A slider row has item count 0, no texts and a
    // single setting value. That value is the stored one, not the bar's position: Brightness reads
    // 50 as position 0, so its 52 stands for position 2, and Horizontal Position moves in steps of
    // 5 around 50, so its 60 is position 2 as well.
    static const std::vector<RecordRow> rows = {
        // Picture module.
        {0x01000000,
         "Picture Mode",
         8,
         Bind<&W::OnGetVideoPreset, &W::OnSetVideoPreset>,
         {"Quelpix", "Sports", "Standard", "Movie 1", "Movie 2", "Store", "Game", "PC"},
         Indices(8)},
        {0x01000001, "Backlight", 0, Bind<&W::OnGetBacklight, &W::OnSetBacklight>, {}, {2}},
        {0x01000002, "Contrast", 0, Bind<&W::OnGetContrast, &W::OnSetContrast>, {}, {2}},
        {0x01000003, "Brightness", 0, Bind<&W::OnGetBrightness, &W::OnSetBrightness>, {}, {52}},
        {0x01000004, "Color", 0, Bind<&W::OnGetColor, &W::OnSetColor>, {}, {52}},
        {0x01000005, "Hue", 0, Bind<&W::OnGetTint, &W::OnSetTint>, {}, {2}},
        {0x01000006, "Sharpness", 0, Bind<&W::OnGetSharpness, &W::OnSetSharpness>, {}, {52}},
        {0x01000007,
         "Color Temperature",
         7,
         Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>,
         {"Normal", "Cool1", "Cool2", "Warm", "Custom", "Cool", "Computer"},
         Indices(7)},
        {0x01000008, "MPEG NR", 4, Bind<&W::OnGetDigitalNR, &W::OnSetDigitalNR>, OffLowMiddleHigh, Indices(4)},
        {0x01000009, "Cinema Mode", 2, Bind<&W::OnGetCinemaMode, &W::OnSetCinemaMode>, OffOn, Indices(2)},
        {0x0100000A, "Red-Offset", 0, Bind<&W::OnGetRed_Offset, &W::OnSetRed_Offset>, {}, {2}},
        {0x0100000B, "Green-Offset", 0, Bind<&W::OnGetGreen_Offset, &W::OnSetGreen_Offset>, {}, {2}},
        {0x0100000C, "Blue-Offset", 0, Bind<&W::OnGetBlue_Offset, &W::OnSetBlue_Offset>, {}, {2}},
        {0x0100000D, "Red-Gain", 0, Bind<&W::OnGetRed_Gain, &W::OnSetRed_Gain>, {}, {2}},
        {0x0100000E, "Green-Gain", 0, Bind<&W::OnGetGreen_Gain, &W::OnSetGreen_Gain>, {}, {2}},
        {0x0100000F, "Blue-Gain", 0, Bind<&W::OnGetBlue_Gain, &W::OnSetBlue_Gain>, {}, {2}},
        {0x01000010, "DNR", 4, Bind<&W::OnGetAnalogNR, &W::OnSetAnalogNR>, OffLowMiddleHigh, Indices(4)},
        {0x01000011, "Dynamic Contrast", 0, Bind<&W::OnGetDynamicContrast, &W::OnSetDynamicContrast>, {}, {2}},
        {0x01000012, "Edge Enhancer", 2, Bind<&W::OnGetSuperResolutionStatus, &W::OnSetSuperResolutionStatus>, OffOn,
         Indices(2)},
        {0x01000013, "Tintwell", 2, Bind<&W::OnGetColorManager, &W::OnSetColorManager>, OffOn, Indices(2)},
        {0x01000014, "Game Mode", 2, Bind<&W::OnGetGameMode, &W::OnSetGameMode>, OffOn, Indices(2)},
        // On an HDMI source the vertical position counts from 16.
        {0x01000015, "Vertical Position", 0, Bind<&W::OnGetVerticalPosition, &W::OnSetVerticalPosition>, {}, {18}},
        {0x01000016,
         "Horizontal Position",
         0,
         Bind<&W::OnGetHorizontalPosition, &W::OnSetHorizontalPosition>,
         {},
         {60}},
        {0x01000017, "", 0, Bind<&W::OnGetVerticalSize, &W::OnSetVerticalSize>, {}, {2}},
        {0x01000018, "Sampling Clock", 0, Bind<&W::OnGetHorizontalSize, &W::OnSetHorizontalSize>, {}, {2}},
        {0x01000019, "Clock Phase", 0, Bind<&W::OnGetVGAPhase, &W::OnSetVGAPhase>, {}, {17}},
        {0x0100001A, "FRC Setting", 2, Bind<&W::OnGetFrcMode, &W::OnSetFrcMode>, OffOn, Indices(2)},
        {0x0100001B, "FRC Film", 0, Bind<&W::OnGetFrcFilm, &W::OnSetFrcFilm>, {}, {2}},
        {0x0100001C, "FRC Video", 0, Bind<&W::OnGetFrcVideo, &W::OnSetFrcVideo>, {}, {2}},
        {0x0100001D,
         "VDEC Sensitivity",
         3,
         Bind<&W::OnGetVDECSensitivity, &W::OnSetVDECSensitivity>,
         {"Default", "More 3D", "Less 3D"},
         Indices(3)},

        // Basic TV module.
        {0x03000000, "Sleep Timer", 5, nullptr, {"Off", "10 mins", "30 mins", "60 mins", "120 mins"}, Indices(5)},
        {0x03000001, "Enable On Timer", 2, Bind<&W::OnGetEnableTimer, &W::OnSetEnableTimer>, OffOn, Indices(2)},
        {0x03000002,
         "Time Zone",
         8,
         Bind<&W::OnGetTimeZone, &W::OnSetTimeZone>,
         {"Eastern", "Newfoundland", "Atlantic", "Hawaii", "Alaska", "Pacific", "Mountain", "Central"},
         {5, 7, 6, 1, 0, 2, 3, 4}},
        {0x03000003, "Daylight Saving Time", 2, Bind<&W::OnGetDaylightSavingTime, &W::OnSetDaylightSavingTime>, OffOn,
         Indices(2)},
        {0x03000004,
         "Menu Language",
         3,
         Bind<&W::OnGetMenuLanguage, &W::OnSetMenuLanguage>,
         {"English", "Spanish", "French"},
         Indices(3)},
        {0x03000005,
         "ANT/CABLE In",
         2,
         Bind<&W::OnGetAntCableIn, &W::OnSetAntCableIn>,
         {"Antenna", "Cable"},
         Indices(2)},
        {0x03000006, "Auto Aspect", 2, Bind<&W::OnGetAutoAspect, &W::OnSetAutoAspect>, OffOn, Indices(2)},
        {0x03000007, "4:3 Stretch", 2, Bind<&W::OnGetStretch43, &W::OnSetStretch43>, OffOn, Indices(2)},
        {0x03000008, "Panel Lock", 2, Bind<&W::OnGetPanelLock, &W::OnSetPanelLock>, OffOn, Indices(2)},
        {0x03000009,
         "Enable Rating Blocking",
         3,
         Bind<&W::OnGetParentalLocks, &W::OnSetParentalLocks>,
         {"Off", "Off until standy", "On"},
         Indices(3)},
        {0x0300000A, "Closed Captions", 2, Bind<&W::OnGetClosedCaptionState, &W::OnSetClosedCaptionState>, OffOn,
         Indices(2)},
        {0x0300000B,
         "Analog CC Mode",
         8,
         Bind<&W::OnGetBasicCCMode, &W::OnSetBasicCCMode>,
         {"CC1", "CC2", "CC3", "CC4", "T1", "T2", "T3", "T4"},
         Indices(8)},
        {0x0300000C,
         "Caption Size",
         4,
         Bind<&W::OnGetCC708_FontSize, &W::OnSetCC708_FontSize>,
         {"Small", "Standard", "Large", "Auto"},
         Indices(4)},
        {0x0300000D,
         "Caption Text Type",
         8,
         Bind<&W::OnGetCC708_FontStyle, &W::OnSetCC708_FontStyle>,
         {"Mono w/o Serif", "Prop. w/o Serif", "Mono w. Serif", "Prop. w. Serif", "Cursive", "Casual", "Small Capitals",
          "Auto"},
         Indices(8)},
        {0x0300000E,
         "Caption Text Edge",
         7,
         Bind<&W::OnGetCC708_EdgeType, &W::OnSetCC708_EdgeType>,
         {"None", "Raised", "Depressed", "Uniform", "Left Drop Shadow", "Right Drop Shadow", "Auto"},
         Indices(7)},
        {0x0300000F, "Caption Text Edge Color", 9, Bind<&W::OnGetCC708_EdgeColor, &W::OnSetCC708_EdgeColor>,
         CaptionColours, CaptionColourValues},
        {0x03000010, "Caption Text Color", 9, Bind<&W::OnGetCC708_FontColor, &W::OnSetCC708_FontColor>, CaptionColours,
         CaptionColourValues},
        {0x03000011, "Text Foreground Opacity", 5, Bind<&W::OnGetCC708_FontOpacity, &W::OnSetCC708_FontOpacity>,
         Opacities, Indices(5)},
        {0x03000012, "Background Color", 9, Bind<&W::OnGetCC708_BgColor, &W::OnSetCC708_BgColor>, CaptionColours,
         CaptionColourValues},
        {0x03000013, "Text Background Opacity", 5, Bind<&W::OnGetCC708_BgOpacity, &W::OnSetCC708_BgOpacity>, Opacities,
         Indices(5)},
        {0x03000014, "", 5, Bind<&W::OnGetCC708_WinJustification, &W::OnSetCC708_WinJustification>, Opacities,
         Indices(5)},
        {0x03000015, "", 9, Bind<&W::OnGetCC708_WinColor, &W::OnSetCC708_WinColor>, CaptionColours,
         CaptionColourValues},
        {0x03000016, "", 5, Bind<&W::OnGetCC708_WinOpacity, &W::OnSetCC708_WinOpacity>, Opacities, Indices(5)},
        {0x03000017, "", 2, nullptr, {"Yes", "No"}, Indices(2)},
        {0x03000018, "Additive Scan", 2, Bind<&W::OnGetAdditiveScan, &W::OnSetAdditiveScan>, OffOn, Indices(2)},
        {0x03000019, "Add Analog", 2, Bind<&W::OnGetAddAnalog, &W::OnSetAddAnalog>, OffOn, Indices(2)},
        {0x0300001A, "Add Digital", 2, Bind<&W::OnGetAddDigital, &W::OnSetAddDigital>, OffOn, Indices(2)},
        {0x0300001B,
         "Advanced Selection",
         6,
         Bind<&W::OnGetAdvancedCCMode, &W::OnSetAdvancedCCMode>,
         {"Advanced CS1", "Advanced CS2", "Advanced CS3", "Advanced CS4", "Advanced CS5", "Advanced CS6"},
         Indices(6)},
        {0x0300001C,
         "Caption Preference",
         3,
         Bind<&W::OnGetCCPreference, &W::OnSetCCPreference>,
         {"Basic", "Advanced", "Automatic"},
         Indices(3)},
        {0x0300001D, "Block Unrated Shows", 2, Bind<&W::OnGetBlockUnratedContent, &W::OnSetBlockUnratedContent>, OffOn,
         Indices(2)},
        {0x0300001E,
         "Time Zone",
         9,
         Bind<&W::OnGetTimeZone, &W::OnSetTimeZone>,
         {"Alaska (US)", "Hawaii (US)", "Pacific (US, CAN)", "Mountain (US, CAN)", "Central (US, CAN)",
          "Eastern (US, CAN)", "Atlantic (CAN)", "Newfoundland (CAN)", "Samoa (US)"},
         Indices(9)},
        {0x0300001F,
         "Screen Saver",
         8,
         Bind<&W::OnGetScreenSaverDelay, &W::OnSetScreenSaverDelay>,
         {"Off", "1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes", "15 minutes", "30 minutes"},
         {0, 1, 2, 3, 5, 10, 15, 30}},
    };
    // The reference stays valid after the return because the table is static, and both tests read
    // the same rows.
    return rows;
}

// Adds nothing to the shared fixture; the separate class gives these tests a suite name of their
// own.
class ModuleTableTest : public OptionDatabaseTest::Fixture {};

// Walks the ids of both modules from index 0 up to their OptionCount and counts those that have a
// record. The table holds 30 picture rows, 0x00 to 0x1D, and 32 basic TV rows, 0x00 to 0x1F, so 62
// records must turn up. A new option needs its OptionCount and its row here changed together.
TEST_F(ModuleTableTest, EveryIndexOfBothModulesHasItsRecord)
{
    // The lists' own sizes are compared with the constants first, because the loop below runs to
    // the constants and would not notice a record stored beyond them.
    EXPECT_EQ(Database->Picture->Options.Count(), PictureModule::OptionCount);
    EXPECT_EQ(Database->BasicTV->Options.Count(), BasicTVModule::OptionCount);
    size_t found = 0;
    // An id is the module's base with the index in its low bits, so 0x03000000 with index 0x1F
    // gives 0x0300001F. The OR is done on unsigned values and cast back to the signed type that
    // Record takes. Each comparison with null adds 1 or 0 to the count, so a gap lowers the total
    // instead of stopping the loop.
    for (const auto& [module, count] :
         {std::pair {0x01000000u, PictureModule::OptionCount}, std::pair {0x03000000u, BasicTVModule::OptionCount}})
        for (int32_t index = 0; index < count; ++index)
            found += Record(static_cast<int32_t>(module | static_cast<uint32_t>(index))) != nullptr;
    // Fails both ways: a missing record makes the count too small, and a record added without a
    // row makes it too large, for example 63 against 62. It compares totals and does not say which
    // id is at fault.
    EXPECT_EQ(found, TableRows().size());
}

// Runs the table through the shared round-trip check in one go, with the store open and a source
// showing. Both have to be set up before the check starts, since the expected value of one row
// depends on the signal.
TEST_F(ModuleTableTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    OpenStore();
    // The Vertical Position row expects 18, which is position 2 only when the origin is 16, as on
    // HDMI. On a VGA source the origin is 50, and 18 would lie far outside the bar's range.
    ShowSourceOfType(OptionDatabaseTest::HdmiSourceType);
    ExpectRoundTrips(TableRows());
}

}  // namespace
