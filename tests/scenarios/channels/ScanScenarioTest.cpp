// Channel scans played headless on the program's virtual time: the scan at
// the end of first-time setup, ending it without a scan, and the scan opened
// as the channel menu opens it. Asserts on the open forms and on what the
// simulated TV and the settings file keep.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace TestSupport;

// Up to the scan question: English, Central time, no daylight saving,
// tuner 1, antenna.
constexpr const char* ToScanQuestion = "wait 1000\nkey OK\nkey OK\nkey OK\nkey OK\nkey OK\nwait 500\n";

// A fresh set whose simulated TV knows channel 5-1 but has not found it yet.
// No key loses a channel the line-up carries: the simulated TV's file does.
PlayedRun PlayOnNewSet(const std::string& script)
{
    PlayedRun run;
    run.Folder = std::make_shared<TestSupport::TempFolder>("tvui-scan-");
    const std::string& dir = run.Folder->Path();
    const std::string root = dir + "/root";
    std::filesystem::create_directories(root + "/mnt/persistent/velk");
    std::ofstream(root + "/mnt/persistent/velk/settings.dat") << "channel 0 5 1 0 0 0 - KTLA\n";
    const std::string keys = dir + "/play.keys";
    std::ofstream(keys) << script;
    run.Root = root;
    run.Shots = dir + "/out";
    const ProgramResult result = RunProgram(
        BuiltFile("app/tvui"), {"--headless", "--check", "--root", root, "--keys", keys, "--shots", run.Shots});
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    EXPECT_EQ(CheckBreaches(run.Output), "") << script;
    return run;
}

TEST(ChannelScan, FirstTimeSetupScansAndEndsOnTheChannelsFound)
{
    const PlayedRun run = PlayOnNewSet(std::string(ToScanQuestion) +
                                       "forms\nkey OK\nwait 6000\nforms\nkey EXIT\nwait 2000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("InitialSetup::AutoTuningConfirmDialog winid 0x04000000"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("InitialSetup::AutoTuningCompleteDialog winid 0x04000000"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 2).find("InitialSetup::"), std::string::npos) << run.Output;
    const std::string settings = TvSettings(run);
    EXPECT_NE(settings.find("channel 0 5 1 1 "), std::string::npos) << settings;
    EXPECT_NE(settings.find("window 0 0 2 1 "), std::string::npos) << settings;
    EXPECT_NE(FileText(run, "/mnt/nvram/APP_NVRAM.dat").find("[SetupStep]=<9>"), std::string::npos);
}

// Both tuners: EXIT at once ends the first pass before it finds anything;
// the second pass finds the channels, so the main window stays on tuner 2
// (source 29).
TEST(ChannelScan, ABothTunerScanStaysOnTheTunerThatFoundChannels)
{
    const PlayedRun run = PlayOnNewSet("wait 1000\nkey OK\nkey OK\nkey OK\n"
                                       "key DOWN\nkey DOWN\nkey OK\n"  // both tuners
                                       "key OK\nwait 500\n"            // both on antenna
                                       "key OK\nkey EXIT\nwait 8000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("InitialSetup::AutoTuningCompleteDialog winid 0x04000000"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(TvSettings(run).find("window 0 29 "), std::string::npos) << TvSettings(run);
}

// The question already counts the setup as done; EXIT there ends it without
// a scan.
TEST(ChannelScan, ExitOnTheQuestionEndsSetupWithoutAScan)
{
    const PlayedRun run = PlayOnNewSet(std::string(ToScanQuestion) + "key EXIT\nwait 2000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 0).find("InitialSetup::"), std::string::npos) << run.Output;
    EXPECT_NE(TvSettings(run).find("channel 0 5 1 0 "), std::string::npos) << TvSettings(run);
    EXPECT_NE(FileText(run, "/mnt/nvram/APP_NVRAM.dat").find("[SetupStep]=<9>"), std::string::npos);
}

// After first-time setup (which writes the scan's defaults: analog and
// digital channels are added), the scan as the channel menu opens it.
TEST(ChannelScan, TheMenuScanEndsOnTheChannelsFound)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open Channels::AutoTuningConfirmDialog\nwait 200\nforms\nkey OK\nwait "
                                         "6000\nforms\nkey EXIT\nwait 500\nforms\nquit\n",
                                     false, "tvui-scan-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Channels::AutoTuningConfirmDialog winid 0x02000021"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("Channels::AutoTuningCompleteDialog winid 0x02000024"), std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 2).find("Channels::AutoTuning"), std::string::npos) << run.Output;
}

}  // namespace
