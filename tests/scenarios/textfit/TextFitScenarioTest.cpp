// Every screen, in every menu language, shows its texts whole (neither too
// wide nor too high for their boxes, nor covered by another view of their
// form) and stays on the screen: the real program opens each form class registered by name and
// each screen that keys reach (data/atlas.tsv, the atlas's list), and its
// headless report of clipped texts and its open forms are checked.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// The lines of a run's output that begin with `prefix`, without it.
std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::istringstream stream(output);
    std::string line;
    while (std::getline(stream, line))
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line.substr(prefix.size()));
    return lines;
}

// The form classes the program registers by name, as it lists them.
std::vector<std::string> RegisteredFormClasses()
{
    const PlayedRun run = PlayOnSetUpSet("wait 800\nclasses\nquit\n", "tvui-textfit-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    return LinesStartingWith(run.Output, "class: ");
}

// The screens: the ones keys reach, from the atlas's list, then one per
// registered form class. Each maps a name to its script lines.
std::vector<std::pair<std::string, std::string>> Screens()
{
    std::vector<std::pair<std::string, std::string>> screens;
    std::ifstream list(std::string(std::getenv("TVUI_SOURCE_DIR")) + "/data/atlas.tsv");
    std::string line;
    while (std::getline(list, line)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        std::string lines = line.substr(tab + 1);
        for (char& c : lines)
            if (c == ';')
                c = '\n';
        screens.emplace_back(line.substr(0, tab), lines + "\n");
    }
    EXPECT_GE(screens.size(), 10u) << "data/atlas.tsv lists the screens that keys reach";
    for (const std::string& name : RegisteredFormClasses())
        screens.emplace_back(name, "open " + name + "\nwait 1500\n");
    return screens;
}

TEST(TextFitEveryScreen, TextsFitAndFormsStayOnTheScreenInEveryLanguage)
{
    const auto screens = Screens();
    ASSERT_GT(screens.size(), 40u);
    // Each screen is shown on a set back in plain viewing: the forms it
    // leaves are closed by EXIT or their own time-outs.
    std::string script = StartUpSettled;
    for (const auto& [name, lines] : screens)
        script += "# " + name + "\n" + lines + "forms\ntextfit\nkey EXIT\nkey EXIT\nwait 16000\n";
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

}  // namespace
