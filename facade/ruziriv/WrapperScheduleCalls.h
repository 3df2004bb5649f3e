#pragma once

#include "facade/ruziriv/RecordData.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Structures {
class ChannelData;
class LocalTime;
class TimerData;
}  // namespace Structures

namespace RuziRiv {

// The middleware's timer table and the schedule database entries of
// recording timers: thin calls, a part of the settings object
// (RuziRiv::Wrapper derives from it).
class WrapperScheduleCalls {
public:
    explicit WrapperScheduleCalls(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    int32_t GetActiveTimer(int32_t a);
    int32_t SetActiveTimer(int32_t a, int32_t b);
    int32_t SetTimerRecordValid(int32_t a, int32_t b, int32_t c, int32_t d);
    int32_t CancelTimerRecord(int32_t id);
    int32_t SetWakeState(int32_t a, int32_t flag);
    int32_t PowerKeyControl(int32_t flag);
    // Timer slots 0 to 31; any other id answers 1 without a call.
    int32_t DB_CheckOutTimerId(int32_t id);
    int32_t DB_CheckInTimerId(int32_t id);
    int32_t GetScheduleIdByTimerId(int32_t id);
    Kit::String GetTitleByTimerId(int32_t id);
    int32_t DB_InsertScheduledData(Structures::TimerData* timer, const Kit::String& title,
                                   const Kit::String& description);
    // Updates the schedule entry of before's timer field by field; 1 when a
    // record is missing or the ids differ.
    int32_t DB_UpdateScheduledData(Structures::TimerData* before, Structures::TimerData* after);
    // The schedule entry of the programme on a channel starting at `start`:
    // its timer, active flag (ShowByte), repeat type (RecordType, 0 when the
    // programme is not scheduled), key and status.
    ScheduledRecordData* GetEPGProgramStatus(int32_t tunerId, int32_t mapId, int32_t major, int32_t minor,
                                             Structures::LocalTime* start);

    // The middleware's record of a channel (the settings object's); null when
    // it has no such channel.
    virtual Structures::ChannelData* GetChannelInfo(int32_t major, int32_t minor) = 0;

protected:
    ~WrapperScheduleCalls() = default;

private:
    // The settings object's generic facade: its antenna/cable medium.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
