#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/VelkCaption.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkSource.h"
#include "platform/velk/VelkSystem.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace PlatformTest;

class PlatformTuningTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
    }
};

TEST_F(PlatformTuningTest, RingWalkWrapsOnlyWhenAskedAndSkipsAnalogueInDigitalMode)
{
    VelkChannel next {};
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, -1, -1, &next, 5, 0, 1), 0);
    EXPECT_EQ(next.Major, 2);
    EXPECT_EQ(next.Minor, 1);
    EXPECT_EQ(VELK_GetNextChannel(-1, -1, 0, 28, 1, &next, 5, 0, 0), VELK_END_OF_RING);
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, 28, 1, &next, 5, 0, 1), 0);
    EXPECT_EQ(next.Major, 2);
    // 3-0 is analogue: the digital walk goes from 2-2 to 4-1.
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, 2, 2, &next, 21, 0, 1), 0);
    EXPECT_EQ(next.Major, 4);
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, 2, 2, &next, 5, 0, 1), 0);
    EXPECT_EQ(next.Major, 3);
    VelkChannel previous {};
    ASSERT_EQ(VELK_GetPrevChannel(0, 2, 1, &previous, 5, 0, 1), 0);
    EXPECT_EQ(previous.Major, 28);
}

// The master kind (4) walks every channel of the channel ring, those the
// viewer skips too, and the guide kind (5) leaves those out; a favourite
// ring yields only the channels put in it, whichever the kind.
TEST_F(PlatformTuningTest, AFavouriteRingWalkYieldsOnlyItsOwnChannels)
{
    auto walk = [](int32_t ring, int32_t kind) {
        std::vector<std::string> channels;
        VelkChannel at {-1, -1};
        VelkChannel next {};
        while (channels.size() < 100 && VELK_GetNextChannel(-1, -1, ring, at.Major, at.Minor, &next, kind, 0, 0) == 0) {
            channels.push_back(std::to_string(next.Major) + "-" + std::to_string(next.Minor));
            at = next;
        }
        return channels;
    };
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 9, 1), 0);
    EXPECT_EQ(walk(0, 4).size(), 13u);
    EXPECT_EQ(walk(0, 5).size(), 12u);
    EXPECT_TRUE(walk(3, 4).empty());
    ASSERT_EQ(VELK_AddChannelToRing(3, 4, 1), 0);
    ASSERT_EQ(VELK_AddChannelToRing(3, 9, 1), 0);
    EXPECT_EQ(walk(3, 4), (std::vector<std::string> {"4-1", "9-1"}));
    EXPECT_EQ(walk(3, 5), (std::vector<std::string> {"4-1", "9-1"}));
    int32_t count = 0;
    ASSERT_EQ(VELK_GetNumChannelsInRing(3, &count), 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(VELK_RemoveChannelFromRing(3, 4, 1), 0);
    EXPECT_EQ(walk(3, 4), (std::vector<std::string> {"9-1"}));
    EXPECT_TRUE(walk(2, 4).empty());
}

// A channel whose broadcast carries a rating region's table reports the
// region right after it is acquired, each time it is tuned; other channels
// report none.
TEST_F(PlatformTuningTest, TuningTheChannelWithARegionTableReportsItsRegion)
{
    ReceivedEvents().clear();
    VELK_SubscribeEventClient(RecordEvent, 0);
    auto regions = [] {
        std::vector<int32_t> found;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::RatingRegionUpdated)
                found.push_back(WordAt(event.Payload, 0));
        return found;
    };
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {7, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_TRUE(regions().empty());
    ASSERT_EQ(VELK_SetMedium(1), 0);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {95, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_EQ(regions(), std::vector<int32_t> {5});
    ASSERT_FALSE(ReceivedEvents().empty());
    EXPECT_EQ(ReceivedEvents().back().Type, VelkEvent::RatingRegionUpdated);
    EXPECT_EQ(ReceivedEvents().back().Payload.size(), 4u);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {72, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {95, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_EQ(regions(), (std::vector<int32_t> {5, 5}));
}

TEST_F(PlatformTuningTest, TuningMovesThePictureAndTheCurrentChannel)
{
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {7, 1}), 0);
    EXPECT_EQ(Sim::VideoPicture::Instance().Label(), "7-1 KABC-HD");
    VelkChannel current {};
    ASSERT_EQ(VELK_GetCurrentChannel(0, &current), 0);
    EXPECT_EQ(current.Major, 7);
    EXPECT_EQ(VELK_SetChannel(0, VelkChannel {99, 1}), VELK_ERROR_NOT_FOUND);
    ASSERT_EQ(VELK_SetSource(0, 16), 0);
    EXPECT_EQ(Sim::VideoPicture::Instance().Label(), "HDMI 2  Game Console");
    EXPECT_EQ(VELK_GetCurrentChannel(0, &current), VELK_ERROR_STATE);
}

TEST_F(PlatformTuningTest, VirtualChannelListIsFreedByTheCallerAndCountCanBeForced)
{
    VelkChannel* list = nullptr;
    int32_t count = 0;
    ASSERT_EQ(VELK_GetVirtualChannels(36, &list, &count), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[1].Major, 4);
    EXPECT_EQ(list[1].Minor, 2);
    std::free(list);
    ASSERT_EQ(VELK_GetVirtualChannels(20, &list, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list, nullptr);
    // A fault: the middleware claims more channels than it listed.
    Sim::TestMode::SetOutInt("VELK_GetVirtualChannels", 1, 250, 1);
    ASSERT_EQ(VELK_GetVirtualChannels(36, &list, &count), 0);
    EXPECT_EQ(count, 250);
    std::free(list);
}

TEST_F(PlatformTuningTest, ChannelSettingsSurviveARestartOfTheMiddleware)
{
    ASSERT_EQ(VELK_SetChannelName(7, 1, "My Seven"), 0);
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 9, 1), 0);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {11, 1}), 0);
    Sim::TestMode::Reset();  // same root: the settings file is read again
    VelkChannelInfo info {};
    ASSERT_EQ(VELK_GetChannelInfo(7, 1, &info), 0);
    EXPECT_STREQ(info.Name, "My Seven");
    int8_t inRing = 1;
    ASSERT_EQ(VELK_IsChannelInRing(0, 9, 1, &inRing), 0);
    EXPECT_EQ(inRing, 0);
    Sim::WakeUp(1);
    VelkChannel current {};
    ASSERT_EQ(VELK_GetCurrentChannel(0, &current), 0);
    EXPECT_EQ(current.Major, 11);
}

TEST_F(PlatformTuningTest, ATestPatternTakesTheMainPictureUntilItGoesOrTheSetRestarts)
{
    constexpr int32_t kPatternPath = 0x7A;
    const auto shown = [] {
        int32_t source = -1;
        EXPECT_EQ(VELK_GetCurrentSource(0, &source), 0);
        return source;
    };
    ASSERT_EQ(VELK_SetSource(0, 16), 0);
    struct Step {
        int32_t Window, Pattern, Source;
        const char* Picture;
    };
    const Step steps[] = {
        {1, 9, 16, "HDMI 2  Game Console"},  // the sub window's pattern leaves the main picture
        {0, 9, 27, "Test pattern 9"},
        {0, 13, 27, "Test pattern 13"},  // another pattern keeps the source to go back to
        {0, 0, 16, "HDMI 2  Game Console"},
        {0, 18, 27, "Test pattern 18"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Picture);
        ASSERT_EQ(VELK_SetExtOemPathProperty(step.Window, kPatternPath, step.Pattern), 0);
        EXPECT_EQ(shown(), step.Source);
        EXPECT_EQ(Sim::VideoPicture::Instance().Label(), step.Picture);
    }
    // The pattern lasts while the set runs: with the settings file written
    // while it shows, a restart shows the input again.
    ASSERT_EQ(VELK_SetParentalLocksState(0), 0);
    Sim::TestMode::Reset();
    Sim::WakeUp(1);
    EXPECT_EQ(shown(), 16);
}

}  // namespace

namespace {

// The main window reports a change of resolution when the picture it
// acquires has other lines than the one it showed: channel to channel, or
// to an input; not a picture of the same lines, not the first picture after
// a wake-up, not the second window.
TEST_F(PlatformTuningTest, TheMainPictureReportsAChangeOfItsResolution)
{
    ReceivedEvents().clear();
    VELK_SubscribeEventClient(RecordEvent, 0);
    const auto resolutions = [] {
        std::vector<int32_t> lines;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::VideoResolutionChanged)
                lines.push_back(WordAt(event.Payload, 0));
        ReceivedEvents().clear();
        return lines;
    };
    using Lines = std::vector<int32_t>;
    const auto tune = [](int32_t major, int32_t minor) {
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {major, minor}), 0);
        Sim::TestMode::AdvanceClock(1000);
    };
    tune(2, 1);  // 1080 lines
    resolutions();
    tune(4, 1);  // 1080 again
    EXPECT_EQ(resolutions(), Lines {});
    tune(5, 1);
    EXPECT_EQ(resolutions(), Lines {720});
    tune(3, 0);  // analogue
    EXPECT_EQ(resolutions(), Lines {480});
    ASSERT_EQ(VELK_SetSource(0, 16), 0);  // HDMI 2 with its game console
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_EQ(resolutions(), Lines {1080});

    Sim::GoToStandby(1);
    Sim::TestMode::AdvanceClock(1000);
    Sim::WakeUp(1);
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_EQ(resolutions(), Lines {});
}

}  // namespace
