/*
 * Plays a pause buffer by arithmetic on the clock: no stream is stored here, only a start time, a
 * play position and the time of its last update in each tuner's TunerState. Starting and stopping
 * turn the Timeshift flag on and off. A key or a status query first brings the position up to
 * date, then changes or reports it. The tuner states are shared, so they are read and written
 * under the Recorder lock.
 */
#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <tuple>
#include <unistd.h>
#include <vector>

// Timeshift: pausing live TV into a buffer on the USB disk and its keys.

using namespace Velk;

namespace {

// The buffer length setting: a code for 5, 30, 60, 120 or 240 minutes; a new
// set holds 30 minutes.
constexpr const char* IntervalKey = "TimeshiftInterval";
constexpr int32_t DefaultInterval = 1;
constexpr int64_t IntervalMinutes[] = {5, 30, 60, 120, 240};

// How long the buffer is; a code outside the table holds the new set's 30
// minutes.
int64_t BufferLimitMs()
{
    const int32_t code = Tv().Value(IntervalKey, DefaultInterval);
    // Code 4 gives 240 minutes, or 14400000 ms; code 7 would index past the table, so it falls
    // back to entry 1, or 1800000 ms. The setter stores its byte without a range check, so the
    // check has to be here.
    const int32_t known = code >= 0 && code < static_cast<int32_t>(std::size(IntervalMinutes)) ? code : DefaultInterval;
    return IntervalMinutes[known] * 60000;
}

// What the timeshift buffer holds: from its start up to its length.
int64_t BufferedMs(const TunerState& state)
{
    if (!state.Timeshift)
        return 0;
    // Grows with the clock whatever the play state. With a 30 minute limit, 40 minutes after the
    // start still give 1800000 ms.
    return std::min<int64_t>(Now() - state.StartMs, BufferLimitMs());
}

// The play position now, within what the buffer holds.
void MoveTimeshift(TunerState& state)
{
    const int64_t now = Now();
    // The position counts in ms from StartMs. At 10000, with 2000 ms gone at a speed of 1, it
    // becomes 12000; a negative speed stops at 0.
    if (state.Timeshift)
        state.PositionMs = std::clamp<int64_t>(
            state.PositionMs + (now - state.UpdatedMs) * PlaySpeed(state.State, state.Rate), 0, BufferedMs(state));
    // Stored after the sum above, or the same stretch of time would be added again at the next
    // call.
    state.UpdatedMs = now;
}

}  // namespace

extern "C" {

int32_t VELK_TIMESHIFT_START_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_START_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    int32_t tuner = 0;
    {
        // The block ends the Tv lock before the Recorder lock is taken, so this function never
        // holds both.
        std::lock_guard lock(Tv().Lock());
        const auto* source = Tv().FindSource(Tv().WindowState(0).Source);
        if (!source || !Sim::Tv::IsTunerType(source->Type))
            return call.Return(VELK_ERROR_STATE);
        // Type 12 uses tuner 1, every other tuner type tuner 0.
        tuner = source->Type == 12 ? 1 : 0;
    }
    if (!UsbMounted()) {
        PostRecordStatus(tuner, 4);
        return call.Return(VELK_ERROR_NO_MEDIA);
    }
    {
        std::lock_guard lock(Recorder().Lock);
        TunerState& state = Recorder().Tuners[tuner];
        // Refusing a second start keeps the start time and position of a running buffer; a
        // recording tuner is refused too.
        if (state.Timeshift || state.Recording)
            return call.Return(VELK_ERROR_STATE);
        state.Timeshift = true;
        state.State = Paused;  // the viewer pressed pause to start
        state.Rate = 1;
        state.StartMs = Now();
        state.PositionMs = 0;
        // Without this, the first move would count the time since the tuner's previous update.
        state.UpdatedMs = Now();
    }
    PostRecordStatus(tuner, 13);
    return call.Return(VELK_OK);
}

int32_t VELK_TIMESHIFT_STOP_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_STOP_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    // Stops one buffer per call, tuner 0 before tuner 1.
    for (int32_t tuner = 0; tuner < 2; ++tuner) {
        bool was;
        {
            std::lock_guard lock(Recorder().Lock);
            // Read and cleared under one lock, so of two stops at once only one finds the flag set
            // and posts the status.
            was = Recorder().Tuners[tuner].Timeshift;
            Recorder().Tuners[tuner].Timeshift = false;
        }
        if (was) {
            PostRecordStatus(tuner, 14);
            return call.Return(VELK_OK);
        }
    }
    return call.Return(VELK_ERROR_STATE);
}

int32_t Timeshift_KeyProc(int32_t keyCode)
{
    Sim::Call call("Timeshift_KeyProc", keyCode);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard lock(Recorder().Lock);
    for (auto& state : Recorder().Tuners) {
        if (!state.Timeshift)
            continue;
        // Must come before the switch: the time gone by belongs to the old speed. Three seconds at
        // speed 2 add 6000 ms before a pause takes hold.
        MoveTimeshift(state);
        switch (keyCode) {
        case 102:
            state.State = Playing;
            state.Rate = 1;
            break;
        case 104:
            TogglePause(state.State, state.Rate);
            break;
        case 110:
            Wind(state.State, state.Rate, FastForward);
            break;
        case 109:
            Wind(state.State, state.Rate, FastBackward);
            break;
        case 108:
            // Skips 30 seconds but not past the buffer's end: from 100000 with 110000 held it
            // lands on 110000.
            state.PositionMs = std::min(state.PositionMs + 30000, BufferedMs(state));
            break;
        case 107:
            // Skips back 10 seconds, so 4000 becomes 0.
            state.PositionMs = std::max<int64_t>(state.PositionMs - 10000, 0);
            break;
        default:
            return call.Return(VELK_ERROR_ARGUMENT);
        }
        return call.Return(VELK_OK);
    }
    return call.Return(VELK_ERROR_STATE);
}

int32_t VELK_TimeShifting_Status_Check(int32_t tuner, uint8_t* running, int32_t* position, int32_t* buffered,
                                       int32_t* reserved, uint8_t* buffering, int32_t* word1, int32_t* word2,
                                       int32_t* state, int32_t* rate)
{
    Sim::Call call("VELK_TimeShifting_Status_Check", tuner, running, position, buffered, reserved, buffering, word1,
                   word2, state, rate);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Recorder().Lock);
        // Checked before the tuner indexes the array; on a bad argument none of the outputs is
        // written.
        if (!running || !position || !buffered || !reserved || !buffering || !word1 || !word2 || !state || !rate ||
            (tuner != 0 && tuner != 1)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            TunerState& ts = Recorder().Tuners[tuner];
            // A query moves the position too, so it needs the lock as much as a key does.
            MoveTimeshift(ts);
            const int64_t limit = BufferLimitMs();
            // This is 0 without a timeshift. Times go out in whole seconds, 12999 ms as 12, and
            // buffering turns 0 once the limit is reached.
            const int64_t held = BufferedMs(ts);
            *running = ts.Timeshift;
            *position = static_cast<int32_t>(ts.Timeshift ? ts.PositionMs / 1000 : 0);
            *buffered = static_cast<int32_t>(held / 1000);
            *reserved = 0;
            *buffering = ts.Timeshift && held < limit;
            *word1 = 0;
            *word2 = 0;
            *state = ts.Timeshift ? ts.State : 0;
            *rate = ts.Rate;
        }
    }
    call.Out(running);
    call.Out(position);
    call.Out(buffered);
    call.Out(reserved);
    call.Out(buffering);
    call.Out(word1);
    call.Out(word2);
    call.Out(state);
    call.Out(rate);
    return call.Return(result);
}

int32_t VELK_Set_Timeshift_Interval(uint8_t code)
{
    Sim::Call call("VELK_Set_Timeshift_Interval", code);
    // A new length also applies to a running buffer, as BufferLimitMs reads the setting at each
    // use.
    if (call.Run() && !Tv().SetValue(IntervalKey, code))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_Timeshift_Interval(uint8_t* code)
{
    Sim::Call call("VELK_Get_Timeshift_Interval", code);
    // Gives the stored code itself, without the fallback BufferLimitMs applies.
    if (call.Run() && code)
        *code = static_cast<uint8_t>(Tv().Value(IntervalKey, DefaultInterval));
    call.Out(code);
    return call.Return(code ? VELK_OK : VELK_ERROR_ARGUMENT);
}
}
