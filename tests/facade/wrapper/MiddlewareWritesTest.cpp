// Every setting the settings object writes to the middleware has its answer
// checked in one place (facade/wrapper/MiddlewareWrites.h): the facade's
// sources are read, and each middleware write they name (a call whose name
// says it sets or enables something: VELK_Set…, VELK_HdmiCecEnable…,
// VELK_3DTV_Set…, VELK_Eth_Enable, …) must be one that place checks or one
// answered by its caller, and each file that names a checked one must
// include that place, or its calls go unchecked.

#include "facade/wrapper/MiddlewareWrites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

#define WRAPPER_NAME_OF(Name) #Name,
const std::set<std::string> Checked {WRAPPER_MIDDLEWARE_WRITES(WRAPPER_NAME_OF)};
const std::set<std::string> Answered {WRAPPER_MIDDLEWARE_ANSWERED(WRAPPER_NAME_OF)};
#undef WRAPPER_NAME_OF

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(MiddlewareWrites, EveryMiddlewareWriteOfTheFacadeIsCheckedOrAnsweredByItsCaller)
{
    const char* source = std::getenv("TVUI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // "Enabled" asks (VELK_HdmiCecTvAutoPowerOnIsEnabled); "Reset" and
    // "Preset" are other words.
    const std::regex call(R"(\b(VELK_\w*?(?:Set|Enable)(?!d)\w*)\s*[(,)])");
    std::set<std::string> named;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "facade")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
            entry.path().filename() == "MiddlewareWrites.h")
            continue;
        const std::string text = ReadFile(entry.path());
        bool namesChecked = false;
        for (std::sregex_iterator found(text.begin(), text.end(), call), end; found != end; ++found) {
            const std::string name = (*found)[1];
            EXPECT_TRUE(Checked.count(name) || Answered.count(name))
                << entry.path() << " calls " << name << ", which MiddlewareWrites.h lists nowhere";
            namesChecked = namesChecked || Checked.count(name);
            named.insert(name);
        }
        // The table of plain middleware properties is expanded in a file that
        // includes the place.
        if (namesChecked && entry.path().filename() != "MiddlewareProperties.h") {
            EXPECT_NE(text.find("#include \"facade/wrapper/MiddlewareWrites.h\""), std::string::npos)
                << entry.path() << " writes settings without MiddlewareWrites.h: its calls go unchecked";
        }
        ++files;
    }
    EXPECT_GT(files, 20);
    for (const std::string& name : Answered)
        EXPECT_FALSE(Checked.count(name)) << name;
    // Each name of the lists is one the facade calls and the reading finds:
    // none is left over, and writes not named VELK_Set… are read too.
    for (const std::string& name : Checked)
        EXPECT_TRUE(named.count(name)) << name << " is listed in MiddlewareWrites.h but not found in the facade";
    for (const std::string& name : Answered)
        EXPECT_TRUE(named.count(name)) << name << " is listed in MiddlewareWrites.h but not found in the facade";
}

}  // namespace
