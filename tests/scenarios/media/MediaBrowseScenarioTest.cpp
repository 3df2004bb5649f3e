// Browsing photos in the running program, headless on a fresh set with the
// one sample stick: the device choice skips itself, the grid opens at the
// stick's top, OK enters the photo folder whose thumbnails fill the cells, the
// main window shows the media source meanwhile, and pulling the stick closes
// the grid, says so and gives the viewer's input back. The yellow key reaches
// the recordings list through the device choice of the one disk. A media
// server of the home network the wired link reaches is a row of the device
// choice once the viewer switches the home network on.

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

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace HomeNetworkServer {

using namespace TestSupport;

TEST(MediaBrowseScenario, AServerOnTheHomeNetworkIsARowOfTheDeviceChoice)
{
    // The wired link is up on a new set. MENU, down to Settings, its "Home
    // Network" row (the eighth) switched on in its pop-up, EXIT.
    std::string toHomeNetwork = "key MENU\nwait 1000\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n"
                                "key OK\nwait 600\n";
    for (int row = 0; row < 7; ++row)
        toHomeNetwork += "key DOWN\nwait 300\n";
    const std::string switchOn = "key RIGHT\nwait 400\nkey DOWN\nwait 400\nkey LEFT\nwait 600\nvalues\n"
                                 "key EXIT\nwait 500\n";
    // The server comes up; MENU (on the item it showed last), down to Media
    // (the sixth item), its Photo row.
    const auto toPhotos = [](int downs) {
        std::string keys = "media server HomeMediaServer on\nwait 1000\nkey MENU\nwait 1000\n";
        for (int item = 0; item < downs; ++item)
            keys += "key DOWN\nwait 400\n";
        return keys +
               "key OK\nwait 600\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey OK\nwait 2500\nforms\ntexts\nquit\n";
    };
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + toHomeNetwork + switchOn + toPhotos(2), false,
                   "tvui-home-server-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "value: Home Network = On\n")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::MediaDeviceSelectDialog")) << run.Output;
    const std::string texts = ReportItems(run.Output, "texts", "text: ", 0);
    EXPECT_TRUE(Contains(texts, "\"USB:MEDIA\"\n")) << texts;
    EXPECT_TRUE(Contains(texts, "\"LAN-S:HomeMediaServer\"\n")) << texts;

    // With the home network left off (a new set's choice) the server is
    // not looked for: the one stick opens at once.
    const PlayedRun off =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + toPhotos(5), false, "tvui-home-server-");
    ASSERT_EQ(off.ExitCode, 0) << off.Output;
    EXPECT_FALSE(Contains(FormsReport(off.Output, 0), "MediaDeviceSelectDialog")) << off.Output;
    EXPECT_FALSE(Contains(off.Output, "LAN-S:HomeMediaServer")) << off.Output;
}

}  // namespace HomeNetworkServer
