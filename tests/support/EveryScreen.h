#pragma once

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// The lines of a run's output that begin with `prefix`, without it.
inline std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix)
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
inline std::vector<std::string> RegisteredFormClasses()
{
    const PlayedRun run = PlayOnSetUpSet("wait 800\nclasses\nquit\n", "tvui-screens-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    return LinesStartingWith(run.Output, "class: ");
}

// A screen and the script lines that bring it up on a set in plain viewing.
struct Screen {
    std::string Name;
    std::string Lines;
};

// Every screen the atlas shows (scripts/atlas): the screens of data/atlas.tsv,
// then one per form class registered by name, opened with `open`, unless the
// list already names the class (it then says how the screen is met: with
// which parameter, or after which data).
inline std::vector<Screen> EveryScreen()
{
    std::vector<Screen> screens;
    std::set<std::string> listed;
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
        screens.push_back({line.substr(0, tab), lines + "\n"});
        listed.insert(line.substr(0, tab));
    }
    EXPECT_GE(screens.size(), 10u) << "data/atlas.tsv lists the screens that keys reach";
    for (const std::string& name : RegisteredFormClasses())
        if (!listed.contains(name))
            screens.push_back({name, "open " + name + "\nwait 1500\n"});
    return screens;
}

}  // namespace TestSupport
