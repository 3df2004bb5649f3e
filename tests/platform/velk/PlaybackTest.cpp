/*
 * Checks the recording player and the timeshift player on the simulated clock: the state and rate
 * after each key, the events at both ends of a recording, and the resume point kept with it.
 * PlayTwoMinutes gives the playback tests their start, a recording of 120 seconds that is playing,
 * its id in Recording and an empty event list. A single key table drives both players and so holds
 * them to the same behaviour. The waits in the case tables are worked out from the 120 seconds, so
 * a change of that length means new waits too.
 */
#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/velk/Velk.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PlatformTest;

class PlatformPlaybackTest : public AwakeFixture {
protected:
    void SetUp() override
    {
        AwakeFixture::SetUp();
        // The recording is played from this folder. create_directories accepts one that already
        // exists, so a test may call SetUp again.
        std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
    }

    // Records two minutes of 7-1 and plays the recording.
    void PlayTwoMinutes()
    {
        // A failed ASSERT leaves only this helper and not the test that called it, and it needs
        // the helper to return void.
        ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
        Sim::TestMode::AdvanceClock(120 * 1000);
        ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
        int32_t count = 0;
        // The call is given no capacity, so the buffer must have room for the largest number of
        // shows.
        std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS);
        ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
        // With exactly one show, ids[0] must be the recording just made. This needs a set that
        // held no recording before.
        ASSERT_EQ(count, 1);
        Recording = ids[0];
        ASSERT_EQ(VELK_Record_Playback_Play("/mnt/removable/usba", Recording, 0, 0), 0);
        ReceivedEvents().clear();
    }

    int32_t Recording = 0;  // the id of the recording played

    static VelkPlaybackStatus Status()
    {
        VelkPlaybackStatus status {};
        EXPECT_EQ(VELK_Record_Playback_GetStatus(&status), 0);
        return status;
    }

    std::vector<std::vector<uint8_t>> PlaybackEvents() const
    {
        std::vector<std::vector<uint8_t>> found;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::RecordPlaybackStatus)
                found.push_back(event.Payload);
        return found;
    }
};

// The keys of both players and the state and rate step each leaves, as the
// playback and timeshift screens count them.
enum Key { Play, Pause, Forward, Backward };
// In each pair of numbers the state comes first: 1 paused, 2 playing, 3 winding forward, 5 winding
// back. Eight forward presses climb from rate step 2 to 9 and the ninth wraps to 1, still winding.
// A change of direction, or winding from pause, starts at 2 again. Pause ends a wind at step 1,
// and a second Pause plays on.
const std::vector<std::pair<Key, std::pair<int32_t, int32_t>>>& WindSequence()
{
    static const std::vector<std::pair<Key, std::pair<int32_t, int32_t>>> sequence = {
        {Play, {2, 1}},    {Forward, {3, 2}},  {Forward, {3, 3}},  {Forward, {3, 4}}, {Forward, {3, 5}},
        {Forward, {3, 6}}, {Forward, {3, 7}},  {Forward, {3, 8}},  {Forward, {3, 9}}, {Forward, {3, 1}},
        {Forward, {3, 2}}, {Backward, {5, 2}}, {Backward, {5, 3}}, {Pause, {1, 1}},   {Pause, {2, 1}},
        {Pause, {1, 1}},   {Backward, {5, 2}}, {Play, {2, 1}},
    };
    return sequence;
}

TEST_F(PlatformPlaybackTest, PlaybackStatesAndRatesFollowTheWindKeys)
{
    PlayTwoMinutes();
    EXPECT_EQ(Status().PlayState, 2);
    EXPECT_EQ(Status().Rate, 1);
    // Indexed by Key, so the order must be that of the enum. Play needs arguments and is wrapped;
    // the others are called as they are.
    const std::function<int32_t()> keys[] = {
        [this] { return VELK_Record_Playback_Play("/mnt/removable/usba", Recording, 0, 0); },
        VELK_Record_Playback_Pause, VELK_Record_Playback_Fast_Forward, VELK_Record_Playback_Fast_Backward};
    int step = 0;
    for (const auto& [key, expected] : WindSequence()) {
        SCOPED_TRACE("step " + std::to_string(step++));
        ASSERT_EQ(keys[key](), 0);
        const VelkPlaybackStatus status = Status();
        EXPECT_EQ(status.PlayState, expected.first);
        EXPECT_EQ(status.Rate, expected.second);
    }
}

TEST_F(PlatformPlaybackTest, TimeshiftStatesAndRatesFollowTheWindKeys)
{
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {7, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    ASSERT_EQ(VELK_TIMESHIFT_START_USER(), 0);
    auto status = [] {
        uint8_t running = 0, buffering = 0;
        int32_t position = 0, buffered = 0, reserved = 0, word1 = 0, word2 = 0, state = -1, rate = -1;
        EXPECT_EQ(VELK_TimeShifting_Status_Check(0, &running, &position, &buffered, &reserved, &buffering, &word1,
                                                 &word2, &state, &rate),
                  0);
        return std::make_pair(state, rate);
    };
    EXPECT_EQ(status(), std::make_pair(1, 1));  // paused to start
    // The key codes, again in the order of Key: Play, Pause, Forward, Backward.
    const int32_t codes[] = {102, 104, 110, 109};
    int step = 0;
    for (const auto& [key, expected] : WindSequence()) {
        SCOPED_TRACE("step " + std::to_string(step++));
        ASSERT_EQ(Timeshift_KeyProc(codes[key]), 0);
        EXPECT_EQ(status(), expected);
    }
}

TEST_F(PlatformPlaybackTest, TheEndAndTheStartAreReportedWithAClearDeviceStatus)
{
    struct Case {
        const char* Name;
        std::function<void()> Wind;
        int64_t WaitMs;
        int32_t Reported;
        int32_t StateAfter;
    };
    // Each wait goes one second past the moment the end or the start is reached, 121 seconds for
    // the 120 played at normal speed. The end leaves state 0, while the start leaves 2: playback
    // goes on from there.
    const Case cases[] = {
        {"playing to the end", [] {}, 121 * 1000, 5, 0},
        {"fast forward at 4x",
         [] {
             // Two presses give rate step 3, which is 4x: 120 seconds pass in 30, and the wait is
             // 31.
             VELK_Record_Playback_Fast_Forward();
             VELK_Record_Playback_Fast_Forward();
         },
         31 * 1000, 5, 0},
        {"winding back past the start",
         [] {
             // The 30 seconds played take 15 to wind back at 2x, and the wait is 16.
             Sim::TestMode::AdvanceClock(30 * 1000);
             VELK_Record_Playback_Fast_Backward();  // 2x backward
         },
         16 * 1000, 6, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // PlayTwoMinutes expects a single recording, which a second pass on the same set would not
        // give.
        SetUp();  // a fresh set for each case
        PlayTwoMinutes();
        c.Wind();
        // The whole list is compared, so a second report of the same end would fail as well.
        Sim::TestMode::AdvanceClock(c.WaitMs);
        // Status byte (word 2) 0: no device failure; the second value says
        // what was reached.
        EXPECT_EQ(PlaybackEvents(), std::vector<std::vector<uint8_t>>({Words({0, 0, 0, c.Reported})}));
        EXPECT_EQ(Status().PlayState, c.StateAfter);
    }
}

TEST_F(PlatformPlaybackTest, OnlyAStopThatKeepsItMovesTheResumePointAndTheEndClearsIt)
{
    PlayTwoMinutes();
    const auto resumeAt = [this] {
        VelkRecordedShow show {};
        EXPECT_EQ(VELK_Get_Recorded_Show(Recording, &show), 0);
        return show.Position;
    };
    struct Step {
        const char* Name;
        uint32_t StartMs;
        int64_t PlayMs;
        int8_t Keep;  // -1: played to the end
        int32_t ResumeAfter;
    };
    // The steps build on each other. The first stores 30 seconds; the next two stop at 10 and at
    // 50 without keeping, so 30 must remain. The last starts at 30 and runs 91 seconds, past the
    // end at 120, and the point goes back to 0. Starts are in milliseconds, resume points in
    // seconds.
    const Step steps[] = {
        {"a stop that keeps the position", 0, 30 * 1000, 1, 30},
        {"a preview stopped", 0, 10 * 1000, 0, 30},
        {"a resume stopped without keeping", 30 * 1000, 20 * 1000, 0, 30},
        {"played to the end", 30 * 1000, 91 * 1000, -1, 0},
    };
    // PlayTwoMinutes leaves the recording playing; 0 stops it without storing a resume point.
    ASSERT_EQ(VELK_Record_Playback_Stop(0), 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        ASSERT_EQ(VELK_Record_Playback_Play("/mnt/removable/usba", Recording, 0, step.StartMs), 0);
        Sim::TestMode::AdvanceClock(step.PlayMs);
        // The last step sends no stop, so reaching the end must clear the point by itself.
        if (step.Keep >= 0) {
            ASSERT_EQ(VELK_Record_Playback_Stop(step.Keep), 0);
        }
        EXPECT_EQ(resumeAt(), step.ResumeAfter);
    }
}

}  // namespace
