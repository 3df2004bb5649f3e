/*
 * Checks the service and factory functions of the settings object against the simulated
 * middleware. Each test gets a fresh settings object and an empty call log from the shared
 * fixture, drives a function and reads the outcome back from product properties, recorded calls,
 * the object's fields or a file. Forget() marks where the interesting part of the log begins, so
 * that calls made in preparation do not count. A settings store is attached only once a test calls
 * OpenStore().
 */
#include "facade/ruziriv/SettingsTestSupport.h"

#include "kit/core/KeyCodes.h"
#include "platform/plix/Plix.h"
#include "platform/velk/Velk.h"
#include "platform/velk/VelkSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ServiceOperationsTest = SettingsTest::Fixture;

// Drops the status of the call; as the value starts at 0, a read that stores nothing yields 0.
int32_t ProductProperty(int32_t id)
{
    int32_t value = 0;
    VELK_GetExtOemProperty(id, &value);
    return value;
}

TEST_F(ServiceOperationsTest, OutputModeStepsBetweenOneAndTwo)
{
    struct Case {
        int32_t From, To;
    };
    // 1 and 2 swap, and 0, which is neither, leads to 1.
    for (const Case c : {Case {2, 1}, Case {0, 1}, Case {1, 2}}) {
        VELK_SetExtOemProperty(0x6B, c.From);
        Settings->SwitchOutputMode();
        EXPECT_EQ(ProductProperty(0x6B), c.To) << "from " << c.From;
    }
}

TEST_F(ServiceOperationsTest, KeyHeldAsksOnlyForMuteOkAndInfo)
{
    // Key 5 is none of the three, so the answer is false without asking the middleware.
    EXPECT_FALSE(Settings->GetKeyHeld(5));
    EXPECT_TRUE(Calls().empty());
    // Property 0x33 (51) answers for mute and 0x34 (52) for OK. Info, at 53, is left unset and
    // reads as not held.
    Velk::SetKeyHeld(0x33, true);
    Velk::SetKeyHeld(0x34, false);
    Forget();
    EXPECT_TRUE(Settings->GetKeyHeld(0x10000 | Core::KEY_MUTE));  // the high bits are not the key
    EXPECT_FALSE(Settings->GetKeyHeld(Core::KEY_OK));             // released
    EXPECT_FALSE(Settings->GetKeyHeld(Core::KEY_INFO));
    EXPECT_EQ(Calls(), (std::vector<std::string> {"VELK_GetExtOemProperty(51, &)", "VELK_GetExtOemProperty(52, &)",
                                                  "VELK_GetExtOemProperty(53, &)"}));
}

TEST_F(ServiceOperationsTest, FactoryTestStatusSumsNineWords)
{
    // Ids 0x43 to 0x4B are nine properties, and 9 * 0x1000 gives 0x9000.
    for (int32_t id = 0x43; id <= 0x4B; ++id)
        VELK_SetExtOemProperty(id, 0x1000);
    EXPECT_EQ(Settings->GetFactoryTestStatus(), Kit::String("0x9000H"));
    VELK_SetExtOemProperty(0x43, 0x18000);  // only the low 16 bits count
    // 0x18000 counts as 0x8000, and the other eight add another 0x8000. The sum 0x10000 is itself
    // cut to 16 bits and prints as zero.
    EXPECT_EQ(Settings->GetFactoryTestStatus(), Kit::String("0x0000H"));
}

TEST_F(ServiceOperationsTest, WhiteBalanceStaysWithinItsRecordAndTheOsdLock)
{
    Settings->SetWhiteBalance(2, 140);
    EXPECT_EQ(Settings->GetWhiteBalance(2), 140);
    Forget();
    for (int32_t index : {-1, 6, 1000}) {
        Settings->SetWhiteBalance(index, 1);
        EXPECT_EQ(Settings->GetWhiteBalance(index), 0);
    }
    Settings->SetOSDLock(true);
    Settings->SetWhiteBalance(2, 90);
    // Covers the three writes with a bad index and the one under the lock: none of them may reach
    // the middleware.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetExtOemProperty"), 0u);
    Settings->SetOSDLock(false);
    EXPECT_EQ(Settings->GetWhiteBalance(2), 140);
}

TEST_F(ServiceOperationsTest, AgingModeFollowsTheSignal)
{
    // The steps run in order on one object, each starting from the aging mode the previous one
    // left. That is why mode 5 in the fourth step still expects 3.
    struct Step {
        int32_t Mode, State, Aging;
    };
    const Step steps[] = {
        {3, 0x10, 0},  // signal present, aging stays off
        {0, 1, 0},     // no mode given: nothing
        {3, 1, 3},     // signal lost: on
        {5, 2, 3},     // already on: kept
        {3, 0, 0},     // signal back: off
    };
    for (const Step& s : steps) {
        Settings->ProcessAgingMode(s.Mode, s.State);
        EXPECT_EQ(Settings->TVAgingMode, s.Aging) << s.Mode << " " << s.State;
    }
}

TEST_F(ServiceOperationsTest, ServiceLineIsCutSoItsEndFits)
{
    // The service port of this root is a plain file: what reaches it is kept.
    std::filesystem::create_directories(Root / "dev");
    std::ofstream(Root / "dev" / "ttyS0").close();
    Settings->OpenUART(true);
    // An empty string sends nothing, not even a line end, as the expected text below shows.
    Settings->PrintEwString({});
    Settings->PrintEwString(std::string(300, 'x').c_str());
    // The port is closed before the file is read, so that what was written has reached it.
    Settings->OpenUART(false);
    std::ifstream port(Root / "dev" / "ttyS0", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(port)), std::istreambuf_iterator<char>());
    // Of 300 characters 253 remain, which together with CR and LF makes 255 bytes.
    EXPECT_EQ(written, std::string(253, 'x') + "\r\n");
}

TEST_F(ServiceOperationsTest, ModelCodesSelectTheirFactoryRow)
{
    struct Case {
        int32_t Code, Property18;
    };
    // The first two rows hold the code itself (0x21 is 33, 0x53 is 83), but 0x77 is 119 and yields
    // 68, so the property comes from the row and is no copy of the code.
    for (const Case c : {Case {0x21, 33}, Case {0x53, 83}, Case {0x77, 68}}) {
        Settings->SetTVModelID(c.Code);
        int32_t value = 0;
        PLIX_GetCustomizedProperty(18, &value);
        EXPECT_EQ(value, c.Property18) << c.Code;
    }
}

TEST_F(ServiceOperationsTest, StoredSecretsAreOnlyReportedAsPresent)
{
    EXPECT_FALSE(Settings->IsPinExisting());  // no store
    OpenStore();
    EXPECT_FALSE(Settings->IsPinExisting());
    EXPECT_FALSE(Settings->IsUSBUpdate());
    // The presence of the key is what turns the answer to true; the getter returns a bool and not
    // the stored path.
    EXPECT_EQ(Store->PutString("USBUpdate", "/mnt/usb/update.bin"), UDSM_OK);
    EXPECT_TRUE(Settings->IsUSBUpdate());
}

}  // namespace
