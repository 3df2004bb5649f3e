/*
 * Works out weekdays and day masks for timers and makes detached copies of times and timer
 * records. WriteDayMask joins the pieces: it takes the repeat type from the settings object, gets
 * the weekday of the start and stores the resulting mask. The repeat type must therefore be set
 * before it is called.
 */
#include "recording/record/TimerRules.h"

#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/TimeRecord.h"

namespace Record {

int32_t GetWeekDay(int32_t year, int32_t month, int32_t day)
{
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int32_t century = year / 100;
    const int32_t inCentury = year % 100;
    // 1 January 2024 counts as month 13 of 2023: 23 + 5 + 5 - 40 + 36 + 1 - 1 = 29, and 29 % 7 =
    // 1, a Monday.
    int32_t w = inCentury + inCentury / 4 + century / 4 - 2 * century + (13 * (month + 1)) / 5 + day - 1;
    if (w < 0)
        w = -6 * w;  // the same remainder modulo 7, made positive
    return w % 7;
}

int32_t DayMaskOf(int32_t timesType, int32_t weekDay, int32_t currentMask)
{
    switch (timesType) {
    case TimesTypeEveryday:
        return Wrapper::GetDaysOfWeek(true, true, true, true, true, true, true);
    case TimesTypeDaily:
        return Wrapper::GetDaysOfWeek(false, true, true, true, true, true, false);
    case TimesTypeWeekendly:
        return Wrapper::GetDaysOfWeek(true, false, false, false, false, false, true);
    case TimesTypeOnce:
    case TimesTypeWeekly:
        // Wednesday (3) gives 1 << 3 = 8; a weekday outside 0 to 6 leaves the mask as it was.
        return weekDay >= 0 && weekDay < 7 ? 1 << weekDay : currentMask;
    default:
        return currentMask;
    }
}

Structures::LocalTime* CopyTime(Structures::LocalTime* time)
{
    if (!time)
        return nullptr;
    auto* copy = Kit::New<Structures::LocalTime>();
    Wrapper::CopyTime(Wrapper::ToRecord(*time), *copy);
    return copy;
}

void WriteDayMask(Structures::LocalTime* start)
{
    if (!start)
        return;
    RuziRiv::Wrapper* wrapper = &MainApp::Settings();
    // LocalTime counts years from 1900 and months from 0, while GetWeekDay wants the full year and
    // months from 1.
    const int32_t weekDay = GetWeekDay(start->Year + 1900, start->Month + 1, start->Day);
    wrapper->OnSetTimerDaysOfWeek(DayMaskOf(wrapper->OnGetTimerTimesType(), weekDay, wrapper->OnGetTimerDaysOfWeek()));
}

Structures::TimerData* CopyOfBufferedTimer()
{
    RuziRiv::Wrapper* wrapper = &MainApp::Settings();
    auto* copy = Kit::New<Structures::TimerData>();
    wrapper->CopyTimerData(copy, wrapper->TimerRecord);
    return copy;
}

}  // namespace Record
