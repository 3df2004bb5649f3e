#pragma once

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "facade/ruziriv/RecordData.h"
#include "facade/wrapper/AnsiText.h"
#include "kit/runtime/RefList.h"
#include "platform/db/Db.h"
#include "platform/velk/VelkRecording.h"
#include "platform/velk/VelkTime.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

// How the readers and the settings object's queries turn the times and
// programmes of the recording database and the guide into records: the
// database counts calendar seconds of the set's local time, the guide
// network seconds, which only the middleware breaks down.

namespace RuziRiv::RecordFill {

// A time broken down by the C library.
void FromParts(Structures::LocalTime& time, const std::tm& parts);
// Calendar seconds broken down with the system's local-time conversion.
void FromCalendarSeconds(Structures::LocalTime& time, int32_t seconds);
// Calendar seconds of a broken-down local time; 0 without one.
int32_t CalendarSeconds(const Structures::LocalTime* time);
int32_t CalendarSeconds(const VelkTime& record);
// Network seconds broken down by the middleware; the time stays as it is
// when the middleware cannot convert them.
void FromNetworkSeconds(Structures::LocalTime& time, int32_t seconds);
// A guide programme's flag, duration, US rating and texts. Its start is left
// to the caller (the two guide readers convert it differently); the
// database's programme id is shown nowhere.
void FromProgram(Structures::EventInfo& event, const DbProgramInfo& program);

// A recorded show of the middleware into a recorded-show or playback record:
// the shared fields, then the record id asked for, the map byte and the file.
void FromRecordedShow(RecordData& record, const VelkRecordedShow& show);
template <class Record>
Record* NewRecordedShow(int32_t id, const VelkRecordedShow& show)
{
    auto* record = Kit::New<Record>();
    FromRecordedShow(*record, show);
    record->RecordId = id;
    record->ShowByte = show.MapId;
    record->FilePath = ::Wrapper::TextOfField(show.FilePath);
    return record;
}

// Reads the recorded shows whose ids `list`(count, ids) gives into `entries`
// with `read`(id, show): at most `limit` of them (and never more than the id
// list holds; a negative count or a failing list is none). A show that cannot
// be read leaves its entry empty and is still counted. Answers the count.
template <class Record, class List, class Read>
int32_t LoadRecordedShows(Kit::RefList<Record>& entries, int32_t limit, List list, Read read)
{
    auto* ids = Kit::New<RecordIds>();
    int32_t count = 0;
    if (list(&count, ids->Ids) != 0 || count < 0)
        count = 0;
    count = std::min({count, limit, RecordIds::Capacity, static_cast<int32_t>(entries.Count())});
    for (int32_t i = 0; i < count; ++i) {
        VelkRecordedShow show {};
        entries.Set(i, read(ids->Ids[i], &show) == 0 ? NewRecordedShow<Record>(ids->Ids[i], show) : nullptr);
    }
    return count;
}

}  // namespace RuziRiv::RecordFill
