/*
 * Turns the database's and the middleware's times into the LocalTime objects of the records, turns
 * broken-down times back into calendar seconds, and copies guide programmes and recorded shows
 * field by field. Every conversion into a LocalTime ends in CopyTime, which fills the object the
 * caller already holds. The functions share no state, so callers may use them in any order.
 */
#include "facade/ruziriv/RecordFill.h"

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/TimeRecord.h"

namespace RuziRiv::RecordFill {

void FromParts(Structures::LocalTime& time, const std::tm& parts)
{
    ::Wrapper::CopyTime(VelkTime {parts.tm_sec, parts.tm_min, parts.tm_hour, parts.tm_mday, parts.tm_mon, parts.tm_year,
                                  parts.tm_wday, parts.tm_yday, parts.tm_isdst},
                        time);
}

void FromCalendarSeconds(Structures::LocalTime& time, int32_t seconds)
{
    const std::time_t value = seconds;
    std::tm parts {};
    localtime_r(&value, &parts);
    FromParts(time, parts);
}

int32_t CalendarSeconds(const VelkTime& record)
{
    std::tm parts {};
    parts.tm_sec = record.Second;
    parts.tm_min = record.Minute;
    parts.tm_hour = record.Hour;
    parts.tm_mday = record.Day;
    parts.tm_mon = record.Month;
    parts.tm_year = record.Year;
    // -1 lets mktime work out daylight saving itself; the 0 left by the braces would mean standard
    // time and put summer times an hour off.
    parts.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&parts));
}

int32_t CalendarSeconds(const Structures::LocalTime* time)
{
    return time ? CalendarSeconds(::Wrapper::ToRecord(*time)) : 0;
}

void FromNetworkSeconds(Structures::LocalTime& time, int32_t seconds)
{
    VelkTime record {};
    if (VELK_NetworkSeconds2LocalTime(seconds, &record) == 0)
        ::Wrapper::CopyTime(record, time);
}

void FromProgram(Structures::EventInfo& event, const DbProgramInfo& program)
{
    // Any non-zero flag becomes 1, so 4 and 1 read the same.
    event.Flag = program.Flag != 0 ? 1 : 0;
    event.Duration = program.Duration;
    event.UsRating = program.RatingCode;
    event.CaRating = program.CanadianCode;
    event.Title = ::Wrapper::TextOfField(program.Title);
    event.Description = ::Wrapper::TextOfField(program.Description);
}

void FromRecordedShow(RecordData& record, const VelkRecordedShow& show)
{
    record.ChannelMajor = show.ChannelMajor;
    record.ChannelMinor = show.ChannelMinor;
    record.TunerId = show.TunerId;
    record.ShowNumber = show.ShowNumber;
    // Start and Stop are calendar seconds, so both go through the C library and not through the
    // middleware's network-time conversion.
    FromCalendarSeconds(*record.StartTime, show.Start);
    record.Duration = show.Duration;
    FromCalendarSeconds(*record.SecondTime, show.Stop);
    record.ShowText1 = ::Wrapper::TextOfField(show.Station);
    record.ShowText2 = ::Wrapper::TextOfField(show.Description);
    record.ShowValue = show.Position;
    record.ShowFlag = show.Watched != 0;
    record.ShowWord = show.RatingCode;
    record.HasCaptions = show.Captions != 0;
    record.Status = show.Status;
    record.InputType = show.MapId;
    record.Title = ::Wrapper::TextOfField(show.Title);
}

}  // namespace RuziRiv::RecordFill
