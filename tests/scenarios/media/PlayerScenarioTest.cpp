// The full-screen players in the running program, headless on a fresh set
// with the sample stick: reached from the photo grid and the music and movie
// lists as a viewer reaches them, on the run's own virtual time.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace TestSupport;

TEST(PlayerScenario, ThePhotoViewerStepsRunsItsSlideShowAndReturnsToTheGrid)
{
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 2000\n"
                                         "key RIGHT\nkey OK\nwait 1500\nforms\nshot red.png\n"
                                         "key RIGHT\nwait 1500\nshot green.png\n"
                                         "key OK\nwait 6000\nshot blue.png\n"
                                         "key BACK\nwait 1500\nforms\nquit\n",
                                     true);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoSingleView winid 0x12000032 layer 0x1"))
        << run.Output;
    EXPECT_TRUE(Near(Pixel(run.Shots + "/red.png", 480, 270), 0xD02020, 8));
    EXPECT_TRUE(Near(Pixel(run.Shots + "/green.png", 480, 270), 0x20A040, 8));
    // One interval of 5 s (MM_IntervalTime 1 on a fresh set).
    EXPECT_TRUE(Near(Pixel(run.Shots + "/blue.png", 480, 270), 0x2040C0, 8));
    const std::string after = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(after, "MediaPlayer::PhotoMultiView")) << after;
    EXPECT_FALSE(Contains(after, "MediaPlayer::PhotoSingleView")) << after;
}

TEST(PlayerScenario, MusicAndMoviesPlayTheirFolderFullScreenAndReturnToTheirList)
{
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 1500\nkey OK\nwait 1500\n"
                                         "key OK\nwait 3000\nforms\nwait 20000\nforms\n"
                                         "key EXIT\nwait 500\n"
                                         "open MediaPlayer::MediaDeviceSelectDialog 3\nwait 1500\nkey OK\nwait 1500\n"
                                         "key OK\nwait 1500\nforms\n"
                                         "key PAUSE\nshot paused-a.png\nwait 2000\nshot paused-b.png\n"
                                         "key PLAY\nwait 60000\nforms\nquit\n",
                                     true);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string music = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(music, "MediaPlayer::MusicFullScreenPlay winid 0x12000038 layer 0x1")) << run.Output;
    // The three songs of the folder play once (repeat off), then the list.
    const std::string afterMusic = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(afterMusic, "MediaPlayer::MusicListView")) << afterMusic;
    EXPECT_FALSE(Contains(afterMusic, "MediaPlayer::MusicFullScreenPlay")) << afterMusic;
    const std::string movie = FormsReport(run.Output, 2);
    EXPECT_TRUE(Contains(movie, "MediaPlayer::MovieFullScreenPlay winid 0x12000035 layer 0x1")) << run.Output;
    // Paused, the picture stands still.
    ASSERT_NE(Pixel(run.Shots + "/paused-a.png", 480, 200), 0u) << run.Output;
    EXPECT_TRUE(Changed(run.Shots + "/paused-a.png", run.Shots + "/paused-b.png").IsEmpty());
    // The two clips play, the broken file is skipped, and ten seconds after
    // the end the movie list is back.
    const std::string afterMovie = FormsReport(run.Output, 3);
    EXPECT_TRUE(Contains(afterMovie, "MediaPlayer::MovieListView")) << afterMovie;
    EXPECT_FALSE(Contains(afterMovie, "MediaPlayer::MovieFullScreenPlay")) << afterMovie;
}

TEST(PlayerScenario, TheQuickMenuChoosesTheSlideShowsMusicFromTheSameStick)
{
    // The photo viewer's quick menu: its fourth row is the background music,
    // whose second row opens the music selection.
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 2000\n"
                                         "key RIGHT\nkey OK\nwait 1500\nkey OK\nwait 1000\n"
                                         "key QUICK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\n"
                                         "key DOWN\nkey OK\nwait 1500\nforms\n"
                                         "key OK\nwait 1500\nkey DOWN\nkey OK\nwait 1000\nforms\nquit\n",
                                     true);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string choosing = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(choosing, "MediaPlayer::SelectBGMusicDialog winid 0x02000029")) << run.Output;
    EXPECT_TRUE(Contains(choosing, "MediaPlayer::PhotoSingleView")) << choosing;
    // A song of the Music folder chosen: back to the background-music menu
    // over the viewer.
    const std::string chosen = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(chosen, "QuickMenu::BgMusicMenu")) << chosen;
    EXPECT_FALSE(Contains(chosen, "MediaPlayer::SelectBGMusicDialog")) << chosen;
    EXPECT_TRUE(Contains(chosen, "MediaPlayer::PhotoSingleView")) << chosen;
}

// A script's play lines go from folder to folder and from one kind of file to
// another, each asking the layer for its file as a browse list does: every
// request is taken or refused with a line, and the run ends cleanly.
TEST(PlayerScenario, PlayLinesAcrossFoldersAndKindsEndCleanly)
{
    std::string script = StartUpSettled;
    for (int round = 0; round < 2; ++round)
        for (const char* file :
             {"usba/Music/03-untagged.wav", "usba/Photos/More/06-grey.png", "usba/Videos/02-clip-b.mp4",
              "usba/Music/01-first-light.wav", "usba/Photos/05-broken.jpg", "usba/Videos/03-broken.mp4"})
            script += std::string("play ") + file + "\n";
    const PlayedRun run = PlayScript(script + "forms\nquit\n", true);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "runtime error")) << run.Output;
}

}  // namespace
