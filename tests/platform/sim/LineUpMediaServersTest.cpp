// The media-server lines of the line-up: a server shares a folder under the
// set's root, never one outside it.

#include "fuzz/MutatedInputs.h"
#include "fuzz/servers/MediaServerListCheck.h"
#include "platform/sim/LineUp.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(LineUpMediaServers, AServerSharesAFolderUnderTheRootOnly)
{
    const struct {
        const char* Line;
        const char* Folder;  // null: the line is skipped
    } cases[] = {
        {"dms Home 192.168.1.20 dlna/Home", "dlna/Home"},
        {"dms \"Living Room\" 10.0.0.2 shared", "shared"},
        {"dms Home 192.168.1.20 /etc", nullptr},
        {"dms Home 192.168.1.20 dlna/../../etc", nullptr},
        {"dms Home 192.168.1.20 ..", nullptr},
        {"dms Home 192.168.1.20", nullptr},
        {"dms Home \"\" shared", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Sim::LineUp lineUp;
        testing::internal::CaptureStderr();
        lineUp.Parse(std::string(c.Line) + "\n", "test");
        testing::internal::GetCapturedStderr();
        if (!c.Folder) {
            EXPECT_TRUE(lineUp.MediaServers.empty());
            continue;
        }
        ASSERT_EQ(lineUp.MediaServers.size(), 1u);
        EXPECT_EQ(lineUp.MediaServers[0].Folder, c.Folder);
    }
}

// A NUL byte in a server's texts ends the folder's path early where the
// system opens it ("..\0x" opens the root's parent): the line is skipped.
TEST(LineUpMediaServers, ATextWithANulByteIsSkipped)
{
    for (const std::string& line :
         {std::string("dms Home 10.0.0.2 ..\0x\n", 23), std::string("dms Ho\0me 10.0.0.2 a\n", 21),
          std::string("dms Home 10.0.0.2 dlna/..\0/x\n", 29)}) {
        SCOPED_TRACE(testing::PrintToString(line));
        Sim::LineUp lineUp;
        testing::internal::CaptureStderr();
        lineUp.Parse(line, "test");
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(lineUp.MediaServers.empty());
    }
}

// The fuzzer's check of the server list, over generated and mutated line-ups.
TEST(LineUpMediaServers, GeneratedAndMutatedLineUps)
{
    std::vector<std::string> inputs = {
        "dms Home 192.168.1.20 dlna/Home\ndms \"Living Room\" 10.0.0.2 \"shared files\"\n",
        "channel air 2 1 28 KCBS-HD strength=88\ndms A 1 a/b/c\n# dms B 2 b\n",
    };
    std::mt19937 random(20260615);
    FuzzInputs::AddMutatedInputs(inputs, std::string("dms \"./\n\t\r\0", 11), 2000, random, 400);
    testing::internal::CaptureStderr();  // every line the reader skips is reported
    for (const std::string& input : inputs) {
        const std::string violation =
            CheckMediaServerList(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        if (!violation.empty()) {
            testing::internal::GetCapturedStderr();
            FAIL() << violation << " for " << testing::PrintToString(input);
        }
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
