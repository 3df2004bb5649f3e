// A locked channel played headless on the program's virtual time: the lock
// PIN prompt it opens, the error bar of a wrong PIN, the right PIN lifting
// the locks until standby (never written to a log), the US TV rating dialog
// writing a block at once and the rating limits writing only on Done.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace TestSupport;

// Plays a script on a set-up set whose simulated TV starts with the parental
// locks on and channel 2-2 locked.
PlayedRun PlayLocked(const std::string& script)
{
    PlayedRun run;
    run.Folder = std::make_shared<TempFolder>("tvui-locks-");
    const std::string dir = run.Folder->Path();
    const std::string root = dir + "/root";
    std::filesystem::create_directories(root + "/mnt/persistent/velk");
    std::ofstream(root + "/mnt/persistent/velk/settings.dat")
        << "value ParentalLocksState 2\nchannel 0 2 2 1 1 0 0 KCBS-WX\n";
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(root);
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    {
        PersistentData::Store store;
        store.Initialize("/mnt/nvram/APP_NVRAM.dat");
        store.PutInteger("SetupStep", 9);
    }
    Kit::SetRootDirectory(previous);
    const std::string path = dir + "/play.keys";
    std::ofstream(path) << script;
    run.Root = root;
    run.Shots = dir + "/out";
    const ProgramResult result =
        RunProgram(BuiltFile("app/tvui"), {"--headless", "--root", root, "--keys", path, "--shots", run.Shots});
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    return run;
}

// Every file under the run's log folder, read as one text.
std::string Logs(const PlayedRun& run)
{
    std::string text;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Root + "/var/log", ignored)) {
        std::ifstream file(entry.path());
        text += std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return text;
}

constexpr const char* Digits = "key 1\nkey 2\nkey 3\nkey 4\n";

// Channel up onto the locked 2-2 and the wait until its PIN prompt is up: the
// channel entry stays 3 s (surf pending, then surf mode) and holds back the
// kept lock status while it is open; the event agent then offers it on its
// next passes (every 3 s), the first bringing the banner, the second the
// prompt.
constexpr const char* UpToLockedChannel = "key CHANNEL_UP\nwait 8000\n";

TEST(LockedChannel, WithoutAPINTheLockPromptOnlyShowsTheError)
{
    const PlayedRun run = PlayLocked(std::string(StartUpSettled) + std::string(UpToLockedChannel) + "forms\n" + Digits +
                                     "wait 300\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::ChannelLockEnterPin winid 0x02000011"))
        << run.Output;
    const std::string after = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(after, "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    EXPECT_TRUE(Contains(after, "ParentalLocks::ChannelLockEnterPin")) << run.Output;
}

TEST(LockedChannel, TheRightPINLiftsTheLocksUntilStandby)
{
    const std::string unlock = std::string("open NonMenuSystem::ChangePinDialog 1\n") + Digits + Digits + "wait 500\n" +
                               StartUpSettled + std::string(UpToLockedChannel) + "forms\n" + Digits +
                               "wait 500\nforms\n";
    const PlayedRun run = PlayLocked(std::string(StartUpSettled) + unlock + "quit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::ChannelLockEnterPin winid 0x02000011"))
        << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "ChannelLockEnterPin")) << run.Output;
    EXPECT_TRUE(Contains(TvSettings(run), "value ParentalLocksState 1\n")) << TvSettings(run);
    EXPECT_FALSE(Contains(run.Output, "1234"));
    EXPECT_FALSE(Contains(Logs(run), "1234"));

    const PlayedRun slept =
        PlayLocked(std::string(StartUpSettled) + unlock + "key POWER\nwait 3000\nkey POWER\nwait 8000\nquit\n");
    ASSERT_EQ(slept.ExitCode, 0) << slept.Output;
    EXPECT_TRUE(Contains(TvSettings(slept), "value ParentalLocksState 2\n")) << TvSettings(slept);
}

// The prompt met on the locked channel, in each menu language, shows its
// texts whole.
TEST(LockedChannel, ThePromptOnTheLockedChannelFitsInEveryLanguage)
{
    const auto locked = [](const std::string& root) {
        std::filesystem::create_directories(root + "/mnt/persistent/velk");
        std::ofstream(root + "/mnt/persistent/velk/settings.dat")
            << "value ParentalLocksState 2\nchannel 0 2 2 1 1 0 0 KCBS-WX\n";
    };
    for (const int32_t language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        const PlayedRun run = PlayScript(std::string(StartUpSettled) + UpToLockedChannel + "forms\ntextfit\nquit\n",
                                         true, "tvui-locks-", {{"Language", language}}, {}, locked);
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::ChannelLockEnterPin")) << run.Output;
        EXPECT_TRUE(Contains(run.Output, "textfit: 0 clipped\n")) << run.Output;
    }
}

TEST(LockedChannel, TheUSTVDialogWritesABlockAtOnce)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "open ParentalLocks::USTVRatingsDialog\nwait 300\nforms\nkey OK\nwait 300\n"
                                         "quit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::USTVRatingsDialog")) << run.Output;
    const std::string settings = TvSettings(run);
    EXPECT_TRUE(Contains(settings, "value Rating.Child.1 ")) << settings;
    EXPECT_FALSE(Contains(settings, "value Rating.Child.1 0\n")) << settings;
}

TEST(RatingLimits, ThePanelWritesItsCellsOnDoneOnly)
{
    // TV-Y blocked on the panel (every TV rating with it); Done is right of
    // X, at the foot of the movie column.
    const std::string blockTVY =
        std::string(StartUpSettled) + "open ParentalLocks::EditRatingLimits\nwait 300\nkey OK\n";
    const PlayedRun left = PlayOnSetUpSet(blockTVY + "wait 300\nquit\n");
    ASSERT_EQ(left.ExitCode, 0) << left.Output;
    EXPECT_FALSE(Contains(TvSettings(left), "value Rating.")) << TvSettings(left);

    const PlayedRun done =
        PlayOnSetUpSet(blockTVY + "key RIGHT\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey RIGHT\n"
                                  "key OK\nwait 300\nforms\nquit\n");
    ASSERT_EQ(done.ExitCode, 0) << done.Output;
    const std::string settings = TvSettings(done);
    for (const char* key : {"Rating.Child.1", "Rating.Child.2", "Rating.Age.2", "Rating.Age.5"}) {
        EXPECT_TRUE(Contains(settings, std::string("value ") + key + " ")) << key << "\n" << settings;
        EXPECT_FALSE(Contains(settings, std::string("value ") + key + " 0\n")) << key << "\n" << settings;
    }
    EXPECT_TRUE(Contains(FormsReport(done.Output, 0), "ParentalLocks::EditRatingLimits")) << done.Output;
}

TEST(RatingLimits, TheLongestHelpTextsFitInEveryLanguage)
{
    // Down from TV-Y through the age ratings to the not-rated cell, the
    // texts checked on each.
    std::string script = std::string(StartUpSettled) + "open ParentalLocks::EditRatingLimits\nwait 300\ntextfit\n";
    for (int i = 0; i < 6; ++i)
        script += "key DOWN\nwait 100\ntextfit\n";
    script += "quit\n";
    for (const int32_t language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        const PlayedRun run = PlayScript(script, true, "tvui-locks-", {{"Language", language}});
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        size_t checks = 0;
        for (size_t at = run.Output.find("textfit: "); at != std::string::npos;
             at = run.Output.find("textfit: ", at + 1))
            ++checks;
        EXPECT_EQ(checks, 7u) << run.Output;
        EXPECT_FALSE(Contains(run.Output, "text clipped")) << run.Output;
    }
}

}  // namespace
