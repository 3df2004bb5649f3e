// The media layer in the running program, headless on a fresh set: it starts
// with normal viewing, the simulated USB disk carries the sample media, and a
// stick pulled out reaches the media bridge as status 18.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
