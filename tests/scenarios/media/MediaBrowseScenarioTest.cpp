// Browsing photos in the running program, headless on a fresh set with the
// one sample stick: the device choice skips itself, the grid opens at the
// stick's top, OK enters the photo folder whose thumbnails fill the cells, the
// main window shows the media source meanwhile, and pulling the stick closes
// the grid, says so and gives the viewer's input back. The yellow key reaches
// the recordings list through the device choice of the one disk.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

// The simulated TV's line for what window 0 shows: "window 0 <source> ...".
std::string MainWindowLine(const PlayedRun& run)
{
    const std::string settings = TvSettings(run);
    const size_t at = settings.find("window 0 ");
    return at == std::string::npos ? std::string() : settings.substr(at, settings.find('\n', at) - at);
}

constexpr const char* OpenPhotos = "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nforms\nshot top.png\n"
                                   "key OK\nwait 2000\nforms\nshot photos.png\n";

TEST(MediaBrowseScenario, ThePhotoGridShowsTheStickAndTheMediaSource)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + OpenPhotos + "quit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (int report : {0, 1}) {
        const std::string forms = FormsReport(run.Output, report);
        EXPECT_NE(forms.find("MediaPlayer::PhotoMultiView winid 0x12000031 layer 0x1"), std::string::npos) << forms;
        EXPECT_EQ(forms.find("MediaDeviceSelectDialog"), std::string::npos) << forms;
    }
    // 01-red.png in the second cell, after the folder More.
    EXPECT_EQ(Pixel(run.Shots + "/photos.png", 226, 130), 0xD02020u);
    EXPECT_NE(Pixel(run.Shots + "/top.png", 226, 130), 0xD02020u) << "the top shows only the Photos folder";
    EXPECT_EQ(MainWindowLine(run).rfind("window 0 22", 0), 0u) << MainWindowLine(run);
}

TEST(MediaBrowseScenario, PullingTheStickClosesTheGridAndGivesTheInputBack)
{
    const PlayedRun still = PlayOnSetUpSet(std::string(StartUpSettled) + "quit\n");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + OpenPhotos + "media remove usba\nwait 500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string forms = FormsReport(run.Output, 2);
    EXPECT_EQ(forms.find("MediaPlayer::"), std::string::npos) << forms;
    EXPECT_NE(forms.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << forms;
    ASSERT_FALSE(MainWindowLine(still).empty());
    EXPECT_EQ(MainWindowLine(run), MainWindowLine(still));
}

TEST(MediaBrowseScenario, TheYellowKeyReachesTheRecordingsOfTheOneDisk)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + "key FUNC4\nwait 1500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_NE(forms.find("Record::RecordPlaybackDialog winid 0x1200003B"), std::string::npos) << forms;
    EXPECT_EQ(forms.find("MediaDeviceSelectDialog"), std::string::npos) << forms;
}

}  // namespace
