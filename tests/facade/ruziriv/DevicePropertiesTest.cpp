// The settings object's sound, input, playback and HDMI-CEC properties over
// the simulated set, checked through the middleware calls they make.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DevicePropertiesTest : public SettingsTest::Fixture {};

TEST_F(DevicePropertiesTest, BassBoostAndVoiceEnhancementShareOneEqualizerPreset)
{
    Settings->OnSetDynamicBassBoost(2);
    Forget();
    Settings->OnSetVoiceEnhancement(1);
    EXPECT_THAT(Calls("VELK_SetEqualizer"), ElementsAre(testing::EndsWith("(5)")));
    EXPECT_EQ(Settings->OnGetDynamicBassBoost(), 2);
    EXPECT_EQ(Settings->OnGetVoiceEnhancement(), 1);

    // Values outside their range give the flat preset.
    Forget();
    Settings->OnSetDynamicBassBoost(3);
    EXPECT_THAT(Calls("VELK_SetEqualizer"), ElementsAre(testing::EndsWith("(0)")));
}

TEST_F(DevicePropertiesTest, SettingTheVolumeWhileMutedUnmutesFirst)
{
    Settings->OnSetMute(1);
    Forget();
    Settings->OnSetVolume(25);
    EXPECT_EQ(Settings->OnGetMute(), 0);
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetMute(8, 0)", "VELK_SetVolume(25)"));
}

TEST_F(DevicePropertiesTest, TheRatingBlockBitIsWrittenOnlyWhenItChanges)
{
    Settings->OnSetEnableRatingBlock(1);
    EXPECT_EQ(Settings->OnGetEnableRatingBlock(), 1);
    Forget();
    Settings->OnSetEnableRatingBlock(1);
    Settings->OnSetEnableRatingBlock(5);
    EXPECT_THAT(Calls("VELK_SetParental"), IsEmpty());
    Settings->OnSetEnableRatingBlock(0);
    EXPECT_EQ(Settings->OnGetEnableRatingBlock(), 0);
}

TEST_F(DevicePropertiesTest, SkipStepsAreKeptAsSeconds)
{
    Settings->OnSetForwardSkipTime(7);
    EXPECT_THAT(Calls("VELK_Set_Forward"), ElementsAre("VELK_Set_Forward_Skip_Time(20)"));
    EXPECT_EQ(Settings->OnGetForwardSkipTime(), 0);
    Settings->OnSetBackwardSkipTime(3);
    EXPECT_EQ(Settings->OnGetBackwardSkipTime(), 3);
}

TEST_F(DevicePropertiesTest, ChangingTheMediumTunesTheChannelAgain)
{
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
    Forget();
    Settings->OnSetAntCableIn(1);
    EXPECT_EQ(Settings->AntCableIn, 1);
    EXPECT_TRUE(Settings->IsTuningChannel);
    EXPECT_THAT(Calls("VELK_SetMedium"), ElementsAre("VELK_SetMedium(1)"));
    EXPECT_EQ(Calls("VELK_SetChannel").size(), 1u);
    EXPECT_EQ(Settings->LastChannel->Major, -1);
}

TEST_F(DevicePropertiesTest, FailuresOfTheDolbyAndAmplifierControlsArePrinted)
{
    Sim::TestMode::SetResult("VELK_SetDolbyDRC", VELK_ERROR);
    Sim::TestMode::SetResult("VELK_HdmiCec_Set", VELK_ERROR);
    testing::internal::CaptureStdout();
    Settings->OnSetDynamicRangeControl(1);
    Settings->OnSetAmplifierVolume(0x120);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, HasSubstr("******** VELK_SetDolbyDRC failed with result code 1\n"));
    EXPECT_THAT(printed, HasSubstr("******** VELK_HdmiCec_Set VELK_CEC_CNTL_AUDIO_VOLUME failed with result code 1\n"));
    EXPECT_THAT(Calls("VELK_HdmiCec_Set"), ElementsAre("VELK_HdmiCec_Set(12, 32)"));
}

TEST_F(DevicePropertiesTest, TheLinkPropertiesGoThroughTheHdmiCecData)
{
    Settings->OnSetEnableKELSA(1);
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_SetHdmiCec(1)", "VELK_HdmiCec_Set(18, 0)"));
    EXPECT_EQ(Settings->OnGetEnableKELSA(), 1);
    Forget();
    Settings->OnSetSpeakerPreference(1);
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_HdmiCec_Set(9, 1)", "VELK_HdmiCec_Set(16, 1)"));
    Forget();
    Settings->OnSetQuickSpeakerPreference(0);
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_HdmiCec_SetQuick(9, 0)", "VELK_HdmiCec_SetQuick(16, 0)"));
}

}  // namespace
