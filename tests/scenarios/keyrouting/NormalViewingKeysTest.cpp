// The remote's keys on a set in normal viewing, played on the program's
// virtual time: from the key script through the event pump, the root and the
// normal-TV group's routing to the subsystems.

#include "support/PlaySetUpSet.h"

#include "kit/resources/PngReader.h"
#include "kit/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace TestSupport;

const std::string Settled = StartUpSettled;

// Plays `script` on a set in normal viewing.
PlayedRun Play(const std::string& script)
{
    PlayedRun run = PlayOnSetUpSet(script, "tvui-keys-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    return run;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Key 268 is the remote's "not available" key (code 101): the message bar
// says so for two seconds.
TEST(KeyRouting, TheNotAvailableKeyShowsItsBarForTwoSeconds)
{
    const PlayedRun run = Play(Settled + "shot before.png\nkey 268\nforms\nwait 1000\nshot during.png\nforms\n"
                                         "wait 1200\nforms\nshot after.png\nquit\n");
    const std::string atOnce = FormsReport(run.Output, 0);
    const std::string oneSecond = FormsReport(run.Output, 1);
    const std::string over = FormsReport(run.Output, 2);
    EXPECT_NE(atOnce.find("NonMenuSystem::DirectMessageBar winid 0x02000009"), std::string::npos) << run.Output;
    EXPECT_NE(oneSecond.find("NonMenuSystem::DirectMessageBar winid 0x02000009"), std::string::npos) << run.Output;
    EXPECT_NE(over.find("forms: 0 open"), std::string::npos) << run.Output;

    const std::string before = ReadBytes(run.Shots + "/before.png");
    const std::string during = ReadBytes(run.Shots + "/during.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(during, before) << "the bar is on screen";
    EXPECT_EQ(ReadBytes(run.Shots + "/after.png"), before) << "and gone again";
}

TEST(KeyRouting, ChannelUpOnTheTunerOpensTheChannelEntry)
{
    const PlayedRun run = Play(Settled + "key CHANNEL_UP\nforms\nquit\n");
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::ChannelEntry winid 0x0200000C"), std::string::npos)
        << run.Output;
}

TEST(KeyRouting, WhileAgingModeRunsKeysDoNothing)
{
    // A key first, so that the non-menu system holds the focus; then the set
    // wakes for aging mode (middleware wake-up, reason 5) and keys follow.
    // No key wakes the set for aging mode: the platform's wake-up event is sent.
    const PlayedRun run = Play(Settled + "key 268\nwait 2200\nforms\n"
                                         "event 3 05 00 00 00\nwait 200\n"
                                         "key 268\nkey CHANNEL_UP\nkey INFO\nwait 200\nforms\nquit\n");
    ASSERT_NE(run.Output.find("wake up reason aging mode"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("forms: 0 open"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("forms: 0 open"), std::string::npos) << run.Output;
}

// Whether two screenshots differ inside a rectangle of the screen.
bool DiffersIn(const std::string& first, const std::string& second, Kit::Rect area)
{
    Resources::PngImage a;
    Resources::PngImage b;
    EXPECT_TRUE(Resources::ReadPng(first, a, nullptr)) << first;
    EXPECT_TRUE(Resources::ReadPng(second, b, nullptr)) << second;
    if (a.Width != b.Width || a.Height != b.Height || a.Width < area.Right || a.Height < area.Bottom)
        return true;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
        for (int32_t x = area.Left; x < area.Right; ++x)
            if (a.Argb[y * a.Width + x] != b.Argb[y * b.Width + x])
                return true;
    return false;
}

// Key 266 is the memorize key (code 86): the channel is kept and the banner
// shows it, its basic panel at the top left, until its time-out.
TEST(KeyRouting, TheMemorizeKeyShowsTheBannerUntilItsTimeOut)
{
    const PlayedRun run = Play(Settled + "shot plain.png\nkey 266\nwait 1000\nshot shown.png\nforms\n"
                                         "wait 6500\nshot gone.png\nforms\nquit\n");
    const Kit::Rect panel {40, 40, 290, 166};
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::InfoBanner winid 0x02000008"), std::string::npos)
        << run.Output;
    EXPECT_TRUE(DiffersIn(run.Shots + "/plain.png", run.Shots + "/shown.png", panel)) << "the panel is on screen";
    EXPECT_FALSE(DiffersIn(run.Shots + "/plain.png", run.Shots + "/gone.png", panel)) << "and gone again";
    EXPECT_NE(FormsReport(run.Output, 1).find("forms: 0 open"), std::string::npos) << run.Output;
}

// On analogue channel 3 the info key shows the banner and a second press
// closes it; the channel's own banner after the tune has gone by then.
TEST(KeyRouting, OnAnAnalogueChannelTheInfoKeyShowsTheBannerAndASecondPressClosesIt)
{
    const PlayedRun run = Play("wait 1000\nkey 3\nkey OK\nwait 8000\nforms\nshot plain.png\n"
                               "key INFO\nwait 500\nforms\nshot shown.png\n"
                               "key INFO\nwait 500\nforms\nshot closed.png\nquit\n");
    const Kit::Rect panel {40, 40, 290, 166};
    EXPECT_NE(FormsReport(run.Output, 0).find("forms: 0 open"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("NonMenuSystem::InfoBanner winid 0x02000008"), std::string::npos)
        << run.Output;
    EXPECT_TRUE(DiffersIn(run.Shots + "/plain.png", run.Shots + "/shown.png", panel)) << "the panel is on screen";
    EXPECT_NE(FormsReport(run.Output, 2).find("forms: 0 open"), std::string::npos) << run.Output;
    EXPECT_FALSE(DiffersIn(run.Shots + "/plain.png", run.Shots + "/closed.png", panel)) << "and gone again";
}

}  // namespace
