// A locked channel played headless on the program's virtual time: a channel
// locked by keys brings the lock PIN prompt before and after a restart, a
// wrong PIN its error bar, the right PIN lifts the locks until standby (never
// written to a log); the US TV rating dialog writes a block at once and the
// rating limits write only on Done.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

// Plays a script on a set-up set whose channel 2-2 is locked and which has
// no parental PIN. No key leaves a channel locked without a PIN (the Locks
// menu asks for one first), so the simulated TV's file arranges the lock.
PlayedRun PlayLockedWithoutPIN(const std::string& script)
{
    return PlayScript(script, true, "tvui-locks-", {}, {}, [](const std::string& root) {
        std::filesystem::create_directories(root + "/mnt/persistent/velk");
        std::ofstream(root + "/mnt/persistent/velk/settings.dat") << "channel 0 2 2 1 1 0 0 KCBS-WX\n";
    });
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

// A new set taken through first-time setup (its menu language `downs` rows
// below English), then the viewer's way to a locked channel: MENU, down to
// Locks, the first PIN typed twice, Channel Locks, down to 2-2 and OK, EXIT.
std::string LockChannelByKeys(int downs = 0)
{
    std::string setup = FirstTimeSetupKeys;
    for (int i = 0; i < downs; ++i)
        setup.insert(setup.find("key OK"), "key DOWN\n");
    return setup + StartUpSettled +
           "key MENU\nwait 800\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n"
           "key OK\nwait 300\n" +
           Digits + Digits +
           "wait 300\nkey DOWN\nwait 300\nkey OK\nwait 500\nkey DOWN\nwait 300\nkey OK\nwait 300\n"
           "key EXIT\nwait 1000\n";
}

constexpr const char* LockPrompt = "ParentalLocks::ChannelLockEnterPin winid 0x02000011";

TEST(LockedChannel, WithoutAPINTheLockPromptOnlyShowsTheError)
{
    const PlayedRun run = PlayLockedWithoutPIN(std::string(StartUpSettled) + std::string(UpToLockedChannel) +
                                               "forms\n" + Digits + "wait 300\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), LockPrompt)) << run.Output;
    const std::string after = FormsReport(run.Output, 1);
    EXPECT_TRUE(Contains(after, "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    EXPECT_TRUE(Contains(after, "ParentalLocks::ChannelLockEnterPin")) << run.Output;
}

// A channel locked by keys on a new set brings the PIN prompt, and again
// when the set starts after a power cut; the right PIN lifts the locks until
// standby and is never written to a log.
TEST(LockedChannel, AChannelLockedByKeysAsksForThePINBeforeAndAfterARestart)
{
    const PlayedRun run =
        PlayScript(LockChannelByKeys() + UpToLockedChannel + "forms\ntexts\npicture\nquit\n", false, "tvui-locks-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), LockPrompt)) << run.Output;
    EXPECT_EQ(ReportItems(run.Output, "texts", "text: ", 0), "\"This channel is locked. Enter PIN Code\"\n")
        << run.Output;
    EXPECT_TRUE(Contains(run.Output, "picture: \n")) << "the locked channel stays dark";
    EXPECT_TRUE(Contains(TvSettings(run), "channel 0 2 2 1 1 ")) << TvSettings(run);

    // The set starts again on the locked channel.
    const PlayedRun again =
        PlayAgain(run, std::string(StartUpSettled) + "forms\n" + Digits + "wait 500\nforms\npicture\n" +
                           "key POWER\nwait 3000\nkey POWER\nwait 3000\nquit\n");
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_TRUE(Contains(FormsReport(again.Output, 0), LockPrompt)) << again.Output;
    EXPECT_FALSE(Contains(FormsReport(again.Output, 1), "ChannelLockEnterPin")) << again.Output;
    EXPECT_TRUE(Contains(again.Output, "picture: 2-2 KCBS-WX\n")) << again.Output;
    EXPECT_FALSE(Contains(run.Output + again.Output, "1234"));
    EXPECT_FALSE(Contains(Logs(again), "1234"));
    // Standby ends the release.
    EXPECT_TRUE(Contains(TvSettings(again), "value ParentalLocksState 2\n")) << TvSettings(again);
}

// The prompt met on a channel locked by keys, in each menu language, shows
// its texts whole.
TEST(LockedChannel, ThePromptOnTheLockedChannelFitsInEveryLanguage)
{
    // English, then the two languages below it on the first page.
    for (const int downs : {0, 1, 2}) {
        SCOPED_TRACE(downs);
        const PlayedRun run =
            PlayScript(LockChannelByKeys(downs) + UpToLockedChannel + "forms\ntextfit\nquit\n", false, "tvui-locks-");
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        EXPECT_TRUE(Contains(FormsReport(run.Output, 0), LockPrompt)) << run.Output;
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

// The rating limits reset by keys on a set set up by keys: after the
// "Children" preset is written, Reset and Yes on its question leave the US
// table as a new set has it, in the simulated TV's file and on the panel.
TEST(RatingLimits, TheResetLeavesTheUSLimitsAtTheirDefaults)
{
    const std::string pin = "key 1\nkey 2\nkey 3\nkey 4\nwait 300\n";
    // The Locks item of the main menu asks for a first PIN twice.
    const std::string firstPin =
        "key MENU\nwait 800\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n"
        "key OK\nwait 300\n" +
        pin + pin + "key EXIT\nwait 500\n";
    // No key opens PREFERENCES (the carousel's page): it is opened by name.
    // Down to "Parental Control and Locks", the PIN, "Edit Rating Limits".
    std::string toLimits = "open MenuSystem::PreferencesMenu\nwait 500\n";
    for (int row = 0; row < 9; ++row)
        toLimits += "key DOWN\nwait 100\n";
    toLimits += "key OK\nwait 300\n" + pin + "key DOWN\nkey OK\nwait 500\n";
    // The menus remember the rows that led there.
    const std::string toLimitsAgain =
        "open MenuSystem::PreferencesMenu\nwait 500\nkey OK\nwait 300\n" + pin + "key OK\nwait 500\n";
    // From TV-Y: right to G and to "Children", which blocks most of the
    // table; down past "Youth" to "Done", which writes it; down to "Reset".
    const std::string children = "key RIGHT\nkey RIGHT\nkey OK\nwait 200\nshot children.png\n"
                                 "key DOWN\nkey DOWN\nkey OK\nwait 300\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + firstPin + toLimits +
                                         "forms\nshot fresh.png\n" + children +
                                         "key DOWN\nkey OK\nwait 500\nforms\nkey LEFT\nkey OK\nwait 500\n"
                                         "key EXIT\nwait 500\n" +
                                         toLimitsAgain + "forms\nshot reset.png\nquit\n",
                                     false, "tvui-rating-reset-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::EditRatingLimits")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "NonMenuSystem::ConfirmMultiOptionDialog")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "ParentalLocks::EditRatingLimits")) << run.Output;

    // Done wrote the preset; the reset allowed every rating again.
    std::istringstream file(TvSettings(run));
    int ratings = 0;
    for (std::string line; std::getline(file, line);) {
        for (const char* table : {"value Rating.Age.", "value Rating.Child.", "value Rating.Movie."}) {
            if (line.rfind(table, 0) != 0)
                continue;
            ++ratings;
            EXPECT_EQ(line.substr(line.rfind(' ')), " 0") << line;
        }
    }
    EXPECT_GT(ratings, 0) << TvSettings(run);
    // The panel shows what it showed on the new set, and the preset had
    // changed it.
    const std::string fresh = run.Shots + "/fresh.png";
    ASSERT_TRUE(std::filesystem::exists(fresh));
    EXPECT_FALSE(Changed(fresh, run.Shots + "/children.png").IsEmpty());
    EXPECT_TRUE(Changed(fresh, run.Shots + "/reset.png").IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(run.Shots + "/reset.png"));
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
        const PlayedRun run = PlayScript(FirstTimeSetupKeysIn(language) + script, false, "tvui-locks-");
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
