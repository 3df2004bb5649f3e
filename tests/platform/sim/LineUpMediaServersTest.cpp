// The media-server lines of the line-up: a server shares a folder under the
// set's root, never one outside it.

#include "platform/sim/LineUp.h"

#include <gtest/gtest.h>

#include <string>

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Sim::LineUp lineUp;
        lineUp.Parse(std::string(c.Line) + "\n", "test");
        if (!c.Folder) {
            EXPECT_TRUE(lineUp.MediaServers.empty());
            continue;
        }
        ASSERT_EQ(lineUp.MediaServers.size(), 1u);
        EXPECT_EQ(lineUp.MediaServers[0].Folder, c.Folder);
    }
}

}  // namespace
