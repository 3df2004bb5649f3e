// A new set's first-time setup played headless on the program's virtual
// time: the pages the remote walks through, what the set keeps on disk when
// setup ends, and what the language page looks like.

#include "support/GoldenImage.h"
#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

constexpr Kit::Rect LanguagePage {244, 169, 716, 371};

// The scan question that follows the medium counts the setup as done.
TEST(FirstTimeSetup, TunerTwoOnCableIsStoredAndTheSetupCountsAsDone)
{
    const PlayedRun run = PlayScript("wait 1000\n"
                                     "key OK\nkey DOWN\nkey DOWN\nkey OK\n"  // English, Central time
                                     "key OK\n"                              // no daylight saving
                                     "key DOWN\nkey OK\n"                    // tuner 2
                                     "forms\n"
                                     "key DOWN\nkey OK\n"  // cable
                                     "wait 1000\nquit\n",
                                     false, "tvui-setup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("InitialSetup::ZornAntennaCableDialog winid 0x04000000 layer 0x2"),
              std::string::npos)
        << run.Output;
    const std::string settings = TvSettings(run);
    EXPECT_NE(settings.find("value TimeZone 4\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("value DaylightSaving 0\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("value Medium 1\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("window 0 29 "), std::string::npos) << settings;
    EXPECT_NE(FileText(run, "/mnt/nvram/APP_NVRAM.dat").find("[SetupStep]=<9>"), std::string::npos);
}

// The shared key sequence takes a new set into normal viewing.
TEST(FirstTimeSetup, TheSharedKeysEndTheWizard)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + "forms\nquit\n", false, "tvui-setup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 0).find("InitialSetup::"), std::string::npos) << run.Output;
    EXPECT_NE(FileText(run, "/mnt/nvram/APP_NVRAM.dat").find("[SetupStep]=<9>"), std::string::npos);
}

// Focusing "Spanish" redraws the page in Spanish, and nothing outside it.
TEST(FirstTimeSetup, TheLanguagePageSwitchesWithTheFocus)
{
    const PlayedRun run =
        PlayScript("wait 1000\nshot english.png\nkey DOWN\nwait 200\nshot spanish.png\nquit\n", false, "tvui-setup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const Kit::Rect changed = Changed(run.Shots + "/english.png", run.Shots + "/spanish.png");
    EXPECT_FALSE(changed.IsEmpty());
    EXPECT_TRUE(LanguagePage.Contains(changed))
        << changed.Left << "," << changed.Top << " " << changed.Right << "," << changed.Bottom;

    Resources::PngImage shot;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/english.png", shot));
    const Resources::PixelBuffer pixels {shot.Argb.data(), shot.Width, shot.Height, shot.Width};
    ExpectMatchesGolden(pixels, LanguagePage, "tests/scenarios/channels/golden", "language-page.png", false);
}

}  // namespace
