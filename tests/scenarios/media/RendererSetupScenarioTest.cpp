// The media renderer's setup in the running program, headless on a fresh set
// on the run's own virtual time: the maximum controller volume typed in its
// row reaches the settings file, and switching the renderer on lets a
// controller's push show on the set.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace TestSupport;

TEST(RendererSetupScenario, TheMaximumVolumeIsStoredAndTheRendererShowsAPushedPhoto)
{
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         "media push photo /mnt/removable/usba/Photos/01-red.png\nwait 1500\nforms\n"
                                         "open MediaPlayer::MediaRenderSetupMenu\nwait 500\n"
                                         "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey 1\nkey 2\nkey OK\nwait 500\n"
                                         "key UP\nkey UP\nkey UP\nkey RIGHT\nwait 500\nforms\n"
                                         "media push photo /mnt/removable/usba/Photos/01-red.png\nwait 1500\n"
                                         "forms\nshot pushed.png\nquit\n",
                                     true);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string settings = FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    EXPECT_TRUE(Contains(settings, "[MaxVolSetupDefault]=<12>")) << settings;
    EXPECT_TRUE(Contains(settings, "[MediaRenderer]=<1>")) << settings;
    // Before the renderer was switched on a push shows nothing.
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "PhotoSingleViewDMR")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MediaPlayer::MediaRenderSetupMenu")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MediaPlayer::PhotoSingleViewDMR winid 0x12000033")) << run.Output;
    EXPECT_TRUE(Near(Pixel(run.Shots + "/pushed.png", 480, 270), 0xD02020, 8));
}

}  // namespace
