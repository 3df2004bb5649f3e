// The guide key and the info key on a digital channel, played headless on
// the program's virtual time: the full guide around the live picture, the
// channel it tunes, the picture given back the whole screen; the mini
// guide's two pages, its close on the third press and its time-out. And the
// guide-data service's account set up by keys and found again after a
// restart, its password in no file of the set and no line printed.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace GuideAccount {

using namespace TestSupport;

constexpr const char* Login = "2468";
constexpr const char* Password = "13579";
constexpr const char* Code = "90210";

// The keys that type `digits` on the keyboard opened by OK, then Done.
std::string Type(const std::string& digits)
{
    std::string keys = "key OK\nwait 300\n";
    for (char digit : digits)
        keys += std::string("key ") + digit + "\n";
    return keys + "key FUNC3\nwait 300\n";
}

// Every file under the run's root, each read whole, with its path.
std::vector<std::pair<std::string, std::string>> Files(const PlayedRun& run)
{
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Root, ignored)) {
        if (!entry.is_regular_file(ignored))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files.emplace_back(entry.path().string(),
                           std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
    return files;
}

TEST(GuideAccountScenario, TheAccountSetUpByKeysIsFoundAfterARestart)
{
    // No key reaches the account pages: this product's channel menu has no
    // "EPG Setup" row (the set has no guide themes), so the login page is
    // opened by name; everything after it is keys.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open Channels::EPGLoginAccountDialog\nwait 300\n" + Type(Login) +
                                         "key DOWN\n" + Type(Password) +
                                         // Next: the service checks the account and the line-up page opens.
                                         "key DOWN\nkey OK\nwait 1500\nforms\n" + Type(Code) +
                                         "key DOWN\nkey OK\nwait 500\nforms\n"
                                         // Done stores the line-up and closes the pages.
                                         "key OK\nwait 500\nforms\nquit\n",
                                     false, "tvui-guide-account-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Channels::EPGCountrySelectDialog")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "Channels::EPGSetupResultDialog")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 2), "Channels::EPG")) << run.Output;

    const PlayedRun restarted =
        PlayAgain(run, std::string(StartUpSettled) + "open Channels::EPGLoginAccountDialog\nwait 300\ntexts\n"
                                                     "key EXIT\nwait 300\n"
                                                     "open Channels::EPGCountrySelectDialog\nwait 300\ntexts\nquit\n");
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Output;
    const std::string login = ReportItems(restarted.Output, "texts", "text: ", 0);
    EXPECT_TRUE(Contains(login, std::string("\"") + Login + "\"\n")) << login;
    EXPECT_TRUE(Contains(login, "\"*****\"\n")) << login;
    EXPECT_TRUE(Contains(ReportItems(restarted.Output, "texts", "text: ", 1), std::string("\"") + Code + "\"\n"))
        << restarted.Output;

    // The password: in no line printed, in no file, nor as hexadecimal digits.
    for (const PlayedRun* played : {&run, &restarted})
        EXPECT_FALSE(Contains(played->Output, Password)) << played->Output;
    for (const auto& [path, text] : Files(restarted)) {
        EXPECT_FALSE(Contains(text, Password)) << path;
        EXPECT_FALSE(Contains(text, "3133353739")) << path;
    }
    EXPECT_TRUE(Contains(TvSettings(restarted), "text Gildo.Account ")) << TvSettings(restarted);
}

}  // namespace GuideAccount
