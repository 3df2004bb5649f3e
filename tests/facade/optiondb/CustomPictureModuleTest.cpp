// The two product picture modules: every record with its caption, items or
// slider and bound picture property; the picture-mode and picture-size lists
// that filter themselves before each use, the offsets and the HDMI output
// codes.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Covers the picture records of two product modules with one table, then looks closely at the
// records that do more than pass a number through. The picture mode and picture size lists offer
// only part of their items, and the size list also changes its order and its bound property with
// the signal. Some sliders show their setting with an offset, and the HDMI output maps codes to
// items. The tests set up the simulated signal and the settings first, then read the list or
// slider through the client, because the expected result depends on that state.
const std::vector<RecordRow>& CustomPictureRows()
{
    // In the picture mode and picture size rows the count is 8 but only seven texts follow, since
    // one item is left out; the values then skip its number, 0 for the mode and 6 for the size.
    // The HDMI codes start at 1, not 0. Sliders expecting 7 instead of 2 are the automatic ones,
    // which add five. Several records share one setting, such as both colour temperatures, both
    // "Level" sliders, and "Sharnix" with "Motrel 240", so writing through one changes what the
    // other shows.
    static const std::vector<RecordRow> rows = {
        // Product module 1.
        {0x81000000, "Pandrel", 2, Bind<&W::OnGetPandrel, &W::OnSetPandrel>, OffOn, Indices(2)},
        {0x81000001, "Backlight", 0, Bind<&W::OnGetBacklightAuto, &W::OnSetBacklightAuto>, {}, {2}},
        {0x81000002, "Auto Brightness Sensor", 2, Bind<&W::OnGetAutoBrightnessSensor, &W::OnSetAutoBrightnessSensor>,
         OffOn, Indices(2)},
        {0x81000003, "Auto Brightness Settings", 2,
         Bind<&W::OnGetAutoBrightnessSetting, &W::OnSetAutoBrightnessSetting>, OffOn, Indices(2)},
        {0x81000004,
         "Room Lighting",
         4,
         Bind<&W::OnGetRoomLighting, &W::OnSetRoomLighting>,
         {"Off", "Auto", "Incandescent", "Fluorescent"},
         Indices(4)},
        {0x81000005, "Glimrod", 2, Bind<&W::OnGetGlimrod, &W::OnSetGlimrod>, OffOn, Indices(2)},
        {0x81000006,
         "DNR",
         5,
         Bind<&W::OnGetAnalogNR, &W::OnSetAnalogNR>,
         {"Off", "Low", "Middle", "High", "Auto"},
         Indices(5)},
        {0x81000007, "Dynamic Contrast", 0, Bind<&W::OnGetDynamicContrast, &W::OnSetDynamicContrast>, {}, {7}},
        {0x81000008, "Motrel 480", 2, Bind<&W::OnGetSharnix240, &W::OnSetSharnix240>, OffOn, Indices(2)},
        {0x81000009, "Sharnix", 2, Bind<&W::OnGetSharnix, &W::OnSetSharnix>, OffOn, Indices(2)},
        {0x8100000A, "Red", 2, Bind<&W::OnGetRGBFilterRed, &W::OnSetRGBFilterRed>, OffOn, Indices(2)},
        {0x8100000B, "Green", 2, Bind<&W::OnGetRGBFilterGreen, &W::OnSetRGBFilterGreen>, OffOn, Indices(2)},
        {0x8100000C, "Blue", 2, Bind<&W::OnGetRGBFilterBlue, &W::OnSetRGBFilterBlue>, OffOn, Indices(2)},
        {0x8100000D,
         "Film Stabilization",
         4,
         Bind<&W::OnGetFilmStabilization240, &W::OnSetFilmStabilization240>,
         {"Off", "Standard", "Middle", "High"},
         Indices(4)},
        {0x8100000E,
         "Film Stabilization",
         4,
         Bind<&W::OnGetFilmStabilization, &W::OnSetFilmStabilization>,
         {"Off", "Standard", "Smooth", "Auto"},
         Indices(4)},
        {0x8100000F,
         "Film Stabilization",
         3,
         Bind<&W::OnGetFilmStabilization, &W::OnSetFilmStabilization>,
         {"Off", "Standard", "Smooth"},
         Indices(3)},
        // The two test patterns read whether the pattern is on screen.
        {0x81000010, "Window Display", 2, Bind<&W::OnGetWB_WindowDisplay, &W::OnSetWB_WindowDisplay>, OffOn, Indices(2),
         false},
        {0x81000011,
         "Setting Type",
         2,
         Bind<&W::OnGetWB_SettingType, &W::OnSetWB_SettingType>,
         {"2P", "10P"},
         Indices(2)},
        {0x81000012, "Test Pattern", 2, Bind<&W::OnGetTestPattern, &W::OnSetTestPattern>, OffOn, Indices(2), false},
        {0x81000013, "Color Temperature", 0, Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>, {}, {2}},
        {0x81000014, "Color Temperature", 0, Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>, {}, {7}},
        {0x81000015, "IRE", 0, Bind<&W::OnGetWB_Ire, &W::OnSetWB_Ire>, {}, {2}},
        {0x81000016, "Red", 0, Bind<&W::OnGetWB_Red, &W::OnSetWB_Red>, {}, {2}},
        {0x81000017, "Green", 0, Bind<&W::OnGetWB_Green, &W::OnSetWB_Green>, {}, {2}},
        {0x81000018, "Blue", 0, Bind<&W::OnGetWB_Blue, &W::OnSetWB_Blue>, {}, {2}},
        {0x81000019, "Level", 0, Bind<&W::OnGetSuperResolutionLevel, &W::OnSetSuperResolutionLevel>, {}, {2}},
        {0x8100001A, "Static Gamma", 0, Bind<&W::OnGetStaticGamma, &W::OnSetStaticGamma>, {}, {2}},
        {0x8100001B,
         "Picture Mode",
         8,
         Bind<&W::OnGetVideoPreset, &W::OnSetVideoPreset>,
         {"Sports", "Standard", "Movie 1", "Movie 2", "Store", "Game", "PC"},
         {1, 2, 3, 4, 5, 6, 7}},
        {0x8100001C,
         "Picture Size",
         8,
         Bind<&W::OnGetViewMode, &W::OnSetViewMode>,
         {"Normal", "Full Screen", "Panoramic", "Zoom1", "Zoom2", "4:3", "Direct"},
         {0, 1, 2, 3, 4, 5, 7}},
        {0x8100001D, "Level", 0, Bind<&W::OnGetSuperResolutionLevel, &W::OnSetSuperResolutionLevel>, {}, {2}},
        {0x8100001E, "Cinema Mode", 2, Bind<&W::OnGetVEMBA_CinemaMode, &W::OnSetVEMBA_CinemaMode>, OffOn, Indices(2)},
        {0x8100001F, "Motrel 240", 2, Bind<&W::OnGetSharnix, &W::OnSetSharnix>, OffOn, Indices(2)},
        {0x81000020, "", 2, Bind<&W::OnGetHDMIOutput, &W::OnSetHDMIOutput>, {"720p", "1080p"}, {1, 2}},

        // Product module 7.
        {0x87000000, "Red", 0, Bind<&W::OnGetRedHue, &W::OnSetRedHue>, {}, {2}},
        {0x87000001, "Red", 0, Bind<&W::OnGetRedSaturation, &W::OnSetRedSaturation>, {}, {2}},
        {0x87000002, "Red", 0, Bind<&W::OnGetRedBrightness, &W::OnSetRedBrightness>, {}, {2}},
        {0x87000003, "Green", 0, Bind<&W::OnGetGreenHue, &W::OnSetGreenHue>, {}, {2}},
        {0x87000004, "Green", 0, Bind<&W::OnGetGreenSaturation, &W::OnSetGreenSaturation>, {}, {2}},
        {0x87000005, "Green", 0, Bind<&W::OnGetGreenBrightness, &W::OnSetGreenBrightness>, {}, {2}},
        {0x87000006, "Blue", 0, Bind<&W::OnGetBlueHue, &W::OnSetBlueHue>, {}, {2}},
        {0x87000007, "Blue", 0, Bind<&W::OnGetBlueSaturation, &W::OnSetBlueSaturation>, {}, {2}},
        {0x87000008, "Blue", 0, Bind<&W::OnGetBlueBrightness, &W::OnSetBlueBrightness>, {}, {2}},
        {0x87000009, "Yellow", 0, Bind<&W::OnGetYellowHue, &W::OnSetYellowHue>, {}, {2}},
        {0x8700000A, "Yellow", 0, Bind<&W::OnGetYellowSaturation, &W::OnSetYellowSaturation>, {}, {2}},
        {0x8700000B, "Yellow", 0, Bind<&W::OnGetYellowBrightness, &W::OnSetYellowBrightness>, {}, {2}},
        {0x8700000C, "Magenta", 0, Bind<&W::OnGetMagentaHue, &W::OnSetMagentaHue>, {}, {2}},
        {0x8700000D, "Magenta", 0, Bind<&W::OnGetMagentaSaturation, &W::OnSetMagentaSaturation>, {}, {2}},
        {0x8700000E, "Magenta", 0, Bind<&W::OnGetMagentaBrightness, &W::OnSetMagentaBrightness>, {}, {2}},
        {0x8700000F, "Cyan", 0, Bind<&W::OnGetCyanHue, &W::OnSetCyanHue>, {}, {2}},
        {0x87000010, "Cyan", 0, Bind<&W::OnGetCyanSaturation, &W::OnSetCyanSaturation>, {}, {2}},
        {0x87000011, "Cyan", 0, Bind<&W::OnGetCyanBrightness, &W::OnSetCyanBrightness>, {}, {2}},
        {0x87000012, "", 0, Bind<&W::OnGetBrightnessCenter, &W::OnSetBrightnessCenter>, {}, {2}},
        {0x87000013, "", 0, Bind<&W::OnGetColorCenter, &W::OnSetColorCenter>, {}, {2}},
        {0x87000014, "", 0, Bind<&W::OnGetBasebandTint, &W::OnSetBasebandTint>, {}, {2}},
        {0x87000015, "", 0, Bind<&W::OnGetContrastMax, &W::OnSetContrastMax>, {}, {2}},
        {0x87000016, "Red-Offset", 0, Bind<&W::OnGetSRV_Red_Offset, &W::OnSetSRV_Red_Offset>, {}, {2}},
        {0x87000017, "Green-Offset", 0, Bind<&W::OnGetSRV_Green_Offset, &W::OnSetSRV_Green_Offset>, {}, {2}},
        {0x87000018, "Blue-Offset", 0, Bind<&W::OnGetSRV_Blue_Offset, &W::OnSetSRV_Blue_Offset>, {}, {2}},
        {0x87000019, "Red-Gain", 0, Bind<&W::OnGetSRV_Red_Gain, &W::OnSetSRV_Red_Gain>, {}, {2}},
        {0x8700001A, "Green-Gain", 0, Bind<&W::OnGetSRV_Green_Gain, &W::OnSetSRV_Green_Gain>, {}, {2}},
        {0x8700001B, "Blue-Gain", 0, Bind<&W::OnGetSRV_Blue_Gain, &W::OnSetSRV_Blue_Gain>, {}, {2}},
    };
    return rows;
}

// Extends the shared fixture with a scripted video signal, which decides the content of the
// picture size list.
class CustomPictureModuleTest : public OptionDatabaseTest::Fixture {
protected:
    // The main window shows a source of `type` with a signal of that size,
    // flagged as a PC signal or not.
    static void ShowSignal(int32_t type, int32_t width, int32_t height, bool pc)
    {
        // Scripts the source type separately from the signal, because the size list depends on
        // both: the same PC flag counts on HDMI but not on other external sources.
        Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, type);
        // Starts zeroed, so fields not set here have a known value in the bytes handed to the
        // simulator.
        VelkVideoContentInfo content {};
        content.Width = width;
        content.Height = height;
        content.PcSignal = pc ? 1 : 0;
        // The simulator takes output values as raw bytes, so the structure is copied into a buffer
        // of exactly its size.
        std::vector<uint8_t> bytes(sizeof content);
        std::memcpy(bytes.data(), &content, sizeof content);
        // The call has to report 0 along with the scripted content, the result that stands for
        // success in these tests.
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, bytes);
    }
};

// Runs both modules through one table, so the state set up here has to suit every row, including
// the size list that adapts to the signal.
TEST_F(CustomPictureModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    OpenStore();
    // With automatic aspect the picture size is the view mode in use.
    Settings->OnSetAutoAspect(1);
    // A video signal without the PC flag gives the seven sizes in the table's order. A PC signal
    // would give only three, in another order, and the picture size row would no longer match.
    ShowSignal(OptionDatabaseTest::HdmiSourceType, 1920, 1080, false);
    // Each module is counted on its own; the table tells them apart by the id prefix, 0x81 for the
    // first and 0x87 for the second.
    EXPECT_EQ(Database->CustomPicture1->Options.Count(), RuziRiv::CustomPictureModule1::OptionCount);
    EXPECT_EQ(Database->CustomPicture2->Options.Count(), RuziRiv::CustomPictureModule2::OptionCount);
    ExpectRoundTrips(CustomPictureRows());
}

// Checks that leaving out the mode with value 0 shifts items against settings by one, both when
// the list is shown and when a step writes back.
TEST_F(CustomPictureModuleTest, ThePictureModeListLeavesOutTheLightSensorMode)
{
    OpenStore();
    Settings->OnSetVideoPreset(2);
    const ListOptionView shown = Client().ShowList(RuziRiv::OPTION_TYPE_PICTURE_MODE);
    // Settings 1 to 7 fill items 0 to 6, so setting 2 is item 1.
    EXPECT_EQ(shown.Item, 1);
    EXPECT_EQ(Utf8(shown.Text), "Standard");
    EXPECT_EQ(shown.Count, 7);

    // One step left of item 0 wraps to the last item, number 6.
    const ListOptionView left = Client().StepList(RuziRiv::OPTION_TYPE_PICTURE_MODE, 0, -1);
    EXPECT_EQ(Utf8(left.Text), "PC");
    // Item 6 is written as 7, its mapped value. Writing the item number itself would select
    // "Game", whose setting is 6.
    EXPECT_EQ(Settings->OnGetVideoPreset(), 7);
}

// Checks two separate decisions for each signal: which sizes are listed and which view mode
// property the record is bound to. They do not always go together, so every case states both.
TEST_F(CustomPictureModuleTest, ThePictureSizesFollowTheSignal)
{
    OpenStore();
    // The PC list is not just a shortened video list: it puts "Full Screen" before "Normal", so
    // the same setting has another item number in each.
    const std::vector<std::string> pcSizes = {"Full Screen", "Normal", "Direct"};
    const std::vector<std::string> videoSizes = {"Normal", "Full Screen", "Panoramic", "Zoom1",
                                                 "Zoom2",  "4:3",         "Direct"};
    struct Case {
        const char* Name;
        int32_t SourceType;
        int32_t Width, Height;
        bool Pc;
        int32_t AutoAspect;
        // A reference to one of the two lists above, which therefore have to be declared before
        // the cases and outlive them.
        const std::vector<std::string>& Texts;
        bool BoundToViewMode;
    };
    // PC sizes appear for the VGA input, even without the flag, and for HDMI with the flag, except
    // at 640 x 480, which counts as video. Source type 9 keeps the video sizes despite its flag.
    // The record is bound to the view mode in use only with automatic aspect on and a source other
    // than VGA; in the other cases it is bound to the preferred one. The HDMI 640 x 480 pair
    // differs only in automatic aspect, so it shows that this switch changes the binding and not
    // the sizes.
    const Case cases[] = {
        {"PC input", OptionDatabaseTest::VgaSourceType, 1024, 768, false, 1, pcSizes, false},
        {"HDMI 640 x 480 with a PC flag", OptionDatabaseTest::HdmiSourceType, 640, 480, true, 1, videoSizes, true},
        {"HDMI 640 x 480 without automatic aspect", OptionDatabaseTest::HdmiSourceType, 640, 480, true, 0, videoSizes,
         false},
        {"HDMI PC signal", OptionDatabaseTest::HdmiSourceType, 1024, 768, true, 1, pcSizes, true},
        {"external source with a PC flag", 9, 1024, 768, true, 1, videoSizes, true},
        {"tuner", 1, 720, 480, false, 1, videoSizes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Automatic aspect and signal are both set before the list is used, since both feed the
        // choice of property.
        Settings->OnSetAutoAspect(c.AutoAspect);
        ShowSignal(c.SourceType, c.Width, c.Height, c.Pc);
        int32_t focus = 0;
        // Using the list makes the record adapt, so its binding is fetched only afterwards.
        EXPECT_EQ(Items(RuziRiv::OPTION_TYPE_PICTURE_SIZE, focus), c.Texts);
        OptionDataClass* record = Record(RuziRiv::OPTION_TYPE_PICTURE_SIZE);
        const Kit::Int32LinkValue bound = c.BoundToViewMode
                                              ? Bind<&W::OnGetViewMode, &W::OnSetViewMode>(Settings.Get())
                                              : Bind<&W::OnGetPreferViewMode, &W::OnSetPreferViewMode>(Settings.Get());
        // Compares the links and not the values: the two properties can read the same number, and
        // a value check would then not notice a wrong binding.
        EXPECT_TRUE(record->RefValue.Value() == bound);
    }

    // "Normal" (0) is the second size of a PC signal. The preferred view
    // mode reads as the view mode in use.
    Settings->OnSetAutoAspect(0);
    ShowSignal(OptionDatabaseTest::VgaSourceType, 1024, 768, false);
    // Written through the view mode although the list is now bound to the preferred one, which
    // reads the same mode.
    Settings->OnSetViewMode(0);
    const ListOptionView shown = Client().ShowList(RuziRiv::OPTION_TYPE_PICTURE_SIZE);
    EXPECT_EQ(shown.Count, 3);
    // Setting 0 is item 1 here, while in the video list it would be item 0. A list that used the
    // setting as its index would show "Full Screen".
    EXPECT_EQ(shown.Item, 1);
    EXPECT_EQ(Utf8(shown.Text), "Normal");
}

// Checks the offset of the automatic sliders, with the plain colour temperature slider for
// comparison.
TEST_F(CustomPictureModuleTest, AutomaticModeSlidersShowTheSettingFiveLower)
{
    OpenStore();
    struct Case {
        int32_t Id;
        int32_t Setting;
        int32_t Shown;
    };
    // Dynamic contrast at 8 shows 8 - 5 = 3. Colour temperature at 6 shows 1 on the automatic
    // slider and 6 on the plain one, although both records are bound to the same setting, so the
    // offset belongs to the record and not to the setting.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_DYNAMIC_CONTRAST_AUTO, 8, 3},
        {RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE_AUTO, 6, 1},
        {RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id);
        // Stores the raw setting through the record's link, so the offset can only come from
        // showing the slider.
        Record(c.Id)->RefValue.Set(c.Setting);
        EXPECT_EQ(Client().ShowSlider(c.Id).Position, c.Shown);
    }
}

// Checks that the list looks a setting up among its codes and does not use it as an index.
TEST_F(CustomPictureModuleTest, TheHdmiOutputShowsItsCodesAndNothingForAnUncodedSetting)
{
    struct Case {
        int32_t Setting;
        int32_t Item;
        const char* Text;
    };
    // Code 1 is item 0 and code 2 is item 1. Setting 0 has no code, so the item is unknown and the
    // text empty. It comes last, so "1080p" from the case before has to disappear.
    const Case cases[] = {{1, 0, "720p"}, {2, 1, "1080p"}, {0, OptionDataClass::UnknownId, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Setting);
        Settings->OnSetHDMIOutput(c.Setting);
        const ListOptionView shown = Client().ShowList(RuziRiv::OPTION_TYPE_HDMI_OUTPUT);
        EXPECT_EQ(shown.Item, c.Item);
        EXPECT_EQ(Utf8(shown.Text), c.Text);
    }
}

}  // namespace
