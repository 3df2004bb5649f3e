// The simulated set's own files in the way of its start: a FIFO that no one
// writes in place of the set's settings file, or of the key that seals the
// wireless key it keeps, is refused with a line saying so, and the first
// picture comes. No key can put such a file there: the test makes it in the
// run's root before the run.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

// A run that hangs is killed at this bound; it only tells a run that never
// ends from one that does, far above any run's time on a loaded machine.
constexpr int HangsMs = 180000;

bool MakeFifo(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    return ::mkfifo(path.c_str(), 0600) == 0;
}

struct FifoInThePlace {
    const char* Name;
    std::function<void(const std::string& root)> Prepare;
    const char* Line;  // the line the set prints about it
};

void PrintTo(const FifoInThePlace& place, std::ostream* out)
{
    *out << place.Name;
}

class SetFiles : public testing::TestWithParam<FifoInThePlace> {};

TEST_P(SetFiles, AFifoInPlaceOfAFileOfTheSetIsRefusedAndTheFirstPictureComes)
{
    const FifoInThePlace& place = GetParam();
    const PlayedRun run = PlayScript("wait 1000\nshot first.png\nquit\n", true,
                                     std::string("tvui-setfifo-") + place.Name + "-", {}, {}, place.Prepare, HangsMs);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(PngSize(run.Shots + "/first.png"), std::make_pair(960, 540)) << run.Output;
    EXPECT_TRUE(Contains(run.Output, place.Line)) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Places, SetFiles,
    testing::Values(FifoInThePlace {"settings",
                                    [](const std::string& root) {
                                        ASSERT_TRUE(MakeFifo(root + "/mnt/persistent/velk/settings.dat"));
                                    },
                                    "settings.dat is not a regular file; the set starts with its defaults"},
                    // The sealing key is read at the start when the set keeps a wireless
                    // network whose key is sealed: the settings file holds one (its
                    // sealed key 40 bytes of zeros, which no key opens).
                    FifoInThePlace {"sealing_key",
                                    [](const std::string& root) {
                                        const std::string velk = root + "/mnt/persistent/velk";
                                        fs::create_directories(velk);
                                        std::ofstream(velk + "/settings.dat")
                                            << "text Net.Joined 4 " << std::string(80, '0')
                                            << " 486f6d654e6574776f726b\n";
                                        ASSERT_TRUE(MakeFifo(root + "/mnt/factory/velk/sealing.key"));
                                    },
                                    "sealing.key is not a regular file; the set makes a new sealing key"}),
    [](const testing::TestParamInfo<FifoInThePlace>& info) { return info.param.Name; });

}  // namespace
