// The settings object's sound, input, playback and HDMI-CEC properties over
// the simulated set, checked through the middleware calls they make.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests set a property through its OnSet method and compare the middleware calls this makes
// with an expected list, often together with what the matching OnGet method then returns. Calls
// picks entries out of the call log by name, and Forget drops the entries of the preparing steps,
// so an exact list after it covers just the step under test. Failures are forced through the
// simulated middleware, and a few results are read straight from the fields of Settings or of its
// network configuration.
class DevicePropertiesTest : public SettingsTest::Fixture {};

TEST_F(DevicePropertiesTest, BassBoostAndVoiceEnhancementShareOneEqualizerPreset)
{
    // The boost goes in first and its call is forgotten, so the one preset left in the log is the
    // one sent for the voice setting. Preset 5 answers to both values together, boost 2 and voice
    // 1, and both still read back separately.
    Settings->OnSetDynamicBassBoost(2);
    Forget();
    Settings->OnSetVoiceEnhancement(1);
    EXPECT_THAT(Calls("VELK_SetEqualizer"), ElementsAre(testing::EndsWith("(5)")));
    EXPECT_EQ(Settings->OnGetDynamicBassBoost(), 2);
    EXPECT_EQ(Settings->OnGetVoiceEnhancement(), 1);

    // Values outside their range give the flat preset.
    Forget();
    // Voice enhancement is still 1 here, so one value out of range is enough to bring the preset
    // down to 0.
    Settings->OnSetDynamicBassBoost(3);
    EXPECT_THAT(Calls("VELK_SetEqualizer"), ElementsAre(testing::EndsWith("(0)")));
}

TEST_F(DevicePropertiesTest, SettingTheVolumeWhileMutedUnmutesFirst)
{
    Settings->OnSetMute(1);
    Forget();
    Settings->OnSetVolume(25);
    EXPECT_EQ(Settings->OnGetMute(), 0);
    // ElementsAre also checks the order: the unmute must be logged before the new volume.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetMute(8, 0)", "VELK_SetVolume(25)"));
}

TEST_F(DevicePropertiesTest, TheRatingBlockBitIsWrittenOnlyWhenItChanges)
{
    Settings->OnSetEnableRatingBlock(1);
    EXPECT_EQ(Settings->OnGetEnableRatingBlock(), 1);
    Forget();
    // The bit is already on, so writing 1 again changes nothing, and 5 is not taken as a change
    // either. Neither may reach the middleware; the 0 that follows does turn the bit off.
    Settings->OnSetEnableRatingBlock(1);
    Settings->OnSetEnableRatingBlock(5);
    EXPECT_THAT(Calls("VELK_SetParental"), IsEmpty());
    Settings->OnSetEnableRatingBlock(0);
    EXPECT_EQ(Settings->OnGetEnableRatingBlock(), 0);
}

TEST_F(DevicePropertiesTest, SkipStepsAreKeptAsSeconds)
{
    // A step of 7 reaches the middleware as 20 and reads back as 0, while 3 comes back as 3, so a
    // setter value is not simply handed through and returned.
    Settings->OnSetForwardSkipTime(7);
    EXPECT_THAT(Calls("VELK_Set_Forward"), ElementsAre("VELK_Set_Forward_Skip_Time(20)"));
    EXPECT_EQ(Settings->OnGetForwardSkipTime(), 0);
    Settings->OnSetBackwardSkipTime(3);
    EXPECT_EQ(Settings->OnGetBackwardSkipTime(), 3);
}

TEST_F(DevicePropertiesTest, ChangingTheMediumTunesTheChannelAgain)
{
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    // The source and channel are set directly in the middleware so that there is a channel to tune
    // again. Forget then removes this VELK_SetChannel, which leaves the single one counted below
    // to the change of medium.
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
    Forget();
    Settings->OnSetAntCableIn(1);
    EXPECT_EQ(Settings->AntCableIn, 1);
    EXPECT_TRUE(Settings->IsTuningChannel);
    EXPECT_THAT(Calls("VELK_SetMedium"), ElementsAre("VELK_SetMedium(1)"));
    EXPECT_EQ(Calls("VELK_SetChannel").size(), 1u);
    // A major number of -1 means channel 2-1, tuned on the old medium, is not kept as the last
    // channel.
    EXPECT_EQ(Settings->LastChannel->Major, -1);
}

TEST_F(DevicePropertiesTest, FailuresOfTheDolbyAndAmplifierControlsArePrinted)
{
    // Both results are forced before the setters run, and the capture starts before them too,
    // since the messages are printed during the setter calls.
    Sim::TestMode::SetResult("VELK_SetDolbyDRC", VELK_ERROR);
    Sim::TestMode::SetResult("VELK_HdmiCec_Set", VELK_ERROR);
    testing::internal::CaptureStdout();
    Settings->OnSetDynamicRangeControl(1);
    Settings->OnSetAmplifierVolume(0x120);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, HasSubstr("******** VELK_SetDolbyDRC failed with result code 1\n"));
    EXPECT_THAT(printed, HasSubstr("******** VELK_HdmiCec_Set VELK_CEC_CNTL_AUDIO_VOLUME failed with result code 1\n"));
    // The volume 0x120 is 288, but the call carries 32, which is its low byte 0x20. The call is
    // logged although its result is forced to an error.
    EXPECT_THAT(Calls("VELK_HdmiCec_Set"), ElementsAre("VELK_HdmiCec_Set(12, 32)"));
    // The refused setting is told too, once the turn's idle work runs.
    Kit::ProcessIdleSignals();
}

TEST_F(DevicePropertiesTest, TheLinkPropertiesGoThroughTheHdmiCecData)
{
    Settings->OnSetEnableKELSA(1);
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_SetHdmiCec(1)", "VELK_HdmiCec_Set(18, 0)"));
    EXPECT_EQ(Settings->OnGetEnableKELSA(), 1);
    Forget();
    Settings->OnSetSpeakerPreference(1);
    // One preference is written to two controls, 9 and 16, with the same value and in this order.
    // The quick preference below uses the same two numbers through VELK_HdmiCec_SetQuick instead.
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_HdmiCec_Set(9, 1)", "VELK_HdmiCec_Set(16, 1)"));
    Forget();
    Settings->OnSetQuickSpeakerPreference(0);
    EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_HdmiCec_SetQuick(9, 0)", "VELK_HdmiCec_SetQuick(16, 0)"));
}

// ---- Captions ------------------------------------------------------------------

TEST_F(DevicePropertiesTest, DigitalCaptionKeysSelectAServiceAndTurnCaptionsOn)
{
    struct Case {
        int32_t value;
        const char* selected;
    };
    // 1 to 4 the analogue channels, 5 and up the digital services (the
    // middleware counts both from 1).
    const Case cases[] = {{1, "VELK_SetCaptionService(0, 0, 1)"},
                          {4, "VELK_SetCaptionService(0, 0, 4)"},
                          {5, "VELK_SetCaptionService(0, 1, 1)"},
                          {6, "VELK_SetCaptionService(0, 1, 2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each case starts from state 2, captions off, so the state of 1 checked afterwards must
        // come from the key. Key 6, for example, selects digital service 6 - 4 = 2 and reads back
        // as 6.
        Settings->SetCCState(2);
        Forget();
        Settings->OnSetCCKeyDigital(c.value);
        EXPECT_THAT(Calls("VELK_SetCaptionService"), ElementsAre(c.selected));
        EXPECT_EQ(Settings->GetCCState(), 1);
        EXPECT_EQ(Settings->OnGetCCKeyDigital(), c.value);
    }

    // Key 0 selects no service: it puts the state back to 2 and reads back as 0.
    Settings->OnSetCCKeyDigital(0);
    EXPECT_EQ(Settings->GetCCState(), 2);
    EXPECT_EQ(Settings->OnGetCCKeyDigital(), 0);
}

TEST_F(DevicePropertiesTest, AnalogueCaptionKeysSetThePreferredBasicService)
{
    Settings->SetCCState(2);
    Forget();
    Settings->OnSetCCKey(3);
    EXPECT_THAT(Calls("VELK_SetPreferred"), ElementsAre("VELK_SetPreferredBasicCaptionService(3)"));
    EXPECT_EQ(Settings->GetCCState(), 1);
    EXPECT_EQ(Settings->OnGetCCKey(), 3);

    // Captions already on are not switched again; a negative key does nothing more.
    Forget();
    Settings->OnSetCCKey(1);
    // The render state goes down to 0 and up to 1 once each. A further switch-on would add another
    // entry and break the exact list.
    EXPECT_THAT(Calls("VELK_SetCaptionRenderState"),
                ElementsAre("VELK_SetCaptionRenderState(0, 0)", "VELK_SetCaptionRenderState(0, 1)"));
    Forget();
    Settings->OnSetCCKey(-1);
    Settings->OnSetCCKeyDigital(-3);
    EXPECT_THAT(Calls("VELK_Set"), IsEmpty());
    // The field keeps the negative key even though no setting call was made for it.
    EXPECT_EQ(Settings->CCKey, -1);

    Settings->OnSetCCKey(0);
    EXPECT_EQ(Settings->OnGetCCKey(), 0);
}

// ---- Network addresses ------------------------------------------------------------

TEST_F(DevicePropertiesTest, AddressesAreWrittenIntoTheLanConfigurationAndApplied)
{
    // The address setters need a current configuration to write into. Without one they change just
    // the cached values, as the last of the network tests shows.
    Settings->NetworkSetup->CurrentIfConfig = Kit::New<Structures::IF_Configuration>();
    Forget();
    Settings->OnSetIPAddress(0x0A000001);
    // The cast is needed because 0xFFFFFF00 does not fit a positive int32_t. The setter takes the
    // bit pattern, which splits into 255, 255, 255 and 0.
    Settings->OnSetSubnetMask(static_cast<int32_t>(0xFFFFFF00));
    // Two properties are set and two calls follow, so each write is applied at once and not
    // collected. The leading 0 in the calls is the wired device.
    EXPECT_EQ(Calls("VELK_LAN_SetIFConfig").size(), 2u);
    EXPECT_THAT(Calls("VELK_LAN_SetIFConfig"), testing::Each(testing::StartsWith("VELK_LAN_SetIFConfig(0, ")));
    const uint8_t* ip = Settings->NetworkSetup->CurrentIfConfig->IPAddress;
    EXPECT_THAT(std::vector<int>(ip, ip + 4), ElementsAre(10, 0, 0, 1));

    // The wired interface now has those addresses.
    Structures::IF_Configuration* wired = Settings->NetworkSetup->LAN_GetIfState(0);
    EXPECT_THAT(std::vector<int>(wired->IPAddress, wired->IPAddress + 4), ElementsAre(10, 0, 0, 1));
    EXPECT_THAT(std::vector<int>(wired->SubnetMask, wired->SubnetMask + 4), ElementsAre(255, 255, 255, 0));

    // Read back from the configuration, first octet on top.
    const uint8_t gateway[4] = {192, 168, 1, 254};
    // The gateway bytes are placed in the configuration without the setter, so the getter must
    // build its number from them: 192, 168, 1 and 254 are 0xC0, 0xA8, 0x01 and 0xFE. The
    // comparison is unsigned because the top bit is set.
    std::copy(gateway, gateway + 4, Settings->NetworkSetup->CurrentIfConfig->Gateway);
    EXPECT_EQ(static_cast<uint32_t>(Settings->OnGetDefaultGateway()), 0xC0A801FEu);
    EXPECT_EQ(Settings->OnGetIPAddress(), 0x0A000001);
}

TEST_F(DevicePropertiesTest, TheWirelessConfigurationGoesToTheWirelessDevice)
{
    OpenStore();
    // Network type 1 is what makes the later calls name device 1 instead of 0.
    Settings->OnSetNetworkType(1);
    Settings->NetworkSetup->CurrentIfConfig = Kit::New<Structures::IF_Configuration>();
    Forget();
    Settings->OnSetDNS2(0x08080404);
    Settings->OnSetAutoSetup(1);
    EXPECT_THAT(Calls("VELK_LAN_SetIFConfig"), testing::Each(testing::StartsWith("VELK_LAN_SetIFConfig(1, ")));
    EXPECT_EQ(Settings->NetworkSetup->CurrentIfConfig->Mode, 1);
    EXPECT_EQ(Settings->OnGetAutoSetup(), 1);
    Settings->OnSetAutoSetup(2);  // only 1 asks for automatic addresses
    EXPECT_EQ(Settings->OnGetAutoSetup(), 0);
}

TEST_F(DevicePropertiesTest, WithoutALanConfigurationOnlyTheCacheChanges)
{
    Settings->OnSetIPAddress(0x0A000001);
    Settings->OnSetDNS1(0x01010101);
    Settings->OnSetAutoSetup(1);
    EXPECT_THAT(Calls("VELK_LAN"), IsEmpty());
    // With no configuration to read, the getters answer from the values the setters cached.
    EXPECT_EQ(Settings->OnGetIPAddress(), 0x0A000001);
    EXPECT_EQ(Settings->OnGetDNS1(), 0x01010101);
    EXPECT_EQ(Settings->OnGetAutoSetup(), 1);
}

// ---- Home-network controllers ------------------------------------------------------

// Stands for the media layer's access-control switch.
class AccessSwitch : public Kit::XObject {
    KIT_CLASS(Test, AccessSwitch, Kit::XObject)
public:
    bool Get() { return On; }
    void Set(bool on) { On = on; }
    bool On = false;
};

TEST_F(DevicePropertiesTest, ControllerAccessIsKeptByTheMediaLayer)
{
    // Not handed over yet: reads off, and a write goes nowhere.
    Settings->OnSetDMC_AccessControl(1);
    EXPECT_EQ(Settings->OnGetDMC_AccessControl(), 0);

    Kit::Pin<AccessSwitch> media = Kit::New<AccessSwitch>();
    // The link ties the property to the switch's Get and Set, so from here on reads and writes
    // pass through the media object.
    Settings->MediaDmcAccessControl = Kit::LinkTo(media.Get(), &AccessSwitch::Get, &AccessSwitch::Set);
    Settings->OnSetDMC_AccessControl(7);
    EXPECT_TRUE(media->On);
    // The field keeps the raw 7, but the getter asks the switch, which holds just on or off, and
    // so returns 1.
    EXPECT_EQ(Settings->DMC_AccessControl, 7);
    EXPECT_EQ(Settings->OnGetDMC_AccessControl(), 1);
    Settings->OnSetDMC_AccessControl(0);
    EXPECT_FALSE(media->On);
    EXPECT_EQ(Settings->OnGetDMC_AccessControl(), 0);
}

}  // namespace
