// The closed libraries inside the process bind to the program's own names:
// every name of app/ExportedSymbols.txt must be defined in the dynamic symbol
// table of the built program (as `nm -D` lists it). Developer routines stay
// out of it altogether.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// The names `nm` lists as defined in the built program (the test runs in the
// build folder); `options` chooses the symbol table.
std::set<std::string> DefinedNames(const std::string& options)
{
    const std::string command = "nm " + options + " --defined-only app/tvui";
    std::set<std::string> defined;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << command;
        return defined;
    }
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            defined.insert(name);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return defined;
}

TEST(ExportedSymbolsTest, EveryListedNameIsDefinedInTheDynamicSymbolTable)
{
    const char* source = std::getenv("TVUI_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "TVUI_SOURCE_DIR is not set";
    const std::set<std::string> defined = DefinedNames("-D");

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

// The recording test routines belong to a test library only.
TEST(ExportedSymbolsTest, RecordingTestRoutinesAreNotInTheProgram)
{
    const std::set<std::string> defined = DefinedNames("");
    ASSERT_FALSE(defined.empty());
    for (const char* name : {"auto_record_setup_others", "auto_test_recording", "auto_record_setup_5", "test"})
        EXPECT_FALSE(defined.count(name)) << name;
}

}  // namespace
