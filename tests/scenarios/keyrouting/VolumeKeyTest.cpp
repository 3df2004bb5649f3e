// The remote's volume-up key on a set in normal viewing: from the key script
// through the event pump, the root and the normal-TV group's routing to the
// non-menu system.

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

TEST(KeyRouting, VolumeUpReachesTheNonMenuSystem)
{
    // Once as it runs, once with the collector running after every event.
    for (const char* stress : {"TVUI_GC_STRESS=0", "TVUI_GC_STRESS=1"}) {
        const std::string dir = MakeTempDirectory("tvui-volume-");
        WriteSetUpSettings(dir + "/root");
        const std::string script = dir + "/volume.keys";
        std::ofstream(script) << "wait 1000\nkey VOLUME_UP\nwait 200\nquit\n";

        const auto result = RunProgram(BuiltFile("app/tvui"),
                                       {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"},
                                       {"TVUI_TRACE_KEYS=1", stress});
        EXPECT_EQ(result.ExitCode, 0) << stress << "\n" << result.Output;
        const size_t pumped = result.Output.find("key 34 -> 46");
        const size_t taken = result.Output.find("NonMenuSystem takes key 46");
        ASSERT_NE(pumped, std::string::npos) << stress << "\n" << result.Output;
        ASSERT_NE(taken, std::string::npos) << stress << "\n" << result.Output;
        EXPECT_LT(pumped, taken);
    }
}

}  // namespace
