// A new set, taken through first-time setup, shows a value in every value row
// of every menu page: the simulated TV's starting values and the settings
// file's first-start keys each match an entry of the option a row shows. One
// run opens every menu page the program registers, one after the other.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The menu pages the program registers by name: every form of the menu and
// quick-menu units, and the other units' forms named as menus (the factory's
// open only in its service mode).
std::vector<std::string> MenuPages()
{
    // Not opened alone: the option pop-up and the sub-menu frame show a row
    // of the page that opens them, and need one.
    const std::set<std::string> notAlone = {"MenuSystem::ClassicOptionMenu", "MenuSystem::ClassicSubMenu"};
    const ProgramResult listed = RunProgram(BuiltFile("app/tvui"), {"--list-forms"});
    std::vector<std::string> pages;
    std::istringstream lines(listed.Output);
    for (std::string name; std::getline(lines, name);) {
        const bool menuUnit = name.rfind("MenuSystem::", 0) == 0 || name.rfind("QuickMenu::", 0) == 0;
        const bool namedMenu =
            name.size() > 4 && name.compare(name.size() - 4, 4, "Menu") == 0 && name.rfind("FactorySystem::", 0) != 0;
        if ((menuUnit || namedMenu) && !notAlone.count(name))
            pages.push_back(name);
    }
    return pages;
}

// The rows each `values` report of a run lists, in order: "Caption = Value".
std::vector<std::vector<std::string>> ValueReports(const std::string& output)
{
    std::vector<std::vector<std::string>> reports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("values: ", 0) == 0)
            reports.emplace_back();
        else if (line.rfind("value: ", 0) == 0 && !reports.empty())
            reports.back().push_back(line.substr(7));
    }
    return reports;
}

TEST(FreshSetValuesScenario, EveryValueRowOfEveryMenuPageShowsAValue)
{
    const std::vector<std::string> pages = MenuPages();
    ASSERT_GT(pages.size(), 60u);
    std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled;
    // EXIT closes a page, but not a sub-menu of the wheel opened alone
    // (without the wheel it never has the keys): MENU clears the screen for
    // the wheel, and MENU again closes the wheel.
    for (const std::string& page : pages)
        script += "open " + page + "\nwait 300\nvalues\nkey EXIT\nwait 300\nkey MENU\nwait 300\nkey MENU\nwait 300\n";
    const PlayedRun run = PlayScript(script + "quit\n", false, "tvui-fresh-values-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const std::vector<std::vector<std::string>> reports = ValueReports(run.Output);
    ASSERT_EQ(reports.size(), pages.size()) << run.Output;

    // Rows that are empty on a new set by design, with the reason.
    const std::map<std::string, std::string> emptyByDesign = {
        // No wireless link yet: the access point's figures stay empty.
        {"Network::WirelessInformationMenu Signal", "not connected"},
        {"Network::WirelessInformationMenu Speed", "not connected"},
        {"Network::WirelessInformationMenu Mode", "not connected"},
        {"Network::WirelessInformationMenu Channel", "not connected"},
        {"Network::WirelessInformationMenu Network Name", "no network joined"},
        {"Network::WirelessInformationMenu AP MAC Address", "no network joined"},
        // Automatic addressing without a link: no lease, so no address.
        {"Network::WirelessInformationMenu IP Address", "no lease"},
        {"Network::WirelessInformationMenu Subnet Mask", "no lease"},
        {"Network::WirelessInformationMenu Default Gateway", "no lease"},
        {"Network::WirelessInformationMenu DNS", "no lease"},
    };
    std::map<std::string, std::string> shown;
    size_t rows = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const std::string& row : reports[i]) {
            ++rows;
            const size_t split = row.rfind(" = ");
            ASSERT_NE(split, std::string::npos) << row;
            const std::string caption = row.substr(0, split);
            const std::string value = row.substr(split + 3);
            shown[caption] = value;
            if (value.empty()) {
                EXPECT_TRUE(emptyByDesign.count(pages[i] + " " + caption))
                    << pages[i] << ": \"" << caption << "\" shows no value";
            }
        }
    }
    EXPECT_GT(rows, 200u);
    // Rows a page has scrolled below its window are listed too: the
    // advanced picture page's last ones (the motion rows of the set's series).
    for (const char* caption : {"Motrel 480", "Film Stabilization"})
        EXPECT_TRUE(shown.count(caption)) << caption;
    // The rows whose starting values no option listed before; bass and
    // treble start in the middle, which the pages show as 0.
    for (const char* caption : {"HDMI Output Resolution", "Output Resolution", "Timeshift Duration",
                                "Caption Text Color", "Background Color", "Caption Text Edge Color", "BD/DVD"})
        EXPECT_FALSE(shown[caption].empty()) << caption;
    EXPECT_EQ(shown["Bass"], "0");
    EXPECT_EQ(shown["Treble"], "0");
    // The white balance of a new set sits in the middle of every range.
    for (const char* caption : {"Red-Offset", "Green-Offset", "Blue-Offset", "Red-Gain", "Green-Gain", "Blue-Gain"})
        EXPECT_EQ(shown[caption], "0") << caption;
}

}  // namespace
