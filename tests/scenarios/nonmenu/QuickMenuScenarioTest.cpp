// The quick key played headless on a set in normal viewing: the quick menu
// over live TV, an option changed in place and a sub-menu's slider, each
// kept in the simulated TV's settings file.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using namespace TestSupport;

// The value of a `value NAME` line of the settings file; empty when missing.
std::string SettingsValue(const PlayedRun& run, const std::string& name)
{
    const std::string text = TvSettings(run);
    std::smatch match;
    if (std::regex_search(text, match, std::regex("value " + name + " ([^\\n]*)\\n")))
        return match[1];
    return {};
}

TEST(QuickMenuScenario, TheQuickKeyOpensTheMenuAndItsRowsChangeSettings)
{
    const PlayedRun timeshift =
        PlayOnSetUpSet(std::string(StartUpSettled) + "shot before.png\nkey QUICK\nwait 500\nforms\nshot quick.png\n"
                                                     "key UP\nkey UP\nkey RIGHT\nwait 500\nquit\n");
    ASSERT_EQ(timeshift.ExitCode, 0) << timeshift.Output;
    EXPECT_NE(FormsReport(timeshift.Output, 0).find("QuickMenu::QuickMenu winid 0x05000000 layer 0x100"),
              std::string::npos)
        << timeshift.Output;
    EXPECT_FALSE(
        Changed(timeshift.Shots + "/before.png", timeshift.Shots + "/quick.png", {10, 292, 376, 312}).IsEmpty());

    const PlayedRun audio =
        PlayOnSetUpSet(std::string(StartUpSettled) + "key QUICK\nwait 500\nkey DOWN\nkey OK\nwait 500\nforms\n"
                                                     "key RIGHT\nwait 500\nquit\n");
    ASSERT_EQ(audio.ExitCode, 0) << audio.Output;
    EXPECT_NE(FormsReport(audio.Output, 0).find("QuickMenu::AudioMenu"), std::string::npos) << audio.Output;

    // Each run changed its own setting only.
    EXPECT_FALSE(SettingsValue(timeshift, "TimeshiftInterval").empty()) << TvSettings(timeshift);
    EXPECT_NE(SettingsValue(timeshift, "TimeshiftInterval"), SettingsValue(audio, "TimeshiftInterval"));
    EXPECT_FALSE(SettingsValue(audio, "Treble").empty()) << TvSettings(audio);
    EXPECT_NE(SettingsValue(audio, "Treble"), SettingsValue(timeshift, "Treble"));
}

}  // namespace
