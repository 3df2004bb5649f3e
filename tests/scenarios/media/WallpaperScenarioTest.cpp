// The wallpaper in the running program, headless on a fresh set with the one
// sample stick: Photo Select leads through the device choice (skipped for
// the one stick) to the photo grid, whose OK copies the red photo as the
// user's wallpaper (a JPEG file) and returns to the setup page; the auto
// power-off is set to half an hour and Start shows the frame, which sends the
// set to standby when the sixth five-minute period ends.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include "kit/resources/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace TestSupport;

TEST(WallpaperScenario, APhotoBecomesTheWallpaperAndTheFrameTurnsTheSetOffAfterHalfAnHour)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "open MediaPlayer::PhotoFrameSetup\nwait 1000\n"
                                                     "key OK\nwait 2000\n"  // Photo Select: the grid of the one stick
                                                     "key OK\nwait 2000\n"  // into Photos
                                                     "key RIGHT\nkey OK\nwait 2000\n"  // 01-red.png as the wallpaper
                                                     "forms\n"
                                                     "key UP\nkey RIGHT\n"  // Auto Power Off: "00:30"
                                                     "key DOWN\nkey RIGHT\nkey OK\nwait 1000\n"  // Start
                                                     "forms\nshot frame.png\n"
                                                     "wait 1794000\nforms\n"  // a little before half an hour
                                                     "wait 15000\nforms\nshot standby.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;

    std::ifstream file(run.Root + "/mnt/persistent/user_wallpaper.jpg", std::ios::binary);
    unsigned char head[3] = {};
    file.read(reinterpret_cast<char*>(head), 3);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    EXPECT_EQ(head[2], 0xFF);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoFrameSetup")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "PhotoMultiView")) << run.Output;

    const std::string frame = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(frame, "MediaPlayer::PhotoFrame winid 0x1200003A layer 0x1")) << frame;
    EXPECT_FALSE(Contains(frame, "PhotoFrameSetup")) << frame;
    EXPECT_TRUE(Near(Pixel(run.Shots + "/frame.png", 480, 270), 0xD02020, 12))
        << std::hex << Pixel(run.Shots + "/frame.png", 480, 270);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MediaPlayer::PhotoFrame winid")) << "still on before 30 min";

    EXPECT_TRUE(Contains(FormsReport(run.Output, 3), "forms: 0 open")) << run.Output;
    Resources::PngImage screen;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/standby.png", screen));
    EXPECT_TRUE(std::all_of(screen.Argb.begin(), screen.Argb.end(), [](uint32_t argb) {
        return (argb & 0xFFFFFF) == 0;
    })) << "the picture is off in standby";
}

// Photo Edit ends where the help bar begins: the bar shows its row's keys, so
// that no band of the picture shows under the page.
TEST(WallpaperScenario, PhotoEditShowsItsHelpBarUnderThePage)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "open MediaPlayer::PhotoFrameSetup\nwait 1000\n"
                                                     "key OK\nwait 2000\nkey OK\nwait 2000\n"
                                                     "key RIGHT\nkey OK\nwait 2000\n"  // a wallpaper of the stick
                                                     "key DOWN\nkey OK\nwait 1500\n"   // Photo Edit
                                                     "forms\ntextfit\nquit\n",
                       "tvui-wallpaper-edit-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(forms, "MediaPlayer::PhotoFrameEdit winid 0x00000000 layer 0x8 at (0, 0) size 960 x 504"))
        << forms;
    EXPECT_TRUE(Contains(forms, "NonMenuSystem::HelpBar winid 0x02000007 layer 0x40 at (0, 503) size 960 x 37"))
        << forms;
    EXPECT_TRUE(Contains(run.Output, "textfit: 0 clipped")) << run.Output;
}

}  // namespace
