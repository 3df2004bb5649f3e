// The closed libraries inside the process bind to the program's own names:
// every name of app/ExportedSymbols.txt must be defined in the dynamic symbol
// table of the built program (as `nm -D` lists it).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(ExportedSymbolsTest, EveryListedNameIsDefinedInTheDynamicSymbolTable)
{
    // The test runs in the build folder.
    const char* source = std::getenv("TVUI_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "TVUI_SOURCE_DIR is not set";

    const std::string command = "nm -D --defined-only app/tvui";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::set<std::string> defined;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            defined.insert(name);
    }
    ASSERT_EQ(pclose(pipe), 0) << command;

    std::ifstream list(std::string(source) + "/app/ExportedSymbols.txt");
    ASSERT_TRUE(list) << "app/ExportedSymbols.txt";
    int names = 0;
    for (std::string name; std::getline(list, name);) {
        if (name.empty() || name[0] == '#')
            continue;
        ++names;
        EXPECT_TRUE(defined.count(name)) << name << " is not in the program's dynamic symbol table";
    }
    EXPECT_GT(names, 0);
}

}  // namespace
