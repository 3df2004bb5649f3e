// The simulated set's own files (a recording and its index, the simulated
// settings file, the crash record) are written as the settings store writes
// its file: a link standing at the file's name or at its temporary name is
// replaced, never followed, so that nothing outside the set's folders is
// overwritten, and the new file is readable by its owner only.

#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/db/CrashRecord.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace PlatformTest;

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LinkedFilesTest : public AwakeFixture {};

TEST_F(LinkedFilesTest, NoSimulatedFileIsWrittenThroughALink)
{
    struct Case {
        const char* Name;
        std::string File;        // the set's path of the file written
        std::string LinkSuffix;  // where the link stands: the name itself or the temporary name
        std::function<void()> Write;
    };
    const std::string usb = "/mnt/removable/usba";
    const std::function<void()> record = [] {
        ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
        Sim::TestMode::RunDue();
    };
    const std::function<void()> setting = [] {
        static int32_t state = 0;
        state = state == 1 ? 2 : 1;
        ASSERT_EQ(VELK_SetParentalLocksState(state), 0);
        // The file is written once the change settles.
        Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    };
    const std::function<void()> crash = [] {
        Sim::PrepareCrashRecord();
        ASSERT_TRUE(Sim::WriteCrashRecord(3, 3));
    };
    const Case cases[] = {
        {"recording", usb + "/rec0001.mpg", "", record},
        {"recording index", usb + "/rec0001.nav", "", record},
        {"simulated settings", "/mnt/persistent/velk/settings.dat", "", setting},
        {"simulated settings, temporary name", "/mnt/persistent/velk/settings.dat", ".new", setting},
        {"crash record", "/mnt/persistent/velk/crash.record", "", crash},
        {"crash record, temporary name", "/mnt/persistent/velk/crash.record", ".tmp", crash},
    };
    const std::string outside = (Root / "outside").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::Reset(Root.string());
        Sim::WakeUp(1);
        std::filesystem::create_directories(Kit::ResolvePath(usb));
        std::filesystem::create_directories(Kit::ResolvePath("/mnt/persistent/velk"));
        std::ofstream(outside) << "not the set's";
        const std::string file = Kit::ResolvePath(c.File);
        std::filesystem::remove(file + c.LinkSuffix);
        std::filesystem::create_symlink(outside, file + c.LinkSuffix);

        c.Write();

        EXPECT_EQ(ReadText(outside), "not the set's");
        struct stat written {};
        ASSERT_EQ(lstat(file.c_str(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(written.st_mode & 0777, 0600u);
        EXPECT_FALSE(ReadText(file).empty());
        std::error_code ignored;
        std::filesystem::remove_all(Kit::ResolvePath("/mnt"), ignored);
    }
}

}  // namespace
