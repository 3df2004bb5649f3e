/*
 * Loads the guide programmes of one channel, starting with the one at the current network time and
 * going on in pages. Both loads advance through ReadNext, which asks for the programme after
 * LastStartTime and then moves that time on. A page call therefore relies on an earlier first load
 * for the same channel.
 */
#include "facade/ruziriv/EPGEventsInfo_DB.h"

#include "facade/ruziriv/RecordFill.h"
#include "facade/ruziriv/Wrapper.h"

#include <algorithm>

namespace RuziRiv {

namespace {

Structures::EventInfo* NewEvent(const DbProgramInfo& program)
{
    auto* event = Kit::New<Structures::EventInfo>();
    RecordFill::FromNetworkSeconds(*event->Start, program.Start);
    RecordFill::FromProgram(*event, program);
    return event;
}

}  // namespace

// LastStartTime moves only after a successful read, so a failed one leaves both the position and
// the entry unchanged.
bool EPGEventsInfo_DB::ReadNext(Structures::VirtualChannel& channel, int32_t tuner, int32_t medium, int32_t index)
{
    DbProgramInfo program {};
    if (DB_Get_Program_Info_Next(channel.Major, channel.Minor, LastStartTime, tuner, medium, &program) != DB_OK)
        return false;
    Events.Set(index, NewEvent(program));
    LastStartTime = program.Start;
    return true;
}

void EPGEventsInfo_DB::GetEventInfoByCount(Structures::VirtualChannel* channel, int32_t count)
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    NumEvents = 0;
    EndReached = false;
    PageCount = 0;
    Wrapper& settings = SettingsOr(Settings);
    const int32_t tuner = settings.GetCurrentTunerId();
    const int32_t medium = settings.OnGetAntCableIn();
    const int32_t now = VELK_GetCurrentNetworkTime();

    DbProgramInfo program {};
    if (!channel || DB_Get_Program_Info(channel->Major, channel->Minor, now, tuner, medium, &program) != DB_OK) {
        // No channel or no current programme still counts as page one, with an empty list and the
        // end reached.
        EndReached = true;
        PageCount = 1;
        return;
    }
    Events.Set(0, NewEvent(program));
    LastStartTime = program.Start;
    int32_t held = 1;
    const int32_t wanted = std::min(count, Capacity);
    while (held < wanted) {
        if (!ReadNext(*channel, tuner, medium, held)) {
            EndReached = true;
            break;
        }
        ++held;
    }
    NumEvents = held;
    PageCount = 1;
}

void EPGEventsInfo_DB::GetEventInfoByPage(Structures::VirtualChannel* channel)
{
    const int32_t page = PageCount;
    // The place comes from PageCount, not NumEvents: page 1 fills entries 8 to 15, which joins up
    // with a first load of 8 programmes.
    const int32_t first = PageSize * page;
    int32_t read = 0;
    if (!channel || first >= Capacity) {
        // Nothing to read from, or no room left for a further page.
        EndReached = true;
    } else {
        Wrapper& settings = SettingsOr(Settings);
        const int32_t tuner = settings.GetCurrentTunerId();
        const int32_t medium = settings.OnGetAntCableIn();
        const int32_t room = std::min(PageSize, Capacity - first);
        while (read < room) {
            if (!ReadNext(*channel, tuner, medium, first + read)) {
                EndReached = true;
                break;
            }
            ++read;
        }
    }
    // Page 125 would start at entry 1000, so nothing is read and the count stays at the capacity.
    NumEvents = std::min(first + read, Capacity);
    PageCount = page + 1;
}

}  // namespace RuziRiv
