// The simulated set on a full disk: a setting its settings file cannot take
// is refused and keeps the value the file holds, and a recording finds no
// room on the USB disk.

#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace PlatformTest;

std::string TextOfFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class FullDiskTest : public AwakeFixture {
protected:
    void TearDown() override
    {
        Kit::SetWriteFault(0);
        AwakeFixture::TearDown();
    }
};

TEST_F(FullDiskTest, ASettingTheFileCannotTakeIsRefusedAndKeepsTheStoredValue)
{
    ASSERT_EQ(VELK_SetVolume(31), VELK_OK);
    // The file is written once the change settles.
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    const std::string file = Kit::ResolvePath("/mnt/persistent/velk/settings.dat");
    const std::string before = TextOfFile(file);
    ASSERT_NE(before.find("value Volume 31\n"), std::string::npos) << before;

    Kit::SetWriteFault(ENOSPC);
    EXPECT_EQ(VELK_SetVolume(32), VELK_ERROR);
    EXPECT_EQ(VELK_SetBalance(7), VELK_ERROR);
    int32_t volume = 0;
    ASSERT_EQ(VELK_GetVolume(&volume), VELK_OK);
    EXPECT_EQ(volume, 31);
    EXPECT_EQ(TextOfFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
    EXPECT_EQ(VELK_SetVolume(31), VELK_OK) << "a value the set holds already needs no write";

    Kit::SetWriteFault(0);
    EXPECT_EQ(VELK_SetVolume(32), VELK_OK);
    ASSERT_EQ(VELK_GetVolume(&volume), VELK_OK);
    EXPECT_EQ(volume, 32);
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    EXPECT_NE(TextOfFile(file).find("value Volume 32\n"), std::string::npos);
}

// Every write of a kept setting, whatever the call's name (the HDMI-CEC
// switches and properties, the 3D depth, the network interfaces and
// addresses, the locks, the picture-in-picture), answers VELK_ERROR when the
// settings file cannot take it, and the file keeps what it held; with room,
// the same call is taken and changes the file.
TEST_F(FullDiskTest, EveryKeptSettingTheFileCannotTakeIsRefused)
{
    static const VelkIfState fixed {0,           {192, 168, 1, 20}, {255, 255, 255, 0}, {192, 168, 1, 1}, {8, 8, 8, 8},
                                    {1, 1, 1, 1}};
    const struct {
        const char* Name;
        std::function<int32_t()> Write;
    } cases[] = {
        {"TV Auto Power", [] { return VELK_HdmiCecEnableTvAutoPowerOn(0); }},
        {"Auto Standby", [] { return VELK_HdmiCecEnableDevAutoPowerOff(0); }},
        {"CEC audio control", [] { return VELK_HdmiCec_Set(9, 1); }},
        {"CEC return channel", [] { return VELK_HdmiCec_Set(16, 1); }},
        {"quick CEC audio control", [] { return VELK_HdmiCec_SetQuick(9, 1); }},
        {"CEC device of an input", [] { return VELK_HdmiCecSetAddr(5, 4); }},
        {"CEC device of an input, extended", [] { return VELK_HdmiCecSetAddrEx(5, 8, 1); }},
        {"3D depth", [] { return VELK_3DTV_SetPreferredDepth(9); }},
        {"3D local dimming", [] { return VELK_3DTV_Set3DLocalDimming(1); }},
        {"wired interface", [] { return VELK_Eth_Enable(0); }},
        {"wireless interface", [] { return VELK_WLAN_Enable(0); }},
        {"fixed address", [] { return VELK_LAN_SetIFConfig(0, &fixed); }},
        {"power off while recording", [] { return VELK_EnablePowerOff(); }},
        {"parental locks", [] { return VELK_SetParentalLocksState(1); }},
        {"age rating", [] { return VELK_SetUsAgeRating(3, 0, 1, 1); }},
        {"picture-in-picture size", [] { return VELK_SetPipSize(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case, in a root of its own
        const std::string file = Kit::ResolvePath("/mnt/persistent/velk/settings.dat");
        ASSERT_EQ(VELK_SetVolume(31), VELK_OK);
        // The file is written once a burst of changes settles.
        Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
        const std::string before = TextOfFile(file);
        ASSERT_NE(before.find("value Volume 31\n"), std::string::npos) << before;
        Kit::SetWriteFault(ENOSPC);
        EXPECT_EQ(c.Write(), VELK_ERROR);
        Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
        EXPECT_EQ(TextOfFile(file), before);
        Kit::SetWriteFault(0);
        EXPECT_EQ(c.Write(), VELK_OK);
        Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
        EXPECT_NE(TextOfFile(file), before);
    }
}

// Whether the set's own disk takes no writes or the real disk under the
// set's files has less room left than a recording needs, the USB disk has no
// room to record, and the recorder says so with its own status (5).
TEST_F(FullDiskTest, TheUsbDiskHasNoRoomToRecord)
{
    const struct {
        const char* Name;
        int Fault;
        int64_t RealFreeKiB;
        uint32_t MostFree;
    } cases[] = {
        {"the set's disk takes no writes", ENOSPC, -1, 0},
        {"the real disk has 500 MB left", 0, 500 * 1024, 500 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case
        std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
        Kit::SetWriteFault(c.Fault);
        Sim::TestMode::SetRealDiskFree(c.RealFreeKiB);
        uint32_t total = 0;
        uint32_t free = 1u << 31;
        ASSERT_EQ(VELK_CheckUSB_Space("/mnt/removable/usba", &total, &free), VELK_OK);
        EXPECT_EQ(total, 128u * 1024 * 1024);
        EXPECT_LE(free, c.MostFree);
        ReceivedEvents().clear();
        EXPECT_NE(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), VELK_OK);
        Sim::TestMode::AdvanceClock(100);
        int32_t status = -1;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::RecordStatus)
                status = WordAt(event.Payload, 8);
        EXPECT_EQ(status, 5);
        Kit::SetWriteFault(0);
    }
}

}  // namespace
