/*
 * Sends service frames to the factory command processor and checks what comes back: the result
 * record, the processor's state, the simulated set's values and the log of platform calls. Cases
 * usually go through Run, which builds a frame and keeps the return value, and read the result's
 * fields by byte offset through Word and Text. The processor keeps state between frames, so the
 * factory mode, the drive being stepped and a running wireless test carry over from one frame to
 * the next. The order of the frames within a case therefore matters, and the fixture resets the
 * state around each case.
 */
#include "factory/command/FactoryCommand.h"
#include "factory/command/FactoryState.h"
#include "kit/runtime/Clock.h"
#include "platform/plix/Plix.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include "PlatformTestFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every case starts with the set just switched on: factory mode off.
class FactoryCommandTest : public PlatformTest::Fixture {
protected:
    // The base fixture comes up before the command state is reset, and TearDown goes in the
    // opposite order, so the state is reset while the simulated platform is still there.
    void SetUp() override
    {
        Fixture::SetUp();
        FactoryCommand::ResetState();
    }
    void TearDown() override
    {
        FactoryCommand::ResetState();
        Fixture::TearDown();
    }

    FactoryCommandResult Run(uint32_t code, int32_t repeat = 0, const char* mac = "")
    {
        FactoryCommandRecord record {};
        record.Code = code;
        // strncpy fills the rest of the field with zeros after a shorter text, but adds no
        // terminator when the text is as long as the field or longer.
        std::strncpy(record.MacText, mac, sizeof record.MacText);
        record.Repeat = repeat;
        FactoryCommandResult result {};
        // The case gets the result record as Run's value, so the processor's own return value is
        // kept aside in LastReturn.
        LastReturn = FactoryCommandProcess(&record, &result);
        return result;
    }

    // ASSERT_EQ returns from this helper alone. After a failed entry the case is marked as failed
    // but goes on with its next line.
    void FactoryModeOn() { ASSERT_EQ(Run(FactoryCommand::DefaultEntryCode).Kind, FACTORY_RESULT_RAW_COMMAND); }

    // Copies the bytes out instead of casting the pointer, so the read is valid at any alignment.
    // The offset counts from the start of the whole record and is not checked, so offset + 4 must
    // stay inside it.
    static int32_t Word(const FactoryCommandResult& result, size_t offset)
    {
        int32_t value = 0;
        std::memcpy(&value, reinterpret_cast<const uint8_t*>(&result) + offset, sizeof value);
        return value;
    }
    // strnlen stops at the end of the field, so a text that fills it without a terminator is still
    // read within its bounds.
    static std::string Text(const FactoryCommandResult& result, size_t offset, size_t size)
    {
        const char* text = reinterpret_cast<const char*>(&result) + offset;
        return std::string(text, strnlen(text, size));
    }
    // The value starts at 0 and the call's status is not looked at, so a read that writes nothing
    // gives 0.
    static int32_t Customised(int32_t id)
    {
        int32_t value = 0;
        PLIX_GetCustomizedProperty(id, &value);
        return value;
    }

    int32_t LastReturn = -1;
};

TEST_F(FactoryCommandTest, GatedCodesActOnlyInFactoryMode)
{
    // Volume 30 while the mode is off: nothing, though the code is the last one.
    FactoryCommandResult result = Run(0x40E2101E);
    // The code's low byte is the volume: 0x1E is 30. The same code is sent again after entry, so
    // the mode is the one thing that differs.
    EXPECT_EQ(result.Kind, FACTORY_RESULT_NONE);
    EXPECT_EQ(LastReturn, 1);
    // A refused code is still remembered as the previous one, and the processor still returns 1.
    EXPECT_EQ(FactoryCommand::State().PreviousRawFactoryCommand, 0x40E2101Eu);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetVolume"), 0u);

    FactoryModeOn();
    EXPECT_EQ(FactoryCommand::State().bInFactoryMode, 1);
    // Property 26 follows the mode: 1 after entry and 0 after the exit code below. The mode is
    // thus kept in the set's properties as well as in the processor's state.
    EXPECT_EQ(Customised(26), 1);
    result = Run(0x40E2101E);
    EXPECT_EQ(result.Kind, FACTORY_RESULT_DISPLAY_MENU);
    EXPECT_EQ(Word(result, 4), FactoryResultCommonVolumeBar);
    int32_t volume = -1;
    VELK_GetVolume(&volume);
    EXPECT_EQ(volume, 30);

    // Leaving the mode answers the code for the factory subsystem and gates again.
    result = Run(0x40EE03FC);
    EXPECT_EQ(result.Kind, FACTORY_RESULT_RAW_COMMAND);
    EXPECT_EQ(static_cast<uint32_t>(Word(result, 4)), 0x40EE03FCu);
    EXPECT_EQ(Customised(26), 0);
    // This code asks for volume 5, so a gate left open would show as a change from 30.
    EXPECT_EQ(Run(0x40E21005).Kind, FACTORY_RESULT_NONE);
    VELK_GetVolume(&volume);
    EXPECT_EQ(volume, 30);
}

TEST_F(FactoryCommandTest, DirectAdjustmentsTakeTheirParameterFromTheCode)
{
    FactoryModeOn();
    struct Case {
        uint32_t Code;
        const char* Call;  // the call expected, or null for none
    };
    // The low byte is n. Hue and balance get n - 50: 0x32 is 50 and gives 0, 0x00 gives -50, 0x64
    // is 100 and gives 50. The saturation row expects 0 for n 0, without that shift.
    const Case cases[] = {
        {0x40E20332, "VELK_SetHue(0, 0)"},   {0x40E20300, "VELK_SetHue(0, -50)"},
        {0x40E20364, "VELK_SetHue(0, 50)"},  {0x40E20365, nullptr},  // n 101 is outside the range
        {0x40E21364, "VELK_SetBalance(50)"}, {0x40E20200, "VELK_SetSaturation(0, 0)"},
    };
    for (const Case& c : cases) {
        Sim::TestMode::ClearCallLog();
        const FactoryCommandResult result = Run(c.Code);
        // The whole list of set calls is compared, so a second, unwanted set call fails the row
        // just as a wrong argument does.
        std::vector<std::string> calls = Sim::TestMode::CallLog("VELK_Set");
        if (c.Call) {
            EXPECT_EQ(calls, std::vector<std::string>({c.Call})) << std::hex << c.Code;
            EXPECT_EQ(result.Kind, FACTORY_RESULT_DISPLAY_MENU);
        } else {
            EXPECT_TRUE(calls.empty()) << std::hex << c.Code;
            EXPECT_EQ(result.Kind, FACTORY_RESULT_NONE);
        }
    }
}

TEST_F(FactoryCommandTest, DriveStepsStayWithinAByteAndFollowTheirTarget)
{
    FactoryModeOn();
    struct Step {
        uint32_t Code;
        int32_t Red, Blue;  // the drives afterwards
        int32_t Kind;
        const char* Name;
        int32_t Value;
    };
    // The rows run in order on one state, each starting from the drives and the target the row
    // before left. A step that would leave 0 to 255 is dropped whole, not cut to the limit: blue
    // at 2 with -4 would be -2, so it stays 2 and the result is NONE. In the same way 255 + 1
    // leaves red at 255.
    const Step steps[] = {
        {0x40E233FF, 255, 0, FACTORY_RESULT_DISPLAY_VALUE, "RDRV", 255},  // red drive 255, red is the target
        {0x40EE1CE3, 255, 0, FACTORY_RESULT_NONE, "", 0},                 // +1 at 255: nothing
        {0x40EE1FE0, 251, 0, FACTORY_RESULT_DISPLAY_VALUE, "RDRV", 251},  // -4
        {0x40E23402, 251, 2, FACTORY_RESULT_DISPLAY_VALUE, "BDRV", 2},    // blue drive 2, blue is the target
        {0x40EE1FE0, 251, 2, FACTORY_RESULT_NONE, "", 0},                 // -4 at 2: nothing
        {0x40EE1EE1, 251, 6, FACTORY_RESULT_DISPLAY_VALUE, "BDRV", 6},    // +4
        {0x40E333CC, 251, 6, FACTORY_RESULT_DISPLAY_VALUE, "RDRV", 251},  // reading red makes it the target
        {0x40EE1DE2, 250, 6, FACTORY_RESULT_DISPLAY_VALUE, "RDRV", 250},
        {0x40BFD22D, 250, 6, FACTORY_RESULT_RAW_COMMAND, "", 0},  // another code: no target
        {0x40EE1CE3, 250, 6, FACTORY_RESULT_NONE, "", 0},
    };
    for (const Step& s : steps) {
        const FactoryCommandResult result = Run(s.Code);
        EXPECT_EQ(result.Kind, s.Kind) << std::hex << s.Code;
        // Properties 57 and 59 hold the red and blue drives. Both are checked after every code, so
        // a step that lands on the wrong drive shows up.
        EXPECT_EQ(Customised(57), s.Red) << std::hex << s.Code;
        EXPECT_EQ(Customised(59), s.Blue) << std::hex << s.Code;
        // These offsets have a meaning only for a DISPLAY_VALUE result: the name takes 32 bytes
        // from offset 4, and the value follows at 4 + 32 = 36.
        if (s.Kind == FACTORY_RESULT_DISPLAY_VALUE) {
            EXPECT_EQ(Text(result, 4, 32), s.Name);
            EXPECT_EQ(Word(result, 36), s.Value);
        }
    }
}

TEST_F(FactoryCommandTest, AnalogueChannelCodesTakeTheChannelFromTheThirdByte)
{
    FactoryModeOn();
    // The tuner takes the channel at the first attempt, whatever the line-up holds.
    Sim::TestMode::SetResult("VELK_SetChannel", VELK_OK);
    Sim::TestMode::SetResult("VELK_StartChannelDiscovery", VELK_OK);
    // The third byte, 0x0A, is channel 10, the first argument of the discovery. The last byte is
    // tried at both ends, 0x00 and 0xFF, and must make no difference.
    for (uint32_t code : {0x40EB0A00u, 0x40EB0AFFu}) {
        Sim::TestMode::ClearCallLog();
        Run(code);
        const std::vector<std::string> discovery = Sim::TestMode::CallLog("VELK_StartChannelDiscovery");
        // An ASSERT, because the next line reads the first entry and an empty log has none.
        ASSERT_EQ(discovery.size(), 1u) << std::hex << code;
        EXPECT_EQ(discovery[0], "VELK_StartChannelDiscovery(10, 1, 0, 1, 0, 1)");
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetChannel"), 1u);
    }
}

// Factory mode is not switched on here, so both toggles are shown to work outside it.
TEST_F(FactoryCommandTest, TogglesStepThroughTheirValues)
{
    // The equaliser from preset 0 alternates between 4 and 0.
    VELK_SetEqualizerPreset(0);
    for (int32_t expected : {4, 0, 4, 0}) {
        EXPECT_EQ(Run(0x40EE738C).Kind, FACTORY_RESULT_DISPLAY_MENU);
        int32_t preset = -1;
        VELK_GetEqualizerPreset(&preset);
        EXPECT_EQ(preset, expected);
    }
    // The 3D toggle starts from "off", whatever the set shows.
    VELK_3DTV_SetMode(2);
    Sim::TestMode::ClearCallLog();
    Run(0x40EE11EE);
    Run(0x40EE11EE);
    // The set was put in mode 2 beforehand. A toggle that went by the set would switch 3D off
    // first, but the first press sets mode 2 with output 1 and the second sets mode 1 with output
    // 0.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_3DTV_"),
              std::vector<std::string>({"VELK_3DTV_SetMode(2)", "VELK_3DTV_SetOutput(1)", "VELK_3DTV_SetMode(1)",
                                        "VELK_3DTV_SetOutput(0)"}));
}

TEST_F(FactoryCommandTest, GuardedChannelCodeRunsOnceWithinSixSeconds)
{
    // Time moves only by Advance, so the gaps between the frames are exact and the case does not
    // really wait.
    Kit::ScopedVirtualClock clock(100000);
    struct Step {
        int64_t AdvanceMs;
        size_t Discoveries;  // in all so far
    };
    // The second frame comes 5000 ms after the first and is held back. The third comes at exactly
    // 6000 ms and runs, so the limit itself is already enough, and the frame held back did not
    // start the wait again. The fourth comes 6000 ms after the third and runs too.
    const Step steps[] = {{0, 1}, {5000, 1}, {1000, 2}, {6000, 3}};
    for (const Step& s : steps) {
        clock.Advance(s.AdvanceMs);
        Run(0x40AAFF00);
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_StartChannelDiscovery"), s.Discoveries);
    }
}

TEST_F(FactoryCommandTest, RepeatedKeysIgnoreTheThreeRepeatCodes)
{
    for (uint32_t code : {0x40BF10EFu, 0x40BF13ECu, 0x40BF7F80u}) {
        Sim::TestMode::ClearCallLog();
        EXPECT_EQ(Run(code, 1).Kind, FACTORY_RESULT_NONE) << std::hex << code;
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_StandbyMode"), 0u);
    }
    // The same code with a repeat of 0 goes through, so it is the repeat value that silences the
    // code above, not the code itself.
    EXPECT_EQ(Run(0x40BF10EF, 0).Kind, FACTORY_RESULT_RAW_COMMAND);
}

TEST_F(FactoryCommandTest, SpeedTestJudgesTheMeasuredSpeed)
{
    struct Case {
        int32_t Speed;
        const char* Shown;
    };
    // The speed must be above 24000 to pass: 24001 is OK while 24000 itself is not. From 1 up to
    // that limit the performance is blamed, and 0 counts as no connection.
    const Case cases[] = {
        {24001, "DLNA:OK"},          {24000, "DLNA:NG(Performance)"}, {23999, "DLNA:NG(Performance)"},
        {1, "DLNA:NG(Performance)"}, {0, "DLNA:NG(Connection)"},
    };
    for (const Case& c : cases) {
        Sim::TestMode::SetResult("CHIP_HTTP_Speed", c.Speed);
        const FactoryCommandResult result = Run(0x40EE7F81);
        EXPECT_EQ(result.Kind, FACTORY_RESULT_DISPLAY_MESSAGE);
        EXPECT_EQ(Word(result, 4), FactoryResultLargeMessage);
        EXPECT_EQ(Text(result, 8, 256), c.Shown) << c.Speed;
        // The message text takes 256 bytes from offset 8, so the flags word follows at 8 + 256 =
        // 264.
        EXPECT_EQ(Word(result, 264), 0x30);
    }
    // Without the test parameters there is no connection to judge.
    Sim::TestMode::ClearProgram();
    // The last speed set above was 0, which gives the connection message by itself. The program is
    // cleared first so that the failing parameter call is what leads to it here.
    Sim::TestMode::SetResult("PLIX_PlatformMiscs_GetSpeedTestInfo", PLIX_ERROR);
    EXPECT_EQ(Text(Run(0x40EE7F81), 8, 256), "DLNA:NG(Connection)");
    // The last time-out set must be 30 on this path too, where the test parameters could not be
    // read.
    EXPECT_EQ(Sim::TestMode::CallLog("CHIP_Set_http_timeout").back(), "CHIP_Set_http_timeout(30)");
}

// The MAC text of a frame is outside input: the console line and the serial
// port get it escaped, whatever bytes the frame carries.
TEST_F(FactoryCommandTest, MacWritingPrintsTheFramesTextEscaped)
{
    struct Case {
        std::string Mac;  // the frame's 20 bytes (NUL-padded)
        const char* Console;
        const char* Serial;  // nullptr: the address is refused, nothing is sent
    };
    // Bytes outside printable ASCII are expected as \xNN with upper-case digits, so ESC becomes
    // \x1B. A backslash is doubled, which keeps a real one apart from the start of an escape. The
    // last row fills all 20 bytes and leaves no terminator; it has no expected line and relies on
    // the byte check below.
    const Case cases[] = {
        {"00:1a:2b:3c:4d:5e", "+++++++++ 00:1a:2b:3c:4d:5e ++++++++++\n",
         "The MAC address was changed OK to 00:1a:2b:3c:4d:5e.\r\n"},
        {"\x1b[2J\x1b]0;x\x07", "+++++++++ \\x1B[2J\\x1B]0;x\\x07 ++++++++++\n", nullptr},
        {"11:22\nfake line\r", "+++++++++ 11:22\\x0Afake line\\x0D ++++++++++\n", nullptr},
        {"\xff\xfe\x9b\\ab", "+++++++++ \\xFF\\xFE\\x9B\\\\ab ++++++++++\n", nullptr},
        {std::string(20, '\x7f'), nullptr, nullptr},
    };
    // The serial port is a plain file under the fixture's root, so what the processor sends can be
    // read back from it.
    const auto port = Root / "dev" / "ttyS0";
    std::filesystem::create_directories(port.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Mac));
        // Emptied for every row, since the whole content is compared and text from the first row
        // would fail the later ones.
        std::ofstream(port, std::ios::trunc).close();
        FactoryCommandRecord record {};
        record.Code = 0x40EA41BE;
        // The copy is limited to the field. A shorter text keeps the record's zeros behind it as
        // padding.
        std::memcpy(record.MacText, c.Mac.data(), std::min(c.Mac.size(), sizeof record.MacText));
        FactoryCommandResult result {};
        // Only one capture of stdout can be open at a time, so it is closed right after the call
        // and before any check.
        testing::internal::CaptureStdout();
        FactoryCommandProcess(&record, &result);
        const std::string console = testing::internal::GetCapturedStdout();
        if (c.Console) {
            EXPECT_NE(console.find(c.Console), std::string::npos) << console;
        }
        // Looks at all the output, not just the expected line: the newline is the only control
        // byte allowed to reach the console.
        for (const char byte : console)
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << testing::PrintToString(console);
        std::ifstream sent(port, std::ios::binary);
        const std::string serial((std::istreambuf_iterator<char>(sent)), std::istreambuf_iterator<char>());
        EXPECT_EQ(serial, c.Serial ? c.Serial : "");
    }
}

// Adds a removable disk with a wireless test file to the command fixture. The file must be written
// before the code that starts the test, 0x40EA43BC, is sent.
class WirelessTest : public FactoryCommandTest {
protected:
    void WriteTestFile(const std::string& text)
    {
        const auto disk = Root / "mnt" / "removable" / "usba";
        std::filesystem::create_directories(disk);
        // Opening the stream this way replaces an earlier file, and the temporary closes at the
        // end of the statement, so the text is complete before the next frame.
        std::ofstream(disk / "wlan_test.txt") << text;
    }
};

TEST_F(WirelessTest, TestFileIsReadAsFourPairs)
{
    struct Case {
        std::string File;
        bool Joins;
    };
    // The names count, not their order or the line breaks: the second row has them reversed on one
    // line and still joins. The third has "pass" where "key" is needed and the fourth lacks both
    // thresholds, so neither joins.
    const Case cases[] = {
        {"ssid factory-ap\nkey secret-phrase\nant_a -60\nant_b -65\n", true},
        {"ant_b -65 ant_a -60 key secret-phrase ssid factory-ap extra pair\n", true},  // a fifth pair is not read
        {"ssid factory-ap\npass secret-phrase\nant_a -60\nant_b -65\n", false},
        {"ssid factory-ap\nkey secret-phrase\n", false},
    };
    for (const Case& c : cases) {
        // A row that joins leaves bIsFactoryWLANtest at 1, and a row that is refused expects 0, so
        // each row starts from a fresh state.
        FactoryCommand::ResetState();
        WriteTestFile(c.File);
        Sim::TestMode::ClearCallLog();
        const FactoryCommandResult result = Run(0x40EA43BC);
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_WLAN_JoinNetwork"), c.Joins ? 1u : 0u) << c.File;
        EXPECT_EQ(FactoryCommand::State().bIsFactoryWLANtest, c.Joins ? 1 : 0);
        // The partition is given back either way.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Root / "mnt/factory/wlan")) &&
                     std::filesystem::is_symlink(Root / "mnt/factory/wlan"));
        if (c.Joins) {
            EXPECT_EQ(result.Kind, FACTORY_RESULT_NONE);
            // The thresholds come from the file: ant_a gives the main one and ant_b the sub one.
            EXPECT_EQ(FactoryCommand::State().rssi_main_th, -60);
            EXPECT_EQ(FactoryCommand::State().rssi_sub_th, -65);
            const std::vector<std::string> join = Sim::TestMode::CallLog("VELK_WLAN_JoinNetwork");
            EXPECT_NE(join[0].find("factory-ap"), std::string::npos);
            EXPECT_EQ(join[0].find("secret-phrase"), std::string::npos);  // the key phrase is never logged
        } else {
            EXPECT_EQ(result.Kind, FACTORY_RESULT_DISPLAY_MESSAGE);
            // The file is there, but one that lacks a needed pair is answered with this text as
            // well.
            EXPECT_EQ(Text(result, 8, 256), "File Not Found:wlan_test.txt\n");
            EXPECT_EQ(Word(result, 264), 0xA0);
        }
    }
}

TEST_F(WirelessTest, CompletionReportsTheSignalAgainstTheThresholds)
{
    struct Case {
        std::string Answer;
        const char* Verdict;
    };
    // The file sets -60 for main and -65 for sub. Readings of -50 and -55 are above both and pass.
    // In the second row main still passes, but -70 is below -65, and one weak antenna is enough
    // for NG.
    const Case cases[] = {
        {"rssi[0] -50 rssi[1] -55\n", "check RSSI: OK\n RSSI Main: -50 Sub: -55\n"},
        {"rssi[0] -50 rssi[1] -70\n", "check RSSI: NG\n RSSI Main: -50 Sub: -70\n"},
    };
    for (const Case& c : cases) {
        FactoryCommand::ResetState();
        // Not joined by a test: the completion codes do nothing.
        EXPECT_EQ(Run(0x76DD05FD).Kind, FACTORY_RESULT_NONE);
        WriteTestFile("ssid factory-ap\nkey secret-phrase\nant_a -60\nant_b -65\n");
        Run(0x40EA43BC);
        // The driver's answer has to be in place before the completion code, which reads it for
        // the report.
        Sim::Tv::Instance().SetText("Wl.phy_rssi_ant", c.Answer);
        const FactoryCommandResult result = Run(0x76DD05FD);
        ASSERT_EQ(result.Kind, FACTORY_RESULT_DISPLAY_MESSAGE);
        const std::string report = Text(result, 8, 256);
        EXPECT_NE(report.find("AP Connect:OK\n"), std::string::npos);
        EXPECT_NE(report.find(c.Verdict), std::string::npos) << report;
        // The report ends the test, so the flag that let the completion code act is down again.
        EXPECT_EQ(FactoryCommand::State().bIsFactoryWLANtest, 0);
    }
}

}  // namespace
