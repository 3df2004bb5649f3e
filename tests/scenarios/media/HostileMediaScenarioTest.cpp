// Media made to hurt the set, in the running program headless: a stick of
// hostile pictures, music and videos browsed, viewed and played (each is
// refused or shown as unsupported and the program goes on, with no sanitizer
// report), and a full disk under the default and the user's wallpaper (the
// set starts without the one and keeps running without the other, leaving no
// partial file). /dev/full stands for a full disk: the layer writes a
// wallpaper beside its place first, and that name leads there.

#include "support/MediaSamples.h"
#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

void ExpectNoSanitizerReport(const PlayedRun& run)
{
    for (const char* sign : {"Sanitizer", "runtime error:"})
        EXPECT_FALSE(Contains(run.Output, sign)) << run.Output;
}

TEST(HostileMediaScenario, HostileFilesAreRefusedOrShownAsUnsupportedAndTheProgramGoesOn)
{
    const auto stick = [](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Hostile";
        fs::create_directories(folder);
        for (const HostileFile& file : HostileFiles())
            ASSERT_TRUE(WriteFile(folder + "/" + file.Name, file.Content));
    };
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         // The grid of hostile pictures, each cell's thumbnail asked for.
                                         "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 5000\n"
                                         "forms\n"
                                         // The viewer on the first, then on the damaged ones.
                                         "key OK\nwait 1500\nkey RIGHT\nwait 1500\nkey RIGHT\nwait 1500\nforms\n"
                                         "key EXIT\nwait 1000\n"
                                         // The music list beside the wrapping .m4a, and a track played.
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 2000\nkey OK\nwait 3000\n"
                                         "forms\nkey OK\nwait 2000\nkey EXIT\nwait 1000\n"
                                         // The videos whose boxes wrap the walk back and below the file.
                                         "play usba/Hostile/wrap-back.mp4\nwait 2000\n"
                                         "play usba/Hostile/wrap-below.mp4\nwait 2000\nkey EXIT\nwait 1000\n"
                                         "forms\nquit\n",
                                     true, "tvui-hostile-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoMultiView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MediaPlayer::PhotoSingleView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MediaPlayer::MusicListView")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 3), "MediaPlayer::")) << run.Output;
}

TEST(HostileMediaScenario, AFullDiskLeavesNoWallpaperAndTheSetRunsOn)
{
    const auto fullDisk = [](const std::string& root) {
        for (const char* folder : {"/QAVE", "/mnt/persistent"})
            fs::create_directories(root + folder);
        fs::create_symlink("/dev/full", root + "/QAVE/default_wallpaper.jpg.new");
        fs::create_symlink("/dev/full", root + "/mnt/persistent/user_wallpaper.jpg.new");
    };
    // Photo Select, into Photos, 01-red.png as the wallpaper.
    const PlayedRun run =
        PlayScript(std::string(StartUpSettled) + "open MediaPlayer::PhotoFrameSetup\nwait 1000\nkey OK\nwait 2000\n"
                                                 "key OK\nwait 2000\nkey RIGHT\nkey OK\nwait 2000\nforms\nquit\n",
                   true, "tvui-full-", {}, {}, fullDisk);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(run.Output, "could not write")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoFrameSetup")) << run.Output;
    // The viewer is told that the wallpaper was not kept.
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    for (const char* file : {"/QAVE/default_wallpaper.jpg", "/QAVE/default_wallpaper.jpg.new",
                             "/mnt/persistent/user_wallpaper.jpg", "/mnt/persistent/user_wallpaper.jpg.new"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(run.Root + file))) << file;
}

}  // namespace
