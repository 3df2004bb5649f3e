// Status events of normal viewing, played headless on the program's virtual
// time: what the screen shows after a recording starts, and what opens when
// the tuned channel is lost.

#include "support/PlaySetUpSet.h"

#include "kit/resources/PngReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace TestSupport;

uint32_t ImagePixel(const Resources::PngImage& image, int x, int y)
{
    return image.Argb[static_cast<std::size_t>(y * image.Width + x)] & 0xFFFFFF;
}

bool Red(uint32_t rgb)
{
    return (rgb >> 16 & 0xFF) >= 0xB0 && (rgb >> 8 & 0xFF) <= 0x50 && (rgb & 0xFF) <= 0x50;
}

TEST(StatusScenario, ARecordingStartShowsTheRecordFlagForFiveSeconds)
{
    // RECORD and OK on the first choice: the channel records at once.
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nkey RECORD\nwait 500\nkey OK\nwait 1000\n"
                                         "shot flag.png\nwait 5500\nshot after.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    Resources::PngImage flag, after;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/flag.png", flag));
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/after.png", after));
    // The flag's cloth, in the 36-pixel square whose right edge is at x 940
    // and top at y 20.
    EXPECT_TRUE(Red(ImagePixel(flag, 918, 32))) << std::hex << ImagePixel(flag, 918, 32);
    EXPECT_NE(ImagePixel(after, 918, 32), ImagePixel(flag, 918, 32));
}

TEST(StatusScenario, ALostChannelShowsTheBannerThenItsNotice)
{
    // Channel 2-1 of the main window was not acquired: status 3 (no video).
    // No key loses the signal: the platform's acquisition event is sent.
    // The event agent offers it after a second and again three seconds later.
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nevent 20 00 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00\nwait "
                                         "1500\nforms\nwait 3000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string first = FormsReport(run.Output, 0);
    const std::string second = FormsReport(run.Output, 1);
    EXPECT_NE(first.find("NonMenuSystem::InfoBanner"), std::string::npos) << run.Output;
    EXPECT_EQ(first.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << run.Output;
    EXPECT_NE(second.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << run.Output;
}

}  // namespace
