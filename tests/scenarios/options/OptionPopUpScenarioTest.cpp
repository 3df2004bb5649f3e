// The picture keys in normal viewing, played headless: the pop-up opens at
// its place, and the value the focus moves to reaches the simulated TV's
// settings file.

#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

struct Played {
    std::string Output;
    std::string Root;
    std::shared_ptr<TestSupport::TempFolder> Folder;  // removed with the last copy of the run
};

// Plays `script` on a set whose first-time setup is done.
Played Play(const std::string& script)
{
    auto folder = std::make_shared<TestSupport::TempFolder>("tvui-options-");
    const std::string& dir = folder->Path();
    const std::string root = dir + "/root";
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(root);
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    {
        PersistentData::Store store;
        store.Initialize("/mnt/nvram/APP_NVRAM.dat");
        store.PutInteger("SetupStep", 9);
    }
    Kit::SetRootDirectory(previous);
    const std::string path = dir + "/play.keys";
    std::ofstream(path) << script;
    const auto result = RunProgram(BuiltFile("app/tvui"), {"--headless", "--check", "--root", root, "--keys", path});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(CheckBreaches(result.Output), "") << script;
    return {result.Output, root, folder};
}

// The "value KEY N" line of the simulated TV's settings file; empty when
// the key is not there.
std::string SettingLine(const Played& run, const std::string& key)
{
    std::ifstream file(run.Root + "/mnt/persistent/velk/settings.dat");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("value " + key + " ", 0) == 0)
            return line;
    return {};
}

TEST(OptionPopUps, PictureModeKeyThenDownChangesThePictureMode)
{
    const Played still = Play("wait 1000\nkey PICTURE_MODE\nwait 500\nkey OK\nwait 500\nquit\n");
    const Played moved = Play("wait 1000\nkey PICTURE_MODE\nforms\nwait 500\nkey DOWN\nwait 500\nquit\n");
    EXPECT_NE(moved.Output.find("NonMenuSystem::OptionDialogWithCaption winid 0x02000028 layer 0x20 at (60, 60)"),
              std::string::npos)
        << moved.Output;
    EXPECT_NE(SettingLine(moved, "VideoPreset.0"), SettingLine(still, "VideoPreset.0"));
}

TEST(OptionPopUps, PictureSizeKeyTwiceChangesThePictureSize)
{
    const Played still = Play("wait 1000\nkey PICTURE_SIZE\nwait 500\nkey OK\nwait 500\nquit\n");
    const Played moved = Play("wait 1000\nkey PICTURE_SIZE\nforms\nwait 500\nkey PICTURE_SIZE\nwait 500\nquit\n");
    EXPECT_NE(moved.Output.find("NonMenuSystem::OptionDialogWithCaption winid 0x02000028 layer 0x20 at (60, 60)"),
              std::string::npos)
        << moved.Output;
    EXPECT_NE(SettingLine(moved, "ViewMode.0"), SettingLine(still, "ViewMode.0"));
}

}  // namespace
