// The remote's keys on a set in normal viewing, played on the program's
// virtual time: from the key script through the event pump, the root and the
// normal-TV group's routing to the subsystems.

#include "support/RunProgram.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace TestSupport;

// A settings file of a set whose first-time setup is done.
void WriteSetUpSettings(const std::string& root)
{
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(root);
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    {
        PersistentData::Store store;
        store.Initialize("/mnt/nvram/APP_NVRAM.dat");
        store.PutInteger("SetupStep", 9);
    }
    Kit::SetRootDirectory(previous);
}

// Plays `script` on a set in normal viewing; answers what it printed.
std::string Play(const std::string& script)
{
    const std::string dir = MakeTempDirectory("tvui-keys-");
    WriteSetUpSettings(dir + "/root");
    const std::string path = dir + "/play.keys";
    std::ofstream(path) << script;
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--headless", "--root", dir + "/root", "--keys", path, "--shots", dir + "/out"},
                                   {"TVUI_TRACE_KEYS=1"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(KeyRouting, VolumeUpReachesTheNonMenuSystem)
{
    const std::string output = Play("wait 1000\nkey VOLUME_UP\nforms\nquit\n");
    const size_t pumped = output.find("key 34 -> 46");
    const size_t taken = output.find("NonMenuSystem takes key 46");
    ASSERT_NE(pumped, std::string::npos) << output;
    ASSERT_NE(taken, std::string::npos) << output;
    EXPECT_LT(pumped, taken);
    // Normal viewing with nothing on screen.
    EXPECT_NE(output.find("forms: 0 open"), std::string::npos) << output;
}

TEST(KeyRouting, WhileAgingModeRunsKeysDoNothing)
{
    // A key first, so that the non-menu system holds the focus; then the set
    // wakes for aging mode (middleware wake-up, reason 5) and keys follow.
    const std::string output = Play(
        "wait 1000\nkey VOLUME_UP\nwait 200\n"
        "event 3 05 00 00 00\nwait 200\n"
        "key VOLUME_UP\nkey VOLUME_DOWN\nkey 5\nkey INFO\nwait 200\nforms\nquit\n");
    ASSERT_NE(output.find("wake up reason aging mode"), std::string::npos) << output;
    EXPECT_EQ(Count(output, "key 14 -> 15"), 1u) << output;  // the 5 was pumped...
    EXPECT_EQ(Count(output, "NonMenuSystem takes key"), 1u) << output;  // ...but only the first key was taken
    EXPECT_NE(output.find("forms: 0 open"), std::string::npos) << output;
}

}  // namespace
