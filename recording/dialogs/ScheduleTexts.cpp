/*
 * Turns raw schedule values into display texts: a repeat phrase joined to a time range, the two
 * recording margins in whole minutes, and the name of the recording method. Both margin functions
 * go through one helper and differ only in upper limit and unit text. A value outside the known
 * ones gives an empty string.
 */
#include "recording/dialogs/ScheduleTexts.h"

#include "nonmenu/datetime/MonthNames.h"
#include "recording/record/TimerRules.h"
#include "recording/record/TimerSave.h"
#include "resources/strings/Strings.h"

namespace Record {

namespace {

Kit::String MarginText(int32_t seconds, int32_t most, const Resources::StringConstant& unit)
{
    // The division drops part minutes, so 59 seconds still counts as on time and 150 seconds gives
    // 2.
    const int32_t minutes = seconds / 60;
    if (minutes == 0)
        return Text(Strings::MarginOnTime);
    if (minutes >= 1 && minutes <= most)
        return Kit::String::FromInt(minutes) + Text(unit);
    return Kit::String();
}

}  // namespace

Kit::String ScheduleText(int32_t timesType, Structures::LocalTime* start, int32_t durationSeconds)
{
    if (!start)
        return Kit::String();
    // LocalTime counts years from 1900 and months from 0: a Year of 112 and a Month of 2 go in as
    // 2012 and 3.
    const int32_t weekDay = GetWeekDay(start->Year + 1900, start->Month + 1, start->Day);
    const Kit::String date = timesType == TimesTypeOnce ? NonMenuSystem::MonthName(start->Month) + " " +
                                                              Kit::String::FromInt(start->Day, 2, u'0') + ", " +
                                                              Kit::String::FromInt(start->Year + 1900)
                                                        : Kit::String();
    const Kit::String repeat = RepeatText(timesType, weekDay, date);
    return repeat + Text(Strings::RepeatAt) + TimeRangeText(start, durationSeconds);
}

Kit::String StartEarlyText(int32_t seconds)
{
    return MarginText(seconds, 10, Strings::MarginEarly);
}

Kit::String EndDelayText(int32_t seconds)
{
    return MarginText(seconds, 60, Strings::MarginDelay);
}

Kit::String MethodText(int32_t sourceType)
{
    if (sourceType == RecordSourceTimer)
        return Text(Strings::SID_TIMER);
    if (sourceType == RecordSourceGuide)
        return Text(Strings::MethodGuide);
    return Kit::String();
}

}  // namespace Record
