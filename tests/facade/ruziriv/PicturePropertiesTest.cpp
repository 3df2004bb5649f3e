// Picture properties of the settings object, through the middleware calls
// they make: plain backings, white balance, colour management, RGB filters,
// motion processing, super resolution, backlight and light sensor, test
// patterns and picture freeze.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/plix/Plix.h"
#include "platform/velk/Velk.h"

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PicturePropertiesTest : public SettingsTest::Fixture {
protected:
    // The colour-management word of a colour as the middleware keeps it.
    static uint32_t ColourWord(int32_t colour)
    {
        int32_t word = 0;
        VELK_GetCM3DTintwell(colour, &word);
        return static_cast<uint32_t>(word);
    }
};

TEST_F(PicturePropertiesTest, PlainBackingsConvertAndCache)
{
    // Value is what the setter gets and what the field must hold right after it; Calls is what the
    // middleware must receive; ReadBack is what the getter must answer. They differ where the
    // setting is converted: VEMBA_CinemaMode caches 5, sends 1 and reads back 1.
    struct Case {
        const char* Name;
        void (RuziRiv::Wrapper::*Set)(int32_t);
        int32_t (RuziRiv::Wrapper::*Get)();
        int32_t RuziRiv::Wrapper::*Field;
        int32_t Value;
        std::vector<std::string> Calls;
        int32_t ReadBack;
    };
    using W = RuziRiv::Wrapper;
    const Case cases[] = {
        {"Sharnix240", &W::OnSetSharnix240, &W::OnGetSharnix240, &W::Sharnix240, 4, {"VELK_SetFrcVideoStrength(4)"}, 4},
        {"FilmStabilization240",
         &W::OnSetFilmStabilization240,
         &W::OnGetFilmStabilization240,
         &W::FilmStabilization240,
         2,
         {"VELK_SetFrcFilmStrength(2)", "VELK_SetCadenceMode(0, 1, 1)"},
         2},
        {"Glimrod", &W::OnSetGlimrod, &W::OnGetGlimrod, &W::Glimrod, 3, {"VELK_SetDCRBacklight(3)"}, 3},
        {"StaticGamma",
         &W::OnSetStaticGamma,
         &W::OnGetStaticGamma,
         &W::StaticGamma,
         -2,
         {"VELK_SetGammaOffset(-2)"},
         -2},
        {"HDMI_RGBRange",
         &W::OnSetHDMI_RGBRange,
         &W::OnGetHDMI_RGBRange,
         &W::HDMI_RGBRange,
         1,
         {"VELK_SetRGBRange(0, 1)"},
         1},
        {"VEMBA_CinemaMode",
         &W::OnSetVEMBA_CinemaMode,
         &W::OnGetVEMBA_CinemaMode,
         &W::VEMBA_CinemaMode,
         5,
         {"VELK_SetCadenceMode(0, 1, 1)"},
         1},
        {"FactoryLocalDimming on",
         &W::OnSetFactoryLocalDimming,
         &W::OnGetFactoryLocalDimming,
         &W::FactoryLocalDimming,
         1,
         {"PLIX_frc_IOControl(9, 0)"},
         1},
        {"FactoryLocalDimming off",
         &W::OnSetFactoryLocalDimming,
         &W::OnGetFactoryLocalDimming,
         &W::FactoryLocalDimming,
         0,
         {"PLIX_frc_IOControl(10, 0)"},
         0},
    };
    Settings->SeriesType = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        (Settings.Get()->*c.Set)(c.Value);
        EXPECT_EQ(Settings.Get()->*c.Field, c.Value);
        // The PLIX calls are appended after the VELK ones, so a row checks the order within a
        // group but not between the two.
        std::vector<std::string> calls = Calls("VELK_Set");
        for (const std::string& call : Calls("PLIX_"))
            calls.push_back(call);
        EXPECT_EQ(calls, c.Calls);
        if (c.Get == &W::OnGetFactoryLocalDimming)
            continue;  // its getter answers the field
        // A value no row uses is put into the cache, so the getter can give the right answer only
        // by asking the middleware. It must also refresh the field.
        Settings.Get()->*c.Field = 99;
        EXPECT_EQ((Settings.Get()->*c.Get)(), c.ReadBack);
        EXPECT_EQ(Settings.Get()->*c.Field, c.ReadBack);
    }
    // Series 3 also drives the 3D local dimming with the dynamic backlight.
    Settings->SeriesType = 3;
    Forget();
    Settings->OnSetGlimrod(2);
    // This call's name does not begin with VELK_Set, so it is asked for by its own name.
    EXPECT_THAT(Calls("VELK_3DTV_Set3DLocalDimming"), ElementsAre("VELK_3DTV_Set3DLocalDimming(2)"));
}

TEST_F(PicturePropertiesTest, ColourComponentsKeepToTheirOwnByte)
{
    // One word holds three components, each stored with 128 added: hue in bits 0-7, saturation in
    // bits 8-15, brightness in bits 16-23.
    ASSERT_EQ(VELK_SetCM3DTintwell(0, 0x00A0B0C0), 0);
    Settings->OnSetRedHue(-15);
    // -15 + 128 = 113, or 0x71. The bytes A0 and B0 stay.
    EXPECT_EQ(ColourWord(0), 0x00A0B071u);  // 113 in bits 0-7
    EXPECT_EQ(Settings->OnGetRedHue(), -15);
    EXPECT_EQ(Settings->OnGetRedSaturation(), 0xB0 - 128);
    EXPECT_EQ(Settings->OnGetRedBrightness(), 0xA0 - 128);

    // Out of range: clamped, the neighbours stay.
    Settings->OnSetRedSaturation(200);
    // 200 + 128 = 328 is above a byte and becomes FF. Without the clamp the surplus would spill
    // into the brightness byte.
    EXPECT_EQ(ColourWord(0), 0x00A0FF71u);
    Settings->OnSetRedBrightness(-300);
    // -300 + 128 = -172 is below zero and becomes 00.
    EXPECT_EQ(ColourWord(0), 0x0000FF71u);
    EXPECT_EQ(Settings->RedBrightness, -300) << "the cache keeps what was set";

    Settings->OnSetCyanBrightness(5);
    // Cyan is colour 5 with a word of its own: 5 + 128 = 133. The shift binds tighter than the
    // mask, so no brackets are needed.
    EXPECT_EQ(ColourWord(5) >> 16 & 0xFFu, 133u);
    EXPECT_EQ(ColourWord(0), 0x0000FF71u);
}

TEST_F(PicturePropertiesTest, FilmAndVideoStrengthsChooseTheFrcMode)
{
    struct Case {
        int32_t Sharnix;
        int32_t Film;
        int32_t Mode;
    };
    Settings->SeriesType = 1;
    // Film strength 1 gives mode 5 whatever the video strength. At 0 and 2 the video strength
    // decides: 1 or 2, and 7 or 6.
    for (const Case c :
         {Case {0, 0, 1}, Case {0, 1, 5}, Case {0, 2, 7}, Case {1, 0, 2}, Case {1, 1, 5}, Case {1, 2, 6}}) {
        SCOPED_TRACE(std::to_string(c.Sharnix) + "/" + std::to_string(c.Film));
        Settings->OnSetSharnix(c.Sharnix);
        // Forgotten after the video strength is set, since that setter sends a frame-rate mode
        // too.
        Forget();
        Settings->OnSetFilmStabilization(c.Film);
        EXPECT_THAT(Calls("VELK_SetFrcMode"), ElementsAre("VELK_SetFrcMode(" + std::to_string(c.Mode) + ")"));
        // The video strength chooses the same way with the film strength read back.
        Forget();
        // The value is the one already set, and the mode is still sent: this setter does not skip
        // an unchanged strength.
        Settings->OnSetSharnix(c.Sharnix);
        EXPECT_THAT(Calls("VELK_SetFrcMode"), ElementsAre("VELK_SetFrcMode(" + std::to_string(c.Mode) + ")"));
    }
    // The cadence mode follows the film strength on series 2 and 3 only.
    for (int16_t series : {0, 1, 2, 3}) {
        Settings->SeriesType = series;
        Forget();
        Settings->OnSetFilmStabilization(2);
        EXPECT_EQ(Calls("VELK_SetCadenceMode").size(), series >= 2 ? 1u : 0u) << series;
    }
}

TEST_F(PicturePropertiesTest, SuperResolutionLevelShiftsInTheAutomaticMode)
{
    Settings->OnSetVideoPreset(0);
    ASSERT_EQ(Settings->OnGetVideoPreset(), 0);
    VELK_SetSuperResolutionLevel(0, 6);  // on, strength 1
    Forget();
    Settings->OnSetSuperResolutionLevel(2);
    // In preset 0 the level moves up two bits and the 2 that was in the old word is kept: 2 * 4 +
    // 2 = 10, just as 6 was 1 * 4 + 2.
    EXPECT_THAT(Calls("VELK_SetSuperResolutionLevel"), ElementsAre("VELK_SetSuperResolutionLevel(0, 10)"));
    EXPECT_EQ(Settings->OnGetSuperResolutionLevel(), 2);

    Settings->OnSetVideoPreset(3);
    VELK_SetSuperResolutionLevel(0, 4);  // off, strength 4
    Forget();
    Settings->OnSetSuperResolutionLevel(2);
    // In preset 3 the same level goes out unshifted as 2, and the old 4 is replaced. The getter
    // has to follow the preset as well to answer 2 in both cases.
    EXPECT_THAT(Calls("VELK_SetSuperResolutionLevel"), ElementsAre("VELK_SetSuperResolutionLevel(0, 2)"));
    EXPECT_EQ(Settings->OnGetSuperResolutionLevel(), 2);
}

TEST_F(PicturePropertiesTest, RgbFiltersSwitchTheirOwnNibbles)
{
    // Starts with the low seven nibbles full, so that a filter clearing too little or too much
    // shows up in the mask.
    ASSERT_EQ(VELK_SetColorTemperature_RGB_Filter(0x0FFFFFFF), 0);
    Settings->OnSetRGBFilterRed(0);
    EXPECT_EQ(Settings->OnGetRGBFilterRed(), 0);
    Settings->OnSetRGBFilterGreen(0);
    Settings->OnSetRGBFilterBlue(0);
    int32_t mask = 0;
    VELK_GetColorTemperature_RGB_Filter(&mask);
    // The three filters cover the low six nibbles between them; the F above belongs to none and
    // must survive.
    EXPECT_EQ(static_cast<uint32_t>(mask), 0x0F000000u);

    Settings->OnSetRGBFilterGreen(1);
    VELK_GetColorTemperature_RGB_Filter(&mask);
    // Green owns nibbles 1 and 4. Switching on writes 1 into each, not the F they held at first.
    EXPECT_EQ(static_cast<uint32_t>(mask), 0x0F010010u);
    Settings->OnSetRGBFilterRed(1);
    Settings->OnSetRGBFilterBlue(1);
    VELK_GetColorTemperature_RGB_Filter(&mask);
    EXPECT_EQ(static_cast<uint32_t>(mask), 0x0F111111u);
    EXPECT_EQ(Settings->OnGetRGBFilterRed(), 1);
    EXPECT_EQ(Settings->OnGetRGBFilterGreen(), 1);
    EXPECT_EQ(Settings->OnGetRGBFilterBlue(), 1);
}

TEST_F(PicturePropertiesTest, WhiteBalanceWritesTheRecordThenTheColourTemperature)
{
    Settings->OnSetColorTemperature(2);
    Forget();
    Settings->OnSetGreen_Offset(140);
    EXPECT_EQ(Settings->Green_Offset, 140);
    // The record is written first, then colour temperature 2 is sent again. The order matters to
    // the test: ElementsAre would reject the reverse.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetExtOemProperty(54, 0)", "VELK_SetColorTemperature(2)"));
    EXPECT_EQ(Settings->OnGetGreen_Offset(), 140);
    // Index 4 of the record is the green offset, so both ways of reading must agree.
    EXPECT_EQ(Settings->GetWhiteBalance(4), 140);

    // Under the OSD lock only the cache changes.
    Settings->SetOSDLock(true);
    Forget();
    Settings->OnSetRed_Gain(10);
    EXPECT_EQ(Settings->Red_Gain, 10);
    EXPECT_THAT(Calls("VELK_Set"), IsEmpty());
    Settings->SetOSDLock(false);
    // The getter reads the record, which the locked setter did not reach, so the cached 10 is not
    // what comes back.
    EXPECT_NE(Settings->OnGetRed_Gain(), 10);
    // An index outside the record reads 0 and writes nothing.
    Forget();
    // 6 and -1 try both sides of the valid range.
    Settings->SetWhiteBalance(6, 1);
    EXPECT_THAT(Calls("VELK_Set"), IsEmpty());
    EXPECT_EQ(Settings->GetWhiteBalance(-1), 0);
}

TEST_F(PicturePropertiesTest, BacklightAndLightSensor)
{
    Settings->OnSetBacklightAuto(-50);
    // The automatic value runs around a middle of 50: -50 gives backlight 0 and 20 gives 70.
    EXPECT_EQ(Settings->OnGetBacklight(), 0);
    Settings->OnSetBacklightAuto(20);
    EXPECT_EQ(Settings->OnGetBacklight(), 70);
    EXPECT_EQ(Settings->OnGetBacklightAuto(), 20);

    Settings->OnSetVideoPreset(3);
    Forget();
    Settings->OnSetAutoBrightnessSensor(1);
    EXPECT_TRUE(Settings->QuelpixRunning);
    // The picture mode sits in the upper 16 bits and the switch in the lower: 3 * 65536 + 1 =
    // 196609.
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), ElementsAre("VELK_SetExtOemProperty(94, 196609)"));
    EXPECT_EQ(Settings->OnGetAutoBrightnessSensor(), 1);
    Forget();
    Settings->OnSetAutoBrightnessSensor(0);
    EXPECT_FALSE(Settings->QuelpixRunning);
    // Switching the sensor off also sends the viewer's backlight of 70 again, after the sensor's
    // own property.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetExtOemProperty(94, 196608)", "VELK_SetBacklight(70)"));
    // Only the setting's own half reaches the middleware.
    Forget();
    // The upper half of the argument is dropped. Were it merged in, it could disturb the mode
    // number packed there.
    Settings->OnSetAutoBrightnessSensor(0x10001);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), ElementsAre("VELK_SetExtOemProperty(94, 196609)"));
}

TEST_F(PicturePropertiesTest, PictureModeChangeFollowsTheNewModesSensorSetting)
{
    // The sensor is set on in mode 3 and off in mode 1, so each later mode change has a different
    // setting to pick up.
    Settings->OnSetVideoPreset(3);
    Settings->OnSetAutoBrightnessSensor(1);
    Settings->OnSetVideoPreset(1);
    Settings->OnSetAutoBrightnessSensor(0);
    ASSERT_FALSE(Settings->QuelpixRunning);

    Settings->OnSetVideoPreset(3);
    // Changing the mode is enough to start it; the sensor setter is not called again.
    EXPECT_TRUE(Settings->QuelpixRunning);
    EXPECT_EQ(Settings->OnGetVideoPreset(), 3);
    Settings->OnSetVideoPreset(1);
    EXPECT_FALSE(Settings->QuelpixRunning);
}

TEST_F(PicturePropertiesTest, TestPatternNotesTheSourceOnceAndReturnsToIt)
{
    ASSERT_EQ(VELK_SetSource(0, 15), 0);
    Forget();
    Settings->OnSetTestPattern(1);
    EXPECT_THAT(Calls("VELK_SetExtOemPathProperty"), ElementsAre("VELK_SetExtOemPathProperty(0, 122, 9)"));
    EXPECT_EQ(Calls("VELK_SetVideoPreset").size(), 1u) << "the picture mode applies again";
    Settings->OnSetTestPattern(1);  // the same value: nothing
    // The middleware shows the pattern as source 27.
    EXPECT_EQ(Settings->GetCurrentSource(0), 27);
    EXPECT_EQ(Settings->OnGetTestPattern(), 1);
    EXPECT_EQ(Settings->OnGetWB_WindowDisplay(), 0);

    // The white-balance window shares the noted source: shown from the
    // pattern source, it does not note 27.
    Settings->OnSetWB_WindowDisplay(1);
    EXPECT_EQ(Settings->OnGetWB_WindowDisplay(), 1);
    EXPECT_EQ(Settings->OnGetTestPattern(), 0);
    // Had the window noted 27, the return would lead back to the pattern instead of to source 15.
    EXPECT_EQ(Settings->SourceBeforeTestPattern, 15);

    Forget();
    // The pattern getter already answers 0 here, yet setting 0 still returns to the noted source
    // and ends the window as well.
    Settings->OnSetTestPattern(0);
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 15)"));
    EXPECT_EQ(Settings->GetCurrentSource(0), 15);
    EXPECT_EQ(Settings->OnGetWB_WindowDisplay(), 0);
}

TEST_F(PicturePropertiesTest, AFreezeIsReleasedAfterFifteenMinutes)
{
    Settings->OnSetIsFrozen(true);
    ASSERT_TRUE(Settings->IsFrozen);
    EXPECT_TRUE(Settings->FreezeTimer->OnGetEnabled());
    // Fifteen minutes are 900000 milliseconds; one short of that the picture is still frozen.
    Clock.Advance(899999);
    EXPECT_TRUE(Settings->IsFrozen);
    Clock.Advance(1);
    EXPECT_FALSE(Settings->IsFrozen);

    // A release stops the timer.
    Settings->OnSetIsFrozen(true);
    Settings->OnSetIsFrozen(false);
    // A timer left running could cut short a later freeze.
    EXPECT_FALSE(Settings->FreezeTimer->OnGetEnabled());
}

TEST_F(PicturePropertiesTest, PreferredViewModeReadsTheCurrentViewMode)
{
    Settings->OnSetViewMode(2);
    // The two getters are compared with each other, not with the 2 that was set.
    EXPECT_EQ(Settings->OnGetPreferViewMode(), Settings->GetViewMode());
}

}  // namespace
