// The message bar and the questions on the real program, played headless on
// its virtual time: where they are on screen and what is open.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include "kit/resources/PngReader.h"
#include "kit/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

using namespace TestSupport;

TEST(MessagesAndQuestions, TheNotAvailableKeyShowsItsBarAtTheBottomForTwoSeconds)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "shot before.png\nkey 268\nwait 500\nshot during.png\nforms\n"
                                                     "wait 2500\nshot after.png\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    EXPECT_EQ(Changed(run.Shots + "/before.png", run.Shots + "/during.png"), (Kit::Rect {270, 450, 690, 510}));
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "forms: 0 open")) << run.Output;
    EXPECT_TRUE(Changed(run.Shots + "/before.png", run.Shots + "/after.png").IsEmpty()) << "the bar is gone";
}

TEST(MessagesAndQuestions, TheTimeshiftQuestionIsCentredAndExitRemovesIt)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "shot before.png\nkey FUNC1\nwait 500\nshot asked.png\nforms\n"
                                                     "key EXIT\nwait 500\nshot after.png\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::ConfirmMultiOptionDialog winid 0x02000005"))
        << run.Output;
    const Kit::Rect dialog = Changed(run.Shots + "/before.png", run.Shots + "/asked.png");
    EXPECT_EQ(dialog.Left, 215);
    EXPECT_EQ(dialog.Right, 745);
    EXPECT_EQ(dialog.Top + dialog.Bottom, 540 - 2 * 18)
        << "centred, 18 pixels up: " << dialog.Top << "-" << dialog.Bottom;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "forms: 0 open")) << run.Output;
    EXPECT_TRUE(Changed(run.Shots + "/before.png", run.Shots + "/after.png").IsEmpty());
}

TEST(MessagesAndQuestions, YesStartsTimeshiftAndYesToTheStopQuestionEndsItWithItsNotice)
{
    // Yes is focused on both questions. The recorder's start shows the
    // record flag at the top right; its stop removes it and shows the notice.
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "shot before.png\nkey FUNC1\nwait 500\nkey OK\nwait 1000\nforms\n"
                                         "shot started.png\nkey STOP\nwait 500\nforms\nkey OK\nwait 1000\nforms\n"
                                         "shot stopped.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "ConfirmMultiOptionDialog")) << run.Output;
    const uint32_t flag = Pixel(run.Shots + "/started.png", 918, 32);
    EXPECT_GE(flag >> 16 & 0xFF, 0xB0u) << std::hex << flag;
    EXPECT_LE(flag >> 8 & 0xFF, 0x50u) << std::hex << flag;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "NonMenuSystem::ConfirmMultiOptionDialog winid 0x02000005"))
        << run.Output;

    const std::string stopped = FormsReport(run.Output, 2);
    EXPECT_FALSE(Contains(stopped, "ConfirmMultiOptionDialog")) << run.Output;
    EXPECT_TRUE(Contains(stopped, "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    EXPECT_EQ(Changed(run.Shots + "/before.png", run.Shots + "/stopped.png"), (Kit::Rect {270, 450, 690, 510}))
        << "only the notice differs from the plain picture: the flag is gone";
}

TEST(MessagesAndQuestions, AnUnansweredTimerStandbyQuestionPutsTheSetToStandby)
{
    // The on-timer ten minutes from now, the set sent to standby: the
    // on-timer wakes it, nobody presses a key for an hour, the set asks
    // whether to power down and, unanswered, goes to standby a minute later.
    // No key gives the middleware's on-timer its moment (the On Timer page
    // keeps its time in the program's settings file only): the script's
    // timer line sets it, a timer without duration. The set wakes at most
    // ten seconds after the moment (the middleware looks at its timers
    // every ten seconds) and asks an hour after that.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "timer 3 10 0 2 1\nstandby\nwait 720000\nforms\npicture\n"
                                         "wait 3510000\nforms\nwait 61000\nforms\nshot standby.png\nquit\n",
                                     false, "tvui-timer-standby-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "picture: 2-1 KCBS-HD\n")) << "the on-timer woke the set\n" << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::ConfirmMultiOptionDialog")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "NonMenuSystem::ConfirmMultiOptionDialog winid 0x02000005"))
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "forms: 0 open")) << run.Output;
    Resources::PngImage screen;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/standby.png", screen));
    EXPECT_TRUE(std::all_of(screen.Argb.begin(), screen.Argb.end(), [](uint32_t argb) {
        return (argb & 0xFFFFFF) == 0;
    })) << "the picture is off in standby";
}

// The game timer's end on a game channel (3-0): the set tunes back to the
// last channel and says why, and the notice stays over the new channel's
// banner until its own time-out. The timer is set on the Parental Control
// and Locks page (the PIN 1234 made on the way).
TEST(MessagesAndQuestions, TheGameTimersLastNoticeIsReadOverTheChannelItLeadsTo)
{
    const std::string pin = "key 1\nkey 2\nkey 3\nkey 4\nwait 1500\n";
    std::string preferences = "open MenuSystem::MainMenu\nwait 1000\nkey OK\nwait 1000\nkey LEFT\nwait 800\n"
                              "key LEFT\nwait 800\nkey OK\nwait 1000\n";
    for (int i = 0; i < 8; ++i)  // down to PIN Setting
        preferences += "key DOWN\nwait 300\n";
    std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled + preferences + "key OK\nwait 1000\n" + pin +
                         pin + "key EXIT\nwait 2000\n" + preferences + "key DOWN\nwait 300\nkey OK\nwait 1000\n" + pin;
    for (int i = 0; i < 4; ++i)
        script += "key DOWN\nwait 300\n";
    script += "key RIGHT\nwait 500\nkey EXIT\nwait 1000\nkey 3\nkey OK\nwait 1790000\n";  // GameTimer: 30 minutes
    for (int i = 0; i < 10; ++i)
        script += "wait 1500\nforms\ntexts\n";
    const PlayedRun run = PlayScript(script + "quit\n", false, "tvui-game-timer-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    bool readOverTheBanner = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string forms = FormsReport(run.Output, static_cast<int>(i));
        readOverTheBanner |= Contains(texts[i], "text: \"GameTimer done\"") &&
                             Contains(forms, "NonMenuSystem::DirectMessageBar") &&
                             Contains(forms, "NonMenuSystem::InfoBanner") && Contains(texts[i], "text: \"2-1\"");
    }
    EXPECT_TRUE(readOverTheBanner) << run.Output;
}

}  // namespace
