// The music and movie lists in the running program, headless on a fresh set
// with the one sample stick: the music list previews the first track, whose
// elapsed time runs on; the movie list plays the first clip into its preview
// window while the list itself stays still; exit leaves no media screen.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(MediaListScenario, MusicAndMoviesPreviewWhileTheFocusRests)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 1500\nkey OK\nwait 1500\n"
                                         "forms\nwait 1500\nshot music-1.png\nwait 1000\nshot music-2.png\nkey EXIT\n"
                                         "wait 500\nopen MediaPlayer::MediaDeviceSelectDialog 3\nwait 1500\nkey OK\n"
                                         "wait 3000\nforms\nshot movie-1.png\nwait 2000\nshot movie-2.png\nkey EXIT\n"
                                         "wait 500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string music = FormsReport(run.Output, 0);
    EXPECT_NE(music.find("MediaPlayer::MusicListView winid 0x12000037"), std::string::npos) << music;
    EXPECT_FALSE(Changed(run.Shots + "/music-1.png", run.Shots + "/music-2.png", {522, 401, 587, 422}).IsEmpty())
        << "the elapsed time runs on";

    const std::string movies = FormsReport(run.Output, 1);
    EXPECT_NE(movies.find("MediaPlayer::MovieListView winid 0x12000034"), std::string::npos) << movies;
    EXPECT_FALSE(Changed(run.Shots + "/movie-1.png", run.Shots + "/movie-2.png", {465, 86, 865, 311}).IsEmpty())
        << "the clip plays in the preview window";
    EXPECT_TRUE(Changed(run.Shots + "/movie-1.png", run.Shots + "/movie-2.png", {0, 330, 380, 540}).IsEmpty());

    EXPECT_EQ(FormsReport(run.Output, 2).find("MediaPlayer::"), std::string::npos) << FormsReport(run.Output, 2);
}

}  // namespace
