#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkEvents.h"
#include "platform/velk/VelkRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <tuple>
#include <unistd.h>
#include <vector>

// Timeshift: pausing live TV into a buffer on the USB disk and its keys.

using namespace Velk;

extern "C" {

int32_t VELK_TIMESHIFT_START_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_START_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    int32_t tuner = 0;
    {
        std::lock_guard lock(Tv().Lock());
        const auto* source = Tv().FindSource(Tv().WindowState(0).Source);
        if (!source || !Sim::Tv::IsTunerType(source->Type))
            return call.Return(VELK_ERROR_STATE);
        tuner = source->Type == 12 ? 1 : 0;
    }
    if (!UsbMounted()) {
        PostRecordStatus(tuner, 4);
        return call.Return(VELK_ERROR_NO_MEDIA);
    }
    {
        std::lock_guard lock(Recorder().Lock);
        TunerState& state = Recorder().Tuners[tuner];
        if (state.Timeshift || state.Recording)
            return call.Return(VELK_ERROR_STATE);
        state.Timeshift = true;
        state.State = 2;  // paused: the viewer pressed pause to start
        state.Rate = 1;
        state.StartMs = Now();
        state.Position = 0;
    }
    PostRecordStatus(tuner, 13);
    return call.Return(VELK_OK);
}

int32_t VELK_TIMESHIFT_STOP_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_STOP_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    for (int32_t tuner = 0; tuner < 2; ++tuner) {
        bool was;
        {
            std::lock_guard lock(Recorder().Lock);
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
        switch (keyCode) {
        case 102:
            state.State = 1;
            state.Rate = 1;
            break;
        case 104:
            state.State = state.State == 2 ? 1 : 2;
            break;
        case 110:
            state.State = 3;
            state.Rate = std::min(state.Rate < 2 ? 2 : state.Rate * 2, 32);
            break;
        case 109:
            state.State = 4;
            state.Rate = std::max(state.Rate > -2 ? -2 : state.Rate * 2, -32);
            break;
        case 108:
            state.Position += 30;
            break;
        case 107:
            state.Position = std::max(state.Position - 10, 0);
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
        if (!running || !position || !buffered || !reserved || !buffering || !word1 || !word2 || !state || !rate
            || (tuner != 0 && tuner != 1)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            const TunerState& ts = Recorder().Tuners[tuner];
            const int32_t limit = Tv().Value("TimeshiftMinutes", 30) * 60;
            const int32_t held = ts.Timeshift ? static_cast<int32_t>(std::min<int64_t>((Now() - ts.StartMs) / 1000, limit)) : 0;
            *running = ts.Timeshift;
            *position = std::min(ts.Position, held);
            *buffered = held;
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

int32_t VELK_Set_Timeshift_Interval(uint8_t minutes)
{
    Sim::Call call("VELK_Set_Timeshift_Interval", minutes);
    if (call.Run())
        Tv().SetValue("TimeshiftMinutes", minutes);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_Timeshift_Interval(uint8_t* minutes)
{
    Sim::Call call("VELK_Get_Timeshift_Interval", minutes);
    if (call.Run() && minutes)
        *minutes = static_cast<uint8_t>(Tv().Value("TimeshiftMinutes", 30));
    call.Out(minutes);
    return call.Return(minutes ? VELK_OK : VELK_ERROR_ARGUMENT);
}

}
