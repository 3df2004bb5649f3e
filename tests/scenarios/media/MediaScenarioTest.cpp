// The media layer in the running program, headless on a fresh set: it starts
// with normal viewing, the simulated USB disk carries the sample media, and a
// stick pulled out reaches the media bridge as status 18.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

TEST(MediaScenario, TheLayerStartsAndAPulledStickIsReported)
{
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nmedia remove usba\nwait 500\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("DorvInit() OK"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Media Wrapper is Initialized"), std::string::npos) << run.Output;
    // Code 18, sub-code 0 "removed", sub-code 2 the code of usba.
    EXPECT_NE(run.Output.find("=========Media::StatusEvent =========== 18 5 0 242 0"), std::string::npos) << run.Output;
    for (const char* file :
         {"Photos/01-red.png", "Photos/More/06-grey.png", "Music/01-first-light.wav", "Videos/01-clip-a.mp4"})
        EXPECT_TRUE(std::filesystem::is_regular_file(run.Root + "/mnt/removable/usba/" + file)) << file;
}

TEST(MediaScenario, AVideoPlaysThroughTheBridgeOnTheRunsTimeLine)
{
    const PlayedRun run =
        PlayOnSetUpSet("wait 1000\nplay usba/Videos/01-clip-a.mp4\nwait 3000\npicture\nwait 30000\npicture\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The video picture names the video and its time while it plays, in the
    // whole screen; the 30 s clip has ended half a minute later.
    std::vector<std::string> pictures;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("picture: "))
            pictures.push_back(line.substr(9));
    ASSERT_EQ(pictures.size(), 2u) << run.Output;
    EXPECT_EQ(pictures[0], "Media: 01-clip-a 00:00:03");
    EXPECT_EQ(pictures[1].find("Media:"), std::string::npos) << pictures[1];
    // Started (3), then every second (27), and ended (5) at last.
    for (const char* status :
         {"=========Media::StatusEvent =========== 3 11 0 0 0", "=========Media::StatusEvent =========== 27 11 0 1 0",
          "=========Media::StatusEvent =========== 27 11 0 3 0", "=========Media::StatusEvent =========== 5 11 0 30 0"})
        EXPECT_NE(run.Output.find(status), std::string::npos) << status << "\n" << run.Output;
}

}  // namespace
