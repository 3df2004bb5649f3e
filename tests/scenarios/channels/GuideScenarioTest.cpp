// The guide key and the info key on a digital channel, played headless on
// the program's virtual time: the full guide around the live picture, the
// channel it tunes, the picture given back the whole screen; the mini
// guide's two pages, its close on the third press and its time-out.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

// The guide's backdrop colour, outside its boxes.
constexpr uint32_t Backdrop = 0x0C101A;

// The simulated TV's line for what window 0 shows: "window 0 <source> ...".
std::string MainWindowLine(const PlayedRun& run)
{
    const std::string settings = TvSettings(run);
    const size_t at = settings.find("window 0 ");
    return at == std::string::npos ? std::string() : settings.substr(at, settings.find('\n', at) - at);
}

bool Inside(const Kit::Rect& inner, const Kit::Rect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

TEST(GuideKeys, TheGuideShowsThePictureInItsWindowTunesAndGivesThePictureBack)
{
    // First-time setup writes the defaults, among them tuning from the guide.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "shot plain.png\nkey GUIDE\nwait 1000\nforms\nshot guide.png\n"
                                         "key DOWN\nwait 1500\nquit\n",
                                     false, "tvui-guide-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Channels::FullEPGDialog winid 0x02000032 layer 0x20"), std::string::npos)
        << run.Output;
    const std::string guide = run.Shots + "/guide.png";
    // The picture shows through the video window; the guide covers the rest.
    EXPECT_NE(Pixel(guide, 193, 427), Backdrop);
    EXPECT_NE(Pixel(guide, 11, 325), Backdrop);
    EXPECT_NE(Pixel(guide, 374, 528), Backdrop);
    EXPECT_EQ(Pixel(guide, 5, 427), Backdrop);
    EXPECT_EQ(Pixel(guide, 193, 536), Backdrop);
    EXPECT_EQ(MainWindowLine(run).rfind("window 0 0 2 2 ", 0), 0u) << MainWindowLine(run);
}

TEST(GuideKeys, GuideAndExitCloseTheGuideAndTheInfoKeyStepsTheMiniGuide)
{
    const PlayedRun run = PlayOnSetUpSet(
        std::string(StartUpSettled) +
        "shot plain.png\nkey GUIDE\nwait 1000\nkey GUIDE\nwait 500\nforms\nshot closed.png\n"
        "key GUIDE\nwait 1000\nkey EXIT\nwait 500\nforms\nshot exited.png\n"
        "key INFO\nwait 500\nforms\nshot page1.png\nkey INFO\nwait 500\nshot page2.png\nkey INFO\nwait 500\nforms\n"
        "key INFO\nwait 500\nforms\nwait 16000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string plain = run.Shots + "/plain.png";
    EXPECT_EQ(FormsReport(run.Output, 0).find("FullEPGDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(Changed(plain, run.Shots + "/closed.png"), Kit::Rect {}) << "the picture has the whole screen again";
    EXPECT_EQ(FormsReport(run.Output, 1).find("FullEPGDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(Changed(plain, run.Shots + "/exited.png"), Kit::Rect {});

    EXPECT_NE(FormsReport(run.Output, 2).find("Channels::MiniGuideDialog winid 0x02000008 layer 0x20"),
              std::string::npos)
        << run.Output;
    const Kit::Rect banner = Changed(plain, run.Shots + "/page1.png");
    EXPECT_TRUE(Inside(banner, {100, 360, 860, 500})) << banner.Left << "," << banner.Top;
    EXPECT_FALSE(banner.IsEmpty());
    const Kit::Rect description = Changed(run.Shots + "/page1.png", run.Shots + "/page2.png");
    EXPECT_TRUE(Inside(description, {100, 250, 860, 500}));
    EXPECT_LT(description.Top, 360) << "the second page shows above the banner";
    EXPECT_EQ(FormsReport(run.Output, 3).find("MiniGuideDialog"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 4).find("MiniGuideDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 5).find("MiniGuideDialog"), std::string::npos) << run.Output;
}

}  // namespace
