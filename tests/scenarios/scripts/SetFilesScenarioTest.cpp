// The set's own files in the way of its start: a FIFO that no one writes in
// place of the simulated set's settings file, of the key that seals the
// wireless key it keeps, of the records database's journal or of the
// kernel's command line is refused with a line saying so (the journal is
// removed), and one in place of the USB disk's label, before the disk's
// folder is made, is replaced by the label; the first picture comes, once the
// start has read the command line and written its first records, and the run
// quits. No key can put such a file there: the test makes it in the run's
// root before the run.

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
    const char* Line;  // the line the set prints about it, if any
    const char* File = nullptr;  // a file of the root that must hold `Holds` after the run
    const char* Holds = nullptr;
};

void PrintTo(const FifoInThePlace& place, std::ostream* out)
{
    *out << place.Name;
}

class SetFiles : public testing::TestWithParam<FifoInThePlace> {};

TEST_P(SetFiles, AFifoInPlaceOfAFileOfTheSetIsRefusedAndTheFirstPictureComes)
{
    const FifoInThePlace& place = GetParam();
    const PlayedRun run = PlayScript(std::string(StartUpSettled) + "shot first.png\nquit\n", true,
                                     std::string("tvui-setfifo-") + place.Name + "-", {}, {}, place.Prepare, HangsMs);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(PngSize(run.Shots + "/first.png"), std::make_pair(960, 540)) << run.Output;
    EXPECT_TRUE(Contains(run.Output, place.Line)) << run.Output;
    if (place.File) {
        struct stat found {};
        ASSERT_EQ(::lstat((run.Root + place.File).c_str(), &found), 0) << place.File;
        EXPECT_TRUE(S_ISREG(found.st_mode)) << place.File;
        EXPECT_EQ(FileText(run, place.File), place.Holds);
    }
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
                                    "sealing.key is not a regular file; the set makes a new sealing key"},
                    FifoInThePlace {"records_journal",
                                    [](const std::string& root) {
                                        ASSERT_TRUE(MakeFifo(root + "/mnt/persistent/velk/records.db-journal"));
                                    },
                                    "records.db-journal was not a regular file; removed"},
                    FifoInThePlace {"kernel_command_line",
                                    [](const std::string& root) { ASSERT_TRUE(MakeFifo(root + "/proc/cmdline")); },
                                    "cmdline is not a regular file; it is not read"},
                    FifoInThePlace {"disk_label",
                                    [](const std::string& root) {
                                        ASSERT_TRUE(MakeFifo(root + "/mnt/removable/usba.label"));
                                    },
                                    "", "/mnt/removable/usba.label", "MEDIA\n"}),
    [](const testing::TestParamInfo<FifoInThePlace>& info) { return info.param.Name; });

}  // namespace
