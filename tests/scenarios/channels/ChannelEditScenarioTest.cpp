// Channel editing played headless on a set that has been through first-time
// setup without a scan: the manual scan of one RF channel finds the channel
// the set had not found, the option dialog's red key takes the watched
// channel out of the ring, and the logo picker gives it its first logo. The
// asserts read the open forms and the simulated TV's settings file.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace TestSupport;

// A new set whose simulated TV knows channel 7-2 but has not found it, taken
// through first-time setup with EXIT on the scan question. No key loses a
// channel the line-up carries: the simulated TV's file does.
PlayedRun PlayAfterSetupWithoutScan(const std::string& script)
{
    PlayedRun run;
    run.Folder = std::make_shared<TestSupport::TempFolder>("tvui-chedit-");
    const std::string& dir = run.Folder->Path();
    run.Root = dir + "/root";
    run.Shots = dir + "/out";
    std::filesystem::create_directories(run.Root + "/mnt/persistent/velk");
    std::ofstream(run.Root + "/mnt/persistent/velk/settings.dat") << "channel 0 7 2 0 0 0 - LIVE-WELL\n";
    const std::string keys = dir + "/play.keys";
    std::ofstream(keys) << FirstTimeSetupKeys << StartUpSettled << script;
    const ProgramResult result = RunProgram(
        BuiltFile("app/tvui"), {"--headless", "--check", "--root", run.Root, "--keys", keys, "--shots", run.Shots});
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    EXPECT_EQ(CheckBreaches(run.Output), "") << script;
    return run;
}

TEST(ChannelEdit, ManualScanOptionsAndLogoWriteTheSetsChannels)
{
    const PlayedRun run = PlayAfterSetupWithoutScan("open Channels::ManualTuningDialog\nwait 300\nforms\n"
                                                    "key 7\nkey OK\nkey OK\nwait 1500\nforms\nkey EXIT\nwait 300\n"
                                                    "open Channels::ChannelOptionDialog\nwait 300\nkey FUNC1\n"
                                                    "wait 300\nkey EXIT\nwait 300\n"
                                                    "open Channels::ChannelLogoSettingDialog\nwait 300\nkey OK\n"
                                                    "wait 300\nforms\nkey OK\nwait 300\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Channels::ManualTuningDialog winid 0x02000025")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "Channels::ManualTuningDialog winid 0x02000025")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "Channels::ChannelLogoPanel winid 0x02000040 layer 0x80"))
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "Channels::ChannelLogoSettingDialog winid 0x02000039"))
        << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 3), "Channels::ChannelLogoPanel")) << run.Output;
    const std::string settings = TvSettings(run);
    EXPECT_TRUE(Contains(settings, "channel 0 7 2 1 ")) << settings;
    EXPECT_TRUE(Contains(settings, "channel 0 2 1 1 0 0 - ")) << settings;
    EXPECT_TRUE(Contains(settings, "value Logo.0.2.1 1\n")) << settings;
}

}  // namespace
