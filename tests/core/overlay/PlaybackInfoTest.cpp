// The playback time record: time texts and the percentage played.

#include "core/overlay/PlaybackInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlaybackInfoTest : public ::testing::Test {
protected:
    void TearDown() override { Kit::ReclaimMemory(); }
};

TEST_F(PlaybackInfoTest, FormatTime)
{
    struct Case {
        uint32_t Seconds;
        const char* Text;
    };
    // Hours are not wrapped at a day and grow beyond two digits. 3725 is 1 x 3600 + 2 x 60 + 5,
    // giving 01:02:05; the largest 32-bit value is 1193046 hours with 1695 seconds left, giving
    // 28:15.
    const Case cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"}, {4294967295u, "1193046:28:15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Overlay::PlaybackInfo::FormatTime(c.Seconds).ToUtf8(), c.Text) << c.Seconds;
}

TEST_F(PlaybackInfoTest, GetProgress)
{
    struct Case {
        uint32_t Position;
        uint32_t Duration;
        int32_t Percent;
        bool Invalid;
    };
    // The percentage is cut, not rounded: 119 x 100 / 120 is 99.17 and gives 99. A position at or
    // past the duration yields 0 and a trace, which also covers a zero duration before it could
    // divide.
    const Case cases[] = {
        {30, 120, 25, false},  {0, 120, 0, false},
        {119, 120, 99, false}, {4000000000u, 4294967295u, 93, false},  // Position x 100 is beyond 32 bits
        {120, 120, 0, true},   {121, 120, 0, true},
        {0, 0, 0, true},       {5, 0, 0, true},
    };
    Kit::Pin<Overlay::PlaybackInfo> info = Kit::New<Overlay::PlaybackInfo>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Position << "/" << c.Duration);
        std::vector<std::string> traces;
        auto previous = Kit::SetTraceSink([&](std::string_view line) { traces.emplace_back(line); });
        info->Position = c.Position;
        info->Duration = c.Duration;
        EXPECT_EQ(info->GetProgress(), c.Percent);
        // Put back before the loop pass ends, because the sink refers to the local traces.
        Kit::SetTraceSink(previous);
        EXPECT_EQ(traces, c.Invalid ? std::vector<std::string> {"ChapterTime Invalid!"} : std::vector<std::string> {});
    }
}

}  // namespace
