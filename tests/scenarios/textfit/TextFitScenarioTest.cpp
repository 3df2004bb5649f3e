// Every screen, in every menu language, draws its texts whole (each with a
// font, none cut by its box or its owners, none partly under a view drawn
// after it) and stays on the screen: the real program opens each form class registered by name and
// each screen that keys reach (data/atlas.tsv, the atlas's list), and its
// headless report of clipped texts and its open forms are checked.

#include "support/EveryScreen.h"
#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// Texts known not to fit, each with the reason it is accepted: at most five.
// An entry matches a report line that names its class and holds its text.
struct Allowed {
    const char* OwnerClass;
    const char* Text;
    const char* Reason;
};
constexpr std::array<Allowed, 0> kAllowList {};
static_assert(kAllowList.size() <= 5, "the allow-list stays short");

bool IsAllowed(const std::string& line)
{
    for (const Allowed& allowed : kAllowList)
        if (line.find(std::string(allowed.OwnerClass) + " \"") != std::string::npos &&
            line.find(allowed.Text) != std::string::npos)
            return true;
    return false;
}

// The menu languages as the settings key "Language" numbers them.
struct Language {
    const char* Name;
    int32_t Setting;
};
constexpr Language kLanguages[] = {{"English", 0}, {"French", 2}, {"Spanish", 1}};

TEST(TextFitEveryScreen, TextsFitAndFormsStayOnTheScreenInEveryLanguage)
{
    const auto screens = EveryScreen();
    ASSERT_GT(screens.size(), 40u);
    // Each screen is shown on a set back in plain viewing: the forms it
    // leaves are closed by EXIT or their own time-outs.
    std::string script = StartUpSettled;
    for (const Screen& screen : screens)
        script += "# " + screen.Name + "\n" + screen.Lines + "forms\ntextfit\nkey EXIT\nkey EXIT\nwait 16000\n";
    script += "quit\n";

    const std::regex formLine(R"(form \d+: (\S+) .* at \((-?\d+), (-?\d+)\) size (\d+) x (\d+))");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.Name);
        const PlayedRun run = PlayScript(script, true, "tvui-textfit-", {{"Language", language.Setting}});
        // Every screen was reached and counted (the exit code is not what
        // this test is about: a screen's own fault at shutdown is its
        // tests' to catch; a form the set does not open now, a factory page
        // outside factory mode, is reported and skipped).
        ASSERT_EQ(LinesStartingWith(run.Output, "textfit: ").size() -
                      LinesStartingWith(run.Output, "textfit: text clipped: ").size(),
                  screens.size())
            << run.Output;

        // Both the texts reported as they were first drawn and those on each
        // screen at rest.
        std::set<std::string> clipped;
        for (const char* prefix : {"text clipped: ", "textfit: text clipped: "})
            for (const std::string& line : LinesStartingWith(run.Output, prefix))
                if (!IsAllowed("text clipped: " + line))
                    clipped.insert(line);
        std::string report;
        for (const std::string& line : clipped)
            report += "  " + line + "\n";
        EXPECT_TRUE(clipped.empty()) << clipped.size() << " texts do not fit:\n" << report;

        std::set<std::string> outside;
        for (const std::string& line : LinesStartingWith(run.Output, "form ")) {
            std::smatch match;
            const std::string full = "form " + line;
            if (!std::regex_search(full, match, formLine))
                continue;
            const int left = std::stoi(match[2]), top = std::stoi(match[3]);
            const int right = left + std::stoi(match[4]), bottom = top + std::stoi(match[5]);
            if (left < 0 || top < 0 || right > 960 || bottom > 540)
                outside.insert(match[1].str() + " at (" + match[2].str() + ", " + match[3].str() + ") to (" +
                               std::to_string(right) + ", " + std::to_string(bottom) + ")");
        }
        std::string places;
        for (const std::string& form : outside)
            places += "  " + form + "\n";
        EXPECT_TRUE(outside.empty()) << "forms outside 960 x 540:\n" << places;
    }
}

// The date and time dialog, opened from a set just through first-time
// setup, has every text whole.
TEST(TextFitEveryScreen, DateAndTimeDialogAfterSetUpHasNoClippedText)
{
    const PlayedRun run = PlayScript(
        "wait 800\nkey OK\nkey OK\nkey OK\nkey OK\nopen NonMenuSystem::DateTimeDialog\nwait 500\ntextfit\nquit\n",
        false, "tvui-textfit-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("textfit: 0 clipped\n"), std::string::npos) << run.Output;
}

// The first-time setup's pages, met again from the quick-setup question on
// a set already set up, show every text whole in every language, on each of
// its branches: one tuner on the antenna, one on the cable, and both tuners
// (each reached back from the scan question with BACK). They leave the set in
// setup, so they are played apart from the other screens.
TEST(TextFitEveryScreen, FirstTimeSetupPagesFitInEveryLanguage)
{
    // Each step's keys, then the page it shows is checked.
    struct Step {
        const char* Keys;
        const char* Page;
    };
    constexpr Step kSteps[] = {
        {"", "InitialSetup::LanguageDialog"},
        {"key OK\n", "InitialSetup::TimeZoneDialog"},
        {"key OK\n", "InitialSetup::DaylightSavingDialog"},
        {"key OK\n", "InitialSetup::TunerSelectDialog"},
        {"key OK\n", "InitialSetup::ZornAntennaCableDialog"},
        {"key OK\n", "InitialSetup::AutoTuningConfirmDialog"},                                 // antenna
        {"key BACK\nwait 2000\nkey DOWN\nkey OK\n", "InitialSetup::AutoTuningConfirmDialog"},  // cable
        {"key BACK\nwait 2000\nkey BACK\nwait 2000\nkey DOWN\nkey DOWN\nkey OK\n",
         "InitialSetup::BothMediumSelectDialog"},
        {"key OK\n", "InitialSetup::AutoTuningConfirmDialog"},  // both tuners
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.Name);
        // The setup starts again in English; the language page's rows are
        // English, Spanish, French, as the setting numbers them.
        std::string script = std::string(StartUpSettled) +
                             "open NonMenuSystem::ConfirmMultiOptionDialog 2\nwait 800\nkey LEFT\nkey OK\nwait 2000\n";
        for (int32_t down = 0; down < language.Setting; ++down)
            script += "key DOWN\nwait 300\n";
        for (const Step& step : kSteps)
            script += std::string(step.Keys) + "wait 2000\nforms\ntextfit\n";
        script += "quit\n";
        const PlayedRun run = PlayScript(FirstTimeSetupKeysIn(language.Setting) + script, false, "tvui-textfit-");
        for (size_t at = 0; at < std::size(kSteps); ++at)
            EXPECT_TRUE(Contains(FormsReport(run.Output, static_cast<int>(at)), kSteps[at].Page))
                << "step " << at << "\n"
                << run.Output;
        size_t whole = 0;
        for (size_t at = run.Output.find("textfit: 0 clipped\n"); at != std::string::npos;
             at = run.Output.find("textfit: 0 clipped\n", at + 1))
            ++whole;
        EXPECT_EQ(whole, std::size(kSteps)) << run.Output;
    }
}

}  // namespace
