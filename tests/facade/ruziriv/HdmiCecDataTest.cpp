// The HDMI-CEC device list and labels over the simulated set: the line-up
// puts "BD Player" on input 15 (logical address 4) and "Game Console" on
// input 16 (logical address 8).

#include "facade/FacadeTestSupport.h"

#include "facade/ruziriv/HdmiCecData.h"
#include "kit/core/KeyCodes.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <vector>

namespace {

using testing::ElementsAre;

class HdmiCecDataTest : public FacadeTest::Fixture {
protected:
    void TearDown() override
    {
        Cec = nullptr;
        Collect();
        Fixture::TearDown();
    }

    // Makes the next device query answer this record.
    static void Answer(const char* call, const VelkCecDevice& device)
    {
        std::vector<uint8_t> bytes(sizeof device);
        std::memcpy(bytes.data(), &device, sizeof device);
        Sim::TestMode::SetResult(call, 0, 1);
        Sim::TestMode::SetOut(call, 0, bytes, 1);
    }

    Kit::Pin<RuziRiv::HdmiCecData> Cec = Kit::New<RuziRiv::HdmiCecData>();
};

TEST_F(HdmiCecDataTest, DefaultLabelsFollowTheLogicalAddressAndTheLanguage)
{
    using RuziRiv::HdmiCecData;
    EXPECT_EQ(HdmiCecData::GetCECDeviceDefaultLabel(0), Kit::String("TV"));
    EXPECT_EQ(HdmiCecData::GetCECDeviceDefaultLabel(4), Kit::String("Player 1"));
    EXPECT_EQ(HdmiCecData::GetCECDeviceDefaultLabel(5), Kit::String("Audio System"));
    EXPECT_EQ(HdmiCecData::GetCECDeviceDefaultLabel(14), Kit::String("Unknown"));
    EXPECT_TRUE(HdmiCecData::GetCECDeviceDefaultLabel(15).IsEmpty());
    EXPECT_TRUE(HdmiCecData::GetCECDeviceDefaultLabel(-1).IsEmpty());
    Kit::SetLanguage(Kit::LanguageFrench);
    EXPECT_EQ(HdmiCecData::GetCECDeviceDefaultLabel(4), Kit::String("Lecteur 1"));

    EXPECT_EQ(HdmiCecData::GetCECDevTypeByLogic(5), 4);
    EXPECT_EQ(HdmiCecData::GetCECDevTypeByLogic(0x109), 1);  // the low byte counts
    EXPECT_EQ(HdmiCecData::GetCECDevTypeByLogic(15), 0);
}

TEST_F(HdmiCecDataTest, AnUnnamedDeviceIsListedByItsDefaultLabel)
{
    VelkCecDevice device {};
    device.Logical = 5;
    device.Connected = 1;
    Answer("VELK_GetCecDevInfo", device);
    EXPECT_EQ(Cec->GetDevInfoByLogic(5)->Name, Kit::String("Audio System"));

    // A name that fills its field without an end is read within the field.
    std::memset(device.Name, 'D', sizeof device.Name);
    Answer("VELK_GetCecDevInfo", device);
    EXPECT_EQ(Cec->GetDevInfoByLogic(5)->Name.Length(), static_cast<int>(sizeof device.Name));
}

TEST_F(HdmiCecDataTest, TheListHoldsOnlyTheDevicesConnectedNow)
{
    Cec->InitDevList();
    ASSERT_EQ(Cec->Count, 2);
    EXPECT_EQ(Cec->Devices.At(0)->Name, Kit::String("BD Player"));
    EXPECT_EQ(Cec->Devices.At(0)->LogicalAddress, 4);
    EXPECT_EQ(Cec->Devices.At(1)->Name, Kit::String("Game Console"));
    EXPECT_EQ(Cec->GetDevNumBySrcId(16), 1);
    EXPECT_EQ(Cec->GetDevInfoBySrcId(16, 0), Cec->Devices.At(1));
    EXPECT_EQ(Cec->GetDevInfoBySrcId(16, 1), nullptr);
    EXPECT_EQ(Cec->GetDevInfoBySrcId(16, -1), nullptr);
    EXPECT_FALSE(Cec->IsAudioDeviceConnected());

    // With the link off nothing is connected: no slot keeps a device of the earlier walk.
    Cec->SetHdmiCecStatus(false);
    Cec->InitDevList();
    EXPECT_EQ(Cec->Count, 0);
    EXPECT_EQ(Cec->GetDevNumBySrcId(15), 0);
    EXPECT_EQ(Cec->GetDevInfoBySrcId(16, 0), nullptr);

    // A limit beyond the slots walks the slots only.
    Cec->SetHdmiCecStatus(true);
    Cec->Limit = 40;
    Forget();
    Cec->InitDevList();
    EXPECT_EQ(Cec->Count, 2);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetCecDevInfo"), 15u);
}

TEST_F(HdmiCecDataTest, OnlyHdmiAndDviInputsHaveADeviceWhileTheLinkIsOn)
{
    Structures::CECDeviceInfo* device = Cec->IsCecDeviceConnected(15);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Source, 15);
    EXPECT_TRUE(device->Present);

    // A component input is never asked, whatever a device would answer.
    Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, VELK_SOURCE_TYPE_COMPONENT, 1);
    EXPECT_EQ(Cec->IsCecDeviceConnected(15), nullptr);

    Cec->SetHdmiCecStatus(false);
    EXPECT_EQ(Cec->IsCecDeviceConnected(15), nullptr);
}

TEST_F(HdmiCecDataTest, DeckKeysSendTheirOperands)
{
    for (int32_t key : {Core::KEY_PLAY, Core::KEY_PAUSE, Core::KEY_STOP, Core::KEY_FAST_FORWARD})
        Cec->SetCecDeckControl(key);
    EXPECT_THAT(Calls("VELK_HdmiCec_Set"), ElementsAre("VELK_HdmiCec_Set(8, 36)", "VELK_HdmiCec_Set(8, 37)",
                                                       "VELK_HdmiCec_Set(8, 3)", "VELK_HdmiCec_Set(8, 5)"));
}

}  // namespace
